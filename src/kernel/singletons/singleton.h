#pragma once

#include "engine/core/ref.h"
#include "engine/reflect/type_info.h"

namespace Velkaro::Core {

/// What a game root drives in a `Singleton<T>`.
class SingletonBase : public Object {
public:
    SingletonBase(const SingletonBase&) = delete;

    /// Injects the object again, from the scene that runs now, and then runs `InitializeInternal`.
    void Initialize();
    /// The object stays the instance.
    void Dispose() { DisposeInternal(); }
    virtual void Tick(float /*deltaTime*/) {}

protected:
    SingletonBase() = default;

    virtual void InitializeInternal() {}
    virtual void DisposeInternal() {}

    static void JoinCurrentScene(std::shared_ptr<SingletonBase> singleton, const TypeInfo& type);
};

/// The one `T` of the running scene, for the main thread. It is made at the first `Instance()`, then injected from the
/// scene's container and owned by it, so that the next scene gets a fresh one. `T` has a public default constructor.
template <class T>
class Singleton : public SingletonBase {
public:
    static T& Instance() {
        if (T* instance = _instance.Get())
            return *instance;
        auto made = std::make_shared<T>();
        // Set before the injection, whose hooks may come back here.
        _instance = made.get();
        JoinCurrentScene(std::move(made), TypeOf<T>());
        return *_instance;
    }

private:
    static inline Ref<T> _instance;
};

} // namespace Velkaro::Core
