#pragma once

#include "city/simulation/features/feature_type.h"
#include "city/simulation/grid/cell_type.h"
#include "engine/container/injected.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/fwd.h"
#include "engine/render/fwd.h"
#include "engine/scene/component.h"
#include "modules/fwd.h"

namespace Velkaro::Kelm {

class CellView;
class GridSystem;
class RegionVeil;

/// A map drawn in characters. When its scene loads, it gives the grid on its object a view for each of them, veils
/// every region, and points the camera at the start. docs/content/city.md describes the format.
class MapLayout : public Component {
public:
    static void Describe(Type<MapLayout>& type);

    /// An object of the scene, and the cell that it is put on.
    struct Placement {
        static void Describe(Type<Placement>& type);

        Vec2Int cell{0};
        Ref<SceneObject> object;
    };

private:
    void OnCreate() override;

    void Decorate(const CellView& view, RandomSource& chance) const;
    RegionVeil& VeilOf(int region);
    void FrameCamera(const GridSystem& grid) const;

    // One character a cell and one line a row, the last line being row 0. Blanks do not count.
    std::vector<std::string> _terrain;
    std::vector<std::string> _features;
    std::vector<std::string> _regions;
    OrderedMap<std::string, eCellType> _terrainLegend;
    OrderedMap<std::string, eFeatureType> _featureLegend;

    std::vector<Placement> _objects;
    Vec2Int _startCell{0};

    /// What may lie about on a cell without a feature.
    OrderedMap<eCellType, std::vector<std::shared_ptr<Mesh>>> _scatter;
    float _scatterChance = 0.4f;
    /// How much darker than its model a tile of land may be.
    float _shadeVariation = 0.07f;
    Ref<RegionVeil> _veilTemplate;
    /// How far beyond the outermost cells the camera may look, along x and z.
    Vec2 _viewMargin{0};

    OrderedMap<int, Ref<RegionVeil>> _veils;
    Injected<Prototype::CameraService> _cameraService;
};

} // namespace Velkaro::Kelm
