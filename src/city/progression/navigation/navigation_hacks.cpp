/*
 * Forwards manual calls to the navigation services. The feature and resource shortcuts pass their
 * text on unchanged, while the goal searches first build a statistic id and then let
 * QuestsUIService find the way to that goal.
 */
#include "city/progression/navigation/navigation_hacks.h"

#include "city/progression/navigation/navigation_use_cases.h"
#include "city/progression/navigation/quests_ui_service.h"
#include "engine/reflect/type.h"
#include "modules/statistics/statistics.h"

namespace Velkaro::Kelm {

void NavigationHacks::Describe(Type<NavigationHacks>& type) {
    type.Operation<&NavigationHacks::NavigationToFeature>("NavigationToFeature");
    type.Operation<&NavigationHacks::NavigationToResource>("NavigationToResource");
    type.Inject<&NavigationHacks::_navigationUseCases>();
    type.Inject<&NavigationHacks::_questsUIService>();
}

void NavigationHacks::NavigationToFeature(const std::string& feature) {
    _navigationUseCases->GoToGridCellWithFeature(feature);
}

// A name that converts to no resource opens nothing.
void NavigationHacks::NavigationToResource(const std::string& resource) {
    _navigationUseCases->GoToZoneWithSmallestProduction(resource);
}

// The zone type and the number fill the pattern in that order, so a changed pattern has to keep
// it. The level search below differs only in its pattern.
void NavigationHacks::QuestGoalSearch_ZoneTierBuilt(const std::string& zoneType, int tier, int amount) {
    _questsUIService->GoToQuestGoal(fmt::format(Prototype::StatisticsConstants::ZONE_TIER_BUILD, zoneType, tier),
                                    amount);
}

void NavigationHacks::QuestGoalSearch_ZoneLevelBuilt(const std::string& zoneType, int level, int amount) {
    _questsUIService->GoToQuestGoal(fmt::format(Prototype::StatisticsConstants::ZONE_LVL_BUILD, zoneType, level),
                                    amount);
}

} // namespace Velkaro::Kelm
