/*
 * Links level sensors to the goals service and binds the sensor classes into the container.
 * RegisterSensorsInScene subscribes to both events of the sensors it finds; from then on an object
 * crossing one becomes a named goal event. The installers run from SensorModuleInstaller, which
 * calls the domain, services and use-case ones in turn.
 */
#include "survival/economy/sensors/sensor_module.h"

#include "engine/container/container.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene.h"
#include "survival/economy/sensors/sensor_behaviour.h"
#include "survival/economy/sensors/sensors_system.h"
#include "survival/world/goals/goals_ports.h"

namespace Velkaro::Drovane {

void SensorUseCases::Describe(Type<SensorUseCases>& type) {
    type.Inject<&SensorUseCases::_goalsService>();
}

void SensorUseCases::RegisterSensorsInScene() {
    // Sensors are looked up once, at the time of the call, so one that joins the scene later stays
    // silent until this runs again.
    for (SimpleSensor* sensor : Engine::Scenes::FindComponents<SimpleSensor>()) {
        // Clearing first makes a repeated call harmless: without it, each crossing would register
        // its goal event twice.
        sensor->OnObjectEnters.Clear();
        sensor->OnObjectExits.Clear();
        sensor->OnObjectEnters.Add(
            {this, [this, sensor](Engine::SceneObject& object) { OnObjectEntersSensor(*sensor, object); }});
        sensor->OnObjectExits.Add(
            {this, [this, sensor](Engine::SceneObject& object) { OnObjectExitsSensor(*sensor, object); }});
    }
}

void SensorUseCases::OnObjectEntersSensor(SimpleSensor& sensor, Engine::SceneObject&) {
    // A sensor named "Gate" registers "SENSOR_Gate_ENTERED". The entering object is ignored, so
    // whatever makes the sensor raise its event counts towards the goal.
    _goalsService->RegisterEvent("SENSOR_" + sensor.SensorName + "_ENTERED");
}

void SensorUseCases::OnObjectExitsSensor(SimpleSensor& sensor, Engine::SceneObject&) {
    _goalsService->RegisterEvent("SENSOR_" + sensor.SensorName + "_EXITED");
}

void SensorDomainInstaller::InstallBindings(Container& container) {
    container.Bind<SensorsSystem>().As<ISensorsSystem>();
}

void SensorUseCasesInstaller::InstallBindings(Container& container) {
    container.Bind<SensorUseCases>();
}

void SensorModuleInstaller::InstallBindings(Container& container) {
    SensorDomainInstaller().InstallBindings(container);
    SensorServicesInstaller().InstallBindings(container);
    SensorUseCasesInstaller().InstallBindings(container);
}

} // namespace Velkaro::Drovane
