#pragma once

#include "city/progression/quests/local_quest_controller.h"

namespace Velkaro::Kelm {

using LocalQuestControllers = std::vector<std::shared_ptr<LocalQuestController>>;

/// A set of quests with a prize for claiming them all.
class ILocalQuestGroupController : public Object {
public:
    virtual const LocalQuestGroupModel& Model() const = 0;
    /// The shown ones.
    virtual const LocalQuestControllers& ActiveQuests() const = 0;
    /// In the game data's order.
    virtual const LocalQuestControllers& Quests() const = 0;
    virtual int ClaimedQuestsCount() const = 0;
    /// From 0 to 1.
    virtual float GroupClaimedProgress() const = 0;
    virtual bool AllQuestsClaimed() const = 0;

    /// Chooses the quests to show.
    virtual void Refresh() = 0;
    /// Reads the statistics of the shown quests again.
    virtual void RefreshQuests() = 0;
    /// Once, and only when every quest is claimed.
    virtual void ClaimCompletionRewards() = 0;
};

/// All of a group but the choice of what it shows.
class LocalQuestGroupController : public ILocalQuestGroupController, public ILocalQuestClaimListener {
public:
    static void Describe(Type<LocalQuestGroupController>& type);

    LocalQuestGroupController(LocalQuestGroupModel model, LocalQuestControllers quests);

    const LocalQuestGroupModel& Model() const override { return _model; }
    const LocalQuestControllers& ActiveQuests() const override { return _activeQuests; }
    const LocalQuestControllers& Quests() const override { return _quests; }
    int ClaimedQuestsCount() const override;
    float GroupClaimedProgress() const override;
    bool AllQuestsClaimed() const override { return ClaimedQuestsCount() == std::ssize(_quests); }

    void RefreshQuests() override;
    void ClaimCompletionRewards() override;
    void OnQuestClaimed(ILocalQuestController& quest) override;
    void Deactivate();

    LocalQuestGroupSaveModel Save() const;
    void Load(const LocalQuestGroupSaveModel& saved);
    /// Goes on with a prize that was claimed before the save, but had not arrived yet.
    void RestoreCompletionRewards();

protected:
    /// By id as text: "Q10" comes before "Q2".
    LocalQuestControllers _questsOrdered;
    LocalQuestControllers _activeQuests;

private:
    Injected<ILocalQuestsRewardsService> _rewardsService;
    Injected<ILocalQuestsEventsListener> _eventsListener;
    LocalQuestControllers _quests;
    LocalQuestGroupModel _model;
};

/// Shows the first few unclaimed quests.
class LocalQuestGroupMapController final : public LocalQuestGroupController {
public:
    using LocalQuestGroupController::LocalQuestGroupController;

    void Refresh() override;
    int GetRemainingQuests() const { return static_cast<int>(Quests().size()) - ClaimedQuestsCount(); }
};

} // namespace Velkaro::Kelm
