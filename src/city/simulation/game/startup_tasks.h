#pragma once

#include "engine/container/injected.h"
#include "kernel/tasks/task.h"
#include "modules/fwd.h"
#include "server/fwd.h"

namespace Velkaro::Kelm {

class IGameAwayService;
class ILocalQuestsSystem;
class KelmBiGameEventModelProvider;
class KelmPersistentModelLoadService;

// The city scene's enter graph, in its order. `Prototype::TaskLoadData` reads the save between the first two.

class GameSystem;

class TaskInitializeGame : public Core::Task {
public:
    static void Describe(Type<TaskInitializeGame>& type);

private:
    void DoStart() override;
    Injected<GameSystem> _gameSystem;
};

/// Hands the save to the modules, which loads the map too. It completes also when that fails.
class TaskLoadPersistence : public Core::Task {
public:
    static void Describe(Type<TaskLoadPersistence>& type);

private:
    void DoStart() override { StartRoutine(Load()); }
    Routine Load();

    Injected<KelmPersistentModelLoadService> _loadService;
    Injected<Core::ISaveService> _saveService;
};

/// One before the load and one after it keep a half-loaded city from being written over the good save. For the same
/// reason it never switches saving on after a load that failed.
class TaskSetSaveEnabled : public Core::Task {
public:
    static void Describe(Type<TaskSetSaveEnabled>& type);

private:
    void DoStart() override;

    bool _enableSave = false;
    Injected<Core::ISaveService> _saveService;
    Injected<KelmPersistentModelLoadService> _loadService;
};

class TaskSetKelmBiGameEventDataProvider : public Core::Task {
public:
    static void Describe(Type<TaskSetKelmBiGameEventDataProvider>& type);

private:
    void DoStart() override;

    Injected<Core::IBiGameEventSystem> _biGameEventSystem;
    Injected<Container> _container;
    std::shared_ptr<KelmBiGameEventModelProvider> _provider;
};

class PathfindingService;

/// Queues a scan of the walkable ground for the root's next tick.
class TaskScanPathfinding : public Core::Task {
public:
    static void Describe(Type<TaskScanPathfinding>& type);

private:
    void DoStart() override;
    Injected<PathfindingService> _pathfindingService;
};

class FlyingRewardsService;
class UISystem;

/// Plays the time away, and completes when the player has closed the welcome-back menu or the notice of a reset.
class TaskSimulateAway : public Core::Task {
public:
    static void Describe(Type<TaskSimulateAway>& type);

    static constexpr std::string_view GEMS_GIFT_KEY = "reset-user-gems-gift";
    /// Set while the notice of a reset has announced its gift and the gift has not been paid.
    static constexpr std::string_view RESET_GIFT_OWED = "USER_PROGRESS_RESET_GIFT_OWED";

private:
    void DoStart() override;
    void ShowResetNotice();
    void OnResetNoticeClosed();
    void PayResetGift();

    Injected<IGameAwayService> _awayService;
    Injected<Prototype::IGlobalsSystem> _globalsSystem;
    Injected<UISystem> _uiSystem;
    Injected<FlyingRewardsService> _flyingRewardsService;
};

class ProsperityUseCases;

/// Completes when no prosperity level is left to claim.
class TaskCheckShowProsperityRewardMenu : public Core::Task {
public:
    static void Describe(Type<TaskCheckShowProsperityRewardMenu>& type);

private:
    void DoStart() override;
    Injected<ProsperityUseCases> _prosperityUseCases;
};

class GameSystem;
class PopulationSystem;

class TaskResumeGame : public Core::Task {
public:
    static void Describe(Type<TaskResumeGame>& type);

private:
    void DoStart() override;

    Injected<ILocalQuestsSystem> _localQuestsSystem;
    Injected<GameSystem> _gameSystem;
    Injected<PopulationSystem> _populationSystem;
    Injected<UISystem> _uiSystem;
};

} // namespace Velkaro::Kelm
