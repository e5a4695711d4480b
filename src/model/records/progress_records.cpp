/*
 * Pairs the members of three progress records with the text names that reflection knows them by.
 */
#include "model/records/progress_records.h"

#include "engine/reflect/type.h"

namespace Velkaro::Core {

// As the upper bound is exclusive, neighbouring bands can share a number: with 0 to 100 and 100 to
// 200, a rating of 100 belongs to the second alone.
void ArenaStaticModel::Describe(Type<ArenaStaticModel>& type) {
    type.Field<&ArenaStaticModel::id>("id");
    type.Field<&ArenaStaticModel::min_elo>("min_elo");
    type.Field<&ArenaStaticModel::max_elo>("max_elo");
    type.Field<&ArenaStaticModel::gacha_on_win>("gacha_on_win");
}

void ProgressDynamicModel::Describe(Type<ProgressDynamicModel>& type) {
    type.Field<&ProgressDynamicModel::id>("id");
    type.Field<&ProgressDynamicModel::currentLevel>("currentLevel");
}

// The three values are registered raw. The fallback from an empty text to the integer, such as "7"
// for 7, happens only in `GetStringValue`.
void StatisticsDynamicModel::Describe(Type<StatisticsDynamicModel>& type) {
    type.Field<&StatisticsDynamicModel::id>("id");
    type.Field<&StatisticsDynamicModel::int_value>("int_value");
    type.Field<&StatisticsDynamicModel::string_value>("string_value");
    type.Field<&StatisticsDynamicModel::float_value>("float_value");
}

} // namespace Velkaro::Core
