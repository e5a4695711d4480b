/*
 * Takes the player from a quest's goal to the place that serves it. The public call hides the
 * quests menu and leaves the rest to its completion callback, which sorts the goal by type and
 * passes the zone, resource or feature named in the goal text to the navigation use cases. Zone
 * level and tier goals take a further step, because enough zones have to exist first.
 */
#include "city/progression/navigation/quests_ui_service.h"

#include "city/progression/goals/goal_utils.h"
#include "city/progression/navigation/navigation_use_cases.h"
#include "city/screens/kit/ui_system.h"
#include "city/screens/quests/local_quests_menu.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"

namespace Velkaro::Kelm {

void QuestsUIService::Describe(Type<QuestsUIService>& type) {
    type.Inject<&QuestsUIService::_zonesSystem>();
    type.Inject<&QuestsUIService::_uiSystem>();
    type.Inject<&QuestsUIService::_navigationUseCases>();
}

void QuestsUIService::GoToQuestGoal(const std::string& goal, int value) {
    const Ref<UISystem> ui = _uiSystem.Get();
    // The lambda copies the goal text, since it may run after the caller's string is gone.
    ui->HideMenu(*ui->localQuestsMenu).OnComplete({this, [this, goal, value] { Navigate(goal, value); }});
}

void QuestsUIService::Navigate(const std::string& goal, int value) {
    using enum eGoalType;
    const eGoalType type = GoalUtils::GetGoalType(goal);
    Log::Message("#Quests# GoToQuestGoal({0},{1}): Goal type is {2}", goal, value, EnumName(type));
    switch (type) {
    case POPULATION_AMOUNT:
    case MAX_POPULATION_AMOUNT: return _navigationUseCases->GoToBuildZone("HOUSING");
    case ZONE_BUILT: return _navigationUseCases->GoToBuildZone(GoalUtils::TryGetZoneID(goal).value());
    case ZONE_LVL_BUILT:
    case ZONE_TIER_BUILT: return GoToZoneGoal(goal, value);
    case RESOURCE_AMOUNT:
    case RESOURCE_DELTA:
    case RESOURCE_TOTAL_EARNED:
        return _navigationUseCases->GoToZoneWithSmallestProduction(GoalUtils::TryGetResourceID(goal).value());
    case FEATURE_ACCESS: return _navigationUseCases->GoToGridCellWithFeature(GoalUtils::TryGetFeatureID(goal).value());
    case NONE:
    case MAX_RESOURCE_AMOUNT:
    // The menu is already hidden when these goals end here without a move.
    case RESOURCE_TOTAL_SPENT: return;
    }
}

void QuestsUIService::GoToZoneGoal(const std::string& goal, int value) {
    const std::string zoneType = GoalUtils::TryGetZoneID(goal).value();
    // For a goal of 3 zones with 2 built, this leads to building another. With 3 built, the goal's
    // level is tried first, then its tier; if it names neither, nothing happens.
    if (_zonesSystem->Count(zoneType) < value)
        _navigationUseCases->GoToBuildZone(zoneType);
    else if (const auto level = GoalUtils::TryGetZoneTargetLevel(goal))
        _navigationUseCases->GoToZoneWithClosestLevel(zoneType, *level);
    else if (const auto tier = GoalUtils::TryGetZoneTargetTier(goal))
        _navigationUseCases->GoToZoneWithClosestTier(zoneType, *tier);
}

} // namespace Velkaro::Kelm
