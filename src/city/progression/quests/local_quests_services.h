#pragma once

#include "city/progression/quests/local_quest_group_controller.h"

namespace Velkaro::Kelm {

// What the quests ask of the rest of the game. `LocalQuestsModuleInstaller` binds each.

class ILocalQuestsModelFactory {
public:
    virtual ~ILocalQuestsModelFactory() = default;

    virtual LocalQuestGroupModel CreateQuestGroupModel(std::shared_ptr<const LocalQuestGroupStaticModel> group) = 0;
    virtual LocalQuestModel CreateQuestModel(std::shared_ptr<const LocalQuestStaticModel> quest) = 0;
};

/// Its controllers come injected.
class ILocalQuestsControllerFactory {
public:
    virtual ~ILocalQuestsControllerFactory() = default;

    virtual std::shared_ptr<LocalQuestGroupController> CreateQuestGroupController(LocalQuestGroupModel model,
                                                                                  LocalQuestControllers quests) = 0;
    virtual std::shared_ptr<LocalQuestController> CreateQuestController(LocalQuestModel model) = 0;
};

class ILocalQuestGroupActiveService {
public:
    virtual ~ILocalQuestGroupActiveService() = default;
    /// Whether the group would be the active one, were there none before it.
    virtual bool IsActive(const ILocalQuestGroupController& group) const = 0;
};

class ILocalQuestsGoalProgressService {
public:
    virtual ~ILocalQuestsGoalProgressService() = default;
    /// From 1 upwards, without its fraction.
    virtual double GetGoalParameterCurrentValue(const ILocalQuestController& quest) const = 0;
};

class ILocalQuestsRewardsService {
public:
    virtual ~ILocalQuestsRewardsService() = default;

    /// Brings the group's region into view, and then starts to unlock it.
    virtual void ClaimCompletionRewards(const ILocalQuestGroupController& group) = 0;
    /// For a group that was loaded as claimed. The claim is saved at once but its region only when that has unlocked,
    /// so the player may have left in between.
    virtual void RestoreCompletionRewards(const ILocalQuestGroupController& group) = 0;
    virtual void ClaimRewards(const ILocalQuestController& quest, const Ref<SceneObject>& source) = 0;
};

class ILocalQuestsEventsListener {
public:
    virtual ~ILocalQuestsEventsListener() = default;

    virtual void OnQuestGroupActivated(ILocalQuestGroupController& group) = 0;
    virtual void OnQuestGroupDeactivated(ILocalQuestGroupController& group) = 0;
    virtual void OnQuestActivated(ILocalQuestController& quest) = 0;
    virtual void OnQuestDeactivated(ILocalQuestController& quest) = 0;
    virtual void OnQuestUpdated(ILocalQuestController& quest) = 0;
    virtual void OnQuestCompleted(ILocalQuestController& quest) = 0;
    virtual void OnQuestClaimed(ILocalQuestController& quest) = 0;
    virtual void OnQuestGroupClaimed(ILocalQuestGroupController& group) = 0;
};

class LocalQuestsServicesInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Kelm
