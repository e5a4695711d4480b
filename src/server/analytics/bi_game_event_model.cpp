/*
 * Registers business-intelligence events with the reflection system and folds repeated ones
 * together: CanBeMerged tells whether two events are alike, and Merge, to be called only after it
 * agrees, adds up their values.
 */
#include "server/analytics/bi_game_event_model.h"

#include "engine/reflect/type.h"

namespace Velkaro::Core {

void BiGameEventModel::Describe(Type<BiGameEventModel>& type) {
    using Self = BiGameEventModel;
    type.Field<&Self::event_name>("event_name");
    type.Field<&Self::event_time>("event_time");
    type.Field<&Self::event_values>("event_values");
    type.Field<&Self::event_params>("event_params");
    type.Field<&Self::custom_event_data>("custom_event_data");
    type.Field<&Self::current_goal>("current_goal");
    type.Field<&Self::current_subgoals>("current_subgoals");
    type.Field<&Self::noads>("noads");
    type.Field<&Self::ads_viewed>("ads_viewed");
    type.Field<&Self::player_tags>("player_tags");
    type.Field<&Self::current_resources>("current_resources");
    // These four are worked out by methods, not stored.
    type.Property<&Self::IsResourceEvent>("IsResourceEvent");
    type.Property<&Self::IsInGoalTimeEvent>("IsInGoalTimeEvent");
    type.Property<&Self::IsMultipleObjective>("IsMultipleObjective");
    type.Property<&Self::IsMergeable>("IsMergeable");
}

bool BiGameEventModel::CanBeMerged(const BiGameEventModel& other) const {
    // Values and time are left out of the comparison: the values are what Merge adds up, and this
    // event keeps its own time.
    return IsMergeable() && event_name == other.event_name && event_params == other.event_params &&
           current_goal == other.current_goal && current_subgoals == other.current_subgoals;
}

void BiGameEventModel::Merge(const BiGameEventModel& other) {
    // CanBeMerged does not compare the lengths, so the shorter list sets the bound and keeps both
    // indexes in range: {1, 2} merged with {3} gives {4, 2}.
    for (std::size_t i = 0; i < std::min(event_values.size(), other.event_values.size()); ++i)
        event_values[i] += other.event_values[i];
}

void BiGameEventPersistentData::Describe(Type<BiGameEventPersistentData>& type) {
    type.Field<&BiGameEventPersistentData::eventModels>("eventModels");
    type.Field<&BiGameEventPersistentData::sessionEventModels>("sessionEventModels");
}

} // namespace Velkaro::Core
