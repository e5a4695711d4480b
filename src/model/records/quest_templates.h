#pragma once

#include "engine/fwd.h"

#include <string>
#include <vector>

namespace Velkaro::Core {

/// The template of a quest. The `goal_` lists run in parallel, as do the two of rewards. Games derive their own.
struct QuestStaticModel {
    static void Describe(Type<QuestStaticModel>& type);
    virtual ~QuestStaticModel() = default;

    std::string id;
    bool resolved_at_server = false;
    std::string description;
    std::vector<std::string> reward_resource;
    std::vector<int> reward_amount;
    std::vector<std::string> goal_check;
    /// "NONE", "GLOBAL" or "LOCAL".
    std::vector<std::string> goal_context;
    std::vector<std::string> goal_parameter;
    std::vector<int> goal_value;
    /// A prize table, or "none".
    std::string reward_gacha;
    std::string reward_chest;
    int xp = 0;
};

/// The template of a set of quests that is open between two Unix times. Games derive their own.
struct QuestGroupStaticModel {
    static void Describe(Type<QuestGroupStaticModel>& type);
    virtual ~QuestGroupStaticModel() = default;

    std::string id;
    int start_date = 0;
    int end_date = 0;
    bool active_on_register = false;
    int active_quests = 0;
    std::string manager;
    std::vector<std::string> quests;
    std::string manager_parameter;
};

} // namespace Velkaro::Core
