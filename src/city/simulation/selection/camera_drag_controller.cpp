/*
 * Moves a perspective camera over the ground from gestures and, if turned on, from a pointer at
 * the screen's edges. A swipe is only recorded when it arrives; Tick turns it into movement, at
 * full strength during the swipe and fading after it. Pinches act at once, by placing the camera
 * at a distance along its line of sight. Dragging and pinching each shut off the other's listeners
 * until they end. Dragging is bounded by where the four corners of the view meet the ground.
 */
#include "city/simulation/selection/camera_drag_controller.h"

#include "city/simulation/grid/grid_system.h"
#include "city/simulation/selection/select_system.h"
#include "engine/input/event_system.h"
#include "engine/input/gestures.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/scene/pose.h"
#include "engine/window/screen.h"

namespace Velkaro::Kelm {

namespace {

// At or below this length a glide counts as ended; fading by a fraction would approach zero
// without reaching it.
constexpr float RestingDrag = 0.01f;

void SetListening(Gestures::Event& event, const Action<const Gesture&>& listener, bool listen) {
    if (listen)
        event.AddOnce(listener);
    else
        event.Remove(listener);
}

/// -1 along the lower edge, 1 along the upper one.
float EdgeAt(float position, int extent, int thickness) {
    // With an extent of 1080 and a thickness of 20, 1065 gives 1, 12 gives -1 and 500 gives 0. A
    // pointer outside the window gives 0 too.
    return float(position >= extent - thickness && position <= extent) - float(position >= 0 && position <= thickness);
}

Vec3 Level(const Vec3& direction) {
    return Normalized(Vec3(direction.x, 0, direction.z));
}

} // namespace

void CameraDragController::Describe(Type<CameraDragController>& type) {
    type.Field<&CameraDragController::dragSpeedAtMinZoom>("dragSpeedAtMinZoom");
    type.Field<&CameraDragController::dragSpeedAtMaxZoom>("dragSpeedAtMaxZoom");
    type.Field<&CameraDragController::minX>("minX");
    type.Field<&CameraDragController::maxX>("maxX");
    type.Field<&CameraDragController::minZ>("minZ");
    type.Field<&CameraDragController::maxZ>("maxZ");
    type.Field<&CameraDragController::zoom>("zoom");
    type.Field<&CameraDragController::zoomSpeed>("zoomSpeed");
    type.Field<&CameraDragController::_reducePinchFactor>("reducePinchFactor");
    type.Field<&CameraDragController::minDistanceToGround>("minDistanceToGround");
    type.Field<&CameraDragController::maxDistanceToGround>("maxDistanceToGround");
    type.Field<&CameraDragController::borderThickness>("borderThickness");
    type.Field<&CameraDragController::scrollSpeed>("scrollSpeed");
    type.Field<&CameraDragController::_inertiaReduction>("inertiaReduction");
    type.Field<&CameraDragController::EnableEdgeScroll>("EnableEdgeScroll");
    type.Inject<&CameraDragController::_gridSystem>();
}

void CameraDragController::Initialize() {
    _camera = GetComponent<Camera>();
    EnableDrag();
    EnableZoom();
}

void CameraDragController::Dispose() {
    SingletonBehaviour::Dispose();
    DisableDrag();
    DisableZoom();
}

void CameraDragController::Tick(float deltaTime) {
    // The interface halts all movement made here, a glide included; the stored drag is kept, so
    // the glide resumes once the pointer leaves.
    if (EventSystem::Current().IsPointerOverInterface())
        return;
    if (EnableEdgeScroll)
        ScrollAtEdges(deltaTime);
    if (!IsEnabled())
        return;
    if (_isDragging)
        ApplyDrag(deltaTime);
    else
        Drift(deltaTime);
}

void CameraDragController::ListenToSwipes(bool listen) {
    Gestures& gestures = Gestures::Current();
    SetListening(gestures.swipe, {this, &CameraDragController::OnDrag}, listen);
    SetListening(gestures.swipeEnd, {this, &CameraDragController::OnDragEnd}, listen);
}

void CameraDragController::ListenToPinches(bool listen) {
    Gestures& gestures = Gestures::Current();
    SetListening(gestures.pinchIn, {this, &CameraDragController::OnPinchIn}, listen);
    SetListening(gestures.pinchOut, {this, &CameraDragController::OnPinchOut}, listen);
    SetListening(gestures.pinch, {this, &CameraDragController::OnPinch}, listen);
    SetListening(gestures.pinchEnd, {this, &CameraDragController::OnPinchEnd}, listen);
}

void CameraDragController::OnDrag(const Gesture& gesture) {
    if (!std::exchange(_isDragging, true)) {
        DisableZoom();
        _featureInfoWidgets.Refresh(*_gridSystem);
    }
    _dragDelta = gesture.deltaPosition;
}

void CameraDragController::OnDragEnd(const Gesture&) {
    EnableZoom();
    // The last delta stays in place, as Drift starts from it.
    _isDragging = false;
    _featureInfoWidgets.Refresh(*_gridSystem);
}

float CameraDragController::ZoomStep(const Gesture& gesture) const {
    // With the default factor of 6500, a pinch of 650 pixels changes the zoom by 0.1.
    return gesture.deltaPinch / _reducePinchFactor * (Input::Wheel() != 0 ? zoomSpeed : 1);
}

void CameraDragController::ApplyZoom(float value, bool refreshWidgets) {
    zoom = Clamp01(value);
    // Zoom 0.5 between distances 4 and 10 puts the camera 7 away from the ground point at the
    // centre of the view, which stays put.
    SetPositionOf(GetTransform(), PointOnZoomAxis(Lerp(minDistanceToGround, maxDistanceToGround, zoom)));
    if (refreshWidgets)
        _featureInfoWidgets.SetZoom(*_gridSystem, zoom);
}

Tween CameraDragController::FocusCameraOnTarget(const Vec3& target, float duration) {
    Transform& transform = GetTransform();
    const Vec3 forward = ForwardOf(transform);
    // Taking off the part of the offset that lies along the view leaves a move straight across it,
    // so the camera gets no closer to the target's depth.
    const Vec3 destination = target - forward * glm::dot(forward, target - PositionOf(transform));
    return Tweens::Move(transform, destination, duration).SetEase(Ease::Linear);
}

void CameraDragController::ScrollAtEdges(float deltaTime) {
    Transform& transform = GetTransform();
    const Vec2 pointer = Input::PointerPosition();
    const Vec3 direction = Level(RightOf(transform)) * EdgeAt(pointer.x, Screen::Width(), borderThickness) +
                           Level(ForwardOf(transform)) * EdgeAt(pointer.y, Screen::Height(), borderThickness);
    // Normalised so that a corner, where both edges count, scrolls no faster than a single edge.
    SetPositionOf(transform, PositionOf(transform) + Normalized(direction) * scrollSpeed * deltaTime);
}

void CameraDragController::Drift(float deltaTime) {
    if (glm::length(_dragDelta) <= RestingDrag)
        return;
    // At 0.02 seconds a frame and a reduction of 4, 8% goes each time: a delta of 10 becomes 9.2,
    // then about 8.46.
    _dragDelta = Lerp(_dragDelta, Vec2(0), _inertiaReduction * deltaTime);
    ApplyDrag(deltaTime);
    if (glm::length(_dragDelta) <= RestingDrag)
        _dragDelta = Vec2(0);
}

void CameraDragController::ApplyDrag(float deltaTime) {
    // Negated so that the ground follows the finger. At zoom 0.5 the default speed is 2.25, so a
    // delta of 10 over 0.02 seconds moves the camera by -0.45.
    const Vec2 step = -_dragDelta * Lerp(dragSpeedAtMinZoom, dragSpeedAtMaxZoom, zoom) * deltaTime;
    // Screen x and y go straight to world x and z, which suits a camera that is not turned about
    // the vertical axis.
    SetPositionOf(GetTransform(), PositionOf(GetTransform()) + LimitToBounds({step.x, 0, step.y}));
}

Vec3 CameraDragController::LimitToBounds(Vec3 movement) const {
    const Vec3 topLeft = TopLeftGroundCorner(), topRight = TopRightGroundCorner();
    const Vec3 bottomLeft = BottomLeftGroundCorner(), bottomRight = BottomRightGroundCorner();
    // A level move shifts all four corners alike, so the room left at a corner limits the move
    // itself: with minX at -10 and a corner at -9.8, a move of -0.45 becomes -0.2. If more ground
    // is in view than the bounds allow, the limit applied last wins.
    movement.x = std::min(std::max(movement.x, minX - topLeft.x), maxX - topRight.x);
    movement.x = std::min(std::max(movement.x, minX - bottomLeft.x), maxX - bottomRight.x);
    movement.z = std::min({movement.z, maxZ - topLeft.z, maxZ - topRight.z});
    movement.z = std::max({movement.z, minZ - bottomLeft.z, minZ - bottomRight.z});
    return movement;
}

Vec3 CameraDragController::GroundUnder(Vec2 viewportPoint) const {
    // A ray that meets no ground ahead of it gives the world's origin.
    return HitGround(_camera->ViewportPointToRay(viewportPoint)).value_or(Vec3(0));
}

Vec3 CameraDragController::PointOnZoomAxis(float distance) const {
    const Vec3 ground = GroundUnder({0.5f, 0.5f});
    return ground + Normalized(PositionOf(GetTransform()) - ground) * distance;
}

} // namespace Velkaro::Kelm
