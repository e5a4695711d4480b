#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <optional>

namespace Velkaro::Engine {

class PathGrid;
class Rigidbody;

/// Walks its object along paths of the scene's grid, on scaled time, at up to `maxSpeed` read at every step. It moves
/// its body when it has one, else its transform. Its paths are asked of the grid as other followers' are: answered on
/// a later frame, again every `repathRate` seconds, and dropped when it is disabled.
class PathFollower : public Component {
public:
    static void Describe(Type<PathFollower>& type);

    /// Where it heads; none stands still.
    std::optional<Vec3> Destination() const { return _destination; }
    void SetDestination(std::optional<Vec3> destination);
    /// Heads for the target's position, read again at each re-path; a destroyed target clears it.
    void SetFollowTarget(Ref<Transform> target);
    const Ref<Transform>& FollowTarget() const { return _followTarget; }

    /// Moves there at once and forgets its path.
    void Teleport(Vec3 position);
    /// Asks for a path now rather than at the next re-path.
    void SearchPath();

    Vec3 Velocity() const { return _velocity; }
    /// Within `endReachedDistance` of its destination.
    bool ReachedDestination() const;
    /// At the last point of its path, which may fall short of an unwalkable destination.
    bool ReachedEndOfPath() const { return _reachedEndOfPath; }
    bool HasPath() const { return !_path.empty(); }
    bool IsPathPending() const { return _pending; }

    float maxSpeed = 3;
    /// Degrees per second; 0 leaves the rotation alone.
    float rotationSpeed = 360;
    float repathRate = 0.5f;
    float endReachedDistance = 0.2f;
    /// While false it neither moves nor turns, and keeps its path.
    bool canMove = true;
    /// While true it stops where it is, and keeps its path.
    bool isStopped = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    std::optional<Vec3> _destination;
    Ref<Transform> _followTarget;
    Ref<Rigidbody> _body;
    std::vector<Vec3> _path;
    std::size_t _nextPoint = 0;
    Vec3 _velocity{0};
    float _sinceRepath = 0;
    bool _pending = false;
    bool _reachedEndOfPath = false;
};

} // namespace Velkaro::Engine
