#pragma once

#include "engine/container/injected.h"
#include "engine/core/ref.h"
#include "engine/reflect/type_info.h"

#include <memory>
#include <typeinfo>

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

    struct Made {
        std::shared_ptr<SingletonBase> owner;
        /// The object as its own class.
        void* address;
    };

    /// The container of the game scene that runs now; none while no such scene is loaded.
    static Container* CurrentContainer();
    /// The one that `asker` or a container it stands on keeps, else the one of the game scene that runs now, which
    /// `make` gives the first time.
    static Resolved Find(Container& asker, const std::type_info& type, const TypeInfo& info, Made (*make)());
};

/// The one `T` of the game scene that runs now, for the main thread. It is made at the first use, then injected from
/// the scene's container and kept by it, so that the next scene gets a fresh one. `T` has a public default constructor.
/// Code reaches it through an `Injected<T>` member, which finds it at its first use.
template <class T>
class Singleton : public SingletonBase {
public:
    /// For code that nothing injects. None while no game scene is loaded.
    static Ref<T> Instance() {
        Container* container = CurrentContainer();
        return container ? static_cast<T*>(FindIn(*container).Get()) : nullptr;
    }

    /// What an `Injected<T>` of an object of `asker` gives.
    static Resolved FindIn(Container& asker) {
        return Find(asker, typeid(T), TypeOf<T>(), [] {
            auto made = std::make_shared<T>();
            T* address = made.get();
            return Made{std::move(made), address};
        });
    }
};

} // namespace Velkaro::Core
