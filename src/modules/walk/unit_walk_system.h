#pragma once

#include "engine/core/ref.h"
#include "engine/jobs/parallel_job.h"
#include "modules/walk/unit_walk_model.h"

namespace Velkaro::Prototype {

class UnitWalkController;

/// Works out where each unit is on its segment. It runs on worker threads, on its own copy of the segments.
struct UnitWalkJob {
    struct Pose {
        Vec3 position{0};
        /// Only on a curve: on a straight the unit's listener turns it.
        std::optional<Quat> rotation;
    };

    void Execute(int index) const;

    const UnitWalkSegment* segments = nullptr;
    Pose* poses = nullptr;
    float time = 0;
};

/// Moves a crowd along timed paths. Each frame the game calls `EndJob`, `ProcessEvents` and `StartJob`, in that order.
/// No frame allocates.
class UnitWalkSystem : public Object {
public:
    static constexpr int MAX_SIMULATENOUS_PEOPLE = 2500;
    static constexpr int NO_SLOT = -1;

    /// Sets the walk clock; the first time, and after `Finish`, it also makes room for the units.
    void Initialize(float startTime);
    /// Stops every unit that walks.
    void Reset();
    /// Frees every slot. A controller takes a new one when it is initialised again.
    void Finish();

    /// Waits for the job, and moves the units to where it has put them.
    void EndJob();
    /// Steps each unit whose segment is over, by one segment.
    void ProcessEvents();
    void StartJob(float deltaTime);
    float GetCurrentTime() const { return _currentTime; }

    // The rest is for the controllers.

    /// The transform's slot for as long as the system runs, or `NO_SLOT`.
    int AddNewUnit(Transform& visual);
    bool CanCreateMoreUnits() const { return std::ssize(_slots) < MAX_SIMULATENOUS_PEOPLE; }
    bool HoldsSlot(int slot, const Transform& visual) const;
    const UnitWalkSegment& GetSegment(int slot) const { return _segments.at(slot); }
    void SetSegment(int slot, const UnitWalkSegment& segment);

    void AddUnitActive(UnitWalkController& unit);
    /// Takes effect at the end of the next `ProcessEvents`.
    void RemoveUnitActive(const UnitWalkController& unit);
    bool IsUnitActiveOrPending(const UnitWalkController& unit) const;

    const UnitWalkModel* GetFromCache(std::string_view from, std::string_view to) const {
        return _unitWalkCache.GetFromCache(from, to);
    }
    void AddToCache(std::string_view from, std::string_view to, const UnitWalkModel& model) {
        _unitWalkCache.AddToCache(from, to, model);
    }

private:
    enum class Activity : std::uint8_t { Idle, Active, Leaving };

    struct Slot {
        Ref<Transform> visual;
        Activity activity = Activity::Idle;
        /// The segment was replaced after the running job took its copy, whose result is then out of date.
        bool changed = false;
    };

    struct ActiveUnit {
        Ref<UnitWalkController> controller;
        int slot;
    };

    void DropLeavingUnits();

    std::vector<Slot> _slots;
    std::vector<UnitWalkSegment> _segments;
    std::vector<UnitWalkSegment> _segmentsNative;
    std::vector<UnitWalkJob::Pose> _poses;
    std::vector<ActiveUnit> _activeUnits;
    UnitWalkCache _unitWalkCache;
    bool _hasLeavingUnits = false;
    bool _initialized = false;
    float _currentTime = 0;
    UnitWalkJob _job;
    ParallelJob _unitJobHandle;
};

} // namespace Velkaro::Prototype
