#pragma once

#include "engine/core/enum.h"
#include "engine/text/pattern.h"

namespace Velkaro::Kelm {

VELKARO_ENUM(eGoalType, NONE, POPULATION_AMOUNT, MAX_POPULATION_AMOUNT, ZONE_BUILT, ZONE_LVL_BUILT, ZONE_TIER_BUILT,
             RESOURCE_AMOUNT, MAX_RESOURCE_AMOUNT, RESOURCE_DELTA, RESOURCE_TOTAL_EARNED, RESOURCE_TOTAL_SPENT,
             FEATURE_ACCESS);

/// A goal's description before it is localised.
struct GoalData {
    std::string key;
    std::vector<PatternArgument> parameters;
};

/// Reads goal ids. A goal names the statistic that it watches, and that name says what it is about:
/// "HOUSING_LVL_3_BUILT", "MONEY_TOTAL_EARNED", "DEER_FEATURE_ACCESS".
namespace GoalUtils {

/// Never one of the two `MAX_` types: "MAX_POPULATION_AMOUNT" is a `POPULATION_AMOUNT`.
eGoalType GetGoalType(const std::string& goal);

std::optional<std::string> TryGetZoneID(const std::string& goal);
std::optional<int> TryGetZoneTargetLevel(const std::string& goal);
/// Counted from 1.
std::optional<int> TryGetZoneTargetTier(const std::string& goal);
// These two give the text before the first "_".
std::optional<std::string> TryGetFeatureID(const std::string& goal);
std::optional<std::string> TryGetResourceID(const std::string& goal);

/// None for an id of no known form, and for one whose resource, feature or number is none.
std::optional<GoalData> GetGoalData(const std::string& goal);
/// Empty when there is no goal data.
std::string GetGoalDescription(const std::string& goal);
/// From the sheet "QUESTS".
std::string GetLocalizedString(std::string_view key);

} // namespace GoalUtils

} // namespace Velkaro::Kelm
