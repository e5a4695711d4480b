#pragma once

#include "city/progression/quests/local_quest_controller.h"
#include "engine/container/injected.h"

namespace Velkaro::Kelm {

class IKelmZonesSystem;

class GoalsUseCases;

/// A quest as the screens word it.
class LocalQuestUIModel {
public:
    static void Describe(Type<LocalQuestUIModel>& type);

    VELKARO_ENUM(eState, IN_PROGRESS, COMPLETED);

    explicit LocalQuestUIModel(ILocalQuestController& quest) : _questController(&quest) {}

    const std::string& Id() const { return Quest().id; }
    const std::string& GoalParameter() const { return Quest().goal.parameter; }
    int GoalValue() const { return Quest().goal.value; }
    std::string Description() const;
    /// Each reward's icon and amount.
    std::string Reward() const;
    /// Can exceed 1 for a goal on a single zone.
    float Progress() const;
    std::string ProgressLabel() const;
    eState GetState() const { return _questController->IsCompleted() ? eState::COMPLETED : eState::IN_PROGRESS; }

private:
    struct ZoneProgress {
        int current = 0;
        int target = 0;
    };

    const LocalQuestStaticModel& Quest() const { return *_questController->Model().staticModel; }
    /// A goal on a single zone shows how far the best zone has come, in place of the statistic's "0 / 1".
    std::optional<ZoneProgress> SingleZoneProgress() const;
    ZoneProgress GenerateZoneLevelGoalOverride() const;
    ZoneProgress GenerateZoneTierGoalOverride() const;

    Injected<IKelmZonesSystem> _zonesSystem;
    Ref<ILocalQuestController> _questController;
    Injected<GoalsUseCases> _goalsUseCases;
};

} // namespace Velkaro::Kelm
