#pragma once

#include "survival/world/shared/debug_data.h"

#include <memory>
#include <string>
#include <vector>

namespace Velkaro::Engine {
class SceneObject;
}

namespace Velkaro::Drovane {

/// What a sensor can see: characters, and anything else with a tag.
class ISensorDetectable {
public:
    virtual ~ISensorDetectable() = default;

    virtual Engine::SceneObject& SceneObject() const = 0;
    virtual std::string GetTag() const = 0;
};

/// The one listener of a sensor, on the sensor's own object. Each stay notification is one unit of work.
class ISensorEventsEmitter {
public:
    virtual ~ISensorEventsEmitter() = default;

    virtual void OnTagEntered(ISensorDetectable& detectable) = 0;
    virtual void OnTagExited(ISensorDetectable& detectable) = 0;
    virtual void OnTagStayInside(ISensorDetectable& detectable) = 0;
    /// The sensor never calls these two.
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
};

/// A sensor's settings, read again at every use.
class ISensorRepository {
public:
    virtual ~ISensorRepository() = default;

    virtual const std::vector<std::string>& GetValidTags() const = 0;
    /// Seconds; 0 or less gives no stay notifications.
    virtual float GetStayTimeInterval() const = 0;
    virtual bool ShouldAccelerateDetection() const = 0;
    virtual float GetAccelerationInterval() const = 0;
    virtual float GetAccelerationRate() const = 0;
};

struct SensorControllerConfig : ControllerConfig {
    /// None tells nobody.
    ISensorEventsEmitter* EventListener = nullptr;
    ISensorRepository* SensorData = nullptr;
};

class ISensorController {
public:
    virtual ~ISensorController() = default;

    virtual int Id() const = 0;
    /// Into a list of the caller's, emptied first.
    virtual void DetectablesInside(std::vector<ISensorDetectable*>& inside) const = 0;
    std::vector<ISensorDetectable*> DetectablesInside() const {
        std::vector<ISensorDetectable*> inside;
        DetectablesInside(inside);
        return inside;
    }
    virtual void Initialize(int id, SensorControllerConfig config) = 0;
    /// Forgets who is inside, telling nobody.
    virtual void Dispose() = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void OnDetectableEnter(ISensorDetectable& detectable) = 0;
    virtual void OnExitDetectable(ISensorDetectable& detectable) = 0;
    virtual void Tick(float deltaTime) = 0;
};

/// The sensors of a level, ticked in the order they were made.
class ISensorsSystem {
public:
    virtual ~ISensorsSystem() = default;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual std::shared_ptr<ISensorController> CreateSensor(SensorControllerConfig config) = 0;
    virtual void CreateSensorWithController(SensorControllerConfig config,
                                            std::shared_ptr<ISensorController> controller) = 0;
    virtual void DestroyAllSensors() = 0;
    virtual void DestroySensor(ISensorController& sensor) = 0;
};

} // namespace Velkaro::Drovane
