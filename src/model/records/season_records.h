#pragma once

#include "engine/fwd.h"

#include <string>
#include <vector>

namespace Velkaro::Core {

/// The template of a ranked season.
struct SeasonStaticModel {
    static void Describe(Type<SeasonStaticModel>& type);

    std::string id;
    /// The name of an `ESeasonMode`.
    std::string mode;
    bool elo_reduction = false;
    /// The season owns every reward whose id contains this.
    std::string prizes_prefix;
    std::vector<std::string> ranking_names;
    /// The name of an `ESeasonPeriod`.
    std::string start;
    std::vector<int> ignore_week_days;
    std::string language_key;
    bool delete_ranking = false;
    int elo_base = 0;
    float elo_reduce = 0;
    /// Seconds.
    int pre_season_duration = 0;
};

/// What a band of ratings, a top position or a top percentage earns in a season.
struct SeasonRewardStaticModel {
    static void Describe(Type<SeasonRewardStaticModel>& type);

    std::string id;
    int percent = 0;
    int position = 0;
    int min_elo = 0;
    int max_elo = 0;
    std::vector<std::string> resources;
    std::vector<int> amounts;
    std::vector<std::string> items;
    std::vector<int> item_amounts;
    std::string gacha;
    std::string rank;
};

} // namespace Velkaro::Core
