#pragma once

#include "city/simulation/attributes/zone_attributes_sub_controller.h"
#include "city/simulation/zones/kelm_zone_model.h"
#include "city/simulation/zones/zone_controller.h"
#include "engine/container/injected.h"
#include "kernel/fwd.h"
#include "modules/fwd.h"
#include "modules/resources/resource_controller.h"

namespace Velkaro::Kelm {

class CellController;

/// A zone of the city: stands on a cell, has attributes, earns prosperity, and shows when it can be levelled up.
class KelmZoneController : public ZoneController, public Prototype::IResourceObserver {
public:
    static void Describe(Type<KelmZoneController>& type);

    /// Throws unless it is a `KelmZoneModel`.
    void SetModel(std::shared_ptr<ZoneModel> model) override;
    void Initialize() override;
    void Dispose() override;
    void Refresh() override;
    /// After a change of the prosperity to collect alone, which nothing else that the zone shows depends on.
    void RefreshProsperity();

    KelmZoneModel& KelmModel() const { return static_cast<KelmZoneModel&>(Model()); }
    KelmZoneView& KelmView() const;
    ZoneAttributesSubController& Attributes() { return _attributes; }
    const ZoneAttributesSubController& Attributes() const { return _attributes; }
    /// Null until it is placed. While a move is being chosen it is still the old cell.
    CellController* CurrentCell() const { return _currentCell.Get(); }

    // The cell calls these.
    void BindCell(CellController& cell);
    void UnbindCell();

    /// A `KelmZonePersistentModel`; null while the zone stands on no cell.
    std::shared_ptr<ZonePersistentModel> GeneratePersistentModel() const override;
    /// Leaves the zone where it stands.
    void LoadPersistentModel(const ZonePersistentModel& record) override;

    void OnResourceChanged(Prototype::IResourceController& resource, double delta) override;

private:
    void StartBuildingInternal() override;
    void EndBuildingInternal() override;

    void RefreshLevelUpIndicator();
    void SetIndicator(std::string poolId, const Ref<SceneObject>& original, bool shown) const;

    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<KelmZonesUseCases> _zonesUseCases;
    Injected<Container> _container;
    ZoneAttributesSubController _attributes{*this};
    Ref<CellController> _currentCell;
    bool _isLevelUpIndicatorSpawned = false;
    bool _isTierUpIndicatorSpawned = false;
    Injected<Core::GlobalPoolSystem> _globalPoolSystem;
};

} // namespace Velkaro::Kelm
