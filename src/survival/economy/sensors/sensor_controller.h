#pragma once

#include "engine/core/ref.h"
#include "survival/economy/sensors/sensor_ports.h"

#include <utility>
#include <vector>

namespace Velkaro::Drovane {

/// How long one detectable has been inside a sensor, and how far its stay notifications have come.
struct DetectableState {
    float totalTimeInside = 0;
    float timeSinceLastNotify = 0;
    int currentAcceleration = 0;

    void Tick(float deltaTime) {
        totalTimeInside += deltaTime;
        timeSinceLastNotify += deltaTime;
    }
    void HasNotified(float time) { timeSinceLastNotify -= time; }
    void Accelerate() { currentAcceleration += 1; }
};

/// Tracks who is inside one trigger volume and paces the stay notifications to its listener.
class SensorController final : public ISensorController {
public:
    /// Both the most stay notifications for one detectable and the most clean-up rounds in one tick.
    static constexpr int MaxTimesToNotifyPerTick = 5;

    int Id() const override { return _id; }
    using ISensorController::DetectablesInside;
    void DetectablesInside(std::vector<ISensorDetectable*>& inside) const override;
    void Initialize(int id, SensorControllerConfig config) override;
    void Dispose() override;
    void Enable() override { _enabled = true; }
    void Disable() override { _enabled = false; }
    void OnDetectableEnter(ISensorDetectable& detectable) override;
    void OnExitDetectable(ISensorDetectable& detectable) override;
    void Tick(float deltaTime) override;

    bool IsEnabled() const { return _enabled; }

private:
    using Entry = std::pair<Engine::Ref<ISensorDetectable>, DetectableState>;

    std::vector<Entry>::iterator Find(const ISensorDetectable& detectable);
    void RemoveDeactivatedDetectables();
    float StayPeriod(const DetectableState& state) const;

    int _id = 0;
    // In the order they entered; a vector keeps that order and compares keys by identity.
    std::vector<Entry> _timeByEachDetectableInside;
    float stayCounter = 0;
    bool _enabled = true;
    SensorControllerConfig _config;
};

} // namespace Velkaro::Drovane
