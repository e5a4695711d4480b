#pragma once

#include "city/simulation/builders/buildings_events_emitter.h"
#include "city/simulation/zones/zones_events.h"
#include "engine/container/injected.h"
#include "engine/physics/fwd.h"

namespace Velkaro::Kelm {

class BuildingsEventsEmitter;

/// Rescans where villagers can walk when the city has changed, at most once a tick: the grid that the city's scene
/// has from its map.
class PathfindingService : public Core::Singleton<PathfindingService>,
                           public IZonesObserver,
                           public IBuildingsObserver {
public:
    static void Describe(Type<PathfindingService>& type);

    void Tick(float deltaTime) override;
    /// At the next tick.
    void ScanAll() { _scanQueued = true; }
    /// At once, around that collider.
    void ScanLocalized(const Collider& collider);

    void OnZoneStartBuilding(ZoneController&) override { ScanAll(); }
    void OnZoneEndBuilding(ZoneController& zone) override;
    void OnBuildingAdded(ZoneController&, CellController&) override {}
    void OnBuildingMoved(ZoneController&, CellController&) override { ScanAll(); }

private:
    void InitializeInternal() override;
    void DisposeInternal() override;

    Injected<Container> _container;
    Injected<IKelmZonesSystem> _zonesSystem;
    bool _scanQueued = false;
    Injected<BuildingsEventsEmitter> _buildingsEventsEmitter;
};

} // namespace Velkaro::Kelm
