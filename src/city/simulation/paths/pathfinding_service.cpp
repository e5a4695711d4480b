/*
 * Keeps the walkable grid in step with the city. As an observer of zones and buildings it only
 * sets a flag, and Tick turns any number of requests into one full scan. ScanLocalized bypasses
 * the flag.
 */
#include "city/simulation/paths/pathfinding_service.h"

#include "city/simulation/zones/kelm_zones_system.h"
#include "engine/navigation/path_grid.h"
#include "engine/physics/collider.h"
#include "engine/reflect/type.h"

namespace Velkaro::Kelm {

void PathfindingService::Describe(Type<PathfindingService>& type) {
    type.Inject<&PathfindingService::_container>();
    type.Inject<&PathfindingService::_zonesSystem>();
    type.Inject<&PathfindingService::_buildingsEventsEmitter>();
}

void PathfindingService::InitializeInternal() {
    _zonesSystem->AddObserver(this);
    _buildingsEventsEmitter->AddObserver(this);
}

void PathfindingService::DisposeInternal() {
    _zonesSystem->RemoveObserver(this);
    _buildingsEventsEmitter->RemoveObserver(this);
}

void PathfindingService::Tick(float) {
    // Clears the flag before the scan, so a request made during it waits for the next tick.
    if (!std::exchange(_scanQueued, false))
        return;
    if (PathGrid* grid = PathGrid::Of(*_container))
        grid->Scan();
}

void PathfindingService::ScanLocalized(const Collider& collider) {
    if (PathGrid* grid = PathGrid::Of(*_container))
        grid->Scan(collider.WorldBounds());
}

void PathfindingService::OnZoneEndBuilding(ZoneController& zone) {
    // Only these steps change the zone's visual.
    const ZoneModel& model = zone.Model();
    // In a tier that starts at level 5, reaching 5 rescans and reaching 6 does not.
    if (model.Level() < 2 || model.Level() == model.MinLevelInTier())
        ScanAll();
}

} // namespace Velkaro::Kelm
