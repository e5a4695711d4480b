#pragma once

#include "engine/core/ref.h"
#include "engine/navigation/fwd.h"
#include "modules/walk/unit_walk_model.h"

#include <span>

namespace Velkaro::Prototype {

class UnitWalkSystem;

/// Something that walks. It must be an `Object`.
class INavigationUnit {
public:
    virtual ~INavigationUnit() = default;

    virtual Vec3 Position() const = 0;
    virtual void SetPosition(const Vec3& position) = 0;
    virtual Quat Rotation() const = 0;
    virtual void SetRotation(const Quat& rotation) = 0;
    /// World units a second.
    virtual float Speed() const = 0;
    virtual void SetSpeed(float speed) = 0;
    virtual float RotationSpeed() const = 0;
    virtual bool IsMoving() const = 0;
    virtual void SetIsMoving(bool isMoving) = 0;
    /// What the walk moves.
    virtual Transform& UnitTransform() const = 0;
};

/// Hears how a walk goes. It must be an `Object`.
class INavigationEventsListener {
public:
    virtual ~INavigationEventsListener() = default;

    virtual void OnNavigationCompleted() = 0;
    /// At the start of a walk and at each turn, with the new direction.
    virtual void OnNavigationSegmentCompleted(const Vec3& direction) = 0;
    virtual void OnNavigationError(const std::string& error) = 0;
};

/// Turns one unit's paths into timed segments, and hands them to the walk system one at a time.
class UnitWalkController : public Object {
public:
    static constexpr int NO_JOB_HANDLE = -1;
    /// A sharper turn than this many degrees is rounded, from this far before the corner to this far after it.
    static constexpr float MIN_ANGLE_FOR_CURVE = 5;
    static constexpr float CURVE_DISTANCE = 1.4f;
    static constexpr bool ENABLE_CURVE = true;
    static constexpr bool DISABLE_CURVE = false;

    /// `seeker` may be none for a unit that is only given ready paths.
    UnitWalkController(Ref<PathRequester> seeker, Ref<INavigationUnit> unit,
                       Ref<INavigationEventsListener> eventsListener, bool useCurves);

    /// Takes a slot, unless it has one. A unit that gets none never walks.
    void Initialize(UnitWalkSystem& walkSystem);
    /// The slot stays this unit's.
    void Dispose();

    /// With a `from` name, the path is cached under the two names and walked at once the next time.
    void MoveWithPathfinding(Vec3 fromPoint, Vec3 targetPoint, std::string from = {}, std::string to = {});
    /// Puts the unit on the first point. The segments come after those that it still has to walk.
    void MoveWithPath(std::span<const Vec3> points);
    /// Also drops a path that has been asked for.
    void ForceStopWalk();
    void Pause();
    void Resume();
    void ApplyNewSpeed(float speed);
    /// Puts the unit at the end of its path.
    void FinishInstantly(bool fireEvents);

    float SpeedForPath() const { return _unit->Speed(); }
    Transform& VisualUnit() const { return _unit->UnitTransform(); }
    bool IsInitialized() const { return _isInitialized; }
    bool IsPaused() const { return _isPaused; }
    /// Its slot in the walk system.
    int JobHandle() const { return _jobHandle; }
    bool HasSlot() const;

private:
    friend class UnitWalkSystem;

    void CancelPathRequest();
    void OnPathCalculationCompleted(const PathResult& path);
    void OnPathcompleteFromCache(const UnitWalkModel& cached);
    void ResolvePath(std::span<const Vec3> points);
    /// Gives the time at which it ends.
    double AddNewSegment(double startTime, Vec3 from, Vec3 to, std::optional<Vec3> pivot = {});
    void StartWalk();
    void OnSegmentCompleted();
    void RebuildSegmentsFromTransform();
    void LeaveActiveUnits();
    void PublishCurrentSegment();

    Ref<PathRequester> _seeker;
    Ref<INavigationUnit> _unit;
    Ref<INavigationEventsListener> _eventsListener;
    UnitWalkModel _model;
    Ref<UnitWalkSystem> _unitWalkSystem;
    /// None until there has been a path.
    std::optional<Vec3> _lastPointInPath;
    Vec3 _lastDirectionInPath{0};
    std::string _pointFromName;
    std::string _pointToName;
    bool _isInitialized = false;
    bool _isPaused = false;
    int _jobHandle = NO_JOB_HANDLE;
};

} // namespace Velkaro::Prototype
