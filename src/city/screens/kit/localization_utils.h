#pragma once

#include "city/simulation/resources/resource.h"
#include "city/simulation/zones/zones_fwd.h"
#include "engine/container/injected.h"
#include "engine/core/ordered_map.h"
#include "kernel/singletons/singleton.h"

namespace Velkaro::Kelm {

class FeaturesUseCases;
class IKelmZonesSystem;
enum class eFeatureType;

/// The texts of zones, attributes, resources, features and locks. Screens ask here, and build none of these keys.
class LocalizationUtils : public Core::Singleton<LocalizationUtils> {
public:
    static void Describe(Type<LocalizationUtils>& type);

    static constexpr std::string_view ZONE_NAME_FORMAT = "{0}_NAME";
    static constexpr std::string_view ZONES_SHEET = "ZONES";
    static constexpr std::string_view ATTRIBUTES_SHEET = "ATTRIBUTES";

    static std::string GetZoneName(std::string_view zoneId);
    static std::string GetZoneDescription(std::string_view zoneId);
    static std::string GetZoneShortDescription(std::string_view zoneId);
    static std::string GetAttributeName(std::string_view attributeId);
    static std::string GetAttributeDescription(std::string_view attributeId);
    static std::string GetResourceIconString(eResource resource);
    static std::string GetFeatureNameWithIcon(eFeatureType feature);
    static std::string GetFeatureIcon(eFeatureType feature);

    static std::string GetBuildingLockedByInnovationLabel();
    static std::string GetBuildingLockedByPopulationLabel(int requiredPopulation);
    static std::string GetZoneBuildLockedByTownhallLabel(const IKelmZoneStaticModel& zone);
    static std::string GetZoneTierUpLockedByTownhallLabel(const IKelmZoneModel& zone);
    /// Names the town hall tier that allows one more zone of the template.
    std::string GetZoneCountLockedByTownhallLabel(const IKelmZoneStaticModel& zone) const;
    std::string GetZoneBuildLockedByFeatures(const IKelmZoneStaticModel& zone) const;
    std::string GetZoneTierUpLockedByFeatures(const IKelmZoneModel& zone) const;
    /// Lists only the features of which too few are accessible.
    std::string GetFeatureRequirementsLabel(const OrderedMap<std::string, int>& requirements) const;

private:
    Injected<IKelmZonesSystem> _zonesSystem;
    Injected<FeaturesUseCases> _featuresUseCases;
};

} // namespace Velkaro::Kelm
