#pragma once

#include "city/simulation/zones/kelm_zone_model.h"
#include "engine/container/injected.h"
#include "engine/ui/fwd.h"
#include "modules/fwd.h"

namespace Velkaro::Kelm {

VELKARO_ENUM(eZoneBuildState, LOCKED, NOTENOUGHMONEY, AVAILABLE);

class InnovationsUseCases;
class LocalizationUtils;

/// What the card of one zone template says. Each read asks the running city.
class ZoneBuildWidgetModel {
public:
    static void Describe(Type<ZoneBuildWidgetModel>& type);

    using eState = eZoneBuildState;

    explicit ZoneBuildWidgetModel(std::shared_ptr<const KelmZoneStaticModel> staticModel)
        : _staticModel(std::move(staticModel)) {}

    eState State() const;
    const std::string& TemplateId() const { return _staticModel->templateId; }
    eZoneCategory Category() const { return _staticModel->category; }
    /// Null for a template without one.
    std::shared_ptr<Sprite> Icon() const;
    std::string Title() const { return Name(); }
    std::string Name() const;
    std::string Description() const;
    std::string ShortDescription() const;

    ZonePrices Prices() const;
    /// "2/3"; empty for a template without a limit.
    std::string MaxAmount() const;
    /// In seconds.
    int BuildingTimeRequired() const;
    std::string ReadableBuildingTime() const;
    std::string ReadablePrice() const;

    bool IsLockedByInnovation() const;
    bool IsLockedByPopulation() const;
    bool IsCountLockedByTownhall() const;
    bool IsBuildLockedByTownhall() const;
    bool IsBuildLockedByFeatures() const;
    std::string InnovationLockedLabel() const;
    std::string PopulationLockedLabel() const;
    std::string CountLockedByTownhallLabel() const;
    std::string BuildLockedByTownhallLabel() const;
    std::string BuildLockedByFeaturesLabel() const;

    bool HasAnyLock() const;
    bool ShouldShowNew() const { return HowManyBuilt() <= 0; }
    bool HasEnoughMoney() const { return CanPurchase(); }

private:
    /// Counts those that are still building too.
    int HowManyBuilt() const;
    int GetPopulationRequiredToBuild() const;
    bool CanPurchase() const;
    /// An inline sprite, greyed while the template is locked.
    std::string IconTag(std::string_view name) const;

    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<IKelmZonesSystem> _zonesSystem;
    Injected<KelmZonesUseCases> _zonesUseCases;
    std::shared_ptr<const KelmZoneStaticModel> _staticModel;
    Injected<InnovationsUseCases> _innovationsUseCases;
    Injected<LocalizationUtils> _localizationUtils;
};

} // namespace Velkaro::Kelm
