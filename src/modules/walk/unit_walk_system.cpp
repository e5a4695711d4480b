/*
 * Places units on their segments with a job that works on a second buffer. Controllers write
 * `_segments` and mark the slot as changed; StartJob copies the marked ones to `_segmentsNative`
 * and schedules, and EndJob writes the resulting poses to the transforms. One slot number indexes
 * the slots, both segment buffers and the poses, and it stays valid until Finish because slots are
 * only ever added. Units join and leave the active list through their slot's activity.
 */
#include "modules/walk/unit_walk_system.h"

#include "engine/core/log.h"
#include "engine/scene/pose.h"
#include "modules/walk/unit_walk_controller.h"

namespace Velkaro::Prototype {

void UnitWalkJob::Execute(int index) const {
    const UnitWalkSegment& segment = segments[index];
    if (!segment.inUse)
        return;
    const std::optional<float> onCurve = segment.isCurve ? segment.ProgressAt(time) : std::nullopt;
    // A curve outside its time also lands here, and rests at its start or its end.
    if (!onCurve) {
        poses[index] = {segment.GetPositionAt(time)};
        return;
    }
    // A quadratic Bezier curve. Halfway from (0,0,0) round (2,0,0) to (2,0,2), entering is
    // (1,0,0), leaving is (2,0,1) and the unit is at (1.5,0,0.5), facing along their difference,
    // the tangent.
    const Vec3 entering = LerpUnclamped(segment.Start, segment.curvePivotPoint, *onCurve);
    const Vec3 leaving = LerpUnclamped(segment.curvePivotPoint, segment.End, *onCurve);
    poses[index] = {LerpUnclamped(entering, leaving, *onCurve), LookRotation(leaving - entering)};
}

void UnitWalkSystem::Initialize(float startTime) {
    _currentTime = startTime;
    if (std::exchange(_initialized, true))
        return;
    _slots.reserve(MAX_SIMULATENOUS_PEOPLE);
    _segments.reserve(MAX_SIMULATENOUS_PEOPLE);
    _segmentsNative.reserve(MAX_SIMULATENOUS_PEOPLE);
    _activeUnits.reserve(MAX_SIMULATENOUS_PEOPLE);
    _poses.resize(MAX_SIMULATENOUS_PEOPLE);
}

void UnitWalkSystem::Reset() {
    for (const ActiveUnit& unit : _activeUnits) {
        if (unit.controller)
            unit.controller->ForceStopWalk();
        // Set after the stop, whatever activity that left: a slot that isn't idle when the list is
        // cleared would never be listed again by AddUnitActive.
        _slots[unit.slot].activity = Activity::Idle;
    }
    _activeUnits.clear();
}

void UnitWalkSystem::Finish() {
    // The job reads and writes the buffers that are released next.
    _unitJobHandle.Complete();
    _slots = decltype(_slots)();
    _segments = decltype(_segments)();
    _segmentsNative = decltype(_segmentsNative)();
    _poses = decltype(_poses)();
    _activeUnits.clear();
    _initialized = false;
}

void UnitWalkSystem::EndJob() {
    if (!_unitJobHandle.IsScheduled())
        return;
    _unitJobHandle.Complete();
    // Units added since the job was scheduled have no result yet, so the copy's size is the limit,
    // not the number of slots.
    for (std::size_t index = 0; index < _segmentsNative.size(); ++index) {
        const Slot& slot = _slots[index];
        Transform* visual = slot.visual.Get();
        // The pose of a replaced segment would throw the unit back onto its old path for a frame.
        if (!visual || slot.changed || !_segmentsNative[index].inUse)
            continue;
        const UnitWalkJob::Pose& pose = _poses[index];
        SetPositionOf(*visual, pose.position);
        if (pose.rotation)
            SetRotationOf(*visual, *pose.rotation);
    }
}

void UnitWalkSystem::ProcessEvents() {
    // By index, as listeners start and stop units; one that starts now has its turn in the next frame.
    for (std::size_t i = 0, count = _activeUnits.size(); i < count && i < _activeUnits.size(); ++i) {
        const int slot = _activeUnits[i].slot;
        // A segment that ends exactly now is still current, as it is for ProgressAt.
        if (_segments[slot].EndTime >= _currentTime || _slots[slot].activity != Activity::Active)
            continue;
        if (UnitWalkController* controller = _activeUnits[i].controller.Get()) {
            controller->OnSegmentCompleted();
        } else {
            // Otherwise the job would go on holding the transform at the segment's end.
            SetSegment(slot, {});
            _slots[slot].activity = Activity::Leaving;
            _hasLeavingUnits = true;
        }
    }
    if (std::exchange(_hasLeavingUnits, false))
        DropLeavingUnits();
}

void UnitWalkSystem::StartJob(float deltaTime) {
    EndJob();
    _currentTime += deltaTime;
    _segmentsNative.resize(_segments.size());
    // Clearing the mark with the copy lets a mark found by EndJob mean a change made while the job
    // ran.
    for (std::size_t index = 0; index < _slots.size(); ++index)
        if (std::exchange(_slots[index].changed, false))
            _segmentsNative[index] = _segments[index];
    _job = {_segmentsNative.data(), _poses.data(), _currentTime};
    _unitJobHandle.Schedule(_job, static_cast<int>(_segmentsNative.size()));
}

int UnitWalkSystem::AddNewUnit(Transform& visual) {
    if (!_initialized)
        return NO_SLOT;
    if (!CanCreateMoreUnits()) {
        Log::Error("MAX SIMULTANEOUS PEOPLE achieved. It's impossible to create more");
        return NO_SLOT;
    }
    _slots.push_back({&visual});
    _segments.emplace_back();
    return static_cast<int>(_slots.size()) - 1;
}

// The number alone proves nothing: after Finish, slot 3 may be given to another transform.
bool UnitWalkSystem::HoldsSlot(int slot, const Transform& visual) const {
    return slot >= 0 && slot < std::ssize(_slots) && _slots[slot].visual == &visual;
}

void UnitWalkSystem::SetSegment(int slot, const UnitWalkSegment& segment) {
    if (!_initialized)
        return;
    // Throws on a slot that doesn't exist, which also covers the unchecked access below.
    _segments.at(slot) = segment;
    _slots[slot].changed = true;
}

// A unit that is leaving still has its entry, so making it active again just cancels the removal;
// only an idle one is added, which keeps it to one entry a slot.
void UnitWalkSystem::AddUnitActive(UnitWalkController& unit) {
    if (unit.HasSlot() && std::exchange(_slots[unit.JobHandle()].activity, Activity::Active) == Activity::Idle)
        _activeUnits.push_back({&unit, unit.JobHandle()});
}

void UnitWalkSystem::RemoveUnitActive(const UnitWalkController& unit) {
    if (!IsUnitActiveOrPending(unit))
        return;
    // The entry itself stays for now, because ProcessEvents may be going through the list by
    // index.
    _slots[unit.JobHandle()].activity = Activity::Leaving;
    _hasLeavingUnits = true;
}

bool UnitWalkSystem::IsUnitActiveOrPending(const UnitWalkController& unit) const {
    return unit.HasSlot() && _slots.at(unit.JobHandle()).activity != Activity::Idle;
}

void UnitWalkSystem::DropLeavingUnits() {
    std::erase_if(_activeUnits, [this](const ActiveUnit& unit) {
        Activity& activity = _slots[unit.slot].activity;
        if (activity == Activity::Leaving)
            activity = Activity::Idle;
        return activity == Activity::Idle;
    });
}

} // namespace Velkaro::Prototype
