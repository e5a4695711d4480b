#pragma once

#include "engine/core/ordered_map.h"

#include <optional>
#include <string>
#include <vector>

namespace Velkaro::Core {

/// One business-intelligence event, with where the player stood when it happened.
struct BiGameEventModel {
    /// A parameter may be null on the wire.
    using Params = std::vector<std::optional<std::string>>;

    static void Describe(Type<BiGameEventModel>& type);

    bool IsResourceEvent() const { return event_name == "sink" || event_name == "earn"; }
    bool IsInGoalTimeEvent() const { return event_name == "ingoal_time"; }
    bool IsMultipleObjective() const { return event_name == "multiple_objective"; }
    bool IsMergeable() const { return IsResourceEvent() || IsInGoalTimeEvent() || IsMultipleObjective(); }

    bool CanBeMerged(const BiGameEventModel& other) const;
    /// Adds up the values that both have.
    void Merge(const BiGameEventModel& other);

    std::string event_name;
    int event_time = 0;
    std::vector<double> event_values;
    Params event_params;
    std::optional<std::string> custom_event_data;
    std::optional<std::string> current_goal;
    std::vector<std::string> current_subgoals;
    bool noads = false;
    int ads_viewed = 0;
    std::vector<std::string> player_tags;
    OrderedMap<std::string, double> current_resources;

    /// A call has carried it. Not stored.
    bool SendFlagActive = false;
};

/// The queues as they wait in the preferences for the next start.
struct BiGameEventPersistentData {
    static void Describe(Type<BiGameEventPersistentData>& type);

    std::vector<BiGameEventModel> eventModels;
    std::vector<BiGameEventModel> sessionEventModels;
};

} // namespace Velkaro::Core
