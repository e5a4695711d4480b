#include "city/simulation/attributes/zone_modifiers.h"

#include "city/simulation/population/population_system.h"
#include "city/simulation/zones/kelm_zone_controller.h"
#include "kernel/utils/array_utils.h"

namespace Velkaro::Kelm {

using Core::ArrayUtils::SafeGet;

ZoneLevelScalableAttributeModifier::ZoneLevelScalableAttributeModifier(const KelmZoneController& zone,
                                                                       std::string sourceId,
                                                                       eAttributeModifierType type)
    : AttributeModifier(std::move(sourceId), type, zone.KelmModel().KelmStaticModel().productionBonus), _zone(&zone) {}

double ZoneLevelScalableAttributeModifier::Value() const {
    return BaseValue() * _zone->Model().Level();
}

double ZoneLevelScalableAttributeModifier::NextValue() const {
    const ZoneModel& model = _zone->Model();
    return model.IsAtMaxLevel() ? Value() : BaseValue() * (model.Level() + 1);
}

ZoneTierProductionMultiplierModifier::ZoneTierProductionMultiplierModifier(const KelmZoneController& zone,
                                                                           std::string sourceId)
    : AttributeModifier(std::move(sourceId), eAttributeModifierType::MULTIPLIER,
                        SafeGet(zone.Model().StaticModel().multiplierByTier, 0)),
      _zone(&zone) {}

double ZoneTierProductionMultiplierModifier::Value() const {
    return ProductOfFirst(_zone->Model().Tier() + 1);
}

double ZoneTierProductionMultiplierModifier::NextValue() const {
    const ZoneModel& model = _zone->Model();
    if (!model.NextLevelIsTierUp())
        return Value();
    return ProductOfFirst(std::min(model.Tier() + 2, static_cast<int>(model.StaticModel().multiplierByTier.size())));
}

double ZoneTierProductionMultiplierModifier::ProductOfFirst(int count) const {
    const std::vector<float>& multipliers = _zone->Model().StaticModel().multiplierByTier;
    double product = 1;
    for (int tier = 0; tier < count; ++tier)
        product *= SafeGet(multipliers, tier);
    return product;
}

ZoneTierScalableAttributeModifier::ZoneTierScalableAttributeModifier(KelmZoneController& zone,
                                                                     std::vector<double> valuesPerTier,
                                                                     std::string sourceId, eAttributeModifierType type)
    : AttributeModifier(std::move(sourceId), type, SafeGet(valuesPerTier, 0)), _zone(&zone),
      _valuesPerLevel(std::move(valuesPerTier)) {}

double ZoneTierScalableAttributeModifier::TierValue() const {
    return SafeGet(_valuesPerLevel, _zone->Model().Tier());
}

double ZoneTierScalableAttributeModifier::NextTierValue() const {
    return SafeGet(_valuesPerLevel, _zone->Model().Tier() + 1);
}

ResourceModifier::ResourceModifier(KelmZoneController& zone, std::vector<double> valuesPerTier, std::string sourceId,
                                   eAttributeModifierType type, Ref<Prototype::IResourceController> resource)
    : CountingModifier(zone, std::move(valuesPerTier), std::move(sourceId), type),
      _resourceController(std::move(resource)) {}

double ResourceModifier::Count() const {
    return _resourceController ? _resourceController->Amount() : 0;
}

CurrentPopulationModifier::CurrentPopulationModifier(KelmZoneController& zone, std::vector<double> valuesPerTier,
                                                     std::string sourceId, eAttributeModifierType type,
                                                     const PopulationSystem& population)
    : CountingModifier(zone, std::move(valuesPerTier), std::move(sourceId), type), _population(population) {}

double CurrentPopulationModifier::Count() const {
    return _population.CurrentPopulation();
}

} // namespace Velkaro::Kelm
