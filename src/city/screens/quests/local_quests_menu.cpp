/*
 * Lists the shown quests of the active group and claims both single quests and the group's prize.
 * Refresh wraps the active group in a new model and respawns the cards from it; it runs before the
 * menu is shown and after a quest is claimed. The cards report their clicks back to the menu,
 * which acts as their listener. The group's prize is claimed after the menu has been hidden,
 * through the group ID kept in the last model.
 */
#include "city/screens/quests/local_quests_menu.h"

#include "city/progression/navigation/quests_ui_service.h"
#include "city/progression/quests/local_quests_system.h"
#include "city/screens/kit/ui_system.h"
#include "engine/reflect/type.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "modules/buttons/basic_button.h"

namespace Velkaro::Kelm {

void LocalQuestsMenuModel::Describe(Type<LocalQuestsMenuModel>& type) {
    type.Inject<&LocalQuestsMenuModel::_container>();
}

LocalQuestsMenuModel::LocalQuestsMenuModel(ILocalQuestGroupController& group) : _groupController(&group) {}

const std::string& LocalQuestsMenuModel::GroupId() const {
    return _groupController->Model().staticModel->id;
}

// Covers the active quests, while the label below counts over all quests of the group, so the list
// can be shorter than the total.
std::vector<std::shared_ptr<LocalQuestUIModel>> LocalQuestsMenuModel::GetQuests() const {
    std::vector<std::shared_ptr<LocalQuestUIModel>> quests;
    for (const auto& quest : _groupController->ActiveQuests())
        quests.push_back(_container->Create<LocalQuestUIModel>(*quest));
    return quests;
}

// Claimed quests over all quests of the group: 3 claimed out of 8 reads "3/8". A completed quest
// counts once its reward is claimed.
std::string LocalQuestsMenuModel::ProgressLabel() const {
    return fmt::format("{}/{}", _groupController->ClaimedQuestsCount(), _groupController->Quests().size());
}

float LocalQuestsMenuModel::Progress() const {
    return _groupController->GroupClaimedProgress();
}

bool LocalQuestsMenuModel::CanBeClaimed() const {
    return _groupController->AllQuestsClaimed();
}

void LocalQuestsMenu::Describe(Type<LocalQuestsMenu>& type) {
    type.Base<Menu>();
    type.Inject<&LocalQuestsMenu::_localQuestsSystem>();
    type.Inject<&LocalQuestsMenu::_container>();
    type.Inject<&LocalQuestsMenu::_questsUIService>();
    type.Inject<&LocalQuestsMenu::_uiSystem>();
    type.Field<&LocalQuestsMenu::_progressBar>("progressBar");
    type.Field<&LocalQuestsMenu::_progressLabel>("progressLabel");
    type.Field<&LocalQuestsMenu::_claimButton>("claimButton");
    type.Field<&LocalQuestsMenu::_claimFx>("claimFx");
    type.Field<&LocalQuestsMenu::_questsPool>("questsPool");
}

// For a finished group, closing takes the same path as the claim button, so the prize is not left
// behind. The null check covers a menu that has not yet been refreshed with an active group.
void LocalQuestsMenu::OnCloseButtonClicked() {
    if (_model && _model->CanBeClaimed())
        OnGroupClaimButtonClicked();
    else
        Menu::OnCloseButtonClicked();
}

void LocalQuestsMenu::Refresh() {
    ILocalQuestGroupController* group = _localQuestsSystem->GetActiveQuestGroup();
    // Without an active group the earlier model and cards stay as they are.
    if (!group)
        return;
    _model = _container->Create<LocalQuestsMenuModel>(*group);
    // The old cards go first, or the new ones would be added beside them.
    _questsPool->DespawnWidgets();
    _questsPool->SpawnWidgets(_model->GetQuests());
    _progressLabel->SetText(_model->ProgressLabel());
    _progressBar->SetValue(_model->Progress());
    _claimButton->SetInteractable(_model->CanBeClaimed());
    for (const Ref<SceneObject>& effect : _claimFx)
        effect->SetActive(_model->CanBeClaimed());
    RefreshWidgets();
}

void LocalQuestsMenu::RefreshWidgets() {
    _questsPool->RefreshWidgets();
}

// The quest is looked up by ID, and an unknown one is passed over. The refresh then rebuilds the
// list either way, so that the cards, the count and the claim button reflect the new state.
void LocalQuestsMenu::OnClaimButtonClicked(std::string questId, Ref<SceneObject> source) {
    if (ILocalQuestController* quest = _localQuestsSystem->FindQuest(questId))
        quest->Claim(std::move(source));
    Refresh();
}

// Hands over the goal rather than the quest; this method does not hide the menu itself.
void LocalQuestsMenu::OnSearchButtonClicked(const LocalQuestUIModel& quest) {
    _questsUIService->GoToQuestGoal(quest.GoalParameter(), quest.GoalValue());
}

void LocalQuestsMenu::InitializeInternal() {
    _questsPool->Initialize();
    // The menu is the listener of its own pool, so the clicks of the cards arrive in the two
    // handlers above.
    _questsPool->SetListener(this);
    _claimButton->Initialize();
}

void LocalQuestsMenu::DisposeInternal() {
    _questsPool->Dispose();
    _claimButton->Dispose();
}

void LocalQuestsMenu::SubscribeToEventsInternal() {
    _questsPool->SubscribeToEvents();
    _claimButton->onClick.Add({this, &LocalQuestsMenu::OnGroupClaimButtonClicked});
}

void LocalQuestsMenu::UnSubscribeToEventsInternal() {
    _questsPool->UnSubscribeToEvents();
    _claimButton->onClick.Remove({this, &LocalQuestsMenu::OnGroupClaimButtonClicked});
}

// Hiding comes first and the claim waits for its completion, so the claim does not run while the
// menu is still on its way out.
void LocalQuestsMenu::OnGroupClaimButtonClicked() {
    _uiSystem->HideMenu(*this).OnComplete({this, &LocalQuestsMenu::ClaimGroup});
}

// Uses the group that was on display, found by its ID, rather than asking for the active one,
// which may have changed by the time the menu is hidden. If it can no longer be found, nothing is
// claimed. A model must exist, so Refresh has to have found a group before.
void LocalQuestsMenu::ClaimGroup() {
    if (ILocalQuestGroupController* group = _localQuestsSystem->FindQuestGroup(_model->GroupId()))
        group->ClaimCompletionRewards();
}

} // namespace Velkaro::Kelm
