/*
 * Brings the map up to date after regions open, first the cells' visibility and then the
 * pathfinding.
 */
#include "city/simulation/grid/cell_controller.h"
#include "city/simulation/grid/grid_system.h"
#include "city/simulation/paths/pathfinding_service.h"
#include "city/simulation/regions/regions_system.h"

#include "engine/reflect/type.h"
namespace Velkaro::Kelm {

void RegionsEventsEmitter::Describe(Type<RegionsEventsEmitter>& type) {
    type.Inject<&RegionsEventsEmitter::_pathfindingService>();
    type.Inject<&RegionsEventsEmitter::_gridSystem>();
}

void RegionsEventsEmitter::OnRegionUnlockFinished() {
    RefreshCells();
    // The controller has already switched the region's obstacles off, so the scan runs without
    // them.
    _pathfindingService->ScanAll();
}

// A load calls this by itself.
void RegionsEventsEmitter::RefreshCells() {
    for (const auto& [index, cell] : _gridSystem->Cells())
        cell->RefreshVisibility();
}

} // namespace Velkaro::Kelm
