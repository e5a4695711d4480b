/*
 * Maps the city's columns of a zone record to their fields, parses the feature requirements once
 * after reading, and looks up an attribute's starting value.
 */
#include "city/simulation/zones/kelm_zone_static_model.h"

#include "engine/reflect/type.h"
#include "kernel/utils/array_utils.h"

namespace Velkaro::Kelm {

void KelmZoneStaticModel::Describe(Type<KelmZoneStaticModel>& type) {
    type.Base<ZoneStaticModel>();
    type.Field<&KelmZoneStaticModel::maxPerTownhallTier>("maxPerTownhallTier");
    type.Field<&KelmZoneStaticModel::requiredPopulationByTier>("requiredPopulationByTier");
    type.Field<&KelmZoneStaticModel::requiredTownhallTierByTier>("requiredTownhallTierByTier");
    type.Field<&KelmZoneStaticModel::attributes>("attributes");
    type.Field<&KelmZoneStaticModel::attributeBaseValues>("attributeBaseValues");
    type.Field<&KelmZoneStaticModel::featuresRequiredByTier>("featuresRequiredByTier");
    type.Field<&KelmZoneStaticModel::prosperityRewardPerTier>("prosperityRewardPerTier");
    type.Field<&KelmZoneStaticModel::productionBonus>("productionBonus");
    type.AfterRead<&KelmZoneStaticModel::OnDeserialized>();
}

void KelmZoneStaticModel::OnDeserialized() {
    // Cleared first, so that empty text means no requirements even when a record is read again.
    _featuresRequiredByTier.clear();
    if (!featuresRequiredByTier.empty())
        Populate(_featuresRequiredByTier, Json::Parse(featuresRequiredByTier, templateId), templateId);
}

double KelmZoneStaticModel::GetAttributeValue(std::string_view attributeId) const {
    const auto found = std::ranges::find(attributes, attributeId);
    const std::size_t index = found - attributes.begin();
    // The two lists are matched by position, and the second may be shorter. With attributes {A, B}
    // and values {{5, 7}}, A gives 5, while B, at index 1 of a list of one, gives 0.
    if (found == attributes.end() || index >= attributeBaseValues.size())
        return 0;
    return Core::ArrayUtils::SafeGet(attributeBaseValues[index], 0);
}

} // namespace Velkaro::Kelm
