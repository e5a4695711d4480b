/*
 * Moves a camera over a ground plane and keeps it inside its limits. A swipe or ApplyMovement sets
 * `_targetPosition`, Tick moves the camera towards it, and an applied movement ends in a drift.
 * These steps and the tweens place the camera through PlaceWithinLimits, which fixes its distance
 * from the plane and then searches for a way back inside. The limit tests read current transforms,
 * so a place must be taken before it can be tested. CameraInsideVolume3d tests against four walls
 * instead of two markers.
 */
#include "modules/camera/camera_bounds.h"

#include "engine/audio/audio_source.h"
#include "engine/input/event_system.h"
#include "engine/input/gestures.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "engine/scene/pose.h"
#include "engine/tween/tween.h"
#include "engine/window/screen.h"
#include "kernel/utils/math_extra.h"

namespace Velkaro::Prototype {
namespace {

/// The share of the way to its target that the camera covers in a second.
constexpr float FollowRate = 15;
constexpr float ArrivalDistance = 0.1f;
constexpr float RestingMove = 0.001f;
// In steps of one world unit, counted from 0: the search reaches 149 units.
constexpr int MaxSearchSteps = 150;
constexpr int Bisections = 20;

Vec2 ScreenCenter() {
    return Screen::Size() / 2;
}

// Normalised after y is dropped, so a steep camera pans as fast as a shallow one.
Vec3 Flattened(Vec3 direction) {
    return Normalized(Vec3(direction.x, 0, direction.z));
}

/// -1 in the border at the start of a screen axis, 1 in that at its end.
float BorderSide(float position, int length, int border) {
    // A pointer outside the window scrolls nothing. With a length of 1000 and a border of 10,
    // positions up to 10 give -1 and those from 990 give 1.
    if (position < 0 || position > static_cast<float>(length))
        return 0;
    return position <= static_cast<float>(border) ? -1 : position >= static_cast<float>(length - border) ? 1 : 0;
}

} // namespace

void CameraBounds3d::Describe(Type<CameraBounds3d>& type) {
    type.Field<&CameraBounds3d::Axis>("axis");
    type.Field<&CameraBounds3d::_currentCamera>("currentCamera");
    type.Field<&CameraBounds3d::_remoteAudioListener>("remoteAudioListener");
    type.Field<&CameraBounds3d::_checkUIItself>("checkUIItself");
    type.Field<&CameraBounds3d::InertiaReductionForce>("inertiaReductionForce");
    type.Field<&CameraBounds3d::Distance>("distance");
    type.Field<&CameraBounds3d::borderThickness>("borderThickness");
    type.Field<&CameraBounds3d::scrollSpeed>("scrollSpeed");
    type.Field<&CameraBounds3d::lowerBound>("lowerBound");
    type.Field<&CameraBounds3d::upperBound>("upperBound");
}

void CameraBounds3d::Initialize() {
    if (std::exchange(_isInitialized, true))
        return;
    _targetPosition = CameraPosition();
    EnableMovement = true;
    EnableEdgeScroll = false;
    RefreshCameraAxis();
    SubscribeToEvents();
    InitializeInternal();
}

void CameraBounds3d::Dispose() {
    _isInitialized = false;
    DisposeInternal();
    UnsubscribeToEvents();
}

void CameraBounds3d::Tick(float deltaTime) {
    // Comes before the check below, so EnableMovement does not switch edge scrolling off.
    if (EnableEdgeScroll)
        CheckEdgeScroll();
    if (!EnableMovement)
        return;
    if (_status == enumStatus::INTERTIA)
        Drift(deltaTime);
    else if (_status != enumStatus::NONE)
        FollowTarget(deltaTime);
    if (_remoteAudioListener)
        SetPositionOf(_remoteAudioListener->GetTransform(), GetProjectedViewportPoint(Vec2(0.5f)));
}

void CameraBounds3d::SubscribeToEvents() {
    if (std::exchange(_listeningEvents, true))
        return;
    Gestures& gestures = Gestures::Current();
    gestures.swipeStart.Add({this, &CameraBounds3d::OnSwipeStart});
    gestures.swipe.Add({this, &CameraBounds3d::OnSwipe});
    gestures.swipeEnd.Add({this, &CameraBounds3d::OnSwipeEnd});
}

void CameraBounds3d::UnsubscribeToEvents() {
    Gestures& gestures = Gestures::Current();
    gestures.swipeStart.Remove({this, &CameraBounds3d::OnSwipeStart});
    gestures.swipe.Remove({this, &CameraBounds3d::OnSwipe});
    gestures.swipeEnd.Remove({this, &CameraBounds3d::OnSwipeEnd});
    _listeningEvents = false;
}

void CameraBounds3d::MoveCamera(Vec3 target, float timeTransition, Action<> onFinishMovement) {
    // `wasListening` is captured before UnsubscribeToEvents clears the flag, so a camera that
    // ignored swipes before the move still does after it. The subscription comes back before the
    // callback runs, which may thus start another move.
    const auto finish = [this, wasListening = _listeningEvents, onFinishMovement] {
        if (wasListening)
            SubscribeToEvents();
        onFinishMovement();
    };
    // Otherwise Tick would pull the camera towards its old target during the tween.
    _status = enumStatus::NONE;
    UnsubscribeToEvents();
    MoveTween(target, timeTransition, true, {this, finish});
}

void CameraBounds3d::MoveTween(Vec3 target, float timeTransition, bool applyAxisLimitation, Action<> onFinishMovement) {
    if (applyAxisLimitation && Axis != enumAxis::BOTH) {
        // The locked axis is reset in screen space: with VERTICAL on a 1000 by 800 screen, a
        // target seen at (900, 700) becomes the ground under (500, 700).
        Vec2 onScreen = GetCamera().WorldToScreenPoint(target);
        const int fixedAxis = Axis == enumAxis::VERTICAL ? 0 : 1;
        onScreen[fixedAxis] = ScreenCenter()[fixedAxis];
        target = GroundAt(onScreen);
    }
    _targetPosition = GetCorrectedCameraPosition(target);

    if (timeTransition == 0) {
        PlaceWithinLimits(_targetPosition);
        onFinishMovement();
        return;
    }
    // Each tween step goes through the limits, so the camera can end short of the target; the
    // callback runs all the same.
    Tweens::Property(*this, &CameraBounds3d::CameraPosition, &CameraBounds3d::PlaceWithinLimits, _targetPosition,
                     timeTransition)
        .OnComplete(std::move(onFinishMovement));
}

void CameraBounds3d::ApplyMovement(Vec2 delta) {
    // Counted from the current place, so a second call replaces what is left of the first. The
    // minus makes the ground follow the delta, as in a swipe.
    _targetPosition = GetCorrectedCameraPosition(CameraPosition() - horizontalAxis * delta.x - verticalAxis * delta.y);
    _status = enumStatus::AUTOMOVE;
}

void CameraBounds3d::CheckEdgeScroll() {
    const Vec2 pointer = Input::PointerPosition();
    const Vec3 direction = GetCameraRightAxisProjected() * BorderSide(pointer.x, Screen::Width(), borderThickness) +
                           GetCameraForwardAxisProjected() * BorderSide(pointer.y, Screen::Height(), borderThickness);
    SetPositionOf(GetTransform(), PositionOf(GetTransform()) + Normalized(direction) * scrollSpeed * Time::Delta());
}

Vec3 CameraBounds3d::SetCameraPosition(Vec3 position) {
    const Vec3 corrected = GetCorrectedCameraPosition(position);
    SetPositionOf(GetCamera().GetTransform(), corrected);
    return corrected;
}

Vec3 CameraBounds3d::GetCorrectedCameraPosition(Vec3 position) const {
    // Along the optical axis: the middle pixel of an odd-sized screen lies beside it, and the camera would creep.
    const Vec3 forward = ForwardOf(GetCamera().GetTransform());
    // The point aimed at stays, and the camera slides to `Distance` from it. Looking straight down
    // on a plane at height 0 with a distance of 10, (3, 50, 4) becomes (3, 10, 4).
    return Core::MathExtra::GetPointInPlane(Ray{position, forward}, plane) - forward * Distance;
}

void CameraBounds3d::SetNewDistance(float distance) {
    Distance = distance;
    PlaceWithinLimits(CameraPosition());
}

void CameraBounds3d::RepositionCamera() {
    const auto pushBack = [this](Violation violation, Violation opposite, Vec3 direction, bool isHorizontal) {
        // Read anew for each axis, since the first push may have moved the camera.
        const int violations = RefreshBounds();
        if (violations & violation)
            IteratePosition(CameraPosition(), direction, isHorizontal, !isHorizontal);
        if (violations & opposite)
            IteratePosition(CameraPosition(), -direction, isHorizontal, !isHorizontal);
    };
    // Up and down first: in perspective, how wide the view is at a marker depends on how far ahead that lies.
    if (Axis != enumAxis::HORIZONTAL)
        pushBack(TooFarDown, TooFarUp, verticalAxis, false);
    if (Axis != enumAxis::VERTICAL)
        pushBack(TooFarLeft, TooFarRight, horizontalAxis, true);
}

int CameraBounds3d::RefreshBounds() const {
    if (!lowerBound || !upperBound)
        return 0;
    const auto [left, right, bottom, top, near, far] = GetCamera().GetFrustum().planes;
    const Vec3 lower = PositionOf(*lowerBound);
    const Vec3 upper = PositionOf(*upperBound);
    // The left and bottom edges are held to `lowerBound`, the right and top ones to `upperBound`.
    // A positive distance means that the marker is on the inner side of the edge, so the view
    // reaches too far out there.
    return (left.DistanceTo(lower) > 0 ? TooFarLeft : 0) | (right.DistanceTo(upper) > 0 ? TooFarRight : 0) |
           (top.DistanceTo(upper) > 0 ? TooFarUp : 0) | (bottom.DistanceTo(lower) > 0 ? TooFarDown : 0);
}

bool CameraBounds3d::IsValidPosition(bool testX, bool testY) const {
    const int tested = (testX ? TooFarLeft | TooFarRight : 0) | (testY ? TooFarUp | TooFarDown : 0);
    return (RefreshBounds() & tested) == 0;
}

// Finds a valid place close to `optimum`: steps of one unit along `direction` until the test
// passes, then halving of the gap. If the limit is 2.3 units away, the steps stop at 3, and the
// halving tries 1.5, 2.25 and 2.625 on its way to 2.3. A failed search puts the camera back where
// it was.
void CameraBounds3d::IteratePosition(Vec3 optimum, Vec3 direction, bool testX, bool testY) {
    const Vec3 atEntry = CameraPosition();
    Vec3 valid = atEntry;
    for (int step = 0; !IsValidPosition(testX, testY); ++step) {
        if (step == MaxSearchSteps) {
            SetCameraPosition(atEntry);
            return;
        }
        valid = SetCameraPosition(optimum + direction * static_cast<float>(step));
    }
    for (int round = 0; round < Bisections; ++round) {
        const Vec3 middle = SetCameraPosition((valid + optimum) / 2.0f);
        (IsValidPosition(testX, testY) ? valid : optimum) = middle;
    }
    // The last place tried may have been an invalid one.
    SetPositionOf(GetCamera().GetTransform(), valid);
}

// The axes are cached, so this has to run again when the camera has turned.
void CameraBounds3d::RefreshCameraAxis() {
    horizontalAxis = GetCameraRightAxisProjected();
    verticalAxis = GetCameraForwardAxisProjected();
}

// Without a camera set, this object must carry one itself.
Camera& CameraBounds3d::GetCamera() const {
    return _currentCamera ? *_currentCamera : *Ref(GetComponent<Camera>());
}

Vec3 CameraBounds3d::GroundPoint() const {
    const Ray ray = GetCamera().ViewportPointToRay(Vec2(0.5f));
    const std::optional<float> distance = Plane().Raycast(ray);
    return distance ? ray.PointAt(*distance) : Vec3(0);
}

Vec3 CameraBounds3d::GetProjectedViewportPoint(Vec2 viewportPoint) const {
    return Core::MathExtra::GetPointInPlane(GetCamera().ViewportPointToRay(viewportPoint), plane);
}

Vec3 CameraBounds3d::GetCameraRightAxisProjected() const {
    return Flattened(RightOf(GetTransform()));
}

Vec3 CameraBounds3d::GetCameraForwardAxisProjected() const {
    return Flattened(ForwardOf(GetTransform()));
}

bool CameraBounds3d::IsPointerOverUIObject(Vec2 position) {
    return EventSystem::Current().IsOverInterface(position);
}

void CameraBounds3d::OnSwipeStart(const Gesture& gesture) {
    if (!EnableMovement)
        return;
    // Decided once for the whole swipe: one that began on the interface stays ignored after it has
    // left it.
    _lastSwipeStartOk = !(_checkUIItself && IsPointerOverUIObject(gesture.position));
    if (!_lastSwipeStartOk)
        return;
    _targetPosition = CameraPosition();
    _status = enumStatus::SWIPE;
    // From the start position, so that travel made before the swipe was recognised counts too.
    _lastTouch = gesture.startPosition;
    OnSwipe(gesture);
}

void CameraBounds3d::OnSwipe(const Gesture& gesture) {
    if (!EnableMovement || !_lastSwipeStartOk || gesture.touchCount > 1)
        return;
    // Both points are projected with the camera as it stands now. A finger going from ground x 2
    // to 5 moves the target by -3, which keeps the ground under it.
    Vec3 drag = GroundAt(gesture.position) - GroundAt(_lastTouch);
    if (Axis == enumAxis::HORIZONTAL)
        drag.z = 0;
    else if (Axis == enumAxis::VERTICAL)
        drag.x = 0;
    _lastTouch = gesture.position;
    _targetPosition -= drag;
}

void CameraBounds3d::FollowTarget(float deltaTime) {
    // At 60 ticks a second this is 15 / 60, a quarter of the remaining way. The clamp keeps a slow
    // tick from overshooting, and Drift goes on with the move stored here.
    _lastMove = (_targetPosition - CameraPosition()) * Clamp01(deltaTime * FollowRate);
    PlaceWithinLimits(CameraPosition() + _lastMove);
    if (_status == enumStatus::AUTOMOVE && glm::distance(_targetPosition, CameraPosition()) < ArrivalDistance)
        _status = enumStatus::INTERTIA;
}

void CameraBounds3d::Drift(float deltaTime) {
    PlaceWithinLimits(CameraPosition() + _lastMove);
    // With a force of 5 and a tick of 0.02 s, each move is 0.9 of the one before.
    _lastMove *= 1 - Clamp01(InertiaReductionForce * deltaTime);
    if (glm::length(_lastMove) < RestingMove)
        _status = enumStatus::NONE;
}

void CameraBounds3d::PlaceWithinLimits(Vec3 position) {
    const auto isWithinLimits = [this] {
        return IsValidPosition(Axis != enumAxis::VERTICAL, Axis != enumAxis::HORIZONTAL);
    };
    // Taken before the move, as the test reads the camera. A camera that starts outside has no
    // place to return to and stays where the search leaves it.
    const std::optional<Vec3> lastValid = isWithinLimits() ? std::optional(CameraPosition()) : std::nullopt;
    SetCameraPosition(position);
    RepositionCamera();
    // The search for the way back gives up on a place that is very far out.
    if (lastValid && !isWithinLimits())
        SetCameraPosition(*lastValid);
}

Vec3 CameraBounds3d::CameraPosition() const {
    return PositionOf(GetCamera().GetTransform());
}

Vec3 CameraBounds3d::GroundAt(Vec2 screenPoint) const {
    return Core::MathExtra::GetPointInPlane(GetCamera().ScreenPointToRay(screenPoint), plane);
}

void CameraInsideVolume3d::Describe(Type<CameraInsideVolume3d>& type) {
    type.Base<CameraBounds3d>();
    type.Field<&CameraInsideVolume3d::leftPlane>("leftPlane");
    type.Field<&CameraInsideVolume3d::rightPlane>("rightPlane");
    type.Field<&CameraInsideVolume3d::topPlane>("topPlane");
    type.Field<&CameraInsideVolume3d::bottomPlane>("bottomPlane");
}

void CameraInsideVolume3d::SetVolumePlanesFromTransforms(const std::array<Ref<Transform>, 4>& transforms) {
    const auto wall = [&](Wall which, Vec3 localNormal) {
        // The normals point outwards. An unrotated left wall at x = -5 gets (-1, 0, 0) and the
        // offset -5, so a position at x = -7 is 2 beyond it.
        const Vec3 normal = RotationOf(*transforms[which]) * localNormal;
        return Plane{normal, -glm::dot(normal, PositionOf(*transforms[which]))};
    };
    SetVolumePlanes({wall(LEFT, -AxisRight), wall(RIGHT, AxisRight), wall(DOWN, -AxisForward), wall(UP, AxisForward)});
}

// Tests where this object stands, not what the camera sees. Without planes nothing is limited.
int CameraInsideVolume3d::RefreshBounds() const {
    if (!_volumePlanes)
        return 0;
    const auto beyond = [&](Wall which, Violation violation) {
        return (*_volumePlanes)[which].DistanceTo(PositionOf(GetTransform())) > 0 ? violation : 0;
    };
    return beyond(LEFT, TooFarLeft) | beyond(RIGHT, TooFarRight) | beyond(DOWN, TooFarDown) | beyond(UP, TooFarUp);
}

} // namespace Velkaro::Prototype
