/*
 * Moves one unit along a path by cutting the path into timed segments and handing the current one
 * to the walk system. A path comes from the path requester, from the system's cache or straight
 * from the caller, and ends up as segments in the model. Starting the walk publishes the first
 * segment and makes the unit active; each completed segment then publishes the next, until an
 * empty one ends the walk. Initialize has to come first, since moving needs a slot in the system,
 * and the slot is checked again before it is written to.
 */
#include "modules/walk/unit_walk_controller.h"

#include "engine/core/log.h"
#include "engine/navigation/path_requester.h"
#include "engine/scene/pose.h"
#include "modules/walk/unit_walk_system.h"

namespace Velkaro::Prototype {

UnitWalkController::UnitWalkController(Ref<PathRequester> seeker, Ref<INavigationUnit> unit,
                                       Ref<INavigationEventsListener> eventsListener, bool useCurves)
    : _seeker(std::move(seeker)), _unit(std::move(unit)),
      _eventsListener(std::move(eventsListener)), _model{.useCurves = useCurves} {}

// The system is stored first because HasSlot asks it. A slot that is still held is kept, so
// calling this again does not take a second one.
void UnitWalkController::Initialize(UnitWalkSystem& walkSystem) {
    _unitWalkSystem = &walkSystem;
    if (!HasSlot())
        _jobHandle = walkSystem.AddNewUnit(VisualUnit());
    _model.ResetSegments();
    PublishCurrentSegment();
    _isInitialized = true;
}

// The system and the job handle are kept, so a later Initialize can go on with the slot if it is
// still held.
void UnitWalkController::Dispose() {
    ForceStopWalk();
    _isInitialized = false;
}

void UnitWalkController::MoveWithPathfinding(Vec3 fromPoint, Vec3 targetPoint, std::string from, std::string to) {
    ForceStopWalk();
    if (!HasSlot())
        return;
    // Kept as members because a calculated path arrives later, through a callback, and is cached
    // under these names. An empty start name turns the cache off for both reading and writing.
    _pointFromName = std::move(from);
    _pointToName = std::move(to);
    if (const auto* cached =
            _pointFromName.empty() ? nullptr : _unitWalkSystem->GetFromCache(_pointFromName, _pointToName))
        OnPathcompleteFromCache(*cached);
    else
        _seeker->StartPath(fromPoint, targetPoint, {this, &UnitWalkController::OnPathCalculationCompleted});
}

void UnitWalkController::MoveWithPath(std::span<const Vec3> points) {
    CancelPathRequest();
    if (!HasSlot())
        return;
    // These points are not the path that the names were given for.
    _pointFromName.clear();
    ResolvePath(points);
    StartWalk();
}

// Publishing after the reset puts an empty segment in the slot, so the system has no old movement
// left to apply. The listener is not told.
void UnitWalkController::ForceStopWalk() {
    CancelPathRequest();
    LeaveActiveUnits();
    _model.ResetSegments();
    PublishCurrentSegment();
}

void UnitWalkController::Pause() {
    if (std::exchange(_isPaused, true) || !HasSlot())
        return;
    // The slot gets an empty segment while the model keeps its own, which Resume needs to go on
    // from here.
    LeaveActiveUnits();
    _unitWalkSystem->SetSegment(_jobHandle, {});
}

void UnitWalkController::Resume() {
    if (_isPaused)
        RebuildSegmentsFromTransform();
}

void UnitWalkController::ApplyNewSpeed(float speed) {
    // The speed goes first, as the rebuild works out new times.
    _unit->SetSpeed(speed);
    RebuildSegmentsFromTransform();
}

void UnitWalkController::FinishInstantly(bool fireEvents) {
    // There is no last point until a path has been resolved, and then the unit stays where it is.
    // The flag governs only OnNavigationCompleted; the last direction is reported either way.
    if (_lastPointInPath)
        _unit->SetPosition(*_lastPointInPath);
    ForceStopWalk();
    _eventsListener->OnNavigationSegmentCompleted(_lastDirectionInPath);
    if (fireEvents)
        _eventsListener->OnNavigationCompleted();
}

// The order matters: the system and the unit are checked before they are used. The system then
// confirms that the handle still belongs to this unit.
bool UnitWalkController::HasSlot() const {
    return _unitWalkSystem && _unit && _unitWalkSystem->HoldsSlot(_jobHandle, VisualUnit());
}

void UnitWalkController::CancelPathRequest() {
    if (_seeker)
        _seeker->CancelRequest();
}

void UnitWalkController::OnPathCalculationCompleted(const PathResult& path) {
    if (path.Failed()) {
        Log::Error("Failed to calculate pathfinding. \n Error: {}", path.error);
        _eventsListener->OnNavigationError(path.error);
    } else if (HasSlot()) {
        // The slot may have been lost while the path was being calculated, hence the check before
        // this.
        ResolvePath(path.points);
        StartWalk();
    }
}

void UnitWalkController::OnPathcompleteFromCache(const UnitWalkModel& cached) {
    for (const UnitWalkSegment& segment : cached.Segments) {
        if (!segment.inUse)
            break;
        _model.Append(segment);
        _lastPointInPath = segment.End;
        _lastDirectionInPath = segment.Direction;
    }
    // The cached times belong to the walk that stored them, so the copy is timed afresh from now
    // and at this unit's speed.
    _model.Retime(_unitWalkSystem->GetCurrentTime(), SpeedForPath());
    StartWalk();
}

void UnitWalkController::ResolvePath(std::span<const Vec3> points) {
    if (points.size() < 2)
        return;
    double time = _unitWalkSystem->GetCurrentTime();
    Vec3 cursor = points.front();
    SetPositionOf(VisualUnit(), cursor);
    // An upper bound: each leg gives one segment, or two with curves, so 4 points need at most 3
    // or 6.
    const std::size_t mostSegments = (points.size() - 1) * (_model.useCurves ? 2 : 1);
    _model.Segments.reserve(std::min<std::size_t>(_model.Segments.size() + mostSegments, UnitWalkModel::MAX_SEGMENTS));

    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec3 next = points[i];
        const Vec3 arriving = Normalized(next - cursor);
        const Vec3 leaving = i + 1 < points.size() ? Normalized(points[i + 1] - next) : Vec3(0);
        // A corner becomes a straight piece that stops CURVE_DISTANCE short of the point and a
        // curve that ends as far beyond it, with the point as pivot. With a distance of 1, going
        // from (0, 0, 0) by (10, 0, 0) to (10, 0, 10) gives a straight to (9, 0, 0) and a curve to
        // (10, 0, 1), where the next leg starts.
        if (_model.useCurves && Angle(arriving, leaving) > MIN_ANGLE_FOR_CURVE) {
            const Vec3 curveStart = next - arriving * CURVE_DISTANCE;
            time = AddNewSegment(time, cursor, curveStart);
            cursor = next + leaving * CURVE_DISTANCE;
            time = AddNewSegment(time, curveStart, cursor, next);
        } else {
            // The exchange passes the old cursor as the start and moves the cursor on to the end
            // of this leg.
            time = AddNewSegment(time, std::exchange(cursor, next), next);
        }
    }

    _lastPointInPath = points.back();
    _lastDirectionInPath = Normalized(points.back() - points[points.size() - 2]);
    if (!_pointFromName.empty())
        _unitWalkSystem->AddToCache(_pointFromName, _pointToName, _model);
}

// Returns the segment's end time, which the caller passes in as the next start, so the segments
// follow each other without a gap.
double UnitWalkController::AddNewSegment(double startTime, Vec3 from, Vec3 to, std::optional<Vec3> pivot) {
    UnitWalkSegment segment{.inUse = true,
                            .isCurve = pivot.has_value(),
                            .Start = from,
                            .Direction = Normalized(to - from),
                            .End = to,
                            .curvePivotPoint = pivot.value_or(Vec3(0)),
                            .Displacement = to - from};
    segment.Retime(startTime, SpeedForPath());
    _model.Append(segment);
    return segment.EndTime;
}

// Here and below the listener comes last: it may stop the unit, send it elsewhere or destroy it.
void UnitWalkController::StartWalk() {
    _isPaused = false;
    PublishCurrentSegment();
    _unitWalkSystem->AddUnitActive(*this);
    // At the start no segment has been completed yet; this call tells the listener the first
    // direction.
    _eventsListener->OnNavigationSegmentCompleted(_model.Current().Direction);
}

void UnitWalkController::OnSegmentCompleted() {
    _model.Advance();
    // A copy, as the reset below would otherwise change what is reported. For three segments, the
    // first two calls report the directions of the second and third, and the third call reports
    // the end.
    const UnitWalkSegment next = _model.Current();
    if (!next.inUse) {
        LeaveActiveUnits();
        _model.ResetSegments();
    }
    PublishCurrentSegment();
    if (!_eventsListener)
        return;
    if (next.inUse)
        _eventsListener->OnNavigationSegmentCompleted(next.Direction);
    else
        _eventsListener->OnNavigationCompleted();
}

void UnitWalkController::RebuildSegmentsFromTransform() {
    _isPaused = false;
    if (!HasSlot() || !_model.Current().inUse)
        return;
    // The unit may be partway along, so the current segment is shortened to run from where it
    // stands to the same end.
    UnitWalkSegment& current = _model.Segments[_model.CurrentReadSegment];
    current.Start = _unit->Position();
    current.Displacement = current.End - current.Start;
    _model.Retime(_unitWalkSystem->GetCurrentTime(), SpeedForPath());
    PublishCurrentSegment();
    _unitWalkSystem->AddUnitActive(*this);
}

void UnitWalkController::LeaveActiveUnits() {
    // There is no system before Initialize, yet stopping is allowed then.
    if (_unitWalkSystem)
        _unitWalkSystem->RemoveUnitActive(*this);
}

void UnitWalkController::PublishCurrentSegment() {
    // Without this check the handle could write into a slot that the unit no longer holds.
    if (HasSlot())
        _unitWalkSystem->SetSegment(_jobHandle, _model.Current());
}

} // namespace Velkaro::Prototype
