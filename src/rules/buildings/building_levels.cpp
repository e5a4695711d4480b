/*
 * Looks up what a building definition says for one level: construction is strict and gives nothing
 * outside its lists, while production falls back to the nearest entry.
 */
#include "rules/buildings/building_levels.h"

namespace Velkaro::Core {

// Levels start at 0, so three costs give 2 and an empty list gives -1.
int HighestLevel(const BuildingStaticModel& definition) {
    return int(definition.build_cost_1.size()) - 1;
}

std::optional<Construction> ConstructionOf(const BuildingStaticModel& definition, std::int64_t level) {
    // The shortest list decides: with five costs but four durations, level 3 is the last.
    const std::size_t levels = std::min({definition.build_resource_1.size(), definition.build_cost_1.size(),
                                         definition.build_resource_2.size(), definition.build_cost_2.size(),
                                         definition.build_duration.size(), definition.experience_reward.size()});
    if (level < 0 || level >= std::int64_t(levels))
        return std::nullopt;
    return Construction{{{{definition.build_resource_1[level], definition.build_cost_1[level]},
                          {definition.build_resource_2[level], definition.build_cost_2[level]}}},
                        definition.build_duration[level],
                        definition.experience_reward[level]};
}

// Level -1 reads the first entries.
Production ProductionOf(const BuildingStaticModel& definition, int level) {
    return {AtLevel(definition.resource_produced, level), AtLevel(definition.resource_production, level),
            AtLevel(definition.resource_storage, level)};
}

} // namespace Velkaro::Core
