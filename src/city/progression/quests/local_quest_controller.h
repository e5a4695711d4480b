#pragma once

#include "city/progression/quests/local_quest_models.h"
#include "city/progression/quests/local_quests_save_model.h"

namespace Velkaro::Kelm {

class ILocalQuestsEventsListener;
class ILocalQuestsGoalProgressService;
class ILocalQuestsRewardsService;

/// One quest, as screens and tutorials see it.
class ILocalQuestController : public Object {
public:
    virtual const LocalQuestModel& Model() const = 0;
    virtual double CurrentValue() const = 0;
    /// From 0 to 1.
    virtual float Progress() const = 0;
    /// Until it is claimed, a quest falls back when its statistic does.
    virtual bool IsCompleted() const = 0;
    virtual bool IsClaimed() const = 0;
    /// Pays a completed quest, once. The rewards fly from `source`, which may be none.
    virtual void Claim(Ref<SceneObject> source) = 0;
};

class ILocalQuestClaimListener {
public:
    virtual ~ILocalQuestClaimListener() = default;
    virtual void OnQuestClaimed(ILocalQuestController& quest) = 0;
};

class LocalQuestController final : public ILocalQuestController {
public:
    static void Describe(Type<LocalQuestController>& type);

    explicit LocalQuestController(LocalQuestModel model) : _model(std::move(model)) {}

    const std::string& Id() const { return _model.staticModel->id; }
    const LocalQuestModel& Model() const override { return _model; }
    double CurrentValue() const override { return _model.currentValueRaw - _model.startValue; }
    float Progress() const override;
    bool IsCompleted() const override { return CurrentValue() >= Goal().value; }
    bool IsClaimed() const override { return _model.isClaimed; }
    void Claim(Ref<SceneObject> source) override;

    /// Reads the statistic again, and reports what has changed.
    void Refresh();
    void Reset() { _model.isClaimed = false; }
    void Activate();
    void Deactivate();
    /// In both scopes a goal counts what was done before its quest was shown.
    void ResetStartValue() { _model.startValue = 0; }
    void SetClaimListener(Ref<ILocalQuestClaimListener> listener) { _claimListener = std::move(listener); }

    LocalQuestSaveModel Save(bool isActive) const;
    void Load(const LocalQuestSaveModel& saved);
    /// Whether the game data has given the quest another goal since.
    bool IsObsolete(const LocalQuestSaveModel& saved) const;

private:
    const LocalQuestGoalStaticModel& Goal() const { return _model.staticModel->goal; }

    Injected<ILocalQuestsGoalProgressService> _goalProgressService;
    Injected<ILocalQuestsRewardsService> _rewardsService;
    Injected<ILocalQuestsEventsListener> _eventsListener;
    LocalQuestModel _model;
    Ref<ILocalQuestClaimListener> _claimListener;
};

} // namespace Velkaro::Kelm
