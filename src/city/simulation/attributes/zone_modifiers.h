#pragma once

#include "city/simulation/attributes/attribute_modifier.h"
#include "city/simulation/zones/zones_fwd.h"
#include "engine/core/ref.h"
#include "modules/fwd.h"

#include <vector>

// The modifiers that read their zone's level and tier, or a figure of the whole city, at each call.

namespace Velkaro::Kelm {

class PopulationSystem;

/// The template's `productionBonus` for each level of the zone.
class ZoneLevelScalableAttributeModifier : public AttributeModifier {
public:
    ZoneLevelScalableAttributeModifier(const KelmZoneController& zone, std::string sourceId,
                                       eAttributeModifierType type);

    double Value() const override;
    double NextValue() const override;

private:
    Ref<const KelmZoneController> _zone;
};

/// The product of the template's multipliers up to the zone's tier.
class ZoneTierProductionMultiplierModifier : public AttributeModifier {
public:
    ZoneTierProductionMultiplierModifier(const KelmZoneController& zone, std::string sourceId);

    double Value() const override;
    double NextValue() const override;

private:
    double ProductOfFirst(int count) const;

    Ref<const KelmZoneController> _zone;
};

/// The base of the bonuses, whose value depends on the tier of the zone that receives them.
class ZoneTierScalableAttributeModifier : public AttributeModifier {
public:
    ZoneTierScalableAttributeModifier(KelmZoneController& zone, std::vector<double> valuesPerTier, std::string sourceId,
                                      eAttributeModifierType type);

    double TierValue() const;
    double NextTierValue() const;
    double NextValue() const override { return NextTierValue(); }

protected:
    KelmZoneController& Zone() const { return *_zone; }

private:
    Ref<KelmZoneController> _zone;
    std::vector<double> _valuesPerLevel;
};

/// The tier's value for each of something.
class CountingModifier : public ZoneTierScalableAttributeModifier {
public:
    using ZoneTierScalableAttributeModifier::ZoneTierScalableAttributeModifier;

    virtual double Count() const = 0;
    double Value() const override { return TierValue() * Count(); }
    double NextValue() const override { return NextTierValue() * Count(); }
};

/// Counts the amount of a resource, or 0 without one.
class ResourceModifier : public CountingModifier {
public:
    ResourceModifier(KelmZoneController& zone, std::vector<double> valuesPerTier, std::string sourceId,
                     eAttributeModifierType type, Ref<Prototype::IResourceController> resource);

    double Count() const override;
    bool ReadsUnfollowedInputs() const override { return true; }

private:
    Ref<Prototype::IResourceController> _resourceController;
};

/// Counts the population.
class CurrentPopulationModifier : public CountingModifier {
public:
    CurrentPopulationModifier(KelmZoneController& zone, std::vector<double> valuesPerTier, std::string sourceId,
                              eAttributeModifierType type, const PopulationSystem& population);

    double Count() const override;
    bool ReadsUnfollowedInputs() const override { return true; }

private:
    const PopulationSystem& _population;
};

} // namespace Velkaro::Kelm
