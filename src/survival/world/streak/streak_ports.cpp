/*
 * Registers the fields of a reward tier and of the saved streak under fixed names, which are
 * separate strings and don't follow a renamed member.
 */
#include "survival/world/streak/streak_ports.h"

#include "engine/reflect/type.h"

namespace Velkaro::Drovane {

void StreakTierData::Describe(Type<StreakTierData>& type) {
    type.Field<&StreakTierData::threshold>("threshold");
    type.Field<&StreakTierData::rewardsIds>("rewardsIds");
    type.Field<&StreakTierData::rewardsAmounts>("rewardsAmounts");
}

void StreakPersistentModel::Describe(Type<StreakPersistentModel>& type) {
    type.Field<&StreakPersistentModel::streakCount>("streakCount");
}

} // namespace Velkaro::Drovane
