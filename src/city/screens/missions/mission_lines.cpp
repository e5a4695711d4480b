/*
 * Fills the single lines of the mission menu: time left, goals, rewards and effects. The timer
 * polls the current mission on each tick, and a goal line reads its goal again at each refresh.
 * Reward and effect lines are written once from plain data that the Of functions prepare from the
 * mission. Most words come from localization keys built out of ids and types, so those ids must
 * match the language sheets.
 */
#include "city/screens/missions/mission_lines.h"

#include "city/progression/missions/missions_system.h"
#include "city/screens/kit/localization_utils.h"
#include "city/simulation/resources/resource.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/text/pattern.h"
#include "engine/text/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "kernel/format/prettifier_service.h"
#include "kernel/format/time_texts.h"

namespace Velkaro::Kelm {

void MissionTimerWidget::Describe(Type<MissionTimerWidget>& type) {
    type.Field<&MissionTimerWidget::_timeLeftLabel>("timeLeftLabel");
    type.Inject<&MissionTimerWidget::_missionsSystem>();
}

void MissionTimerWidget::TickInternal(float /*deltaTime*/) {
    // Without a current mission the label keeps its last text.
    const MissionController* mission = _missionsSystem->CurrentMission();
    if (!mission)
        return;
    // Rounds down, so 59.9 seconds left show as 59.
    const int seconds = ToInt(std::floor(mission->RemainingTime()));
    // The new second is stored and compared with the old one in one step, so the text is looked up
    // and formatted only when the whole second changes. The optional starts empty and differs from
    // any number, so the first tick writes the label even at 0.
    if (std::exchange(_shownSeconds, seconds) != seconds)
        _timeLeftLabel->SetText(
            FormatPattern(Localization::Get("UI_TIME_LEFT", "UI"), Core::ToShortReadableTime(seconds, 2)));
}

void MissionGoalWidget::Describe(Type<MissionGoalWidget>& type) {
    type.Field<&MissionGoalWidget::_descriptionLabel>("descriptionLabel");
    type.Field<&MissionGoalWidget::_backgroundImage>("backgroundImage");
    type.Field<&MissionGoalWidget::_incompletedBackground>("incompletedBackground");
    type.Field<&MissionGoalWidget::_completedBackground>("completedBackground");
    type.Field<&MissionGoalWidget::_progressIcon>("progressIcon");
    type.Field<&MissionGoalWidget::_completedProgressIcon>("completedProgressIcon");
    type.Field<&MissionGoalWidget::_incompletedProgressIcon>("incompletedProgressIcon");
    type.Field<&MissionGoalWidget::_incompletedProgressColor>("incompletedProgressColor");
    type.Field<&MissionGoalWidget::_completedProgressColor>("completedProgressColor");
}

void MissionGoalWidget::RefreshInternal() {
    // Completion is read once, so that the background, icon and colour all agree.
    const bool isCompleted = Model().IsCompleted();
    _descriptionLabel->SetText(Model().Description());
    _backgroundImage->SetSprite(isCompleted ? _completedBackground : _incompletedBackground);
    _progressIcon->SetSprite(isCompleted ? _completedProgressIcon : _incompletedProgressIcon);
    _progressIcon->SetColor(isCompleted ? _completedProgressColor : _incompletedProgressColor);
}

std::vector<MissionRewardWidgetModel> MissionRewardWidgetModel::Of(const MissionController& mission) {
    std::vector<MissionRewardWidgetModel> rewards;
    for (const auto& [id, amount] : mission.Model().StaticModel().Rewards())
        rewards.push_back({id, static_cast<double>(amount)});
    return rewards;
}

void MissionRewardWidget::Describe(Type<MissionRewardWidget>& type) {
    type.Field<&MissionRewardWidget::_label>("label");
}

void MissionRewardWidget::SetDataInternal(const MissionRewardWidgetModel& model) {
    // The id is put in upper case to form the key: "wood" looks up WOOD_REWARD in the REWARDS
    // sheet.
    const std::string key = fmt::format(REWARD_LANGUAGE_FORMAT, Strings::ToUpper(model.rewardId));
    const std::string amount = Core::PrettifierService::ToShortPrettyNumber(model.rewardAmount, 2);
    _label->SetText(FormatPattern(Localization::Get(key, REWARD_LANGUAGE_SHEET), amount));
}

MissionEffectWidgetModel MissionEffectWidgetModel::Of(const MissionEffect& effect) {
    // Decides how the target is worded: a resource becomes its icon string, anything else is taken
    // for a zone and named. An effect on the general delta counts as a resource effect whatever
    // its affected type.
    const bool isOnResource = effect.AffectedType() == MissionEffect::RESOURCE_TYPE || effect.AffectsToGeneralDelta();
    const std::string target = isOnResource ? ResourcesUtils::ToIconString(effect.GetAffectedResource())
                                            : LocalizationUtils::GetZoneName(effect.AffectedElement());
    // The affected type goes into the key with its case unchanged, unlike a reward id. The pattern
    // then receives the target first and the effect value second.
    const std::string pattern = Localization::Get(fmt::format(EFFECT_KEY_FORMAT, effect.AffectedType()), "MISSIONS");
    return {FormatPattern(pattern, target, effect.EffectValue())};
}

void MissionEffectWidget::Describe(Type<MissionEffectWidget>& type) {
    type.Field<&MissionEffectWidget::_effectDescription>("effectDescription");
}

void MissionEffectWidget::SetDataInternal(const MissionEffectWidgetModel& model) {
    _effectDescription->SetText(model.description);
}

} // namespace Velkaro::Kelm
