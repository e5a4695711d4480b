/*
 * Keeps a group's shown quests, their claims and the group's prize in step. A claimed quest calls
 * back into its group, which then picks the shown quests anew; those that stay are not activated a
 * second time. The prize is paid by a separate call, once every quest is claimed. Load fills the
 * list of shown quests but attaches no claim listener, so Refresh has to follow before their
 * claims reach the group.
 */
#include "city/progression/quests/local_quest_group_controller.h"

#include "city/progression/quests/local_quests_services.h"
#include "engine/reflect/type.h"

namespace Velkaro::Kelm {
namespace {

bool Holds(const LocalQuestControllers& quests, const ILocalQuestController& quest) {
    return std::ranges::any_of(quests, [&](const auto& other) { return other.get() == &quest; });
}

} // namespace

void LocalQuestGroupController::Describe(Type<LocalQuestGroupController>& type) {
    type.Inject<&LocalQuestGroupController::_rewardsService>();
    type.Inject<&LocalQuestGroupController::_eventsListener>();
}

// Members are initialised in the order of their declaration, so _questsOrdered must stay declared
// before _quests: it copies the list that _quests then moves from.
LocalQuestGroupController::LocalQuestGroupController(LocalQuestGroupModel model, LocalQuestControllers quests)
    : _questsOrdered(quests), _quests(std::move(quests)), _model(std::move(model)) {
    std::ranges::stable_sort(_questsOrdered, {}, &LocalQuestController::Id);
}

int LocalQuestGroupController::ClaimedQuestsCount() const {
    return static_cast<int>(std::ranges::count_if(_quests, &LocalQuestController::IsClaimed));
}

float LocalQuestGroupController::GroupClaimedProgress() const {
    // An empty group counts as fully claimed, as it does in AllQuestsClaimed. Otherwise 1 claimed
    // of 4 gives 0.25.
    return _quests.empty() ? 1 : static_cast<float>(ClaimedQuestsCount()) / static_cast<float>(_quests.size());
}

void LocalQuestGroupController::RefreshQuests() {
    for (const auto& quest : _activeQuests)
        quest->Refresh();
}

void LocalQuestGroupController::ClaimCompletionRewards() {
    if (!AllQuestsClaimed() || _model.hasClaimedPrize)
        return;
    // Marked before the rewards service is called, so a nested call cannot claim the prize again.
    _model.hasClaimedPrize = true;
    _rewardsService->ClaimCompletionRewards(*this);
    _eventsListener->OnQuestGroupClaimed(*this);
}

void LocalQuestGroupController::OnQuestClaimed(ILocalQuestController& quest) {
    if (Holds(_activeQuests, quest))
        Refresh();
}

void LocalQuestGroupController::Deactivate() {
    for (const auto& quest : _activeQuests)
        quest->Deactivate();
    _activeQuests.clear();
}

LocalQuestGroupSaveModel LocalQuestGroupController::Save() const {
    LocalQuestGroupSaveModel saved{_model.staticModel->id, _model.hasClaimedPrize, {}};
    // Shown quests are written in their order, which Load restores. A quest that is neither shown
    // nor claimed leaves no record.
    for (const auto& quest : _activeQuests)
        saved.quests.push_back(quest->Save(true));
    for (const auto& quest : _quests)
        if (quest->IsClaimed())
            saved.quests.push_back(quest->Save(false));
    return saved;
}

void LocalQuestGroupController::Load(const LocalQuestGroupSaveModel& saved) {
    _activeQuests.clear();
    for (const LocalQuestSaveModel& savedQuest : saved.quests) {
        const auto quest = std::ranges::find(_quests, savedQuest.id, &LocalQuestController::Id);
        // A saved id that the group does not have is passed over.
        if (quest == _quests.end())
            continue;
        (*quest)->Load(savedQuest);
        if (savedQuest.isActive)
            _activeQuests.push_back(*quest);
    }
    _model.hasClaimedPrize = saved.hasClaimedPrize;
}

void LocalQuestGroupController::RestoreCompletionRewards() {
    if (_model.hasClaimedPrize)
        _rewardsService->RestoreCompletionRewards(*this);
}

void LocalQuestGroupMapController::Refresh() {
    // With 3 to show, 10 quests and 8 of them claimed, the count is 2.
    const int count = std::min(Model().staticModel->activeQuestsAmount, GetRemainingQuests());
    LocalQuestControllers wanted;
    for (const auto& quest : _questsOrdered)
        if (!quest->IsClaimed() && std::ssize(wanted) < count)
            wanted.push_back(quest);

    // A copy, since _activeQuests is rebuilt below and the old list is still needed to tell new
    // quests from kept ones.
    const LocalQuestControllers shown = _activeQuests;
    for (const auto& quest : shown)
        if (!Holds(wanted, *quest))
            quest->Deactivate();

    _activeQuests.clear();
    for (const auto& quest : wanted) {
        _activeQuests.push_back(quest);
        if (!Holds(shown, *quest))
            quest->Activate();
        // Set for kept quests too, because those that came from Load may have no listener yet.
        quest->SetClaimListener(this);
        quest->Refresh();
    }
}

} // namespace Velkaro::Kelm
