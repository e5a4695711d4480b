#pragma once

#include "engine/fwd.h"
#include "engine/routine/routine.h"

#include <memory>
#include <string>

namespace Velkaro::Drovane {

class IChaptersStaticModel;

/// The saved level: the one the player is on.
struct LevelsPersistentModel {
    static void Describe(Type<LevelsPersistentModel>& type);

    int level = 1;
};

/// The level being played: which one, whether it is in play, what a continue costs, and its load and unload.
class ILevelsSystem {
public:
    static constexpr std::string_view TEMPLATE_SCENE_LEVEL_NAME = "Drovane - Level Template";
    static constexpr int INITIAL_LEVEL = 1;
    static constexpr int INITIAL_RETRY_COST = 10;

    virtual ~ILevelsSystem() = default;

    /// Empty before the first load and after an unload.
    virtual const std::string& LastLevelLoadedSceneName() const = 0;
    virtual bool IsInGameplay() const = 0;
    virtual int CurrentLevel() const = 0;
    /// 10 for the first continue of a level, then 20, 30...
    virtual int CurrentLevelRetryGold() const = 0;
    virtual const IChaptersStaticModel* ChaptersStaticModel() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;
    /// Without an upper bound.
    virtual void IncreaseLevel() = 0;
    virtual Engine::Routine LoadLevel() = 0;
    virtual Engine::Routine UnloadLevel() = 0;
    virtual void ContinueLevel() = 0;
    virtual LevelsPersistentModel GeneratePersistentModel() const = 0;
    /// None gives level 1.
    virtual void LoadPersistentModel(const LevelsPersistentModel* model) = 0;
};

/// How the rest of the game hears of a level's steps, its completion and its failure.
class ILevelEventsEmitter {
public:
    virtual ~ILevelEventsEmitter() = default;

    virtual void OnBeforeLoadingLevelScene(const std::string& sceneName) = 0;
    virtual void OnAfterLoadingLevelScene(const std::string& sceneName) = 0;
    virtual void OnBeforeUnloadinglevelScene(const std::string& sceneName) = 0;
    virtual void OnAfterUnloadinglevelScene(const std::string& sceneName) = 0;
    virtual void OnLevelCompleted() = 0;
    virtual void OnLevelFailed(bool hasRanOutOfTime) = 0;
    /// The continue of a lost level has been paid for.
    virtual void OnLevelContinued() = 0;
    virtual void OnLevelExitOnFailure() = 0;
};

/// Loads and unloads the level scene beside the game scene.
class ILevelsScenesService {
public:
    virtual ~ILevelsScenesService() = default;

    virtual Engine::Routine LoadLevelScene(std::string sceneName) = 0;
    virtual Engine::Routine UnloadLevelScene(std::string sceneName) = 0;
};

/// Builds a level's map from its level file, and clears it.
class ILevelsGridService {
public:
    virtual ~ILevelsGridService() = default;

    virtual void DespawnMapInPlay() = 0;
    virtual void Instantiate(int level) = 0;
};

/// Places what the level's spawn regions ask for, on "LEVEL_LOADED", and takes it down again.
class ILevelsSpawnService {
public:
    virtual ~ILevelsSpawnService() = default;

    virtual void Despawn() = 0;
    virtual void Spawn() = 0;
};

/// The level scene's path graph.
class ILevelsPathfindingService {
public:
    virtual ~ILevelsPathfindingService() = default;

    virtual void Initialize() = 0;
    virtual void Tick(float deltaTime) = 0;
    /// Rescans every graph, so that paths follow the map as it is now.
    virtual void Scan() = 0;
    virtual void Dispose() = 0;
};

} // namespace Velkaro::Drovane
