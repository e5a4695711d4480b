/*
 * Shows the active goals of the current group, one line each, and the time left. The model builds
 * a fresh list of line models at each call, while the goals inside them are shared and live.
 * GoalsWidget matches that list to the lines on screen by unique id, then spawns, updates or
 * despawns lines. Each line rereads its goal on a refresh and picks at most one feedback for what
 * changed. The timer runs apart from this, on the tick.
 */
#include "survival/screens/widgets/goal_widgets.h"

#include "engine/animation/feedback_player.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kernel/format/time_texts.h"
#include "survival/characters/framework/characters_system.h"
#include "survival/world/goals/goals.h"

#include <algorithm>

namespace Velkaro::Drovane {
namespace {

// The icon of the goal's type comes first, and a kill goal then replaces it with its target's icon
// if that character has one. Null when neither is found.
std::shared_ptr<Sprite> IconOf(const Goal& goal) {
    std::shared_ptr<Sprite> icon;
    if (const auto settings = GoalsSettings::GetSettings())
        if (const GoalsSettings::GoalSetting* setting = settings->GetGoalSetting(goal.GoalType))
            icon = setting->icon;
    if (goal.GoalType == eGoalType::KILL)
        if (const auto characters = CharactersSettings::GetSettings())
            if (const Character2Template* character = characters->GetCharacterSettings(goal.TargetID);
                character && character->Icon)
                icon = character->Icon;
    return icon;
}

void Play(const Ref<FeedbackPlayer>& feedback) {
    if (feedback)
        feedback->Play();
}

} // namespace

void GoalsWidgetUIModel::Describe(Type<GoalsWidgetUIModel>& type) {
    type.Inject<&GoalsWidgetUIModel::_goalsService>();
}

float GoalsWidgetUIModel::GoalsRemainingTime() const {
    return _goalsService->RemainingTime();
}

std::vector<std::shared_ptr<IGoalWidgetUIModel>> GoalsWidgetUIModel::GenerateGoalsWidgets() const {
    std::vector<std::shared_ptr<IGoalWidgetUIModel>> models;
    // No group gives an empty list, on which GoalsWidget::Refresh removes its lines.
    const GoalsGroup* group = _goalsService->CurrentGoalsGroup();
    if (!group)
        return models;
    // Goes by index because the group answers whether a goal is active by its position. Null
    // entries are skipped.
    for (int index = 0; index < static_cast<int>(group->Goals.size()); ++index) {
        const std::shared_ptr<Goal>& goal = group->Goals[index];
        if (!goal || !group->IsGoalActive(index))
            continue;
        auto model = std::make_shared<GoalWidgetUIModel>();
        model->goal = goal;
        model->uniqueID = goal->UniqueID;
        model->icon = IconOf(*goal);
        model->questType = std::string(EnumName(goal->GoalType));
        // The amounts are fixed when the model is made; later progress is seen through the goal
        // itself.
        model->questAmount = std::to_string(goal->RemainingAmount());
        model->amount = goal->RemainingAmount();
        models.push_back(std::move(model));
    }
    return models;
}

void GoalWidget::Describe(Type<GoalWidget>& type) {
    type.Field<&GoalWidget::_icon>("icon");
    type.Field<&GoalWidget::_targetLabel>("targetLabel");
    type.Field<&GoalWidget::_appearFeedback>("appearFeedback");
    type.Field<&GoalWidget::_refreshFeedback>("refreshFeedback");
    type.Field<&GoalWidget::_completedFeedback>("completedFeedback");
}

void GoalWidget::InitializeInternal() {
    // The empty text makes the first description that is not empty count as a change in Refresh.
    if (_targetLabel)
        _targetLabel->SetText("");
    _isCompleted = false;
}

void GoalWidget::DisposeInternal() {
    _isCompleted = false;
}

void GoalWidget::SetDataInternal(const std::shared_ptr<IGoalWidgetUIModel>& /*model*/) {
    Refresh();
}

void GoalWidget::Show() {
    Owner().SetActive(true);
    // A line whose goal was already complete at its first refresh has played its completion, so
    // the appearance is left out.
    if (!_isCompleted)
        Play(_appearFeedback);
}

void GoalWidget::Hide() {
    Owner().SetActive(false);
}

void GoalWidget::Complete() {
    if (_isCompleted)
        return;
    _isCompleted = true;
    Play(_completedFeedback);
}

void GoalWidget::Refresh() {
    if (!HasModel())
        return;
    BaseWidgetOf::Refresh();
    const std::shared_ptr<Goal>& goal = Model()->GetGoal();
    if (!goal)
        return;
    const std::string description = goal->Description();
    // Compared before the label is written, since afterwards the two would be equal. Without a
    // label there is nothing to compare, and each refresh counts as a change.
    const bool changed = !_targetLabel || _targetLabel->Text() != description;
    if (_targetLabel)
        _targetLabel->SetText(description);
    if (_icon)
        _icon->SetSprite(Model()->Icon());
    // Completion goes before change: when the last kill alters the text and completes the goal
    // together, the completion plays and the refresh feedback does not. A completed line whose
    // text changes later still plays the refresh feedback.
    if (!_isCompleted && goal->IsCompleted()) {
        Log::Message("#Debug# Goal widget {} has to complete.", Owner().Name());
        Complete();
    } else if (changed) {
        Log::Message("#Debug# Goal widget {} has to refresh.", Owner().Name());
        Play(_refreshFeedback);
    }
}

Vec3 GoalWidgetsPool::TargetPosition() const {
    return WidgetsContainer().GetTransform().Position();
}

void GoalsWidget::Describe(Type<GoalsWidget>& type) {
    type.Field<&GoalsWidget::_timerLabel>("timerLabel");
    type.Field<&GoalsWidget::_goalWidgetsPool>("goalWidgetsPool");
    type.Field<&GoalsWidget::_timerWarningColor>("timerWarningColor");
    type.Field<&GoalsWidget::_timerWarningSeconds>("timerWarningSeconds");
}

void GoalsWidget::InitializeInternal() {
    if (_goalWidgetsPool)
        _goalWidgetsPool->Initialize();
}

void GoalsWidget::DisposeInternal() {
    if (_goalWidgetsPool)
        _goalWidgetsPool->Dispose();
}

std::vector<GoalWidget*> GoalsWidget::GoalWidgets() const {
    return _goalWidgetsPool ? _goalWidgetsPool->Widgets() : std::vector<GoalWidget*>{};
}

void GoalsWidget::Refresh() {
    if (!HasModel())
        return;
    BaseWidgetOf::Refresh();
    if (!_goalWidgetsPool)
        return;
    // Collects the lines that still have a goal. With lines for A and B and models for B and C, B
    // is updated, C is spawned and A is despawned at the end.
    std::vector<GoalWidget*> valid;
    for (const std::shared_ptr<IGoalWidgetUIModel>& model : Model()->GenerateGoalsWidgets()) {
        // Read again for each model, so that a line spawned earlier in this loop is found too and
        // two models with one id share a line.
        const std::vector<GoalWidget*> spawned = _goalWidgetsPool->Widgets();
        const auto found = std::ranges::find_if(
            spawned, [&](const GoalWidget* widget) { return widget->Model()->UniqueID() == model->UniqueID(); });
        GoalWidget* widget = found == spawned.end() ? nullptr : *found;
        if (!widget) {
            widget = &_goalWidgetsPool->SpawnWidget(model);
            // Appears in the messages GoalWidget::Refresh logs. It is set at the spawn and keeps
            // the amount of that moment.
            widget->Owner().SetName(fmt::format("GoalWidget ({} x {})", model->QuestType(), model->QuestAmount()));
            widget->Refresh();
            widget->Show();
        } else {
            // The line moves to the new model but stays the same widget, so its completed state
            // and its last text carry over.
            widget->SetData(model);
            widget->Refresh();
        }
        valid.push_back(widget);
    }
    for (GoalWidget* widget : _goalWidgetsPool->Widgets())
        if (std::ranges::find(valid, widget) == valid.end())
            _goalWidgetsPool->DespawnWidget(*widget);
}

void GoalsWidget::RefreshGoal(const std::string& uniqueID) {
    // Stops at the first line with the id. The goal is shared, so that line can show its progress
    // without the list being built again.
    for (GoalWidget* widget : GoalWidgets())
        if (widget->HasModel() && widget->Model()->UniqueID() == uniqueID)
            return widget->Refresh();
}

Vec3 GoalsWidget::XPTargetPosition() const {
    // Without a pool the widget's own position stands in.
    return _goalWidgetsPool ? _goalWidgetsPool->TargetPosition() : GetTransform().Position();
}

void GoalsWidget::TickInternal(float /*deltaTime*/) {
    if (!_timerLabel || !HasModel())
        return;
    // Time that has run out shows as 0 rather than as a negative number.
    const float remaining = std::max(0.0f, Model()->GoalsRemainingTime());
    _timerLabel->SetText(Core::ToShortReadableTime(remaining));
    if (!_timerWarningColor)
        return;
    // The label's own colour is kept once, before the first SetColor below. Read any later, it
    // could be the warning colour, and the timer would never change back.
    if (!_timerColor)
        _timerColor = _timerLabel->GetColor();
    // The limit itself counts: with the default of 10 seconds, 10.0 is in the warning colour and
    // 10.1 is not.
    _timerLabel->SetColor(remaining <= _timerWarningSeconds ? *_timerWarningColor : *_timerColor);
}

} // namespace Velkaro::Drovane
