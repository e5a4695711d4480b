/*
 * Pairs the members of the season template and of its reward template with their text names. No
 * member of a reward names its season; the link is `prizes_prefix`, matched against the reward's
 * id.
 */
#include "model/records/season_records.h"

#include "engine/reflect/type.h"

namespace Velkaro::Core {

// The prefix may match anywhere in a reward's id, so "s1" would also claim "s10_top".
// `elo_reduction` is a flag and `elo_reduce` a float, two keys that are easy to swap.
void SeasonStaticModel::Describe(Type<SeasonStaticModel>& type) {
    type.Field<&SeasonStaticModel::id>("id");
    type.Field<&SeasonStaticModel::mode>("mode");
    type.Field<&SeasonStaticModel::elo_reduction>("elo_reduction");
    type.Field<&SeasonStaticModel::prizes_prefix>("prizes_prefix");
    type.Field<&SeasonStaticModel::ranking_names>("ranking_names");
    type.Field<&SeasonStaticModel::start>("start");
    type.Field<&SeasonStaticModel::ignore_week_days>("ignore_week_days");
    type.Field<&SeasonStaticModel::language_key>("language_key");
    type.Field<&SeasonStaticModel::delete_ranking>("delete_ranking");
    type.Field<&SeasonStaticModel::elo_base>("elo_base");
    type.Field<&SeasonStaticModel::elo_reduce>("elo_reduce");
    type.Field<&SeasonStaticModel::pre_season_duration>("pre_season_duration");
}

// One layout serves rewards by rating, by position and by percentage; the numbers that a reward
// leaves unset stay 0.
void SeasonRewardStaticModel::Describe(Type<SeasonRewardStaticModel>& type) {
    type.Field<&SeasonRewardStaticModel::id>("id");
    type.Field<&SeasonRewardStaticModel::percent>("percent");
    type.Field<&SeasonRewardStaticModel::position>("position");
    type.Field<&SeasonRewardStaticModel::min_elo>("min_elo");
    type.Field<&SeasonRewardStaticModel::max_elo>("max_elo");
    type.Field<&SeasonRewardStaticModel::resources>("resources");
    type.Field<&SeasonRewardStaticModel::amounts>("amounts");
    type.Field<&SeasonRewardStaticModel::items>("items");
    type.Field<&SeasonRewardStaticModel::item_amounts>("item_amounts");
    type.Field<&SeasonRewardStaticModel::gacha>("gacha");
    type.Field<&SeasonRewardStaticModel::rank>("rank");
}

} // namespace Velkaro::Core
