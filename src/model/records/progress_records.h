#pragma once

#include "engine/fwd.h"

#include <string>

namespace Velkaro::Core {

/// A band of ratings, from `min_elo` up to, not including, `max_elo`.
struct ArenaStaticModel {
    static void Describe(Type<ArenaStaticModel>& type);

    std::string id;
    int min_elo = 0;
    int max_elo = 0;
    std::string gacha_on_win;
};

/// A counter that quests read by id.
struct ProgressDynamicModel {
    static void Describe(Type<ProgressDynamicModel>& type);

    std::string id;
    int currentLevel = 0;
};

/// One statistic of the player.
struct StatisticsDynamicModel {
    static void Describe(Type<StatisticsDynamicModel>& type);

    std::string id;
    int int_value = 0;
    std::string string_value;
    float float_value = 0;

    int GetIntValue() const { return int_value; }
    float GetFloatValue() const { return float_value; }
    /// The integer, spelt out, when there is no text.
    std::string GetStringValue() const { return string_value.empty() ? std::to_string(int_value) : string_value; }
};

} // namespace Velkaro::Core
