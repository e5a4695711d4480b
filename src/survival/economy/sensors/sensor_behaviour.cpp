/*
 * Connects the engine's trigger volumes to game code in two separate ways. SensorBehaviour passes
 * detectables to a sensor made by the sensors system, and gives that sensor the listener found on
 * its own object. It has to be initialised before trigger events count. SimpleSensor does without
 * such a sensor and sends scene events itself for objects on the chosen layers.
 */
#include "survival/economy/sensors/sensor_behaviour.h"

#include "engine/core/scratch_list.h"
#include "engine/physics/collider.h"
#include "engine/reflect/type.h"
#include "engine/scene/transform.h"

namespace Velkaro::Drovane {

void SensorBehaviour::Describe(Type<SensorBehaviour>& type) {
    type.Base<Engine::Component>();
    type.Field<&SensorBehaviour::_acceptedTags>("acceptedTags");
    type.Field<&SensorBehaviour::_stayTimeInterval>("stayTimeInterval");
    type.Field<&SensorBehaviour::_shouldAccelerateDetection>("shouldAccelerateDetection");
    type.Field<&SensorBehaviour::_accelerationInterval>("accelerationInterval");
    type.Field<&SensorBehaviour::_accelerationRate>("accelerationRate");
    type.Inject<&SensorBehaviour::_sensorsSystem>();
}

void SensorBehaviour::InitializeComponent() {
    SensorControllerConfig config;
    config.EventListener = GetComponent<ISensorEventsEmitter>();
    // The settings are not copied: SensorController reads tags and intervals through SensorData
    // whenever it needs them, so later changes to the fields take effect.
    config.SensorData = this;
    config.DebugData = std::make_shared<DebugDataTransform>(GetTransform());
    _sensor = _sensorsSystem->CreateSensor(std::move(config));
}

void SensorBehaviour::Disable() {
    if (_sensor)
        _sensor->Disable();
}

// Looks only at the object that owns the collider, and ignores an entry that comes before
// InitializeComponent has made the sensor.
void SensorBehaviour::OnTriggerEnter(Engine::Collider& other) {
    if (auto* detectable = other.Owner().GetComponent<ISensorDetectable>(); detectable && _sensor)
        _sensor->OnDetectableEnter(*detectable);
}

void SensorBehaviour::OnTriggerExit(Engine::Collider& other) {
    if (auto* detectable = other.Owner().GetComponent<ISensorDetectable>(); detectable && _sensor)
        _sensor->OnExitDetectable(*detectable);
}

void SensorBehaviour::OnDisable() {
    // The engine tells no exit when the volume goes away, so whoever is inside leaves now; otherwise a rearmed
    // object would ignore their next entry.
    if (!_sensor)
        return;
    // Each exit takes an entry out of the sensor's own list, so the walk goes over a copy.
    ScratchList<ISensorDetectable*> inside;
    _sensor->DetectablesInside(*inside);
    for (ISensorDetectable* detectable : *inside)
        _sensor->OnExitDetectable(*detectable);
}

void SimpleSensor::Describe(Type<SimpleSensor>& type) {
    type.Base<Engine::Component>();
    type.Field<&SimpleSensor::SensorName>("SensorName");
    type.Field<&SimpleSensor::LayerMask>("LayerMask");
    type.Field<&SimpleSensor::OnObjectEnters>("OnObjectEnters");
    type.Field<&SimpleSensor::OnObjectExits>("OnObjectExits");
}

// The box is looked up on first use and kept; while there is none, each call searches again. It is
// made a trigger only when found, so a trigger flag turned off later is not set back here.
Engine::BoxCollider* SimpleSensor::Box() const {
    if (!_box) {
        _box = GetComponent<Engine::BoxCollider>();
        if (_box)
            _box->SetTrigger(true);
    }
    return _box.Get();
}

Vec3 SimpleSensor::Size() const {
    const Engine::BoxCollider* box = Box();
    return box ? box->Size() : Vec3(0);
}

void SimpleSensor::SetSize(const Vec3& size) {
    if (Engine::BoxCollider* box = Box()) {
        box->SetSize(size);
        // A height of 4 puts the centre at 2, so the box spans 0 to 4 above the origin instead of
        // -2 to 2.
        box->SetCenter(Vec3(0, size.y / 2, 0));
    }
}

bool SimpleSensor::Counts(const Engine::SceneObject& object) const {
    const std::uint32_t bit = object.LayerBit();
    // The test of bit 31 comes on top of the mask, so even the default mask of Everything lets no
    // object of that layer count.
    return bit != (1u << 31) && LayerMask.Contains(bit);
}

void SimpleSensor::OnTriggerEnter(Engine::Collider& other) {
    // Picks up a box that was added after OnCreate and makes it a trigger.
    Box();
    if (Counts(other.Owner()))
        OnObjectEnters.Emit(other.Owner());
}

void SimpleSensor::OnTriggerExit(Engine::Collider& other) {
    Box();
    if (Counts(other.Owner()))
        OnObjectExits.Emit(other.Owner());
}

} // namespace Velkaro::Drovane
