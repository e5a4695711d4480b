#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace Velkaro::Core {

/// What a game root drives in a `SingletonBehaviour<T>`.
class SingletonBehaviourBase : public Component {
public:
    virtual void Initialize() {}
    virtual void Tick(float /*deltaTime*/) {}
    virtual void Dispose() {}

protected:
    static Container& SceneContainer();
    void DestroyAsDuplicate(const std::type_info& type);
};

/// A component of which the loaded scenes hold one. A second one destroys its own object.
/// Overrides of `OnCreate` and `Dispose` call these. `Base` lets several singletons share their behaviour.
template <class T, std::derived_from<SingletonBehaviourBase> Base = SingletonBehaviourBase>
class SingletonBehaviour : public Base {
public:
    /// None when no loaded scene has one, active or not.
    static Ref<T> Instance() {
        if (!_instance)
            _instance = Scenes::FindComponent<T>(Search::IncludeInactive);
        return _instance;
    }

    /// The next `Instance()` searches again.
    void Dispose() override {
        _instance = nullptr;
        Base::Dispose();
    }

protected:
    void OnCreate() override {
        T* const self = static_cast<T*>(this);
        if (!_instance)
            _instance = self;
        else if (_instance != self)
            this->DestroyAsDuplicate(typeid(T));
    }

private:
    static inline Ref<T> _instance;
};

/// Marks the scene whose container the singletons use. It is needed only where that scene is not the active one.
class DIContainerFinder : public SingletonBehaviour<DIContainerFinder> {
public:
    /// The container of the finder's scene, or without a finder that of the active scene.
    static Container& Current();

    Container& GetContainer() const { return Owner().GetScene().GetContainer(); }
};

} // namespace Velkaro::Core
