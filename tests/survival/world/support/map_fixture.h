/*
 * Builds a small map world from YAML strings, without files of its own on disk. The constructor
 * registers services, mounts element templates together with the settings assets that list them,
 * then loads a scene and keeps a pointer to its MapHeight. Tests derive from the fixture and reach
 * the layers through that pointer. GoogleTest makes a new fixture for each test, so painted cells
 * do not carry over.
 */
#pragma once

#include "engine/assets/assets.h"
#include "kernel/pools/global_pool_system.h"
#include "kernel/types.h"
#include "survival/types.h"
#include "survival/world/decorations/decoration_elements.h"
#include "survival/world/events/events_service.h"
#include "survival/world/grid/map_height.h"
#include "survival/world/regions/region_elements.h"
#include "survival/world/terrain/terrain_layer.h"
#include "tests/engine/support/test_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {

/// One height of a level map with its three layers, and templates for its regions, decorations and grass tiles.
struct MapFixture : testing::Test {
    // The scene comes last, when the services and the assets its layers may look up are in place.
    MapFixture() {
        engine.Add<Core::GlobalPoolSystem>("pools");
        engine.GetContainer().Bind<EventsService>();
        Mount("regions/player", "PlayerSpawnRegionWorldElement: {type: PlayerSpawn}");
        // Unlike the other region templates, this one carries contents: a single ZOMBIE_NORMAL.
        Mount("regions/enemies", "EnemySpawnRegionWorldElement: {type: EnemySpawn, EnemiesToSpawn: "
                                 "[{Type: ZOMBIE_NORMAL, Amount: 1}]}");
        Mount("regions/resources", "ResourcesRegionWorldElement: {type: Resources}");
        Mount("regions/ammo", "AmmoRegionWorldElement: {type: Ammo}");
        Mount("regions/trap", "TrapRegionWorldElement: {type: Trap, trapType: SPIKES}");
        Mount("regions/trigger", "TriggerRegionWorldElement: {type: Trigger}");
        // Three components fit in one call because Mount pastes the text into an open YAML
        // mapping.
        Mount("regions/sensor",
              "SensorRegionWorldElement: {type: Sensor}, SimpleSensor: {}, BoxCollider: {isTrigger: true}");
        Mount("regions/event", "EventRegionWorldElement: {type: Event}");
        // Each '@' entry repeats a path given to Mount, without "shared/" and ".yaml", so a new
        // region needs both its Mount call and an entry here.
        Engine::Assets::Mount(
            "shared/settings/RegionsSettings.yaml",
            "_regions: ['@regions/player', '@regions/enemies', '@regions/resources', '@regions/ammo', "
            "'@regions/trap', '@regions/trigger', '@regions/sensor', '@regions/event']\n");
        // Two templates share the type Tree, while Rock has one.
        Mount("decorations/tree", "DecorationWorldElement: {_type: Tree}");
        Mount("decorations/tree_b", "DecorationWorldElement: {_type: Tree}");
        Mount("decorations/rock", "DecorationWorldElement: {_type: Rock}");
        Engine::Assets::Mount("shared/settings/DecorationsSettings.yaml",
                              "_decorations: ['@decorations/tree', '@decorations/tree_b', '@decorations/rock']\n");
        // Grass: a full tile (twice; the second is the default), a top edge in two variants, and two corners. Water
        // has its full tile only.
        Mount("tiles/grass_c", "TerrainTile: {_type: Grassland, _tileType: C}");
        Mount("tiles/grass_c2", "TerrainTile: {_type: Grassland, _tileType: C, _variant: 2}");
        Mount("tiles/grass_t", "TerrainTile: {_type: Grassland, _tileType: T}");
        Mount("tiles/grass_t2", "TerrainTile: {_type: Grassland, _tileType: T, _variant: 2}");
        Mount("tiles/grass_tr", "TerrainTile: {_type: Grassland, _tileType: TR}");
        Mount("tiles/grass_tl", "TerrainTile: {_type: Grassland, _tileType: TL}");
        Mount("tiles/water_c", "TerrainTile: {_type: Water, _tileType: C}");
        // Order matters in both lists. A cell in the middle of a top edge fits T; at the right end
        // its Right neighbour differs, so T fails and TR fits. A bottom-row cell fits no rule and
        // takes the last full grass tile, which is variant 2 because grass_c2 is listed after
        // grass_c.
        Engine::Assets::Mount("shared/settings/TerrainSettings.yaml", R"(
SettingsByTile:
  - {Type: T, Rules: {Top: No, Left: Yes, Right: Yes, Bottom: Yes}}
  - {Type: C, Rules: {TopLeft: Yes, Top: Yes, TopRight: Yes, Left: Yes, Right: Yes, BottomLeft: Yes, Bottom: Yes,
                      BottomRight: Yes}}
  - {Type: TR, Rules: {Top: No, Right: No}}
  - {Type: TL, Rules: {Top: No, Left: No}}
_assets: ['@tiles/grass_t', '@tiles/grass_c', '@tiles/grass_t2', '@tiles/grass_tr', '@tiles/grass_tl',
          '@tiles/grass_c2', '@tiles/water_c']
)");
        // The three layers are children of the object that carries MapHeight.
        engine.LoadScene(R"(
- name: Height
  SquareGrid: {}
  MapHeight: {height: 0}
  children:
    - {name: Terrain, TerrainLayer: {}}
    - {name: Decorations, DecorationsWorldLayer: {}}
    - {name: Regions, RegionsWorldLayer: {}}
)",
                         LoadMode::Additive, "Level");
        // Found only after the load, and owned by the engine's scene rather than by the fixture.
        height = &engine.Find<MapHeight>("Height");
    }

    // Mount("regions/ammo", "X: {}") stores "{name: ammo, X: {}}" as shared/regions/ammo.yaml.
    static void Mount(const std::string& path, const std::string& component) {
        // Takes what follows the first slash; without a slash, npos + 1 wraps to 0 and the whole
        // path becomes the name.
        const std::string name = path.substr(path.find('/') + 1);
        Engine::Assets::Mount("shared/" + path + ".yaml", "{name: " + name + ", " + component + "}");
    }

    // Declared before log, so it is built first and destroyed last, and both exist by the time the
    // constructor body mounts and loads.
    Testing::TestEngine engine{{Core::RegisterKernelTypes, RegisterSurvivalTypes}};
    Testing::LogCapture log;
    MapHeight* height = nullptr;
};

} // namespace Velkaro::Drovane
