#pragma once

#include "city/simulation/attributes/attribute.h"
#include "city/simulation/generation/resource_delta_element.h"
#include "engine/container/injected.h"
#include "modules/fwd.h"

namespace Velkaro::Kelm {

enum class eFeatureType;
enum class eResource;

class BuildingsEventsEmitter;
class GridSystem;
class GridUseCases;
class InnovationsUseCases;
class PopulationSystem;
class ResourcesGenerationSystem;

/// The attributes of one zone, made from its template, with the modifiers of its level, its tier and its bonuses.
/// A zone that has an attribute of a resource takes part in that resource's generation.
class ZoneAttributesSubController {
public:
    static void Describe(Type<ZoneAttributesSubController>& type);

    static constexpr std::string_view ATTRIBUTE_MODIFIER_ID_FORMAT = "{0}_{1}_MODIFIER";

    explicit ZoneAttributesSubController(KelmZoneController& zone) : _zone(zone) {}
    ZoneAttributesSubController(const ZoneAttributesSubController&) = delete;
    ZoneAttributesSubController& operator=(const ZoneAttributesSubController&) = delete;
    /// Its yields leave the elements that read them, which may outlive the zone.
    ~ZoneAttributesSubController();

    void InitializeAttributes();
    /// Makes those modifiers anew, so each bonus counts again.
    void Refresh();

    AttributeList Attributes() const { return ToList(_attributes); }
    bool HasAttribute(const std::string& id) const { return _attributes.count(id) > 0; }
    /// For an id that the zone lacks, one worth 0 that is not kept.
    std::shared_ptr<Attribute> GetAttribute(const std::string& id) const;
    /// Ignores an id that is empty or taken.
    void AddAttribute(const std::string& id, double baseValue);

    /// Adds the attribute too, with a base of 0, if the zone lacks it.
    void AddModifier(const std::string& attributeId, std::shared_ptr<IAttributeModifier> modifier);
    void RemoveModifier(const std::string& attributeId, std::string_view modifierId);

    // Each call makes a new one.
    std::shared_ptr<IAttributeModifier> GetLevelProductionModifier() const;
    std::shared_ptr<IAttributeModifier> GetTierProductionModifier() const;

    /// How many cells of that feature the zone's bonuses draw on.
    int GetCellCountWithFeatureBonus(eFeatureType featureType) const;

private:
    /// Before the attributes that the elements read go.
    void ClearYields();
    void Store(std::shared_ptr<Attribute> attribute);
    void RefreshBonus(const std::shared_ptr<const ZoneBonusStaticModel>& bonus);
    std::shared_ptr<IAttributeModifier> CreateBonusModifier(const std::shared_ptr<const ZoneBonusStaticModel>& bonus,
                                                            std::string modifierId) const;

    Injected<IKelmZonesSystem> _zonesSystem;
    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    KelmZoneController& _zone;
    AttributeMap _attributes;
    /// One for each resource of `_attributes`, holding that resource's yield, kept up by `Store`.
    std::vector<std::shared_ptr<ZoneResourceDeltaElement>> _elements;
    Injected<InnovationsUseCases> _innovationsUseCases;
    Injected<ResourcesGenerationSystem> _resourcesGenerationSystem;
    Injected<BuildingsEventsEmitter> _buildingsEvents;
    Injected<GridSystem> _gridSystem;
    Injected<GridUseCases> _gridUseCases;
    Injected<PopulationSystem> _populationSystem;
};

} // namespace Velkaro::Kelm
