/*
 * Owns the level's sensor controllers, numbers them and passes each tick on to them. Both ways of
 * creating a sensor end in RegisterAndInitialize, and DestroyAllSensors removes its sensors
 * through DestroySensor. Calls into controllers may lead back into this class, so the loops here
 * walk copies of the list whose shared pointers keep every controller alive meanwhile.
 */
#include "survival/economy/sensors/sensors_system.h"

#include "engine/reflect/type.h"
#include "survival/economy/sensors/sensor_controller.h"

#include <algorithm>

namespace Velkaro::Drovane {

void SensorsSystem::Describe(Type<SensorsSystem>&) {}

// The id counter is left alone: after sensors 0, 1 and 2, the next one gets 3 even if the list was
// emptied in between.
void SensorsSystem::Initialize() {
    _sensorList.clear();
}

void SensorsSystem::Dispose() {
    const auto sensors = _sensorList;
    for (const auto& [id, sensor] : sensors)
        sensor->Dispose();
    _sensorList.clear();
}

// A sensor destroyed during the walk still gets this tick, since the copy holds it; one created
// during the walk gets its first tick on the next call.
void SensorsSystem::Tick(float deltaTime) {
    // A copy: a listener may create or destroy sensors while it is told.
    std::vector<std::shared_ptr<ISensorController>> ticking = std::move(_ticking);
    ticking.clear();
    for (const auto& [id, sensor] : _sensorList)
        ticking.push_back(sensor);
    for (const std::shared_ptr<ISensorController>& sensor : ticking)
        sensor->Tick(deltaTime);
    // Drops the extra references now, so that a destroyed sensor is not kept alive until the next
    // frame, while the vector keeps its capacity.
    ticking.clear();
    _ticking = std::move(ticking);
}

std::shared_ptr<ISensorController> SensorsSystem::CreateSensor(SensorControllerConfig config) {
    auto controller = std::make_shared<SensorController>();
    RegisterAndInitialize(std::move(config), controller);
    return controller;
}

void SensorsSystem::CreateSensorWithController(SensorControllerConfig config,
                                               std::shared_ptr<ISensorController> controller) {
    if (controller)
        RegisterAndInitialize(std::move(config), std::move(controller));
}

void SensorsSystem::RegisterAndInitialize(SensorControllerConfig config,
                                          std::shared_ptr<ISensorController> controller) {
    const int id = _internalCounter++;
    controller->Initialize(id, std::move(config));
    // The key is the id the controller reports after Initialize, which a controller supplied by
    // the caller may choose differently from the one it was given. A key already in the list takes
    // over that entry and its place in the tick order.
    const int key = controller->Id();
    const auto existing =
        std::find_if(_sensorList.begin(), _sensorList.end(), [&](const auto& entry) { return entry.first == key; });
    if (existing != _sensorList.end())
        existing->second = std::move(controller);
    else
        _sensorList.emplace_back(key, std::move(controller));
}

void SensorsSystem::DestroyAllSensors() {
    const auto sensors = _sensorList;
    // If disposing one sensor also destroys another, DestroySensor no longer finds the second and
    // returns, so it is not disposed twice.
    for (const auto& [id, sensor] : sensors)
        DestroySensor(*sensor);
}

void SensorsSystem::DestroySensor(ISensorController& sensor) {
    // By id and by identity: a controller that was never registered may carry an id that another one has.
    const auto found = std::find_if(_sensorList.begin(), _sensorList.end(), [&](const auto& entry) {
        return entry.first == sensor.Id() && entry.second.get() == &sensor;
    });
    if (found == _sensorList.end())
        return;
    // The list may hold the last reference, and erasing it would destroy the object that the
    // parameter refers to before Dispose could run.
    const std::shared_ptr<ISensorController> kept = found->second;
    _sensorList.erase(found);
    kept->Dispose();
}

} // namespace Velkaro::Drovane
