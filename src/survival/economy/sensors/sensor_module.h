#pragma once

#include "engine/core/object.h"
#include "engine/scene/installer.h"

namespace Velkaro::Engine {
class SceneObject;
}

namespace Velkaro::Drovane {

class IGoalsService;
class SimpleSensor;

/// Turns the simple sensors of a loaded level into goal events: "SENSOR_<name>_ENTERED" and "SENSOR_<name>_EXITED".
class SensorUseCases final : public Engine::Object {
public:
    static void Describe(Type<SensorUseCases>& type);

    /// Once the level map is in place; replaces whatever listened to the active sensors before.
    void RegisterSensorsInScene();
    void OnObjectEntersSensor(SimpleSensor& sensor, Engine::SceneObject& object);
    void OnObjectExitsSensor(SimpleSensor& sensor, Engine::SceneObject& object);

private:
    Injected<IGoalsService> _goalsService;
};

class SensorDomainInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

class SensorServicesInstaller final : public Installer {
public:
    void InstallBindings(Container&) override {}
};

class SensorUseCasesInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

class SensorModuleInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Drovane
