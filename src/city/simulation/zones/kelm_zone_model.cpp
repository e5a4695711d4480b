/*
 * Works out what the next step of a city zone costs and demands, from the table's per-tier lists
 * and two price formulas. LevelUpPrice answers from a cache and calls WorkOutLevelUpPrice when its
 * key no longer matches; the requirements are looked up afresh by the next tier.
 */
#include "city/simulation/zones/kelm_zone_model.h"

#include "city/simulation/resources/resource.h"
#include "kernel/format/prettifier_service.h"
#include "kernel/utils/array_utils.h"

#include <cmath>

namespace Velkaro::Kelm {

using Core::ArrayUtils::SafeGet;

namespace {

float InstanceMultiplier(float linearAdd, float growth, float ramp, int instanceIndex) {
    // Instance index 0 gets 0 + 1 = 1, the plain price. With linearAdd 0.5, growth 2 and ramp 1,
    // index 2 gives 1 + 4 = 5. The floor of 1 stops later instances from becoming cheaper than the
    // first when growth is below 1.
    const auto n = static_cast<float>(instanceIndex);
    return std::max(linearAdd * n + std::pow(growth, ramp * n), 1.0f);
}

} // namespace

KelmZoneModel::KelmZoneModel(std::shared_ptr<const KelmZoneStaticModel> staticModel, int instanceIndex,
                             std::string uniqueId)
    : ZoneModel(std::move(staticModel), instanceIndex, std::move(uniqueId)) {}

double KelmZoneModel::ProsperityReward() const {
    return SafeGet(KelmStaticModel().prosperityRewardPerTier, Tier());
}

double KelmZoneModel::LevelUpPrice() const {
    // The price must depend on nothing that changes apart from these two, or a stale one would be
    // returned.
    if (!_levelUpPrice || _levelUpPrice->level != Level() || _levelUpPrice->instanceIndex != InstanceIndex())
        _levelUpPrice = {.level = Level(), .instanceIndex = InstanceIndex(), .price = WorkOutLevelUpPrice()};
    return _levelUpPrice->price;
}

ZonePrices KelmZoneModel::LevelUpPrices() const {
    return {{eResource::MONEY, LevelUpPrice()}};
}

double KelmZoneModel::WorkOutLevelUpPrice() const {
    const ZoneStaticModel& data = StaticModel();
    if (NextLevelNeedsBuilding()) {
        const float multiplier = InstanceMultiplier(data.priceLinearAdd, data.priceExponentialGrowth,
                                                    data.priceExponentialRamp, InstanceIndex());
        return Core::PrettifierService::Prettify(SafeGet(data.pricePerTier, NextTier()) * multiplier, 1);
    }
    const float multiplier = InstanceMultiplier(data.levelUpPriceLinearAdd, data.levelUpPriceExponentialGrowth,
                                                data.levelUpPriceExponentialRamp, InstanceIndex());
    // With base 10, growth 2 and level 3 this is 10 * 8 = 80, and a multiplier of 1.5 makes the
    // price 120.
    const float price = data.levelUpBase * std::pow(data.levelUpGrowth, static_cast<float>(Level()));
    return static_cast<double>(multiplier) * price;
}

int KelmZoneModel::RequiredPopulationByNextTier() const {
    return SafeGet(KelmStaticModel().requiredPopulationByTier, NextTier());
}

int KelmZoneModel::RequiredTownhallTierByNextTier() const {
    return SafeGet(KelmStaticModel().requiredTownhallTierByTier, NextTier());
}

FeatureCounts KelmZoneModel::RequiredFeaturesByNextTier() const {
    return SafeGet(KelmStaticModel().FeaturesRequiredByTier(), NextTier());
}

} // namespace Velkaro::Kelm
