/*
 * Registers SensorBehaviour, SimpleSensor and the sensor module's installer with the type registry
 * in a single call.
 */
#include "engine/reflect/type_registry.h"
#include "survival/economy/sensors/sensor_behaviour.h"
#include "survival/economy/sensors/sensor_module.h"
#include "survival/types.h"

namespace Velkaro::Drovane {

void RegisterSensorsTypes(TypeRegistry& types) {
    types.Add<SensorBehaviour, SimpleSensor, SensorModuleInstaller>();
}

} // namespace Velkaro::Drovane
