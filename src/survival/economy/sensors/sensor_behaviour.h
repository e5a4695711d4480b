#pragma once

#include "engine/core/math.h"
#include "engine/physics/layers.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_event.h"
#include "survival/economy/sensors/sensor_ports.h"
#include "survival/world/components/components_system.h"

#include <memory>
#include <string>
#include <vector>

namespace Velkaro::Engine {
class BoxCollider;
}

namespace Velkaro::Drovane {

/// The trigger volume of an interactive object: tells the listener on the same object who of the accepted tags comes,
/// stays and goes.
class SensorBehaviour final : public Engine::Component, public ISensorRepository, public IComponentInitializable {
public:
    static void Describe(Type<SensorBehaviour>& type);

    void InitializeComponent() override;
    const std::shared_ptr<ISensorController>& SensorController() const { return _sensor; }
    void Disable();

    const std::vector<std::string>& GetValidTags() const override { return _acceptedTags; }
    float GetStayTimeInterval() const override { return _stayTimeInterval; }
    bool ShouldAccelerateDetection() const override { return _shouldAccelerateDetection; }
    float GetAccelerationInterval() const override { return _accelerationInterval; }
    float GetAccelerationRate() const override { return _accelerationRate; }

protected:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void OnDisable() override;

private:
    std::vector<std::string> _acceptedTags;
    float _stayTimeInterval = 1;
    bool _shouldAccelerateDetection = false;
    float _accelerationInterval = 1;
    float _accelerationRate = 1;
    Injected<ISensorsSystem> _sensorsSystem;
    std::shared_ptr<ISensorController> _sensor;
};

/// A box trigger that reports the objects on its layers coming and going; level goals count them.
class SimpleSensor final : public Engine::Component {
public:
    static void Describe(Type<SimpleSensor>& type);

    /// Zero when the object has no box.
    Vec3 Size() const;
    /// The box stands on the object's origin.
    void SetSize(const Vec3& size);
    /// Whether an object on this layer counts; the highest layer never does.
    bool Counts(const Engine::SceneObject& object) const;

    std::string SensorName = "UNKNOWN_SENSOR";
    Engine::LayerMask LayerMask = Engine::LayerMask::Everything();
    Engine::SceneEvent<Engine::SceneObject&> OnObjectEnters;
    Engine::SceneEvent<Engine::SceneObject&> OnObjectExits;

protected:
    void OnCreate() override { Box(); }
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    Engine::BoxCollider* Box() const;

    mutable Engine::Ref<Engine::BoxCollider> _box;
};

} // namespace Velkaro::Drovane
