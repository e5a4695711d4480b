#include "city/simulation/grid/grid_types.h"

#include "city/simulation/features/feature_labels.h"
#include "city/simulation/grid/cell_performance_view.h"
#include "city/simulation/grid/grid_system.h"
#include "city/simulation/grid/map_layout.h"
#include "city/simulation/grid/region_veil.h"
#include "city/simulation/grid/snap_to_grid.h"
#include "city/simulation/placement/placeholder_controller.h"
#include "city/simulation/selection/camera_drag_controller.h"
#include "city/simulation/selection/camera_movement.h"
#include "city/simulation/selection/select_system.h"
#include "city/simulation/villagers/villager_animations.h"
#include "city/simulation/villagers/villager_brain.h"
#include "city/simulation/villagers/villager_controller.h"
#include "engine/reflect/type_registry.h"

namespace Velkaro::Kelm {

void RegisterGridTypes(TypeRegistry& types) {
    types.Add<GridSystem, MapLayout, CellView, RegionVeil, SnapToGrid, CellPerformanceView, PlaceholderController>();
    types.Add<FeatureController, GridFeaturesController, WorldFeatureInfoWidget>();
    types.Add<SelectSystem, CameraDragController, CameraMovement>();
    types.Add<VillagerController, VillagerBrain, VillagerNavigator, VillagerAnimations>();
}

} // namespace Velkaro::Kelm
