#include "city/simulation/grid/cell_controller.h"
#include "city/simulation/grid/grid_system.h"
#include "city/simulation/paths/pathfinding_service.h"
#include "city/simulation/regions/regions_system.h"

namespace Velkaro::Kelm {

void RegionsEventsEmitter::OnRegionUnlockFinished() {
    RefreshCells();
    PathfindingService::Instance()->ScanAll();
}

void RegionsEventsEmitter::RefreshCells() {
    for (const auto& [index, cell] : GridSystem::Instance()->Cells())
        cell->RefreshVisibility();
}

} // namespace Velkaro::Kelm
