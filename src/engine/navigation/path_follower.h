#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_event.h"

#include <optional>
#include <span>

namespace Velkaro::Engine {

class PathGrid;
struct PathResult;
class Rigidbody;

/// Walks its object along paths of its scene's grid, on scaled time, at up to `maxSpeed` read at every step. With a
/// body on its object it steps at each fixed step and moves the body (a kinematic one to its next point, a dynamic one
/// by its velocity across the ground, leaving the fall to gravity), else it steps every frame and moves its
/// transform at its own height, as the grid is flat. Its paths are asked of the grid as other followers' are:
/// answered on a later frame, again every `repathRate` seconds, and dropped when it is disabled.
class PathFollower : public Component {
public:
    static void Describe(Type<PathFollower>& type);

    /// Where it heads; none stands still.
    std::optional<Vec3> Destination() const { return _destination; }
    void SetDestination(std::optional<Vec3> destination);
    /// Heads for the target's position, read again at every step; a target that is destroyed leaves the
    /// destination where it was last.
    void SetFollowTarget(Ref<Transform> target);
    const Ref<Transform>& FollowTarget() const { return _followTarget; }

    /// Where it is: its body's position when it has one.
    Vec3 Position() const;
    /// Moves there at once and forgets its path; one to its destination is asked for again.
    void Teleport(Vec3 position);
    /// Asks for a path at the next step rather than at the next re-path.
    void SearchPath();
    /// Stops driving its body now rather than at its next step: the speed that it gave goes, and whatever pushes
    /// the body afterwards is left to carry it.
    void Halt();

    /// The velocity of its last step.
    Vec3 Velocity() const { return _velocity; }
    /// Within `endReachedDistance` of its destination.
    bool ReachedDestination() const;
    /// At the last point of its path, which may fall short of an unwalkable destination.
    bool ReachedEndOfPath() const { return _reachedEndOfPath; }
    bool HasPath() const { return !_path.empty(); }
    bool IsPathPending() const { return _request != 0; }
    /// A new destination waits for its path: the search is asked for or under way.
    bool AwaitsPath() const { return _searchSoon || _request != 0; }
    /// The points still ahead, the one it walks to first.
    std::span<const Vec3> RemainingPath() const;

    /// The grid it asks: its `grid`, or else that of its scene.
    const Ref<PathGrid>& Grid() const { return _grid; }
    void SetGrid(Ref<PathGrid> grid) { _grid = std::move(grid); }

    float maxSpeed = 3;
    /// Degrees per second about the vertical axis, towards where it walks; 0 leaves the rotation alone.
    float rotationSpeed = 360;
    /// Seconds of scaled time between two searches while it has a destination.
    float repathRate = 0.5f;
    float endReachedDistance = 0.2f;
    /// While false it neither moves nor turns, and keeps its path.
    bool canMove = true;
    /// While true it stops where it is, and keeps its path.
    bool isStopped = false;

    /// Once when it comes to the end of a path that it was given for its destination.
    SceneEvent<> navigationCompleted;
    /// At the start of a path and at each of its turns, with the direction of the way ahead along the ground.
    SceneEvent<Vec3> segmentCompleted;
    /// When no path was found.
    SceneEvent<std::string> navigationError;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    void Step(float deltaTime);
    void Walk(float deltaTime);
    void Turn(float deltaTime);
    void RequestPath();
    void CancelRequest();
    void OnPathFound(const PathResult& path);
    void ClearPath();
    void MoveTo(Vec3 position);

    Ref<PathGrid> _grid;
    std::optional<Vec3> _destination;
    Ref<Transform> _followTarget;
    /// Taken when it is enabled.
    Ref<Rigidbody> _body;
    std::vector<Vec3> _path;
    std::size_t _nextPoint = 0;
    Vec3 _velocity{0};
    float _sinceRepath = 0;
    std::uint64_t _request = 0;
    bool _searchSoon = false;
    bool _reachedEndOfPath = false;
    bool _completedTold = false;
    /// Whether the velocity of its body is its own.
    bool _drivesBody = false;
};

} // namespace Velkaro::Engine
