#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

#include <vector>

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

    /// The heights of every loaded scene, in the order of loading and, within a scene, in the order they were made,
    /// without walking the scenes' objects: each scene keeps a list of its own heights. `ActiveOnly` leaves out a
    /// height whose object is not active in its hierarchy.
    static std::vector<MapHeight*> InLoadedScenes(Engine::Search search = Engine::Search::ActiveOnly);

    /// The centre of a footprint of sizeX by sizeY cells whose corner is the cell.
    static Vec3 CalculateWorldPosition(Vec3Int cell, int sizeX, int sizeY, const Engine::SquareGrid& grid);

protected:
    void OnInject() override;
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Register();

    /// 0 to 10.
    int _height = 0;
    Ref<Engine::SquareGrid> _grid;
    Ref<DecorationsWorldLayer> _decorationsLayer;
    Ref<RegionsWorldLayer> _regionsLayer;
    Ref<TerrainLayer> _terrainLayer;
};

} // namespace Velkaro::Drovane
