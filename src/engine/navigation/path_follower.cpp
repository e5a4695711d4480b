#include "engine/navigation/path_follower.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

#include <algorithm>

namespace Velkaro::Engine {
namespace {

/// Along the ground, of length 1, or zero.
Vec3 Heading(Vec3 from, Vec3 to) {
    return Normalized(Vec3(to.x - from.x, 0, to.z - from.z));
}

/// Between two headings, below which a new path goes on the way the old one went.
constexpr float SameHeading = 0.9998f;

/// Points of room that the first path takes, enough for a way of a few turns.
constexpr std::size_t PathRoom = 8;

} // namespace

void PathFollower::Describe(Type<PathFollower>& type) {
    type.Field<&PathFollower::_grid>("grid");
    type.Field<&PathFollower::_followTarget>("followTarget");
    type.Field<&PathFollower::maxSpeed>("maxSpeed");
    type.Field<&PathFollower::rotationSpeed>("rotationSpeed");
    type.Field<&PathFollower::repathRate>("repathRate");
    type.Field<&PathFollower::endReachedDistance>("endReachedDistance");
    type.Field<&PathFollower::canMove>("canMove");
    type.Field<&PathFollower::isStopped>("isStopped");
    type.Field<&PathFollower::navigationCompleted>("onNavigationCompleted");
    type.Field<&PathFollower::segmentCompleted>("onSegmentCompleted");
    type.Field<&PathFollower::navigationError>("onNavigationError");
}

void PathFollower::SetDestination(std::optional<Vec3> destination) {
    if (destination == _destination)
        return;
    _destination = destination;
    _completedTold = false;
    if (destination) {
        _searchSoon = true;
    } else {
        CancelRequest();
        ClearPath();
    }
}

void PathFollower::SetFollowTarget(Ref<Transform> target) {
    _followTarget = std::move(target);
    if (_followTarget)
        SetDestination(_followTarget->Position());
}

Vec3 PathFollower::Position() const {
    return _body ? _body->Position() : GetTransform().Position();
}

// A body follows a write to its transform as a teleport.
void PathFollower::Teleport(Vec3 position) {
    CancelRequest();
    ClearPath();
    GetTransform().SetPosition(position);
    _searchSoon = _destination.has_value();
}

void PathFollower::SearchPath() {
    _searchSoon = true;
}

bool PathFollower::ReachedDestination() const {
    if (!_destination)
        return false;
    const Vec3 offset = *_destination - Position();
    return glm::length(Vec2(offset.x, offset.z)) <= endReachedDistance;
}

std::span<const Vec3> PathFollower::RemainingPath() const {
    return std::span(_path).subspan(std::min(_nextPoint, _path.size()));
}

void PathFollower::OnEnable() {
    _body = GetComponent<Rigidbody>();
    _searchSoon = _destination.has_value();
}

void PathFollower::OnDisable() {
    CancelRequest();
    Halt();
}

void PathFollower::OnUpdate() {
    if (!_body)
        Step(Time::Delta());
}

void PathFollower::OnFixedUpdate() {
    if (_body)
        Step(Time::Delta());
}

void PathFollower::Step(float deltaTime) {
    if (_followTarget)
        _destination = _followTarget->Position();
    _sinceRepath += deltaTime;
    if (_destination && !_request && (_searchSoon || _sinceRepath >= repathRate))
        RequestPath();
    Walk(deltaTime);
}

// Events are told last, once the step is done: a listener may send the follower elsewhere, or destroy it.
void PathFollower::Walk(float deltaTime) {
    if (!canMove || isStopped || _nextPoint >= _path.size()) {
        Halt();
        return;
    }
    if (deltaTime <= 0)
        return;

    const Vec3 start = Position();
    Vec3 at = start;
    std::optional<Vec3> turn;
    // Read at every step, so that whoever slows the follower slows it at once.
    for (float reach = std::max(maxSpeed, 0.0f) * deltaTime; reach > 0 && _nextPoint < _path.size();) {
        const Vec3 point(_path[_nextPoint].x, at.y, _path[_nextPoint].z);
        const float distance = glm::distance(at, point);
        if (distance > reach) {
            at += (point - at) * (reach / distance);
            break;
        }
        at = point;
        reach -= distance;
        if (++_nextPoint < _path.size())
            turn = Heading(at, _path[_nextPoint]);
    }
    _velocity = (at - start) / deltaTime;
    MoveTo(at);
    Turn(deltaTime);
    _reachedEndOfPath = _nextPoint >= _path.size();

    if (turn && *turn != Vec3(0))
        segmentCompleted.Emit(*turn);
    if (_reachedEndOfPath && !_request && !std::exchange(_completedTold, true))
        navigationCompleted.Emit();
}

void PathFollower::Turn(float deltaTime) {
    const Vec3 heading = Normalized(Vec3(_velocity.x, 0, _velocity.z));
    if (rotationSpeed <= 0 || heading == Vec3(0))
        return;
    const Quat from = _body ? _body->Rotation() : GetTransform().Rotation();
    const Quat to = LookRotation(heading);
    const float degrees = glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f)));
    const float step = rotationSpeed * deltaTime;
    const Quat turned = degrees <= step ? to : glm::slerp(from, to, step / degrees);
    if (_body)
        _body->MoveRotation(turned);
    else
        GetTransform().SetRotation(turned);
}

void PathFollower::RequestPath() {
    const Ref<PathGrid> grid = _grid ? _grid : Ref<PathGrid>(PathGrid::Of(Owner().GetScene().GetContainer()));
    _request = Runtime::Get<Navigation>().Request(grid, Position(), *_destination, {this, &PathFollower::OnPathFound});
    _sinceRepath = 0;
    _searchSoon = false;
}

void PathFollower::CancelRequest() {
    if (_request)
        Runtime::Get<Navigation>().Cancel(std::exchange(_request, 0));
}

void PathFollower::OnPathFound(const PathResult& path) {
    _request = 0;
    if (path.Failed()) {
        ClearPath();
        navigationError.Emit(path.error);
        return;
    }

    const Vec3 at = Position();
    const Vec3 wasHeading = _nextPoint < _path.size() ? Heading(at, _path[_nextPoint]) : Vec3(0);
    // Grown by doubling and never shrunk, so that paths of changing lengths soon stop asking for room.
    if (path.points.size() > _path.capacity())
        _path.reserve(std::max({path.points.size(), 2 * _path.capacity(), PathRoom}));
    _path.assign(path.points.begin(), path.points.end());
    _nextPoint = std::min<std::size_t>(1, _path.size());
    float length = 0;
    for (std::size_t i = _nextPoint; i < _path.size(); ++i)
        length += glm::distance(Vec2(i == _nextPoint ? Vec2(at.x, at.z) : Vec2(_path[i - 1].x, _path[i - 1].z)),
                                Vec2(_path[i].x, _path[i].z));
    // One that stands at its end and gets the same way again does not seem to set off for a frame.
    _reachedEndOfPath = _reachedEndOfPath && length <= endReachedDistance;
    if (length > endReachedDistance)
        _completedTold = false;

    const Vec3 heading = _nextPoint < _path.size() ? Heading(at, _path[_nextPoint]) : Vec3(0);
    if (heading != Vec3(0) && glm::dot(heading, wasHeading) < SameHeading)
        segmentCompleted.Emit(heading);
}

void PathFollower::ClearPath() {
    _path.clear();
    _nextPoint = 0;
    _reachedEndOfPath = false;
    Halt();
}

void PathFollower::MoveTo(Vec3 position) {
    if (!_body) {
        GetTransform().SetPosition(position);
    } else if (_body->IsKinematic()) {
        _body->MovePosition(position);
    } else {
        _body->SetVelocity({_velocity.x, _body->Velocity().y, _velocity.z});
        _drivesBody = true;
    }
}

// Only once, so that what pushes a follower that stands still is not undone at every step.
void PathFollower::Halt() {
    _velocity = Vec3(0);
    if (_body && std::exchange(_drivesBody, false))
        _body->SetVelocity({0, _body->Velocity().y, 0});
}

} // namespace Velkaro::Engine
