#pragma once

#include "city/simulation/attributes/zone_bonus_static_model.h"
#include "city/simulation/zones/zone_static_model.h"
#include "engine/core/ordered_map.h"

#include <memory>

namespace Velkaro::Kelm {

/// Template ids that the code knows by name. The game data may have others.
VELKARO_ENUM(eZoneType, TOWNHALL, HOUSING, MARKET, TABERN, GRANARY, FARM, SAWMILL, CAMP, MINE, PLANTATION, WATERMILL,
             WINDMILL, BLACKSMITH);

/// How many exploited cells of each feature are needed, by the feature's name.
using FeatureCounts = OrderedMap<std::string, int>;

/// A row of the table "zones": what a city zone needs, yields and earns.
struct KelmZoneStaticModel : ZoneStaticModel {
    static void Describe(Type<KelmZoneStaticModel>& type);

    /// `featuresRequiredByTier`, parsed.
    const std::vector<FeatureCounts>& FeaturesRequiredByTier() const { return _featuresRequiredByTier; }
    /// In the first tier; 0 for an attribute that the zone lacks.
    double GetAttributeValue(std::string_view attributeId) const;

    /// Despite its name, by the town hall's level.
    std::vector<int> maxPerTownhallTier;
    std::vector<int> requiredPopulationByTier;
    /// The town hall's tiers count from 1 here.
    std::vector<int> requiredTownhallTierByTier;
    std::vector<std::string> attributes;
    /// For each of `attributes`, its values by tier.
    std::vector<std::vector<double>> attributeBaseValues;
    /// JSON text: `[{}, {"Deer": 2}]`.
    std::string featuresRequiredByTier;
    /// Not in the data: the rows of "zoneBonuses" that apply, once the zones system is initialised.
    std::vector<std::shared_ptr<const ZoneBonusStaticModel>> bonuses;
    std::vector<double> prosperityRewardPerTier;
    /// The share of its yield that each level adds.
    float productionBonus = 0;

private:
    void OnDeserialized();

    std::vector<FeatureCounts> _featuresRequiredByTier;
};

} // namespace Velkaro::Kelm
