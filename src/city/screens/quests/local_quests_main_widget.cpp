/*
 * Shows the most pressing quest of the active group on the main screen and opens the quests menu
 * on a click. Each Refresh fetches the active group, wraps it in a new model and either hides the
 * widget or hands the model to the state widgets. The model's state decides which of them applies,
 * and an empty state means there is nothing to show.
 */
#include "city/screens/quests/local_quests_main_widget.h"

#include "city/progression/quests/local_quests_system.h"
#include "city/screens/kit/ui_system.h"
#include "city/screens/quests/local_quests_menu.h"
#include "engine/reflect/type.h"
#include "engine/ui/label.h"
#include "modules/buttons/basic_button.h"

namespace Velkaro::Kelm {

void LocalQuestsMainWidgetModel::Describe(Type<LocalQuestsMainWidgetModel>& type) {
    type.Inject<&LocalQuestsMainWidgetModel::_container>();
}

LocalQuestsMainWidgetModel::LocalQuestsMainWidgetModel(ILocalQuestGroupController& group)
    : _questGroupController(&group) {}

const std::string& LocalQuestsMainWidgetModel::GroupId() const {
    return _questGroupController->Model().staticModel->id;
}

// Searches twice, so a quest waiting to be claimed wins over an earlier one still in progress.
// With A in progress, B completed and C claimed, the result is B; once B is claimed, it is A. Each
// call creates a new model.
std::shared_ptr<LocalQuestUIModel> LocalQuestsMainWidgetModel::GetCurrentQuest() const {
    const LocalQuestControllers& quests = _questGroupController->ActiveQuests();
    auto current =
        std::ranges::find_if(quests, [](const auto& quest) { return quest->IsCompleted() && !quest->IsClaimed(); });
    if (current == quests.end())
        current = std::ranges::find_if_not(quests, &LocalQuestController::IsCompleted);
    // The iterator yields a pointer to the controller, hence the double dereference.
    return current == quests.end() ? nullptr : _container->Create<LocalQuestUIModel>(**current);
}

// The group's prize is tested first, because a group with all its quests claimed needs no current
// quest to be shown.
std::optional<LocalQuestsMainWidgetModel::eState> LocalQuestsMainWidgetModel::GetState() const {
    if (_questGroupController->AllQuestsClaimed())
        return eState::GROUP_TO_CLAIM;
    const auto quest = GetCurrentQuest();
    if (!quest)
        return std::nullopt;
    return quest->GetState() == LocalQuestUIModel::eState::COMPLETED ? eState::COMPLETED : eState::IN_PROGRESS;
}

void LocalQuestsMainQuestState::Describe(Type<LocalQuestsMainQuestState>& type) {
    type.Field<&LocalQuestsMainQuestState::_title>("title");
    type.Field<&LocalQuestsMainQuestState::_progressLabel>("progressLabel");
}

void LocalQuestsMainQuestState::RefreshInternal() {
    const auto quest = Model()->GetCurrentQuest();
    // With no current quest the labels keep their earlier text.
    if (!quest)
        return;
    _title->SetText(quest->Description());
    _progressLabel->SetText(quest->ProgressLabel());
}

void LocalQuestsMainWidget::Describe(Type<LocalQuestsMainWidget>& type) {
    type.Inject<&LocalQuestsMainWidget::_localQuestsSystem>();
    type.Inject<&LocalQuestsMainWidget::_container>();
    type.Inject<&LocalQuestsMainWidget::_uiSystem>();
    type.Field<&LocalQuestsMainWidget::_basicButton>("basicButton");
}

void LocalQuestsMainWidget::Refresh() {
    ILocalQuestGroupController* group = _localQuestsSystem->GetActiveQuestGroup();
    // A group whose prize has been taken is treated like no group at all, and the widget hides.
    const auto model =
        group && !group->Model().hasClaimedPrize ? _container->Create<LocalQuestsMainWidgetModel>(*group) : nullptr;
    const bool isShown = model && model->GetState();
    Owner().SetActive(isShown);
    // Leaving here is required, not just a saving: GetCurrentState calls value() on the model's
    // state, which throws when there is none.
    if (!isShown)
        return;
    // The new model has to be in place before the base refresh, which would otherwise pick the
    // state from the previous one.
    SetData(model);
    WidgetWithStates::Refresh();
}

void LocalQuestsMainWidget::InitializeInternal() {
    WidgetWithStates::InitializeInternal();
    _basicButton->Initialize();
}

void LocalQuestsMainWidget::DisposeInternal() {
    WidgetWithStates::DisposeInternal();
    _basicButton->Dispose();
}

void LocalQuestsMainWidget::SubscribeToEventsInternal() {
    _basicButton->onClick.Add({this, &LocalQuestsMainWidget::OnButtonClicked});
}

void LocalQuestsMainWidget::UnSubscribeToEventsInternal() {
    _basicButton->onClick.Remove({this, &LocalQuestsMainWidget::OnButtonClicked});
}

// Nothing is passed to the menu, since it fetches the active group itself in PreShow.
void LocalQuestsMainWidget::OnButtonClicked() {
    const Ref<UISystem> ui = _uiSystem.Get();
    ui->ShowMenu(*ui->localQuestsMenu);
}

} // namespace Velkaro::Kelm
