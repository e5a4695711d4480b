#pragma once

#include "engine/container/injected.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "kernel/settings/project_wide_settings.h"
#include "survival/world/levels/levels_ports.h"

#include <any>
#include <string>
#include <vector>

namespace Velkaro::Drovane {

class ConsumablesUseCases;
class DialogsController;
class EventsService;
class ICharacterNavigator;
class ICharactersSystem;
class IDepositsSystem;
class IComponentsSystem;
class IDrovaneTutorialSystem;
class ISensorsSystem;
class ITrapsSystem;
class SensorUseCases;
class TriggersUseCases;

/// Builds a level's map from its level file into the heights of the loaded template, with its goals, time limit and
/// dialog lines; and clears the heights again.
class LevelsGridService final : public ILevelsGridService {
public:
    static void Describe(Type<LevelsGridService>& type);

    void DespawnMapInPlay() override;
    /// A level without a file builds nothing; a height that the template lacks is skipped.
    void Instantiate(int level) override;

private:
    Injected<Container> _container;
    Injected<SensorUseCases> _sensorUseCases;
};

/// Places what the loaded level's regions ask for once the level has loaded, and takes it all down again.
class LevelsSpawnService final : public Object, public ILevelsSpawnService {
public:
    static void Describe(Type<LevelsSpawnService>& type);

    ~LevelsSpawnService() override;

    void Despawn() override;
    void Spawn() override;
    /// At the end of the frame, places the navigator there.
    static Routine PlaceAtEndOfFrame(ICharacterNavigator& navigator, Vec3 position, Quat rotation);

private:
    void OnInjected();
    void OnLevelLoaded(const std::any& payload);
    /// A trap region whose type has no template ends the spawn there.
    void SpawnTraps();
    /// One at each ammunition region, under the deposits' ids.
    void SpawnAmmoReloadPoints();

    Injected<EventsService> _events;
    Injected<IComponentsSystem> _componentsSystem;
    Injected<ICharactersSystem> _charactersSystem;
    Injected<IDepositsSystem> _depositSystem;
    Injected<ConsumablesUseCases> _consumablesUseCases;
    Injected<ISensorsSystem> _sensorsSystem;
    Injected<ITrapsSystem> _trapsSystem;
    Injected<TriggersUseCases> _triggersUseCases;
    Injected<IDrovaneTutorialSystem> _tutorialSystem;
    Ref<DialogsController> _dialogsController;
    std::vector<std::string> _ammoReloadIds;
    bool _isSubscribed = false;
};

/// The templates that the spawning places at deposit and ammunition regions.
class DepositSpawnSettings final : public Core::ProjectWideSettings<DepositSpawnSettings> {
public:
    static void Describe(Type<DepositSpawnSettings>& type);

    const Ref<SceneObject>& GetDepositTemplate() const { return _depositTemplate; }
    const Ref<SceneObject>& GetAmmoTemplate() const { return _ammoTemplate; }
    void SetupFirstTime() override {}

private:
    Ref<SceneObject> _depositTemplate;
    Ref<SceneObject> _ammoTemplate;
};

} // namespace Velkaro::Drovane
