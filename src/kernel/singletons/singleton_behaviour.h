#pragma once

#include "engine/container/injected.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace Velkaro::Core {

/// What a game root drives in a `SingletonBehaviour<T>`.
class SingletonBehaviourBase : public Component {
public:
    virtual void Initialize() {}
    virtual void Tick(float /*deltaTime*/) {}
    virtual void Dispose() {}

    /// What `FindAppWide` and `KeepAppWide` stand on.
    static Resolved FindAppWide(const std::type_info& type);
    static void KeepAppWide(const std::type_info& type, Resolved object);

protected:
    static Container& SceneContainer();
    /// Where `asker` or a container it stands on keeps one that is still alive.
    static Resolved FindKept(Container& asker, const std::type_info& type);
    /// Kept by its scene, so that it is found there again.
    static Resolved Keep(Component& component, const std::type_info& type, void* address);
    /// Keeps this one, unless its scene already keeps another, which it then leaves to.
    void KeepOrDestroy(const std::type_info& type, void* address);
    void Forget(const std::type_info& type, const void* address);
};

/// A component of which a scene holds one. A second one in the same scene destroys its own object.
/// Code reaches it through an `Injected<T>` member, which finds it at its first use, and again when it has gone.
/// Overrides of `OnCreate` and `Dispose` call these. `Base` lets several singletons share their behaviour.
template <class T, std::derived_from<SingletonBehaviourBase> Base = SingletonBehaviourBase>
class SingletonBehaviour : public Base {
public:
    /// For code that nothing injects: the one of the game scene that runs now. None when no loaded scene has one,
    /// active or not.
    static Ref<T> Instance() { return static_cast<T*>(FindIn(Base::SceneContainer()).Get()); }

    /// What an `Injected<T>` of an object of `asker` gives: the one that its scene or one it stands on keeps, else the
    /// first in the loaded scenes.
    static Resolved FindIn(Container& asker) {
        if (Resolved kept = Base::FindKept(asker, typeid(T)); kept.Get())
            return kept;
        T* const found = Scenes::FindComponent<T>(Search::IncludeInactive);
        return found ? Base::Keep(*found, typeid(T), found) : Resolved();
    }

    /// The next use searches again.
    void Dispose() override {
        this->Forget(typeid(T), static_cast<T*>(this));
        Base::Dispose();
    }

protected:
    void OnCreate() override { this->KeepOrDestroy(typeid(T), static_cast<T*>(this)); }
};

/// The `T` of which the app has one at a time, whichever scene holds it: the project's container keeps it, and it reads
/// as none once it has gone.
template <class T>
Ref<T> FindAppWide() {
    return static_cast<T*>(SingletonBehaviourBase::FindAppWide(typeid(T)).Get());
}
/// Makes `object` the one that `FindAppWide<T>()` gives.
template <class T>
void KeepAppWide(T& object) {
    SingletonBehaviourBase::KeepAppWide(typeid(T), Resolved(&object, object.GetLifetime()));
}

/// Marks the scene whose container the singletons use. It is needed only where that scene is not the active one, and
/// counts once its object has been active.
class DIContainerFinder : public SingletonBehaviour<DIContainerFinder> {
public:
    /// The container of the finder's scene, or without a finder that of the active scene.
    static Container& Current();
    /// The same, but none while no scene besides the project's is loaded.
    static Container* CurrentScene();

    Container& GetContainer() const { return Owner().GetScene().GetContainer(); }
};

} // namespace Velkaro::Core
