/*
 * Keeps the list of accepted detectables inside a volume and tells the listener of entries, stays
 * and exits. Entries and exits come from outside as they happen, while Tick adds up the time of
 * each detectable and turns it into stay notices. The listener may change the list while it is
 * being told, so methods update the list before they call it, walk over copies and look entries up
 * again afterwards.
 */
#include "survival/economy/sensors/sensor_controller.h"

#include "engine/core/scratch_list.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>

namespace Velkaro::Drovane {

// Entries whose detectable has been destroyed are skipped. The result holds plain pointers, good
// only while the detectables live.
void SensorController::DetectablesInside(std::vector<ISensorDetectable*>& inside) const {
    inside.clear();
    for (const auto& [detectable, state] : _timeByEachDetectableInside)
        if (detectable)
            inside.push_back(detectable.Get());
}

void SensorController::Initialize(int id, SensorControllerConfig config) {
    _id = id;
    _config = std::move(config);
    _enabled = true;
    // Room for the few that stand inside at once, taken with the level rather than at the first that comes in.
    _timeByEachDetectableInside.reserve(4);
}

void SensorController::Dispose() {
    _timeByEachDetectableInside.clear();
}

// Compares addresses and never touches the detectable itself. The iterator is good only until the
// next entry or exit changes the vector.
std::vector<SensorController::Entry>::iterator SensorController::Find(const ISensorDetectable& detectable) {
    return std::find_if(_timeByEachDetectableInside.begin(), _timeByEachDetectableInside.end(),
                        [&](const Entry& entry) { return entry.first.Get() == &detectable; });
}

void SensorController::OnDetectableEnter(ISensorDetectable& detectable) {
    if (!_enabled || !_config.SensorData)
        return;
    const std::vector<std::string>& tags = _config.SensorData->GetValidTags();
    // The tag has to match one of the list exactly, so an empty list lets nobody in.
    if (std::find(tags.begin(), tags.end(), detectable.GetTag()) == tags.end())
        return;
    // A detectable that is already inside keeps its one entry and its times, and the listener does
    // not hear a second entry.
    if (Find(detectable) != _timeByEachDetectableInside.end())
        return;
    // Added before the listener is told, so a listener that makes the detectable leave at once
    // finds an entry to remove.
    _timeByEachDetectableInside.emplace_back(&detectable, DetectableState{});
    if (_config.EventListener)
        _config.EventListener->OnTagEntered(detectable);
}

// Neither the enabled flag nor the tags are checked, so whoever was let in can leave even if these
// have changed since. The entry goes before the listener is told, so a repeated exit from within
// the call does nothing.
void SensorController::OnExitDetectable(ISensorDetectable& detectable) {
    const auto found = Find(detectable);
    if (found == _timeByEachDetectableInside.end())
        return;
    _timeByEachDetectableInside.erase(found);
    if (_config.EventListener)
        _config.EventListener->OnTagExited(detectable);
}

// Gathers first and removes afterwards, because OnExitDetectable erases from the list being
// walked.
void SensorController::RemoveDeactivatedDetectables() {
    ScratchList<ISensorDetectable*> deactivated;
    for (const auto& [detectable, state] : _timeByEachDetectableInside)
        if (detectable && !detectable->SceneObject().IsActiveSelf())
            deactivated->push_back(detectable.Get());
    for (ISensorDetectable* detectable : *deactivated)
        OnExitDetectable(*detectable);
}

float SensorController::StayPeriod(const DetectableState& state) const {
    const float interval = _config.SensorData->GetStayTimeInterval();
    if (!_config.SensorData->ShouldAccelerateDetection())
        return interval;
    const float divisor = _config.SensorData->GetAccelerationRate() * static_cast<float>(state.currentAcceleration);
    // With an interval of 1, a rate of 2 and an acceleration of 3 the divisor is 6 and the period
    // a sixth of a second. At acceleration 0 the divisor would be 0; the floor of 1 prevents that
    // division and also keeps a small rate from making the period longer than the interval.
    return interval / std::max(1.0f, divisor);
}

void SensorController::Tick(float deltaTime) {
    // A detectable destroyed while inside can be told nothing more; it is forgotten.
    std::erase_if(_timeByEachDetectableInside, [](const Entry& entry) { return !entry.first; });
    if (!_enabled) {
        // Emptied without telling the listener of any exit.
        _timeByEachDetectableInside.clear();
        return;
    }
    if (!_config.SensorData)
        return;
    ISensorRepository& data = *_config.SensorData;

    stayCounter += deltaTime;
    // This counter paces only the removal of deactivated detectables; stay notices run on each
    // one's own time. With an interval of 1, a counter of 2.5 gives two rounds and carries 0.5
    // over. The cap on rounds also ends the loop when the interval is 0 and the subtraction
    // changes nothing.
    for (int round = 0; round < MaxTimesToNotifyPerTick && stayCounter > data.GetStayTimeInterval(); ++round) {
        RemoveDeactivatedDetectables();
        stayCounter -= data.GetStayTimeInterval();
    }

    // A listener may make a detectable leave while it is told of a stay, so the walk goes over a copy and looks each
    // one up again.
    ScratchList<ISensorDetectable*> inside;
    DetectablesInside(*inside);
    for (ISensorDetectable* detectable : *inside) {
        auto found = Find(*detectable);
        if (found == _timeByEachDetectableInside.end())
            continue;
        DetectableState& state = found->second;
        state.Tick(deltaTime);
        // With an acceleration interval of 1.5 and an acceleration of 2, the next step is due at
        // 4.5 seconds inside in total. It is an `if`, so a long frame brings one step at most.
        if (data.ShouldAccelerateDetection() &&
            state.totalTimeInside >= data.GetAccelerationInterval() * static_cast<float>(state.currentAcceleration + 1))
            state.Accelerate();
        const float period = StayPeriod(state);
        // A period of 0 or less, or one that is not a number, gives no whole count.
        if (!(period > 0) || state.timeSinceLastNotify < period)
            continue;
        const float quotient = std::floor(state.timeSinceLastNotify / period);
        // Dividing by a very small period can overflow to infinity, which must not reach
        // HasNotified.
        if (!std::isfinite(quotient))
            continue;
        // For 2.5 seconds and a period of 1 the quotient is 2, and HasNotified gets 2, the time of
        // the whole periods only. It has to come before the notices: a listener may change the
        // vector, after which `state` and `found` can no longer be used.
        state.HasNotified(period * quotient);
        if (quotient < 1)
            continue;
        // The cap is applied while the number is still a float, since casting one beyond the int
        // range is undefined. Periods above the cap went into HasNotified as well, but are not
        // told.
        const int count = static_cast<int>(std::min(quotient, static_cast<float>(MaxTimesToNotifyPerTick)));
        for (int i = 0; i < count; ++i) {
            // Looked up before each notice, because the one before may have made the detectable
            // leave.
            if (Find(*detectable) == _timeByEachDetectableInside.end())
                break;
            if (_config.EventListener)
                _config.EventListener->OnTagStayInside(*detectable);
        }
    }
}

} // namespace Velkaro::Drovane
