/*
 * Drives the mission widget, which fades in while a mission is active or on offer, and its faces.
 * The model keeps only a pointer to the missions system and asks it again at each call, so its
 * answers follow the current mission. Each state decides from that model whether it applies, and
 * draws itself from it. A click on the button of a state opens the mission menu.
 */
#include "city/screens/missions/mission_widget.h"

#include "city/progression/missions/missions_system.h"
#include "city/screens/kit/ui_system.h"
#include "city/screens/missions/mission_menu.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "kernel/format/time_texts.h"
#include "modules/buttons/basic_button.h"

namespace Velkaro::Kelm {
namespace {

constexpr float FadeSeconds = 0.2f;

} // namespace

const MissionController* MissionWidgetModel::Current() const {
    // Null both without a missions system and without a current mission, so callers need a single
    // check for the two cases.
    return _missions ? _missions->CurrentMission() : nullptr;
}

std::string MissionWidgetModel::TextOfCurrent(const std::string& keySuffix) const {
    // The key is the mission id plus the suffix: an id "FLOOD" with "_NAME" looks up FLOOD_NAME in
    // the MISSIONS sheet.
    return Current() ? Localization::Get(Current()->Model().StaticModel().id + keySuffix, "MISSIONS") : std::string();
}

bool MissionWidgetModel::HasMission() const {
    return _missions && _missions->IsMissionActive();
}

bool MissionWidgetModel::IsMissionAvailable() const {
    return _missions && _missions->IsNewMissionAvailable();
}

bool MissionWidgetModel::CanClaim() const {
    return _missions && _missions->HasCompletedCurrentMission();
}

bool MissionWidgetModel::IsCrisis() const {
    return Current() && Current()->Model().HasDuration();
}

std::string MissionWidgetModel::MissionName() const {
    return TextOfCurrent("_NAME");
}

std::string MissionWidgetModel::MissionDescription() const {
    return TextOfCurrent("_DESC");
}

MissionModel::GoalList MissionWidgetModel::Goals() const {
    return Current() ? Current()->Model().Goals() : MissionModel::GoalList();
}

std::string MissionWidgetModel::GoalsText() const {
    std::string text;
    // Each goal ends with a blank line, the last one included. No goals give an empty text.
    for (const auto& goal : Goals())
        text += GenerateGoalText(*goal) + "\n\n";
    return text;
}

std::string MissionWidgetModel::RemainingTime() const {
    return Current() ? Core::ToShortReadableTime(Current()->RemainingTime()) : std::string();
}

std::vector<MissionRewardWidgetModel> MissionWidgetModel::Rewards() const {
    return Current() ? MissionRewardWidgetModel::Of(*Current()) : std::vector<MissionRewardWidgetModel>();
}

std::string MissionWidgetModel::GenerateGoalText(const MissionGoalModel& goal) {
    // The sprite name refers to the icon drawn before the description, so it must exist among the
    // sprites the label can use.
    return fmt::format(R"(<sprite name="{}"> {})", goal.IsCompleted() ? "check_success" : "check_failure",
                       goal.GetGoalDescription());
}

void MissionWidget::Describe(Type<MissionWidget>& type) {
    type.Field<&MissionWidget::_canvasGroup>("canvasGroup");
    type.Inject<&MissionWidget::_missions>();
}

void MissionWidget::InitializeInternal() {
    SetData(MissionWidgetModel(*_missions));
    // The alpha and the flag have to agree: FadeTo does nothing when the flag already has the
    // wanted value, so a flag out of step would suppress a needed fade.
    _canvasGroup->SetAlpha(0);
    _isVisible = false;
}

void MissionWidget::RefreshInternal() {
    // A finished mission stays in view for as long as the system still counts it as active.
    FadeTo(Model().HasMission() || Model().IsMissionAvailable(), FadeSeconds);
}

void MissionWidget::FadeTo(bool isVisible, float duration) {
    // Stores the new state and starts a tween only if it changed, so repeated refreshes do not
    // restart a fade. Show and Hide come through here too, so a later refresh can reverse them if
    // the missions say otherwise.
    if (std::exchange(_isVisible, isVisible) != isVisible)
        Tweens::Fade(*_canvasGroup, isVisible ? 1 : 0, duration);
}

void MissionWidgetState::Describe(Type<MissionWidgetState>& type) {
    type.Field<&MissionWidgetState::_button>("button");
    type.Inject<&MissionWidgetState::_uiSystem>();
}

bool MissionWidgetState::ShouldBeActive(Prototype::BaseWidget& widget) {
    // The pointer cast gives null for another kind of widget, and the state then stays inactive.
    const auto* missionWidget = dynamic_cast<MissionWidget*>(&widget);
    return missionWidget && AppliesTo(missionWidget->Model());
}

void MissionWidgetState::Refresh(Prototype::BaseWidget& widget) {
    // The reference cast throws std::bad_cast for another kind of widget, so this may be called
    // only with a MissionWidget.
    Draw(dynamic_cast<MissionWidget&>(widget).Model());
}

void MissionWidgetState::SubscribeToEventsInternal() {
    _button->onClick.Add({this, &MissionWidgetState::OnButtonClicked});
}

void MissionWidgetState::UnSubscribeToEventsInternal() {
    _button->onClick.Remove({this, &MissionWidgetState::OnButtonClicked});
}

void MissionWidgetState::OnButtonClicked() {
    const Ref<UISystem> ui = _uiSystem.Get();
    ui->ShowMenu(*ui->missionMenu);
}

void MissionWidgetInProgressState::Describe(Type<MissionWidgetInProgressState>& type) {
    type.Base<MissionWidgetState>();
    type.Field<&MissionWidgetInProgressState::_missionNameText>("missionNameText");
    type.Field<&MissionWidgetInProgressState::_missionSubtitleText>("missionSubtitleText");
    type.Field<&MissionWidgetInProgressState::_missionProgressText>("missionProgressText");
}

void MissionWidgetInProgressState::Draw(const MissionWidgetModel& model) {
    _missionNameText->SetText(model.MissionName());
    _missionProgressText->SetText(model.GoalsText());
    // The subtitle shows the time left, so it is hidden for a mission without a duration. The text
    // is written only when this runs; it does not count down by itself.
    _missionSubtitleText->Owner().SetActive(model.IsCrisis());
    if (model.IsCrisis())
        _missionSubtitleText->SetText(model.RemainingTime());
}

} // namespace Velkaro::Kelm
