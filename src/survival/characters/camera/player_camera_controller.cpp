/*
 * Turns a zoom factor and a stick direction into the offset of a follow component, which holds the
 * camera relative to its target. A new target is written straight to that component, while a
 * change of zoom or stick ends in RepositionCamera, which recomputes the whole offset from the
 * stored fields. After SetZoomFactorValue the caller has to call RepositionCamera itself for the
 * new factor to show.
 */
#include "survival/characters/camera/player_camera_controller.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/camera_rig.h"
#include "engine/runtime/time.h"
#include "engine/scene/transform.h"

#include <algorithm>
#include <cmath>

namespace Velkaro::Drovane {

void PlayerCameraController::Describe(Type<PlayerCameraController>& type) {
    type.Field<&PlayerCameraController::worldCamera>("worldCamera");
    type.Field<&PlayerCameraController::worldUICamera>("worldUICamera");
    type.Field<&PlayerCameraController::_virtualCamera>("virtualCamera");
    type.Field<&PlayerCameraController::_followOffset>("followOffset");
    type.Field<&PlayerCameraController::_nearZoomDistance>("nearZoomDistance");
    type.Field<&PlayerCameraController::_farZoomDistance>("farZoomDistance");
    type.Field<&PlayerCameraController::_zoomFactor>("zoomFactor");
    type.Field<&PlayerCameraController::_applyInputOffset>("applyInputOffset");
    type.Field<&PlayerCameraController::_inputOffsetRange>("inputOffsetRange");
    type.Field<&PlayerCameraController::_inputOffsetSpeed>("inputOffsetSpeed");
}

Transform& PlayerCameraController::VirtualCamera() const {
    return _virtualCamera ? *_virtualCamera : GetTransform();
}

FollowCamera* PlayerCameraController::CameraFollow() {
    if (!_cameraFollow) {
        _cameraFollow = VirtualCamera().Owner().GetComponent<FollowCamera>();
        // A failed lookup is not remembered, so a missing component is searched for and logged
        // again on the next call.
        if (!_cameraFollow)
            Log::Error("The camera object {} has no follow component", VirtualCamera().Owner().Name());
    }
    return _cameraFollow.Get();
}

void PlayerCameraController::FocusCameraOnPlayer() {
    const std::vector<Engine::SceneObject*> players = Scenes::FindWithTag("Player");
    SetFollowTarget(players.empty() ? nullptr : players.front());
    _zoomFactor = 0.5f;
    RepositionCamera();
}

void PlayerCameraController::SetFollowTarget(Engine::SceneObject* target) {
    if (FollowCamera* follow = CameraFollow())
        follow->target = target ? &target->GetTransform() : nullptr;
}

// A scene holds one controller, and its callers reach it by injection.
void PlayerCameraController::UnfocusCamera() {
    SetFollowTarget(nullptr);
}

void PlayerCameraController::SetZoom(float zoomFactor) {
    _zoomFactor = std::clamp(zoomFactor, 0.f, 1.f);
    RepositionCamera();
}

void PlayerCameraController::ApplyZoom(float zoomDelta) {
    SetZoom(_zoomFactor + zoomDelta);
}

void PlayerCameraController::ApplyInputOffset(Vec3 offset) {
    if (!_applyInputOffset)
        return;
    const float k = std::clamp(Time::Delta() * _inputOffsetSpeed, 0.f, 1.f);
    // Closes a share k of the remaining gap on each call. With a range of 3, a speed of 1 and
    // frames of 0.1 s, a full stick gives 0.3, then 0.57. The lead fades only while a zero stick
    // keeps being passed in.
    _currentInputOffset += (offset * _inputOffsetRange - _currentInputOffset) * k;
    RepositionCamera();
}

Vec3 PlayerCameraController::GetGroundPoint() const {
    const Transform& camera = VirtualCamera();
    const Vec3 origin = camera.Position();
    const Vec3 direction = Normalized(camera.Forward());
    // An axis nearly parallel to the ground plane y = 0 would blow up the division. From height 10
    // with direction.y at -0.5 the distance is 20; a negative one means the plane lies behind the
    // camera.
    if (std::abs(direction.y) > 1e-6f) {
        const float distance = -origin.y / direction.y;
        if (distance >= 0)
            return origin + direction * distance;
    }
    Log::Warning("Plane raycast failed. Ensure the camera is positioned above the ground.");
    return Vec3(0);
}

void PlayerCameraController::RefreshReferencePoints(Vec3 groundPoint) {
    const Vec3 axis = VirtualCamera().Forward();
    // Zoom 0 is the far point and 1 the near one: at 0.5, with distances of 10 and 5, the camera
    // stands 7.5 back along a unit axis.
    _minZoomPoint = groundPoint - axis * _farZoomDistance;
    _maxZoomPoint = groundPoint - axis * _nearZoomDistance;
}

void PlayerCameraController::RepositionCamera() {
    const Vec3 ground = GetGroundPoint();
    RefreshReferencePoints(ground);
    const float t = std::clamp(_zoomFactor, 0.f, 1.f);
    const Vec3 point = _minZoomPoint + (_maxZoomPoint - _minZoomPoint) * t;
    // The ground point cancels out here, so the offset depends on the axis and the distances, not
    // on where the axis meets the ground.
    Vec3 offset = _followOffset + (point - ground);
    if (_applyInputOffset)
        offset += _currentInputOffset;
    if (FollowCamera* follow = CameraFollow())
        follow->offset = offset;
}

} // namespace Velkaro::Drovane
