#include "survival/world/grid/map_height.h"

#include "engine/reflect/type.h"
#include "engine/scene/square_grid.h"
#include "survival/world/decorations/decoration_elements.h"
#include "survival/world/grid/grid_layer.h"
#include "survival/world/regions/region_elements.h"
#include "survival/world/terrain/terrain_layer.h"

namespace Velkaro::Drovane {

void MapHeight::Describe(Type<MapHeight>& type) {
    type.Field<&MapHeight::_height>("height");
}

Engine::SquareGrid* MapHeight::Grid() {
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
    const Vec3Int origin = grid.WorldToCell(Vec3(world.x - static_cast<float>(size.x) * 0.5f * cellSize.x, world.y,
                                                 world.z - static_cast<float>(size.y) * 0.5f * cellSize.y));
    std::vector<Vec3Int> cells;
    for (int i = 0; i < size.x; ++i)
        for (int j = 0; j < size.y; ++j)
            cells.emplace_back(origin.x + i, origin.y + j, origin.z);
    return cells;
}

} // namespace Velkaro::Drovane
