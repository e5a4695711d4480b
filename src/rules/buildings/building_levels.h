#pragma once

#include "rules/buildings/building_models.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace Velkaro::Core {

/// The entry of a per-level list, or the nearest one that it has. An empty list gives the default value.
template <class T>
T AtLevel(const std::vector<T>& list, int level) {
    return list.empty() ? T() : list[std::clamp(level, 0, int(list.size()) - 1)];
}

struct ResourceAmount {
    std::string resource;
    int amount = 0;
};

/// What it takes, and gives, to reach one level.
struct Construction {
    std::array<ResourceAmount, 2> costs;
    int duration = 0;
    int experience = 0;
};

/// What a building yields and holds at one level.
struct Production {
    std::string resource;
    int perHour = 0;
    int storage = 0;
};

int HighestLevel(const BuildingStaticModel& definition);
/// None unless every construction list has an entry for that level.
std::optional<Construction> ConstructionOf(const BuildingStaticModel& definition, std::int64_t level);
Production ProductionOf(const BuildingStaticModel& definition, int level);

} // namespace Velkaro::Core
