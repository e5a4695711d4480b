/*
 * Keeps a list of heights in each scene's container, finds a height's grid and layers, and
 * converts between footprints and world positions. Injection and creation both lead to the same
 * registration, destruction takes the height out again, and a search reads only these lists. The
 * two footprint functions mirror each other: one goes from a corner cell to the centre, the other
 * from the centre back to the corner and on to the covered cells.
 */
#include "survival/world/grid/map_height.h"

#include "engine/container/container.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene.h"
#include "engine/scene/square_grid.h"
#include "survival/world/decorations/decoration_elements.h"
#include "survival/world/grid/grid_layer.h"
#include "survival/world/regions/region_elements.h"
#include "survival/world/terrain/terrain_layer.h"

#include <algorithm>
#include <memory>

namespace Velkaro::Drovane {
namespace {

/// What a scene's container keeps of the heights made in that scene.
struct SceneHeights final : Object {
    std::vector<Ref<MapHeight>> heights;
};

// Null until the scene's first height registers. The cast relies on the key: the type is local to
// this file, and only `Register` keeps an object under it.
SceneHeights* HeightsOf(const Engine::Scene& scene) {
    return static_cast<SceneHeights*>(scene.GetContainer().Kept(typeid(SceneHeights)).Get());
}

} // namespace

void MapHeight::OnInject() {
    Register();
}

void MapHeight::OnCreate() {
    Register();
}

// A height of a scene's file is injected as the scene loads, even while its object is inactive; one added later is
// listed when its object is first active.
void MapHeight::Register() {
    const Engine::Scene& scene = Owner().GetScene();
    SceneHeights* kept = HeightsOf(scene);
    if (!kept) {
        auto made = std::make_shared<SceneHeights>();
        kept = made.get();
        // The container takes over ownership here. The lifetime is read through `kept` because
        // `made` may already be moved from when the arguments are evaluated.
        scene.GetContainer().Keep(typeid(SceneHeights), Resolved(kept, kept->GetLifetime(), std::move(made)));
    }
    // Both hooks can run for one height; without this check a search would return it twice.
    if (std::ranges::find(kept->heights, this) == kept->heights.end())
        kept->heights.emplace_back(this);
}

void MapHeight::OnDestroy() {
    // Entries whose height is already gone are swept out along with this one.
    if (SceneHeights* kept = HeightsOf(Owner().GetScene()))
        std::erase_if(kept->heights, [this](const Ref<MapHeight>& height) { return !height || height.Get() == this; });
}

std::vector<MapHeight*> MapHeight::InLoadedScenes(Engine::Search search) {
    std::vector<MapHeight*> found;
    for (const Engine::Scene* scene : Engine::Scenes::Loaded())
        if (const SceneHeights* kept = HeightsOf(*scene))
            for (const Ref<MapHeight>& height : kept->heights)
                if (MapHeight* alive = height.Get();
                    alive && (search == Engine::Search::IncludeInactive || alive->Owner().IsActiveInHierarchy()))
                    found.push_back(alive);
    return found;
}

void MapHeight::Describe(Type<MapHeight>& type) {
    type.Field<&MapHeight::_height>("height");
}

Engine::SquareGrid* MapHeight::Grid() {
    // Only a successful lookup is remembered; while there is no grid, each call searches again.
    // The layer getters below do the same.
    if (!_grid)
        _grid = GetComponent<Engine::SquareGrid>();
    return _grid.Get();
}

TerrainLayer* MapHeight::GetTerrainLayer() {
    if (!_terrainLayer)
        _terrainLayer = Owner().GetComponentInChildren<TerrainLayer>();
    return _terrainLayer.Get();
}

DecorationsWorldLayer* MapHeight::DecorationsLayer() {
    if (!_decorationsLayer)
        _decorationsLayer = Owner().GetComponentInChildren<DecorationsWorldLayer>();
    return _decorationsLayer.Get();
}

RegionsWorldLayer* MapHeight::RegionsLayer() {
    if (!_regionsLayer)
        _regionsLayer = Owner().GetComponentInChildren<RegionsWorldLayer>();
    return _regionsLayer.Get();
}

void MapHeight::Clear() {
    if (TerrainLayer* terrain = GetTerrainLayer())
        terrain->Clear();
    if (DecorationsWorldLayer* decorations = DecorationsLayer())
        decorations->Clear();
    if (RegionsWorldLayer* regions = RegionsLayer())
        regions->Clear();
}

Vec3 MapHeight::CalculateWorldPosition(Vec3Int cell, int sizeX, int sizeY, const Engine::SquareGrid& grid) {
    const Vec3& size = grid.CellSize();
    // The footprint's second axis runs along world z, so `size.y` goes into the third component.
    // With cells of 2 by 2, a footprint of 3 by 1 moves the corner by (3, 0, 1).
    return grid.CellToWorld(cell) +
           Vec3(size.x * static_cast<float>(sizeX) * 0.5f, 0, size.y * static_cast<float>(sizeY) * 0.5f);
}

std::vector<Vec3Int> GridService::GetCellsOcuppiedByElement(const Engine::SquareGrid& grid,
                                                            const IGridElement& element) {
    const Vec2Int size = element.Size();
    if (size.x <= 0 || size.y <= 0)
        return {};
    const Vec3 world = element.WorldPosition();
    const Vec3& cellSize = grid.CellSize();
    // The element's position is taken as the centre of its footprint. With cells of 1 by 1, size 2
    // by 3 at x 5, z 4.5 puts the corner at x 4, z 3.
    const Vec3Int origin = grid.WorldToCell(Vec3(world.x - static_cast<float>(size.x) * 0.5f * cellSize.x, world.y,
                                                 world.z - static_cast<float>(size.y) * 0.5f * cellSize.y));
    std::vector<Vec3Int> cells;
    // The second axis runs fastest. The order matters to `AddDecorationOrRegionToData`, which
    // stops at the first taken cell and keeps those registered before it.
    for (int i = 0; i < size.x; ++i)
        for (int j = 0; j < size.y; ++j)
            cells.emplace_back(origin.x + i, origin.y + j, origin.z);
    return cells;
}

} // namespace Velkaro::Drovane
