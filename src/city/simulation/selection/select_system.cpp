/*
 * Turns a tap on the screen into a point on the ground and emits it to listeners. The tap must
 * pass the detection flag and the interface check, and its ray must then meet the ground; failing
 * one of these, it ends without a signal.
 */
#include "city/simulation/selection/select_system.h"

#include "engine/input/event_system.h"
#include "engine/input/gestures.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "presentation/ui/filtered_input_module.h"

namespace Velkaro::Kelm {

std::optional<Vec3> HitGround(const Ray& ray) {
    const std::optional<float> distance = Plane().Raycast(ray);
    // An empty optional compares as less than any number, so a ray that misses the plane and one
    // that meets it behind its start both give none.
    return distance > 0.0f ? std::optional(ray.PointAt(*distance)) : std::nullopt;
}

void SelectSystem::Describe(Type<SelectSystem>& type) {
    type.Inject<&SelectSystem::_filteredInputModule>();
    type.Field<&SelectSystem::_mainCamera>("mainCamera");
}

void SelectSystem::Initialize() {
    Enable();
    // A camera set through the field has priority; the main one is a fallback.
    if (!_mainCamera)
        _mainCamera = Camera::Main();
    Gestures::Current().simpleTap.AddOnce({this, &SelectSystem::OnSimpleTap});
}

void SelectSystem::Dispose() {
    SingletonBehaviour::Dispose();
    Gestures::Current().simpleTap.Remove({this, &SelectSystem::OnSimpleTap});
}

void SelectSystem::Lock(const std::string& objectName) {
    _objectNameFilter = objectName;
    _filteredInputModule->clickableObject = objectName;
}

void SelectSystem::Unlock() {
    _objectNameFilter.clear();
    _filteredInputModule->Unlock();
}

void SelectSystem::OnSimpleTap(const Gesture& gesture) {
    if (_detectsTaps)
        DetectSelectCollisions(gesture.position);
}

void SelectSystem::DetectSelectCollisions(Vec2 screenPoint) {
    if (EventSystem::Current().IsPointerOverInterface())
        return;
    if (const auto point = HitGround(_mainCamera->ScreenPointToRay(screenPoint)))
        onCollisionDetected.Emit(*point);
}

} // namespace Velkaro::Kelm
