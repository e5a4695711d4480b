/*
 * Registers scene components as singletons in their scene's container, or in the project's for
 * app-wide ones, and decides which scene's container counts as current. A marked scene wins over
 * the active one.
 */
#include "kernel/singletons/singleton_behaviour.h"

#include "engine/container/container.h"
#include "engine/core/class_name.h"
#include "engine/core/log.h"

namespace Velkaro::Core {

Container& SingletonBehaviourBase::SceneContainer() {
    return DIContainerFinder::Current();
}

Resolved SingletonBehaviourBase::FindAppWide(const std::type_info& type) {
    return Scenes::Project().GetContainer().Kept(type);
}

void SingletonBehaviourBase::KeepAppWide(const std::type_info& type, Resolved object) {
    Scenes::Project().GetContainer().Keep(type, std::move(object));
}

// Walks from the asker up through its parents, so the nearest container that keeps a live object
// wins.
Resolved SingletonBehaviourBase::FindKept(Container& asker, const std::type_info& type) {
    for (Container* container = &asker; container; container = container->Parent())
        if (Resolved kept = container->Kept(type); kept.Get())
            return kept;
    return {};
}

// Uses the component's own scene, whichever container asked for it.
Resolved SingletonBehaviourBase::Keep(Component& component, const std::type_info& type, void* address) {
    Resolved kept(address, component.GetLifetime());
    component.Owner().GetScene().GetContainer().Keep(type, kept);
    return kept;
}

// Finding its own address is normal: a lookup can register a component before its `OnCreate` runs.
// Only a different object leads to the error and to the destruction of this one's whole owner.
void SingletonBehaviourBase::KeepOrDestroy(const std::type_info& type, void* address) {
    const Resolved kept = Owner().GetScene().GetContainer().Kept(type);
    if (!kept.Get()) {
        Keep(*this, type, address);
    } else if (kept.Get() != address) {
        Log::Error(
            "Another object of type {} has been created while singleton instance is alive. This should not occur",
            ClassName(type));
        Destroy(&Owner());
    }
}

void SingletonBehaviourBase::Forget(const std::type_info& type, const void* address) {
    Owner().GetScene().GetContainer().Forget(type, address);
}

Container& DIContainerFinder::Current() {
    Container* const container = CurrentScene();
    return container ? *container : Scenes::Active().GetContainer();
}

// The first loaded scene that keeps a finder decides. Without one, an active project scene means
// that no game scene runs, hence null; `Current` then falls back to that active scene's container.
Container* DIContainerFinder::CurrentScene() {
    for (Scene* scene : Scenes::Loaded())
        if (const Resolved finder = scene->GetContainer().Kept(typeid(DIContainerFinder)); finder.Get())
            return &static_cast<DIContainerFinder*>(finder.Get())->GetContainer();
    Scene& active = Scenes::Active();
    return &active == &Scenes::Project() ? nullptr : &active.GetContainer();
}

} // namespace Velkaro::Core
