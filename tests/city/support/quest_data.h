#pragma once

#include "tests/city/support/city_engine.h"

#include <fmt/format.h>

namespace Velkaro::Testing {

/// A member of "localQuests", which pays 100 money and 5 gems.
inline std::string QuestRow(std::string_view id, std::string_view goal, int target) {
    return fmt::format(R"("{0}": {{"id": "{0}", "goal_context": ["MAP"], "goal_parameter": ["{1}"], "goal_value": [{2}],
        "reward_resource": ["money", "NO_RESOURCE", "GEMS"], "reward_amount": [100, 7, 5]}})",
                       id, goal, target);
}

/// A member of "localQuestGroups". `quests` are the elements of a JSON array.
inline std::string GroupRow(std::string_view id, std::string_view quests, int shown, int region) {
    return fmt::format(R"("{0}": {{"id": "{0}", "quests": [{1}], "active_quests": {2}, "reward_type": ["REGION", "X"],
        "reward_amount": [{3}]}})",
                       id, quests, shown, region);
}

/// `otherTables` ends with a comma.
inline CitySetup WithQuests(const std::vector<std::string>& groups, const std::vector<std::string>& quests,
                            std::string_view otherTables = {}) {
    return {.gameData = fmt::format(R"({{{} "localQuestGroups": {{{}}}, "localQuests": {{{}}}}})", otherTables,
                                    fmt::join(groups, ","), fmt::join(quests, ","))};
}

} // namespace Velkaro::Testing
