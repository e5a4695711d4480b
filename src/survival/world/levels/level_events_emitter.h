#pragma once

#include "engine/container/injected.h"
#include "survival/world/levels/levels_ports.h"

namespace Velkaro::Core {
class BiGameEventUseCases;
class IAnalyticsProvider;
class IBiGameEventSystem;
class IMusicService;
class ISaveService;
class RoutineExecutor;
} // namespace Velkaro::Core

namespace Velkaro::Prototype {
class IResourcesSystem;
}

namespace Velkaro::Drovane {

class ConsumablesUseCases;
class EnemiesUseCases;
class EventsService;
class ICampSystem;
class ICharactersSystem;
class IComponentsSystem;
class IGoalsService;
class ILivesSystem;
class IMoneyCacheSystem;
class IStreakSystem;
class MusicMoodService;
class PlayerCameraController;
class ISurvivalScreens;

/// The container id of the scene component on which plain objects of the game start their frame routines.
inline constexpr std::string_view ROUTINE_EXECUTOR_ID = "DrovaneRoutineExecutor";

/// What the rest of the game does at each step of a level, when it is won and when it is lost, with the level's
/// analytics. A level is either won or lost: a failure after the win is ignored, and a win while the defeat is
/// pending counts only once the player has paid to continue.
class LevelEventsEmitter final : public Object, public ILevelEventsEmitter {
public:
    static void Describe(Type<LevelEventsEmitter>& type);

    static constexpr float LEVEL_COMPLETE_DELAY = 2;
    static constexpr float LEVEL_DEFEAT_DELAY = 3;

    void OnBeforeLoadingLevelScene(const std::string& sceneName) override;
    void OnAfterLoadingLevelScene(const std::string& sceneName) override;
    void OnBeforeUnloadinglevelScene(const std::string& sceneName) override;
    void OnAfterUnloadinglevelScene(const std::string& sceneName) override;
    void OnLevelCompleted() override;
    void OnLevelFailed(bool hasRanOutOfTime) override;
    void OnLevelContinued() override;
    void OnLevelExitOnFailure() override;

private:
    void CompleteLevel();
    void SetPlayerInteraction(bool enabled) const;
    /// Every enemy, dead or alive, with its announcement.
    void DespawnEnemies() const;
    void SendDesignEvent(const std::string& name, int level) const;
    Routine SendLevelCompletedEvents();
    Routine SendEndGameEvents(std::string reason);
    void StartRoutine(Routine routine);

    Injected<Core::ISaveService> _saveService;
    Injected<ILevelsSystem> _levelSystem;
    Injected<IComponentsSystem> _componentsSystem;
    Injected<ICharactersSystem> _charactersSystem;
    Injected<EnemiesUseCases> _enemiesUseCases;
    Injected<PlayerCameraController> _camera;
    Injected<MusicMoodService> _musicMood;
    Injected<ConsumablesUseCases> _consumablesUseCases;
    Injected<IGoalsService> _goalsService;
    Injected<ISurvivalScreens> _uiSystem;
    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<IStreakSystem> _streakSystem;
    Injected<IMoneyCacheSystem> _moneyCacheSystem;
    Injected<Core::IMusicService> _musicService;
    Injected<ICampSystem> _campSystem;
    Injected<ILivesSystem> _livesSystem;
    Injected<Core::BiGameEventUseCases> _biGameEventUseCases;
    Injected<Core::IBiGameEventSystem> _biGameEventSystem;
    Injected<Core::IAnalyticsProvider> _analyticsProvider;
    Injected<Core::RoutineExecutor> _routineExecutor;
    Injected<EventsService> _events;
    /// Whether the last failure was a time-out. Kept from one level to the next.
    bool _hasRanOutOfTime = false;
    bool _hasWon = false;
    bool _isDefeatPending = false;
    bool _isWinPending = false;
};

} // namespace Velkaro::Drovane
