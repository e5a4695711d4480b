/*
 * Builds the localization keys and fills in the texts for zones, attributes, resources, features
 * and locks. Plain names and descriptions need just an id, so they are static. The count lock and
 * the feature locks depend on the state of the city, and go through the injected zones system and
 * features use cases on the instance. The lock texts come from the "UI" sheet, with their numbers
 * put into a pattern.
 */
#include "city/screens/kit/localization_utils.h"

#include "city/simulation/features/feature_utils.h"
#include "city/simulation/features/features_use_cases.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/text/pattern.h"
#include "engine/text/strings.h"
#include "kernel/format/prettifier_service.h"
#include "kernel/utils/array_utils.h"

namespace Velkaro::Kelm {
namespace {

using Core::ArrayUtils::SafeGet;

// Takes the pattern from the "UI" sheet and fills it with the arguments in the order given, so the
// order at each call has to suit the translated pattern.
template <class... Args>
std::string UIText(std::string_view key, const Args&... arguments) {
    return FormatPattern(Localization::Get(key, "UI"), arguments...);
}

// Shared by the build, tier-up and count locks, which differ only in how they find the required
// tier.
std::string TownhallLabel(int requiredTier) {
    return UIText("UI_ZONE_LOCKED_BY_TOWNHALL", requiredTier);
}

} // namespace

void LocalizationUtils::Describe(Type<LocalizationUtils>& type) {
    type.Inject<&LocalizationUtils::_zonesSystem>();
    type.Inject<&LocalizationUtils::_featuresUseCases>();
}

std::string LocalizationUtils::GetZoneName(std::string_view zoneId) {
    return Localization::Get(fmt::format(ZONE_NAME_FORMAT, zoneId), ZONES_SHEET);
}

std::string LocalizationUtils::GetZoneDescription(std::string_view zoneId) {
    return Localization::Get(fmt::format("{0}_DESC", zoneId), ZONES_SHEET);
}

std::string LocalizationUtils::GetZoneShortDescription(std::string_view zoneId) {
    return Localization::Get(fmt::format("{0}_SHORT_DESC", zoneId), ZONES_SHEET);
}

std::string LocalizationUtils::GetAttributeName(std::string_view attributeId) {
    return Localization::Get(attributeId, ATTRIBUTES_SHEET);
}

std::string LocalizationUtils::GetAttributeDescription(std::string_view attributeId) {
    return Localization::Get(fmt::format("{0}_DESC", attributeId), ATTRIBUTES_SHEET);
}

std::string LocalizationUtils::GetResourceIconString(eResource resource) {
    return ResourcesUtils::ToIconString(resource);
}

std::string LocalizationUtils::GetFeatureNameWithIcon(eFeatureType feature) {
    return FeatureUtils::ToNameWithIconString(feature);
}

std::string LocalizationUtils::GetFeatureIcon(eFeatureType feature) {
    return FeatureUtils::ToIconString(feature);
}

std::string LocalizationUtils::GetBuildingLockedByInnovationLabel() {
    return Localization::Get("UI_ZONE_LOCKED_BY_INNOVATION", "UI");
}

std::string LocalizationUtils::GetBuildingLockedByPopulationLabel(int requiredPopulation) {
    return UIText("UI_ZONE_LOCKED_BY_POPULATION", GetResourceIconString(eResource::POPULATION),
                  Core::PrettifierService::ToShortPrettyNumber(requiredPopulation, 2));
}

std::string LocalizationUtils::GetZoneBuildLockedByTownhallLabel(const IKelmZoneStaticModel& zone) {
    // The list is indexed by the zone's own tier, and a new zone starts at index 0.
    return TownhallLabel(SafeGet(zone.requiredTownhallTierByTier, 0));
}

std::string LocalizationUtils::GetZoneTierUpLockedByTownhallLabel(const IKelmZoneModel& zone) {
    // The entry after the current tier holds the requirement for the upgrade: a zone at tier 1
    // reads index 2.
    return TownhallLabel(SafeGet(zone.KelmStaticModel().requiredTownhallTierByTier, zone.Tier() + 1));
}

std::string LocalizationUtils::GetZoneCountLockedByTownhallLabel(const IKelmZoneStaticModel& zone) const {
    const int count = _zonesSystem->Count(zone.templateId);
    // Finds the first town hall tier whose limit is above the present count. With limits of 1, 2
    // and 4 and two zones built, 2 < 4 is the first match, at index 2. Town hall tiers count from
    // 1 in this list, so the label names tier 3.
    const auto roomy = std::ranges::find_if(zone.maxPerTownhallTier, [count](int most) { return count < most; });
    return TownhallLabel(static_cast<int>(roomy - zone.maxPerTownhallTier.begin()) + 1);
}

std::string LocalizationUtils::GetZoneBuildLockedByFeatures(const IKelmZoneStaticModel& zone) const {
    // Building needs the features of the first tier, read from the static model; the tier-up
    // variant below asks the live zone for those of its next tier.
    return GetFeatureRequirementsLabel(SafeGet(zone.FeaturesRequiredByTier(), 0));
}

std::string LocalizationUtils::GetZoneTierUpLockedByFeatures(const IKelmZoneModel& zone) const {
    return GetFeatureRequirementsLabel(zone.RequiredFeaturesByNextTier());
}

// Requirements already met are left out. If Water needs 3 with 1 accessible and Power needs 2 with
// 2, the list holds only the feature_water sprite and "x1/3". Only the sprite name is in lower
// case; the amount is looked up by the feature's name as it stands in the map.
std::string LocalizationUtils::GetFeatureRequirementsLabel(const OrderedMap<std::string, int>& requirements) const {
    std::string missing;
    for (const auto& [feature, required] : requirements)
        if (const int accessible = _featuresUseCases->GetFeaturesAccesAmount(feature); accessible < required)
            missing +=
                fmt::format("<sprite name=\"feature_{0}\">x{1}/{2} ", Strings::ToLower(feature), accessible, required);
    // The pattern is filled even when nothing is missing, so callers should ask for this text only
    // when features do block the zone.
    return UIText("UI_FEATURES_REQUIRED", missing);
}

} // namespace Velkaro::Kelm
