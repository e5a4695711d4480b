#pragma once

#include "city/simulation/zones/zones_fwd.h"
#include "engine/core/enum.h"
#include "engine/fwd.h"

#include <string>
#include <vector>

namespace Velkaro::Kelm {

VELKARO_ENUM(eZoneCategory, None, Basic, Advanced, Warfare, Special, Ruins);

/// One kind of zone in the game data: its build times, tiers and prices. Lists are by tier, the first build first.
struct ZoneStaticModel {
    static void Describe(Type<ZoneStaticModel>& type);

    virtual ~ZoneStaticModel() = default;

    std::string templateId;
    eZoneCategory category = eZoneCategory::None;
    /// The seconds that the build into each tier takes.
    std::vector<int> buildProduction;
    std::vector<int> maxLevelByTier;
    std::vector<float> multiplierByTier;
    float levelUpBase = 0;
    float levelUpGrowth = 0;
    std::vector<double> pricePerTier;
    // Each further zone of a kind costs more: linearAdd * n + growth ^ (ramp * n) times as much.
    float priceLinearAdd = 0;
    float priceExponentialGrowth = 0;
    float priceExponentialRamp = 1;
    float levelUpPriceLinearAdd = 0;
    float levelUpPriceExponentialGrowth = 0;
    float levelUpPriceExponentialRamp = 1;
};

} // namespace Velkaro::Kelm
