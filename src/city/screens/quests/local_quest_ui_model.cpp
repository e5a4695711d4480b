/*
 * Words a quest for the screens: its description, its rewards and how far it has come. Progress
 * and label both ask SingleZoneProgress first, and fall back on the quest controller's own figures
 * when the goal is not about a single zone. Nothing is cached, so each call reads the current
 * state of the controller and the zones.
 */
#include "city/screens/quests/local_quest_ui_model.h"

#include "city/progression/goals/goal_utils.h"
#include "city/progression/goals/goals_use_cases.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "engine/reflect/type.h"
#include "engine/text/strings.h"
#include "kernel/format/prettifier_service.h"

namespace Velkaro::Kelm {
namespace {

std::string Short(double value) {
    return Core::PrettifierService::ToShortNumber(value, 2);
}

} // namespace

// The constructor sets just the quest controller. The zones and goals members are injected, so a
// model has to be made through the container, as the menus do.
void LocalQuestUIModel::Describe(Type<LocalQuestUIModel>& type) {
    type.Inject<&LocalQuestUIModel::_zonesSystem>();
    type.Inject<&LocalQuestUIModel::_goalsUseCases>();
}

std::string LocalQuestUIModel::Description() const {
    return GoalUtils::GetGoalDescription(GoalParameter());
}

std::string LocalQuestUIModel::Reward() const {
    std::string text;
    for (const LocalQuestRewardStaticModel& reward : Quest().rewards)
        text +=
            fmt::format(R"(<nobr><sprite name="{}"> {}</nobr>  )", Strings::ToLower(reward.id), Short(reward.amount));
    return text;
}

float LocalQuestUIModel::Progress() const {
    const auto zone = SingleZoneProgress();
    if (!zone)
        return _questController->Progress();
    // A target of 0 counts as reached, which also avoids dividing by zero. Otherwise a best level
    // of 3 with a target of 5 gives 0.6, and a level of 6 gives 1.2.
    return zone->target == 0 ? 1 : static_cast<float>(zone->current) / static_cast<float>(zone->target);
}

std::string LocalQuestUIModel::ProgressLabel() const {
    const auto zone = SingleZoneProgress();
    // The controller's value is capped at the goal, so 12 out of 10 is shown as 10. A zone's value
    // is not capped.
    const double shown = zone ? zone->current : std::min<double>(_questController->CurrentValue(), GoalValue());
    return fmt::format("{} / {}", Short(shown), Short(zone ? zone->target : GoalValue()));
}

// The checks made here are what allow the two generators to call value() on the parsed zone and
// target. Call them by way of this method.
std::optional<LocalQuestUIModel::ZoneProgress> LocalQuestUIModel::SingleZoneProgress() const {
    const GoalsUseCases& goals = *_goalsUseCases;
    if (goals.IsSingleZoneLevelGoal(GoalParameter(), GoalValue()))
        return GenerateZoneLevelGoalOverride();
    if (goals.IsSingleZoneTierGoal(GoalParameter(), GoalValue()))
        return GenerateZoneTierGoalOverride();
    return std::nullopt;
}

// Takes the highest level among the zones with the goal's ID: levels 2, 5 and 3 give 5. With no
// such zone the current value stays 0.
LocalQuestUIModel::ZoneProgress LocalQuestUIModel::GenerateZoneLevelGoalOverride() const {
    ZoneProgress progress{.target = GoalUtils::TryGetZoneTargetLevel(GoalParameter()).value()};
    for (const ZoneController* zone : _zonesSystem->FindAll(GoalUtils::TryGetZoneID(GoalParameter()).value()))
        progress.current = std::max(progress.current, zone->Model().Level());
    return progress;
}

LocalQuestUIModel::ZoneProgress LocalQuestUIModel::GenerateZoneTierGoalOverride() const {
    ZoneProgress progress{.target = GoalUtils::TryGetZoneTargetTier(GoalParameter()).value()};
    // The model's tier is raised by one before it is compared, so a zone at tier 0 shows as 1,
    // while having no zone at all shows as 0.
    for (const ZoneController* zone : _zonesSystem->FindAll(GoalUtils::TryGetZoneID(GoalParameter()).value()))
        progress.current = std::max(progress.current, zone->Model().Tier() + 1);
    return progress;
}

} // namespace Velkaro::Kelm
