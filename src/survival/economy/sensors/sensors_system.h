#pragma once

#include "engine/core/object.h"
#include "survival/economy/sensors/sensor_ports.h"

#include <memory>
#include <utility>
#include <vector>

namespace Velkaro::Drovane {

/// Gives each sensor its id and ticks them all, in the order they were registered.
class SensorsSystem final : public Engine::Object, public ISensorsSystem {
public:
    static void Describe(Type<SensorsSystem>& type);

    void Initialize() override;
    void Dispose() override;
    void Tick(float deltaTime) override;
    std::shared_ptr<ISensorController> CreateSensor(SensorControllerConfig config) override;
    void CreateSensorWithController(SensorControllerConfig config,
                                    std::shared_ptr<ISensorController> controller) override;
    void DestroyAllSensors() override;
    void DestroySensor(ISensorController& sensor) override;

    std::size_t SensorCount() const { return _sensorList.size(); }

private:
    void RegisterAndInitialize(SensorControllerConfig config, std::shared_ptr<ISensorController> controller);

    // By id, in the order they were registered.
    std::vector<std::pair<int, std::shared_ptr<ISensorController>>> _sensorList;
    /// What a tick walks, which keeps its room from one frame to the next.
    std::vector<std::shared_ptr<ISensorController>> _ticking;
    int _internalCounter = 0;
};

} // namespace Velkaro::Drovane
