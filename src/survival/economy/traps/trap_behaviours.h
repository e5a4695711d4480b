#pragma once

#include "engine/scene/component.h"
#include "kernel/settings/project_wide_settings.h"
#include "survival/economy/sensors/sensor_ports.h"
#include "survival/economy/traps/traps_ports.h"

#include <map>
#include <vector>

namespace Velkaro::Engine {
class Animator;
class FeedbackPlayer;
} // namespace Velkaro::Engine

namespace Velkaro::Drovane {

class ICharacterController;
class ICharactersSystem;
class IComponentsSystem;

/// Shows a trap armed or fired through its animator's "Activated".
class TrapAnimations final : public Engine::Component {
public:
    static constexpr std::string_view ACTIVATED_PARAM = "Activated";

    static void Describe(Type<TrapAnimations>& type);

    void SetActivated(bool activated);

protected:
    void OnCreate() override;

private:
    Ref<Engine::Animator> _animator;
};

/// A trap's object in the level: its sensor tells it who stepped in, and it tells its controller.
class SpawnableTrapBehaviour final : public Engine::Component, public ITrapView {
public:
    static void Describe(Type<SpawnableTrapBehaviour>& type);

    eTrap TrapType() const override { return _trapType; }
    Vec3 Position() const override;
    void SetTrapActivationReceiver(ITrapActivationReceiver* receiver) override { _receiver = receiver; }
    void Activate() override;
    void ResetTrap() override;
    void OnCharacterEnter(const ICharacterController& character);

    Engine::SceneObject* SensorObject() const { return _sensorObject.Get(); }

protected:
    void OnCreate() override;

private:
    eTrap _trapType = eTrap::JAW;
    Ref<Engine::FeedbackPlayer> _feedback;
    Ref<Engine::SceneObject> _sensorObject;
    Ref<TrapAnimations> _animations;
    ITrapActivationReceiver* _receiver = nullptr;
};

/// The listener of a trap's sensor: any character it accepts that steps in fires the trap.
class CharacterToTrapSensorAdapter final : public Engine::Component, public ISensorEventsEmitter {
public:
    static void Describe(Type<CharacterToTrapSensorAdapter>& type);

    void OnTagEntered(ISensorDetectable& detectable) override;
    void OnTagExited(ISensorDetectable&) override {}
    void OnTagStayInside(ISensorDetectable&) override {}

private:
    Ref<SpawnableTrapBehaviour> _trapBehaviour;
};

/// The template of one trap type.
struct TrapSpawnSettings {
    static void Describe(Type<TrapSpawnSettings>& type);

    eTrap _trapType = eTrap::JAW;
    Ref<SpawnableTrapBehaviour> _trapBehaviour;
};

/// The trap templates, one per type.
class TrapsSpawnSettings final : public Core::ProjectWideSettings<TrapsSpawnSettings> {
public:
    static void Describe(Type<TrapsSpawnSettings>& type);

    void SetupFirstTime() override { Rebuild(); }
    /// Built from the list on first use; a type listed twice keeps its first template.
    const std::map<eTrap, TrapSpawnSettings>& TrapsById();
    /// None for a type without a template.
    SpawnableTrapBehaviour* GetTemplate(eTrap trapType);

    std::vector<TrapSpawnSettings> _traps;

private:
    void Rebuild();

    std::map<eTrap, TrapSpawnSettings> _trapsById;
};

/// For developers: puts a trap of its type in front of the player.
class TrapsHacks final : public Engine::Component {
public:
    static void Describe(Type<TrapsHacks>& type);

    void SpawnTrap();

private:
    Injected<IComponentsSystem> _componentsSystem;
    Injected<ICharactersSystem> _charactersSystem;
    Injected<ITrapsSystem> _trapsSystem;
    eTrap _trapType = eTrap::JAW;
};

} // namespace Velkaro::Drovane
