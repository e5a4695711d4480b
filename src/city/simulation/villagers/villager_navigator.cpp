/*
 * Moves a villager by way of a walk controller, for which it is both the unit and the listener.
 * `MoveTo` starts the walk, each finished segment turns the villager towards its new direction,
 * and the end of the path turns it to the requested rotation. Only when that last turn completes
 * is the arrival reported.
 */
#include "city/simulation/villagers/villager_navigator.h"

#include "engine/navigation/path_requester.h"
#include "engine/reflect/type.h"
#include "engine/scene/pose.h"
#include "modules/walk/unit_walk_system.h"

namespace Velkaro::Kelm {

void VillagerNavigator::Describe(Type<VillagerNavigator>& type) {
    type.Inject<&VillagerNavigator::_walkSystem>();
    type.Field<&VillagerNavigator::_speed>("speed");
    type.Field<&VillagerNavigator::_rotationSpeed>("rotationSpeed");
}

void VillagerNavigator::Initialize(IVillagerNavigatorEventsEmitter& listener) {
    _listener = &listener;
    _seeker = GetComponent<PathRequester>();
    _walkController = std::make_unique<Prototype::UnitWalkController>(_seeker, this, this,
                                                                      Prototype::UnitWalkController::DISABLE_CURVE);
    _walkController->Initialize(*_walkSystem);
    ResetSpeedMultiplier();
}

void VillagerNavigator::Tick(float) {
    if (_isMoving)
        _listener->OnMoving(Speed(), _lastDirection);
}

void VillagerNavigator::PlaceAt(const Vec3& position, const Quat& rotation) {
    Stop();
    SetPosition(position);
    SetRotation(rotation);
    // The brain starts its first walk from this report, so the position has to be set before it.
    _listener->OnArrived();
}

void VillagerNavigator::MoveTo(const Vec3& position, const Quat& rotation) {
    if (!_walkController)
        throw Error("{} cannot walk before it is initialised", Name());
    // An earlier walk is ended before the new target is stored, which also drops any turn still in
    // progress.
    Stop();
    _targetRotation = rotation;
    _isMoving = true;
    _walkController->MoveWithPathfinding(Position(), position);
    _listener->OnStart();
    // Until a segment reports its own direction, the straight line to the goal is used.
    _lastDirection = position - Position();
}

Vec3 VillagerNavigator::Position() const {
    return PositionOf(GetTransform());
}

void VillagerNavigator::SetPosition(const Vec3& position) {
    SetPositionOf(GetTransform(), position);
}

Quat VillagerNavigator::Rotation() const {
    return RotationOf(GetTransform());
}

void VillagerNavigator::SetRotation(const Quat& rotation) {
    SetRotationOf(GetTransform(), rotation);
}

void VillagerNavigator::OnNavigationCompleted() {
    Rotate(_targetRotation).OnComplete({this, &VillagerNavigator::Arrive});
}

void VillagerNavigator::OnNavigationSegmentCompleted(const Vec3& direction) {
    Tweens::Kill(GetTransform());
    // The height is dropped so that a slope does not tilt the villager: (3, 2, 4) becomes (3, 0,
    // 4).
    _lastDirection = {direction.x, 0, direction.z};
    const Vec3 ahead = Position() + _lastDirection;
    if (Normalized(_lastDirection) != Vec3(0) && glm::dot(ahead, ahead) > 0.1f)
        Rotate(LookRotation(_lastDirection));
}

void VillagerNavigator::Stop() {
    // The flag is cleared before anything else is called, so a nested or repeated stop returns
    // here and the listener hears of the halt once.
    if (!std::exchange(_isMoving, false))
        return;
    _walkController->ForceStopWalk();
    Tweens::Kill(GetTransform());
    _listener->OnMoving(0, Vec3(0));
}

void VillagerNavigator::Arrive() {
    Stop();
    _listener->OnArrived();
}

Tween VillagerNavigator::Rotate(const Quat& target) {
    // A quaternion and its negative are the same rotation, so the sign is dropped to get the
    // shorter angle.
    const float alike = std::abs(glm::dot(Rotation(), target));
    // A quarter turn has a dot product of about 0.707, which gives 90 degrees and, at 90 degrees a
    // second, one second. Rounding can push the product above 1, where `acos` has no result, so
    // near-equal rotations count as 0 degrees.
    const float degrees = alike > 0.999999f ? 0 : glm::degrees(2 * std::acos(alike));
    return Tweens::Rotate(GetTransform(), target, degrees / _rotationSpeed).SetEase(Ease::Linear);
}

} // namespace Velkaro::Kelm
