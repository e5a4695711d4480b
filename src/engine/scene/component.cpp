/*
 * Turns changes of the enabled flag and of the object's activity into hooks. `Refresh` compares
 * the flags kept on the component with what is due, so a call without a change runs no hook.
 * Destroying a component is handed to the scene manager.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"

namespace Velkaro::Engine {

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled)
        Refresh();
}

// Each hook may change what is due, by deactivating the object for one, so every step looks again.
void Component::Refresh() {
    const auto isActive = [this] { return _owner->IsActiveInHierarchy() && !_destroyed; };
    if (isActive() && !std::exchange(_created, true))
        Guarded([this] { OnCreate(); });
    if (!isActive())
        StopAllRoutines();

    const bool shouldRun = isActive() && _enabled;
    // The flag changes before the hook runs, so a `Refresh` from inside `OnEnable` or `OnDisable`
    // sees the new state and does not run the same hook again.
    if (std::exchange(_running, shouldRun) == shouldRun)
        return;
    if (shouldRun)
        Runtime::Get<SceneManager>().Schedule(*this);
    Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_owner->IsActiveInHierarchy()) {
        Log::Error("{} cannot start a routine: {} is inactive", _type->name, _owner->Path());
        return {};
    }
    // Lets `StopAllRoutines` skip the routine system for components that have not started one.
    _hasRoutines = true;
    return Engine::StartRoutine(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasRoutines, false))
        Engine::StopAllRoutines(*this);
}

void Destroy(const Ref<Component>& component) {
    if (!component)
        return;
    Runtime::Get<SceneManager>().DestroyLater(component);
    Runtime::Get<PhysicsWorld>().TakeOut(*component);
}

void DestroyImmediate(const Ref<Component>& component) {
    if (component)
        Runtime::Get<SceneManager>().DestroyNow(*component);
}

} // namespace Velkaro::Engine
