/*
 * Follows one quest from being shown to being claimed. Refresh pulls the statistic from the
 * progress service, and completion is worked out from that value on request, while the claimed
 * flag is stored and saved. Changes go out through the events listener, and a claim reaches the
 * claim listener as well.
 */
#include "city/progression/quests/local_quest_controller.h"

#include "city/progression/quests/local_quests_services.h"
#include "engine/reflect/type.h"

namespace Velkaro::Kelm {
namespace {

/// A smaller change of the statistic is not reported.
constexpr double UpdateThreshold = 0.001;

} // namespace

void LocalQuestController::Describe(Type<LocalQuestController>& type) {
    type.Inject<&LocalQuestController::_goalProgressService>();
    type.Inject<&LocalQuestController::_rewardsService>();
    type.Inject<&LocalQuestController::_eventsListener>();
}

float LocalQuestController::Progress() const {
    // A goal of 0 counts as full, which also avoids dividing by it. Otherwise 5 of 20 gives 0.25.
    if (Goal().value == 0)
        return 1;
    return Clamp01(static_cast<float>(CurrentValue() / Goal().value));
}

void LocalQuestController::Claim(Ref<SceneObject> source) {
    if (IsClaimed() || !IsCompleted())
        return;
    // Set before the calls below, so that a second claim made from within one of them stops at the
    // test above.
    _model.isClaimed = true;
    _rewardsService->ClaimRewards(*this, source);
    // The claim listener comes first, so a listening group has chosen its shown quests anew before
    // the events listener saves.
    if (_claimListener)
        _claimListener->OnQuestClaimed(*this);
    _eventsListener->OnQuestClaimed(*this);
}

void LocalQuestController::Refresh() {
    if (IsClaimed())
        return;
    // Taken before the value changes. With a goal of 10, going from 8 to 12 reports an update and
    // then a completion, but 12 to 15 only an update.
    const bool wasCompleted = IsCompleted();
    const double previous =
        std::exchange(_model.currentValueRaw, _goalProgressService->GetGoalParameterCurrentValue(*this));
    if (std::abs(_model.currentValueRaw - previous) > UpdateThreshold)
        _eventsListener->OnQuestUpdated(*this);
    if (!wasCompleted && IsCompleted())
        _eventsListener->OnQuestCompleted(*this);
}

void LocalQuestController::Activate() {
    ResetStartValue();
    _eventsListener->OnQuestActivated(*this);
}

void LocalQuestController::Deactivate() {
    _eventsListener->OnQuestDeactivated(*this);
}

LocalQuestSaveModel LocalQuestController::Save(bool isActive) const {
    return {Id(), isActive, _model.isClaimed, _model.startValue, EnumName(Goal().context), Goal().parameter};
}

void LocalQuestController::Load(const LocalQuestSaveModel& saved) {
    _model.isClaimed = saved.isClaimed;
    // Neither scope takes over a saved start value, so an obsolete record and a current one come to the same.
    if (!_model.isClaimed)
        ResetStartValue();
}

bool LocalQuestController::IsObsolete(const LocalQuestSaveModel& saved) const {
    // The goal's value is not compared, so a new target alone does not make a record obsolete.
    return saved.goalContext != EnumName(Goal().context) || saved.goalParameter != Goal().parameter;
}

} // namespace Velkaro::Kelm
