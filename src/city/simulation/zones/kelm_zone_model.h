#pragma once

#include "city/simulation/zones/kelm_zone_static_model.h"
#include "city/simulation/zones/zone_model.h"

#include <optional>

namespace Velkaro::Kelm {

enum class eResource;

using ZonePrices = OrderedMap<eResource, double>;

/// A city zone's state: also what its next step costs and needs, and the prosperity that waits to be collected.
class KelmZoneModel : public ZoneModel {
public:
    KelmZoneModel(std::shared_ptr<const KelmZoneStaticModel> staticModel, int instanceIndex, std::string uniqueId = {});

    const KelmZoneStaticModel& KelmStaticModel() const {
        return static_cast<const KelmZoneStaticModel&>(StaticModel());
    }

    /// The tier whose prosperity was granted last; -1 before the first.
    int CachedTier() const { return _cachedTier; }
    void SetCachedTier(int tier) { _cachedTier = tier; }
    double ProsperityToClaim() const { return _prosperityToClaim; }
    void SetProsperityToClaim(double amount) { _prosperityToClaim = amount; }
    bool CanClaimProsperity() const { return IsBuilt() && _prosperityToClaim > 0; }
    /// For entering the current tier.
    double ProsperityReward() const;

    /// Of the next step, in money. Only the price of a timed build is rounded. Every zone asks at each change of a
    /// resource, so the price is worked out again only when the level or the instance index has changed.
    double LevelUpPrice() const;
    /// The same, as prices to pay.
    ZonePrices LevelUpPrices() const;
    int RequiredPopulationByNextTier() const;
    int RequiredTownhallTierByNextTier() const;
    FeatureCounts RequiredFeaturesByNextTier() const;

private:
    /// The price and what it was worked out from.
    struct LevelUpPriceCache {
        int level = 0;
        int instanceIndex = 0;
        double price = 0;
    };

    double WorkOutLevelUpPrice() const;

    int _cachedTier = -1;
    double _prosperityToClaim = 0;
    mutable std::optional<LevelUpPriceCache> _levelUpPrice;
};

} // namespace Velkaro::Kelm
