#pragma once

#include "city/simulation/zones/kelm_zone_model.h"
#include "engine/container/injected.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "kernel/fwd.h"
#include "modules/fwd.h"

#include <set>
#include <vector>

namespace Velkaro::Kelm {

class CellController;
class IZonesStaticModelsProvider;
enum class eFeatureType;

class BuildRestrictionsService;
class BuildersSystem;
class BuildingsEventsEmitter;
class FeaturesUseCases;
class GridSystem;
class InnovationsUseCases;
class LocalizationUtils;
class PopulationUseCases;

/// The city's rules for zones: what may be built, levelled up and moved, at what price, and doing so.
/// An id that names no template or zone throws, unless an operation says otherwise.
class KelmZonesUseCases : public Object {
public:
    static void Describe(Type<KelmZonesUseCases>& type);

    static constexpr std::string_view FEATURE_MODIFIER_ID_FORMAT = "{0}_{1}_MODIFIER";

    /// Null before there is one.
    KelmZoneController* TownHallController() const;
    /// Null for an empty cell, or for none.
    KelmZoneController* GetBuildingInCell(Vec2Int cellIndex) const;

    // What keeps a new zone from being built.
    int GetMaxCountByTownhall(const KelmZoneStaticModel& staticModel) const;
    bool IsCountLockedByTownhall(const KelmZoneStaticModel& staticModel) const;
    bool IsBuildLockedByPopulation(const KelmZoneStaticModel& staticModel) const;
    bool IsBuildLockedByTownhall(const KelmZoneStaticModel& staticModel) const;
    bool IsBuildLockedByFeatures(const KelmZoneStaticModel& staticModel) const;
    bool HaveEnoughFeatures(const FeatureCounts& required) const;
    /// Any of the above, or an innovation.
    bool HasZoneAnyLock(const std::string& templateId) const;
    /// False for an unknown template.
    bool IsRuinsZone(const std::string& templateId) const;
    /// Leaves the locks by population and by the town hall's tier to the caller.
    bool CanBeBuilt(const std::string& templateId) const;
    bool CanBuildAnyZone() const;
    ZonePrices GetBuildPrices(const std::string& templateId) const;

    /// Pays for a zone and starts building it there, if the cell and the rules allow.
    void AddZoneToCell(Vec2Int cellIndex, const std::string& templateId);
    /// Paid for and building, but on no cell yet; null unless `CanBeBuilt`.
    KelmZoneController* CreateZone(const std::string& templateId);
    // These ask and charge nothing. An empty `uniqueId` asks for a new one.
    KelmZoneController& DoCreateZone(const std::string& templateId, std::string uniqueId);
    KelmZoneController& ForceCreateZone(const std::string& templateId, std::string uniqueId);
    void DoAddZoneToCell(CellController& cell, KelmZoneController& zone);
    void ForceAddZoneToCell(CellController& cell, KelmZoneController& zone) { DoAddZoneToCell(cell, zone); }
    /// Takes a zone that the scene brings along into the city, built and free of charge.
    void InstantlyAddZone(KelmZoneController& zone, Vec2Int cellIndex, std::string zoneUniqueId);

    /// Looks neither at the builders nor at whether the zone is building.
    bool CanLevelUp(const std::string& zoneUniqueId) const;
    bool CanLevelUp(const KelmZoneController& zone) const;
    void LevelUp(const std::string& zoneUniqueId);
    bool IsTierUpLockedByPopulation(const KelmZoneModel& model) const;
    bool IsTierUpLockedByTownhall(const KelmZoneModel& model) const;
    bool IsTierUpLockedByFeatures(const KelmZoneModel& model) const;
    /// `localizedDescription` names the first lock, or is emptied.
    bool IsZoneRankUpLocked(const KelmZoneController& zone, std::string& localizedDescription) const;
    /// Ends the running build once the server has taken the gems. An unknown id does nothing.
    void AccelerateBuildingProcess(const std::string& zoneUniqueId);

    bool CanMoveZone(const ZoneStaticModel& staticModel) const;
    void MoveZoneToCell(Vec2Int cellIndex, const std::string& zoneUniqueId, const std::string& zoneTemplateId);
    void RefreshAllAttributes();

    // The bonuses of the feature that a zone stands on.
    void AddMofiersFromFeature(const CellController& cell, KelmZoneController& zone);
    void RemoveModifiersFromFeature(const CellController& cell, KelmZoneController& zone);
    static std::string GetFeatureModifierId(std::string_view attributeId, eFeatureType featureType);

    // How many cells a zone's bonuses reach.
    static int GetZoneRange(const KelmZoneController& zone);
    static int GetZoneRangeNextValue(const KelmZoneController& zone);
    int GetZoneRangeWithUniqueId(const std::string& zoneUniqueId) const;
    /// Of a zone that is yet to be built.
    int GetZoneRange(const std::string& zoneTemplateId) const;

private:
    const KelmZoneStaticModel& RequireTemplate(const std::string& templateId) const;
    KelmZoneController& RequireZone(const std::string& zoneUniqueId) const;
    /// Counted from 1; 0 without a town hall.
    int TownHallRank() const;
    bool CanAfford(const ZonePrices& prices) const;
    void Pay(const ZonePrices& prices);
    /// Throws for one that the game lacks.
    Prototype::IResourceController& Resource(eResource resource) const;
    void Enlist(KelmZoneController& zone, std::shared_ptr<ZoneModel> model);
    bool PopulationIsBelow(int required) const;
    /// Null when the cell is taken, missing, or no place for such a zone.
    CellController* FindFreeCellFor(const std::string& templateId, Vec2Int cellIndex) const;

    Injected<Container> _container;
    Injected<IZonesStaticModelsProvider> _staticModelsProvider;
    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<Prototype::ResourcesUseCases> _resourcesUseCases;
    Injected<Prototype::IGlobalsSystem> _globalsSystem;
    Injected<IKelmZonesSystem> _zonesSystem;
    /// By resource: every zone affords its next step again at each change of a resource.
    mutable std::vector<Ref<Prototype::IResourceController>> _resources;
    /// The zones whose gems the server has not answered for yet.
    std::set<std::string> _pendingAccelerations;
    Injected<GridSystem> _gridSystem;
    Injected<FeaturesUseCases> _featuresUseCases;
    Injected<InnovationsUseCases> _innovationsUseCases;
    Injected<BuildersSystem> _buildersSystem;
    Injected<BuildingsEventsEmitter> _buildingsEventsEmitter;
    Injected<Core::GlobalPoolSystem> _globalPoolSystem;
    Injected<PopulationUseCases> _populationUseCases;
    Injected<BuildRestrictionsService> _buildRestrictionsService;
    Injected<LocalizationUtils> _localizationUtils;
};

} // namespace Velkaro::Kelm
