/*
 * Adds the grid's map, layout, cell, veil, snapping and performance view types to the registry in
 * one call; the settings and the plain singletons are not among them.
 */
#include "city/types.h"

#include "city/simulation/grid/cell_performance_view.h"
#include "city/simulation/grid/cell_view.h"
#include "city/simulation/grid/grid_system.h"
#include "city/simulation/grid/map_layout.h"
#include "city/simulation/grid/region_veil.h"
#include "city/simulation/grid/snap_to_grid.h"
#include "engine/reflect/type_registry.h"

namespace Velkaro::Kelm {

void RegisterGridTypes(TypeRegistry& types) {
    types.Add<GridSystem, MapLayout, CellView, RegionVeil, SnapToGrid, CellPerformanceView>();
}

} // namespace Velkaro::Kelm
