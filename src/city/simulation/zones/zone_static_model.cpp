/*
 * Ties each member of a zone kind to its name in the game data, which has to match the data
 * whatever the member is called.
 */
#include "city/simulation/zones/zone_static_model.h"

#include "engine/reflect/type.h"

namespace Velkaro::Kelm {

void ZoneStaticModel::Describe(Type<ZoneStaticModel>& type) {
    type.Field<&ZoneStaticModel::templateId>("templateId");
    type.Field<&ZoneStaticModel::category>("category");
    type.Field<&ZoneStaticModel::buildProduction>("buildProduction");
    // The entries have to ascend, as ZoneModel takes the first one not below the level as the tier
    // and the last one as the highest level. Entry 0 goes with entry 0 of buildProduction, the
    // time of the first build.
    type.Field<&ZoneStaticModel::maxLevelByTier>("maxLevelByTier");
    type.Field<&ZoneStaticModel::multiplierByTier>("multiplierByTier");
    type.Field<&ZoneStaticModel::levelUpBase>("levelUpBase");
    type.Field<&ZoneStaticModel::levelUpGrowth>("levelUpGrowth");
    type.Field<&ZoneStaticModel::pricePerTier>("pricePerTier");
    type.Field<&ZoneStaticModel::priceLinearAdd>("priceLinearAdd");
    type.Field<&ZoneStaticModel::priceExponentialGrowth>("priceExponentialGrowth");
    type.Field<&ZoneStaticModel::priceExponentialRamp>("priceExponentialRamp");
    type.Field<&ZoneStaticModel::levelUpPriceLinearAdd>("levelUpPriceLinearAdd");
    type.Field<&ZoneStaticModel::levelUpPriceExponentialGrowth>("levelUpPriceExponentialGrowth");
    type.Field<&ZoneStaticModel::levelUpPriceExponentialRamp>("levelUpPriceExponentialRamp");
}

} // namespace Velkaro::Kelm
