#pragma once

#include "engine/scene/component.h"
#include "engine/scene/installer.h"
#include "kernel/settings/project_wide_settings.h"
#include "survival/world/goals/goals_ports.h"
#include "survival/world/map/level_map_file.h"

#include <memory>
#include <vector>

namespace Velkaro::Core {
class IAnalyticsProvider;
}
namespace Velkaro::Prototype {
class IGlobalsSystem;
}
namespace Velkaro::Engine {
class Sprite;
}

namespace Velkaro::Drovane {

class EventsService;
class GoalsEventsEmitter;
class ILevelEventsEmitter;
class ILevelsSystem;
class ISurvivalScreens;
class ITriggersSystem;
class IXpResourcesUseCases;

/// What the level file says of a goal.
struct GoalParams {
    int Type = 0;
    std::string TargetId;
    std::uint32_t TargetAmount = 0;
    bool HasRequirements = false;
    /// From 1.
    std::vector<int> RequirementGoalIndexes;
    bool OverrideDescription = false;
    std::string CustomDescription;
};

/// A goal of the level in play and its progress, which never passes its target.
class Goal {
public:
    using eType = eGoalType;

    explicit Goal(const GoalParams& params);

    int Number() const { return Index + 1; }
    std::uint32_t RemainingAmount() const { return CurrentAmount >= TargetAmount ? 0 : TargetAmount - CurrentAmount; }
    /// A target of 0 is complete from the start.
    bool IsCompleted() const { return CurrentAmount >= TargetAmount; }
    std::string Description() const { return GetLocalizedDescription(); }
    std::string ToString() const;

    /// Up to the target.
    void Add(std::uint32_t amount);
    std::string GetLocalizedDescription() const;
    /// A resource, an enemy or another character by its key, else the target itself.
    static std::string GetLocalizedTargetName(const std::string& targetID, std::uint32_t amount);
    static bool TryGetResourceName(const std::string& targetID, std::uint32_t amount, std::string& name);
    static bool TryGetEnemyName(const std::string& targetID, std::uint32_t amount, std::string& name);
    static bool TryGetNPCName(const std::string& targetID, std::uint32_t amount, std::string& name);

    /// From 0, its place in its group.
    int Index = 0;
    eGoalType GoalType = eGoalType::KILL;
    std::string TargetID;
    std::uint32_t TargetAmount = 0;
    bool RequiresOtherGoals = false;
    /// From 1.
    std::vector<int> RequiredGoalsNumbers;
    bool OverrideDescription = false;
    std::string CustomDescription;
    std::uint32_t CurrentAmount = 0;
    /// How the heads-up display finds the goal's line.
    std::string UniqueID;
};

/// The goals of the level in play, in the order of its file, and its time limit.
class GoalsGroup final : public Component {
public:
    static void Describe(Type<GoalsGroup>& type);

    void AddGoal(const GoalParams& goalParams);
    /// From 0; none outside the list.
    Goal* GetGoal(int index) const;
    /// -1 when absent.
    int GetGoalIndex(const Goal& goal) const;
    /// Without prerequisites, or once every goal it waits for is complete. A complete goal stays active.
    bool IsGoalActive(int index) const;
    bool IsGoalActive(const Goal& goal) const;
    std::vector<int> GetGoalCandidateIndexes() const;
    /// Also when there are no goals.
    bool IsCompleted() const;
    bool HasActiveGoal(eGoalType goalType, const std::string& targetID) const;

    void RegisterEnemyDeath(eEnemyType enemyType, std::uint32_t amount);
    void RegisterResourceCollected(eResource resource, std::uint32_t amount);
    /// Counts for interaction goals whether they are active or not.
    void RegisterTriggerCompleted(const Engine::Component& trigger, const ITriggerable* triggerable);
    void RegisterEvent(const std::string& eventName);
    void AddGoalAmount(std::uint32_t amount, Goal& goal);
    /// "Any" matches every enemy, and a rabbit the tutorial's rabbit too.
    static bool IsTargetEnemy(eEnemyType enemyType, const std::string& targetID);

    std::vector<std::shared_ptr<Goal>> Goals;
    /// Seconds.
    std::uint32_t TimeLimit = 180;
    int EnemiesKilled = 0;

private:
    Injected<GoalsEventsEmitter> _goalsEventsEmitter;
};

/// Runs the level timer and hands gameplay's counts to the goals.
class GoalsService final : public Object, public IGoalsService {
public:
    static void Describe(Type<GoalsService>& type);

    ~GoalsService() override;

    GoalsGroup* CurrentGoalsGroup() const override { return _currentGoalsGroup.Get(); }
    void SetGoalsGroup(GoalsGroup* group) override { _currentGoalsGroup = group; }
    GoalsGroup* FindGoalsGroup() const override;
    float ElapsedTime() const override { return _elaspedTime; }
    float RemainingTime() const override;
    void StartGoalsTimer() override;
    void PauseGoalsTimer() override { _isTimerActive = false; }
    void ResumeGoalsTimer() override { _isTimerActive = true; }
    void StartTrackingGoals() override { _isTrackingGoals = true; }
    void StopGoalTracking() override { _isTrackingGoals = false; }
    void AddGoalsTime(float time) override;
    void RegisterEnemyDeath(eEnemyType enemyType, std::uint32_t amount) override;
    void RegisterResourceCollected(eResource resource, std::uint32_t amount) override;
    void RegisterTriggerCompleted(const Engine::Component& trigger, const ITriggerable* triggerable) override;
    void RegisterEvent(const std::string& eventName) override;
    void Tick(float deltaTime) override;
    /// The level is lost on time.
    void OnGoalsTimerEnds();
    bool IsTimerActive() const { return _isTimerActive; }
    bool IsTrackingGoals() const { return _isTrackingGoals; }

private:
    void OnInjected();
    void OnEnemyKilled(const std::any& payload);
    void OnResourceCollected(const std::any& payload);
    bool IsCounting() const { return _isTrackingGoals && _currentGoalsGroup; }

    Injected<ILevelEventsEmitter> _levelEventsEmitter;
    Injected<EventsService> _events;
    Ref<GoalsGroup> _currentGoalsGroup;
    float _elaspedTime = 0;
    bool _isTimerActive = false;
    bool _isTrackingGoals = false;
    bool _isSubscribed = false;
};

/// Tells the heads-up display, the triggers, analytics and the bus of goals that moved or were completed.
class GoalsEventsEmitter final : public Object {
public:
    static constexpr std::string_view GOALS_XP_GAIN = "GOALS_XP_GAIN";

    static void Describe(Type<GoalsEventsEmitter>& type);

    void OnGoalUpdated(GoalsGroup& group, Goal& goal);
    /// Completing the last goal wins the level before the bus hears of the goal.
    void OnGoalCompleted(GoalsGroup& group, Goal& goal);
    void SendAnalytics_GoalCompleted(int index);

private:
    Injected<ISurvivalScreens> _uiSystem;
    Injected<GoalsService> _goalsService;
    Injected<ILevelEventsEmitter> _levelEventsEmitter;
    Injected<ITriggersSystem> _triggersSystem;
    Injected<ILevelsSystem> _levelsSystem;
    Injected<Core::IAnalyticsProvider> _analyticsProvider;
    Injected<EventsService> _events;
    Injected<Prototype::IGlobalsSystem> _globalsSystem;
    Injected<IXpResourcesUseCases> _xpResourcesUseCases;
};

/// The default icon of each kind of goal in the goals widget.
class GoalsSettings final : public Core::ProjectWideSettings<GoalsSettings> {
public:
    struct GoalSetting {
        static void Describe(Engine::Type<GoalSetting>& type);

        eGoalType type = eGoalType::KILL;
        std::shared_ptr<Engine::Sprite> icon;
    };

    static void Describe(Engine::Type<GoalsSettings>& type);

    void SetupFirstTime() override { _goalSettings.emplace(); }
    /// The first of that kind; none without one.
    const GoalSetting* GetGoalSetting(eGoalType type) const;

private:
    std::optional<std::vector<GoalSetting>> _goalSettings;
};

class GoalsInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Drovane
