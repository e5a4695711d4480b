#pragma once

#include "engine/scene/installer.h"
#include "survival/world/levels/levels_ports.h"

namespace Velkaro::Drovane {

class EventsService;
class IChaptersRepository;
class IStreakSystem;
class ISurvivalScreens;

/// The level the player is on, and the load and unload of a level behind the loading screen. Each level is built in
/// the one template scene from its level file.
class LevelsSystem final : public ILevelsSystem {
public:
    static void Describe(Type<LevelsSystem>& type);

    const std::string& LastLevelLoadedSceneName() const override { return _lastLevelLoadedSceneName; }
    bool IsInGameplay() const override { return _isLevelLoaded && _canPlay; }
    int CurrentLevel() const override { return _currentLevel; }
    int CurrentLevelRetryGold() const override { return _currentContinueTries * INITIAL_RETRY_COST; }
    const IChaptersStaticModel* ChaptersStaticModel() const override { return _staticModel.get(); }
    void Initialize() override;
    void Dispose() override;
    void Tick(float deltaTime) override;
    void IncreaseLevel() override { ++_currentLevel; }
    Routine LoadLevel() override { return LoadLevel(_currentLevel); }
    /// A load that fails takes down what it built and leads back to the main menu, with neither the streak's
    /// rewards nor "LEVEL_START".
    Routine LoadLevel(int levelNumber);
    Routine UnloadLevel() override;
    void ContinueLevel() override;
    LevelsPersistentModel GeneratePersistentModel() const override { return {.level = _currentLevel}; }
    void LoadPersistentModel(const LevelsPersistentModel* model) override;

private:
    Routine ShowLoadingScreen();
    Routine HideLoadingScreen();
    /// Builds the level in its scene; false when a step threw.
    RoutineOf<bool> BuildLevel(int levelNumber);
    Routine ShowStreakRewards();
    /// The guarded part of an unload. False when a step threw.
    RoutineOf<bool> TakeDownLevel();

    Injected<ILevelEventsEmitter> _eventsEmitter;
    Injected<ILevelsPathfindingService> _pathfindingService;
    Injected<ILevelsScenesService> _scenesService;
    Injected<ILevelsGridService> _gridService;
    Injected<ILevelsSpawnService> _spawnService;
    Injected<ISurvivalScreens> _uiSystem;
    Injected<IChaptersRepository> _chaptersRepository;
    Injected<IStreakSystem> _streakSystem;
    Injected<EventsService> _events;
    int _currentLevel = INITIAL_LEVEL;
    int _currentContinueTries = 0;
    bool _isLevelLoaded = false;
    bool _canPlay = false;
    std::shared_ptr<IChaptersStaticModel> _staticModel;
    std::string _lastLevelLoadedSceneName;
};

/// Loads the level template beside the game scene, injects it and makes it the active scene.
class LevelsScenesService final : public ILevelsScenesService {
public:
    static void Describe(Type<LevelsScenesService>& type);

    Routine LoadLevelScene(std::string sceneName) override;
    Routine UnloadLevelScene(std::string sceneName) override;

private:
    Injected<Container> _container;
};

/// The path grid of the level scene.
class LevelsPathfindingService final : public ILevelsPathfindingService {
public:
    void Initialize() override { _isInitialized = true; }
    void Tick(float) override {}
    void Scan() override;
    void Dispose() override { _isInitialized = false; }

private:
    bool _isInitialized = false;
};

/// Marks where the level's player starts.
class LevelCharactersReferences final : public Component {
public:
    static void Describe(Type<LevelCharactersReferences>& type);

    Ref<Transform> playerSpawnPoint;
};

/// The developer's controls of levels.
class LevelsHacks final : public Component {};

class LevelsModuleInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Drovane
