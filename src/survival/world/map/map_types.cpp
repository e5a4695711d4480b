/*
 * Adds the component, layer and settings types of the survival map to the engine's type registry:
 * terrain, decorations and regions, then deposits, goals and dialogs. It creates no objects and
 * keeps no state of its own.
 */
#include "engine/reflect/type.h"
#include "engine/reflect/type_registry.h"
#include "survival/types.h"
#include "survival/world/decorations/triggerable_decorations.h"
#include "survival/world/dialogs/dialogs_controller.h"
#include "survival/world/goals/goals.h"
#include "survival/world/grid/map_height.h"
#include "survival/world/regions/region_elements.h"
#include "survival/world/spawning/level_spawning.h"
#include "survival/world/terrain/terrain_layer.h"

namespace Velkaro::Drovane {

// The lists are kept by hand, so a new region or decoration class has to be added to its call for
// this function to register it.
void RegisterMapTypes(TypeRegistry& types) {
    types.Add<MapHeight, TerrainLayer, TerrainTile, BuildingTile, TerrainSettings>();
    types.Add<DecorationsWorldLayer, DecorationWorldElement, DecorationsSettings, TriggerableDecorationWorldElement,
              LootTriggerableDecorationWorldElement, TurretTriggerableDecorationWorldElement,
              BridgeTriggerableDecorationWorldElement>();
    types.Add<RegionsWorldLayer, RegionsSettings, PlayerSpawnRegionWorldElement, EnemySpawnRegionWorldElement,
              ResourcesRegionWorldElement, ConsumableSpawnRegionWorldElement, AmmoRegionWorldElement,
              TrapRegionWorldElement, TriggerRegionWorldElement, SensorRegionWorldElement, EventRegionWorldElement>();
    types.Add<DepositSpawnSettings, GoalsGroup, GoalsSettings, DialogsController>();
}

} // namespace Velkaro::Drovane
