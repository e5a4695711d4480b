/*
 * Carries out the camera steps of a state graph by handing them to the camera service. Parameters
 * are resolved through the graph when a step runs, not when it is loaded. Locking and unlocking
 * finish within OnEnter, while a move finishes only after its glide has ended.
 */
#include "modules/camera/camera_actions.h"

#include "engine/reflect/type.h"
#include "engine/scene/pose.h"
#include "modules/camera/camera_service.h"

namespace Velkaro::Prototype {

void CameraAction::Describe(Type<CameraAction>& type) {
    type.Base<StateAction>();
    type.Inject<&CameraAction::_cameraService>();
}

ICameraService& CameraAction::Service() const {
    return *_cameraService;
}

SceneObject& CameraAction::ObjectNamed(const Json& parameter) const {
    const std::string name = Graph().ValueOf(parameter).AsText();
    // Inactive objects count too. A missing one throws, so callers can use the reference without a
    // check.
    SceneObject* object = Scenes::FindObject(name, Search::IncludeInactive);
    if (!object)
        throw Error("The camera cannot find the object {}", name);
    return *object;
}

void CameraMoveAction::Describe(Type<CameraMoveAction>& type) {
    type.Base<CameraAction>();
    type.Field<&CameraMoveAction::_duration>("duration");
}

Routine CameraMoveAction::Move() {
    // The destination is read once, so an element that moves during the glide does not change it.
    const RoutineHandle glide = Service().CenterOn(Destination(), Graph().ValueOf(_duration).AsFloat());
    co_await glide;
    // Not reached if the state is left early, as OnExit stops the routine.
    Finish();
}

void CenterCameraOnElement::Describe(Type<CenterCameraOnElement>& type) {
    type.Base<CameraMoveAction>();
    type.Field<&CenterCameraOnElement::_sceneObject>("sceneObject");
}

Vec3 CenterCameraOnElement::Destination() const {
    return PositionOf(ObjectNamed(_sceneObject).GetTransform());
}

void CenterCameraOnPoint::Describe(Type<CenterCameraOnPoint>& type) {
    type.Base<CameraMoveAction>();
    type.Field<&CenterCameraOnPoint::_focusPoint>("focusPoint");
}

Vec3 CenterCameraOnPoint::Destination() const {
    return FromJson<Vec3>(Graph().ValueOf(_focusPoint));
}

void LockCamera::OnEnter() {
    Service().Lock();
    Finish();
}

void LockCameraOnElement::Describe(Type<LockCameraOnElement>& type) {
    type.Base<CameraAction>();
    type.Field<&LockCameraOnElement::_sceneObject>("sceneObject");
}

void LockCameraOnElement::OnEnter() {
    // Hands over the object itself, where CenterCameraOnElement passes on only its position.
    Service().LockOnElement(&ObjectNamed(_sceneObject));
    Finish();
}

void UnlockCameraFromSceneElement::OnEnter() {
    Service().Unlock();
    Finish();
}

} // namespace Velkaro::Prototype
