#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Velkaro::Engine {
class SquareGrid;
}

namespace Velkaro::Drovane {

class DecorationsWorldLayer;
class RegionsWorldLayer;
class TerrainLayer;

/// One height level of a level map: a square grid with a terrain layer, a decorations layer and a regions layer
/// among its children.
class MapHeight final : public Component {
public:
    static void Describe(Type<MapHeight>& type);

    /// Matched with the "height" of the level file's heights.
    int Height() const { return _height; }
    Engine::SquareGrid* Grid();
    TerrainLayer* GetTerrainLayer();
    DecorationsWorldLayer* DecorationsLayer();
    RegionsWorldLayer* RegionsLayer();

    /// Terrain, then decorations, then regions.
    void Clear();

    /// The centre of a footprint of sizeX by sizeY cells whose corner is the cell.
    static Vec3 CalculateWorldPosition(Vec3Int cell, int sizeX, int sizeY, const Engine::SquareGrid& grid);

private:
    /// 0 to 10.
    int _height = 0;
    Ref<Engine::SquareGrid> _grid;
    Ref<DecorationsWorldLayer> _decorationsLayer;
    Ref<RegionsWorldLayer> _regionsLayer;
    Ref<TerrainLayer> _terrainLayer;
};

} // namespace Velkaro::Drovane
