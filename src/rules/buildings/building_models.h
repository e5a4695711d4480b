#pragma once

#include "engine/fwd.h"

#include <string>
#include <vector>

namespace Velkaro::Core {

/// The template of a building in the game data.
struct BuildingStaticModel {
    static void Describe(Type<BuildingStaticModel>& type);

    std::string id;
    std::string name;
    int width = 0;
    int height = 0;
    std::string category;
    /// The worker resource that a construction occupies, or "none".
    std::string worker_required;

    // By the level that a construction leads to; the first construction leads to 0.
    std::vector<std::string> build_resource_1;
    std::vector<int> build_cost_1;
    std::vector<std::string> build_resource_2;
    std::vector<int> build_cost_2;
    /// Seconds. A negative duration marks a level that cannot be built.
    std::vector<int> build_duration;
    std::vector<int> experience_reward;
    /// Empty when nothing is required.
    std::vector<int> main_building_requeriment;

    /// By the level of the main building.
    std::vector<int> max_per_main_building_level;

    // By the level that the building has.
    std::vector<std::string> resource_produced;
    /// Units an hour; 0 marks a storage building.
    std::vector<int> resource_production;
    std::vector<int> resource_storage;
    std::vector<int> boost_cost;

    int boost_duration = 0;
    double boost_factor = 0;
    /// True when the building has a storage of its own, false when it shares it with the player's stock.
    bool produce_when_full = false;
};

/// One building of the player. Times are seconds on the rule clock; the flags travel as 0 and 1.
struct BuildingDynamicModel {
    static void Describe(Type<BuildingDynamicModel>& type);

    std::string id;
    std::string templateId;
    /// -1 until the first construction completes.
    int level = 0;
    int storedResources = 0;
    /// The time up to which production has been accounted.
    int lastProductionTime = 0;
    int startBuildTime = 0;
    int bIsBuilding = 0;
    int bIsBoosted = 0;
    int boostStartTime = 0;
    int position = 0;
};

} // namespace Velkaro::Core
