/*
 * Picks out goals that one zone can meet, by combining the form of the id with the category that
 * the zones system gives for the zone.
 */
#include "city/progression/goals/goals_use_cases.h"

#include "city/progression/goals/goal_utils.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "engine/reflect/type.h"

namespace Velkaro::Kelm {

void GoalsUseCases::Describe(Type<GoalsUseCases>& type) {
    type.Inject<&GoalsUseCases::_zonesSystem>();
}

bool GoalsUseCases::IsSingleZoneLevelGoal(const std::string& goal, int targetValue) const {
    // A target level is found only in an id of the level form, for which TryGetZoneID also gives a
    // zone. The dereference relies on that test coming first.
    return targetValue == 1 && GoalUtils::TryGetZoneTargetLevel(goal) && !IsRuinsZone(*GoalUtils::TryGetZoneID(goal));
}

bool GoalsUseCases::IsSingleZoneTierGoal(const std::string& goal, int targetValue) const {
    return targetValue == 1 && GoalUtils::TryGetZoneTargetTier(goal) && !IsRuinsZone(*GoalUtils::TryGetZoneID(goal));
}

bool GoalsUseCases::IsRuinsZone(std::string_view zoneID) const {
    const auto staticModel = _zonesSystem->FindStaticModel(zoneID);
    return staticModel && staticModel->category == eZoneCategory::Ruins;
}

} // namespace Velkaro::Kelm
