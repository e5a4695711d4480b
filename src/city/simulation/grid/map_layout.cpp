/*
 * Turns a map drawn in text into the cells of a grid. OnCreate puts the three layers into row
 * order and checks their sizes, then goes over the land twice: once to find the middle of each
 * region and set its veil there, and once to fill the cells, decorate them and cover them with
 * those veils. The placed objects come after the cells, because they hang under them, and the
 * camera is framed last. A layer of the wrong size, a symbol without a meaning or an object off
 * the land ends in an Error.
 */
#include "city/simulation/grid/map_layout.h"

#include "city/simulation/grid/grid_system.h"
#include "city/simulation/grid/grid_utils.h"
#include "city/simulation/grid/region_veil.h"
#include "engine/core/error.h"
#include "engine/core/random.h"
#include "engine/reflect/type.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/pose.h"
#include "modules/camera/camera_service.h"

namespace Velkaro::Kelm {

namespace {

/// The sea, or no feature.
constexpr char Nothing = '.';

/// Row 0 first, and without the blanks.
std::vector<std::string> ToRows(std::vector<std::string> lines) {
    // The lines "A B" and "C D" become the rows "CD" and "AB", so that rows[y][x] is the cell {x,
    // y}.
    std::ranges::reverse(lines);
    for (std::string& line : lines)
        std::erase(line, ' ');
    return lines;
}

// The later steps index the rows without a bounds check and rely on this one.
void CheckSize(const std::vector<std::string>& rows, Vec2Int size, std::string_view layer) {
    if (std::ssize(rows) != size.y)
        throw Error("The map's {} has {} rows instead of {}", layer, rows.size(), size.y);
    for (int y = 0; y < size.y; ++y)
        if (std::ssize(rows[y]) != size.x)
            throw Error("Row {} of the map's {} has {} cells instead of {}", y, layer, rows[y].size(), size.x);
}

template <class T>
T LookUp(const OrderedMap<std::string, T>& legend, const std::vector<std::string>& rows, Vec2Int index) {
    // The legend's keys are strings, so the character becomes a string of length one.
    const std::string symbol(1, rows[index.y][index.x]);
    if (const T* meaning = FindValue(legend, symbol))
        return *meaning;
    throw Error("The map's legend lacks the '{}' of cell {}", symbol, GridUtils::ToText(index));
}

int RegionAt(const std::vector<std::string>& rows, Vec2Int index) {
    const char digit = rows[index.y][index.x];
    // '0' is refused along with the other characters, and '7' gives 7.
    if (digit < '1' || digit > '9')
        throw Error("Cell {} is land, and needs a region from 1 to 9", GridUtils::ToText(index));
    return digit - '0';
}

} // namespace

void MapLayout::Placement::Describe(Type<Placement>& type) {
    type.Field<&MapLayout::Placement::cell>("cell");
    type.Field<&MapLayout::Placement::object>("object");
}

// Binds the fields to names that do not depend on those of the members. _veils has no entry,
// because VeilOf fills it while the map is built.
void MapLayout::Describe(Type<MapLayout>& type) {
    type.Field<&MapLayout::_terrain>("terrain");
    type.Field<&MapLayout::_features>("features");
    type.Field<&MapLayout::_regions>("regions");
    type.Field<&MapLayout::_terrainLegend>("terrainLegend");
    type.Field<&MapLayout::_featureLegend>("featureLegend");
    type.Field<&MapLayout::_objects>("objects");
    type.Field<&MapLayout::_startCell>("startCell");
    type.Field<&MapLayout::_scatter>("scatter");
    type.Field<&MapLayout::_scatterChance>("scatterChance");
    type.Field<&MapLayout::_shadeVariation>("shadeVariation");
    type.Field<&MapLayout::_veilTemplate>("veilTemplate");
    type.Field<&MapLayout::_viewMargin>("viewMargin");
    type.Inject<&MapLayout::_cameraService>();
}

void MapLayout::OnCreate() {
    const std::vector<std::string> terrain = ToRows(_terrain), features = ToRows(_features), regions = ToRows(_regions);
    // The width comes from the terrain's row 0, so checking the terrain against this size finds
    // its uneven rows.
    const Vec2Int size(terrain.empty() ? 0 : terrain.front().size(), terrain.size());
    CheckSize(terrain, size, "terrain");
    CheckSize(features, size, "features");
    CheckSize(regions, size, "regions");

    GridSystem& grid = *Ref(GetComponent<GridSystem>());
    // A region's veil stands in its middle, where the camera looks as the region opens.
    OrderedMap<int, std::pair<Vec3, int>> middles;
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y)
            if (terrain[y][x] != Nothing) {
                // Adds up positions and counts cells. Cells at x 0, 2 and 7 put the veil at x 3,
                // their mean.
                auto& [sum, count] = middles[RegionAt(regions, {x, y})];
                sum += grid.FromCellIndexToWorldPosition({x, y});
                ++count;
            }
    // The veils move before Cover hangs patches under them, as a parent that moves takes its
    // children along.
    for (const auto& [region, middle] : middles)
        SetPositionOf(VeilOf(region).GetTransform(), middle.first / static_cast<float>(middle.second));

    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            // A cell of the sea has no region, so it is never unlocked.
            CellView& view = grid.AddCellView({x, y});
            if (terrain[y][x] == Nothing)
                continue;
            // The sea has been skipped by now, so its symbol needs no entry in the legend.
            view.SetType(LookUp(_terrainLegend, terrain, {x, y}));
            view.SetFeature(features[y][x] == Nothing ? eFeatureType::None : LookUp(_featureLegend, features, {x, y}));
            view.SetRegion(RegionAt(regions, {x, y}));
            // Seeded by the cell, so that the island looks the same at every start.
            RandomSource chance(std::hash<Vec2Int>()({x, y}));
            // Decorate has to come first: Cover copies the meshes and tints that it finds on the
            // cell, the scattered prop included. Both draw from the same sequence, so another draw
            // in Decorate also changes the clouds.
            Decorate(view, chance);
            VeilOf(view.Region()).Cover(view, chance);
        }
    }

    for (const Placement& placement : _objects) {
        const CellView* view = grid.GetCellView(placement.cell);
        // Refuses a cell that the grid does not have as well as one without a visual.
        if (!view || !view->Visual())
            throw Error("{} is placed on {}, which is not land", placement.object->Name(),
                        GridUtils::ToText(placement.cell));
        // The offset that the object had from its old parent becomes its offset from the cell's
        // content.
        placement.object->SetParent(&view->ContentParent(), Keep::LocalPose);
    }
    FrameCamera(grid);
}

void MapLayout::Decorate(const CellView& view, RandomSource& chance) const {
    if (view.CellType() != eCellType::River) {
        // Steps of 60 degrees, from 0 to 300, turn a hexagon onto itself, so the tile still fits
        // its neighbours. A river keeps its direction and its tint.
        SetLocalEulerAnglesOf(view.Visual()->GetTransform(), {0, 60 * chance.Range(0, 6), 0});
        // One shade for the whole tile, then a little less red for each renderer. With a variation
        // of 0.07 and two draws of 0.5, the shade is 0.965 and the red 0.9475.
        const float shade = 1 - _shadeVariation * chance.Value();
        for (MeshRenderer* renderer : view.Visual()->GetComponentsInChildren<MeshRenderer>())
            renderer->SetTint({shade - _shadeVariation * chance.Value() / 2, shade, shade});
    }

    const auto* props = FindValue(_scatter, view.CellType());
    const FeatureController& feature = *Ref(view.Feature());
    // The draw comes last, so only a cell that could carry a prop uses one up. At a chance of 0.4,
    // a draw of 0.39 places the prop and 0.4 does not.
    if (!props || props->empty() || feature.Type() != eFeatureType::None || chance.Value() >= _scatterChance)
        return;
    // Under the feature, so that it makes way for a zone as that does.
    SceneObject& prop = SceneObject::Create("Scatter", &feature.Owner());
    SetLocalEulerAnglesOf(prop.GetTransform(), {0, chance.Range(0.0f, 360.0f), 0});
    // The upper end is exclusive, which makes each draw a valid index; the list is known not to be
    // empty here.
    prop.AddComponent<MeshRenderer>().SetMesh((*props)[chance.Range(0, static_cast<int>(props->size()))]);
}

// Creates the veil when a region is first asked for and returns the same one afterwards. The local
// reference points into _veils, so assigning to it stores the veil.
RegionVeil& MapLayout::VeilOf(int region) {
    Ref<RegionVeil>& veil = _veils[region];
    if (!veil) {
        veil = &Instantiate(*_veilTemplate, &Owner());
        veil->Owner().SetName(fmt::format("Region_{}", region));
        veil->SetRegion(region);
    }
    return *veil;
}

void MapLayout::FrameCamera(const GridSystem& grid) const {
    // The camera takes its limits as transforms, so each position gets an object of its own under
    // this one.
    const auto marker = [this](std::string name, const Vec3& position) {
        Transform& transform = SceneObject::Create(std::move(name), &Owner()).GetTransform();
        SetPositionOf(transform, position);
        return &transform;
    };
    // The ground lies along x and z, so a margin of {2, 3} becomes {2, 0, 3}.
    const Vec3 margin(_viewMargin.x, 0, _viewMargin.y);
    Prototype::CameraService& camera = *_cameraService;
    camera.SetLimits(marker("LowerLimit", grid.FromCellIndexToWorldPosition({0, 0}) - margin),
                     marker("UpperLimit", grid.FromCellIndexToWorldPosition(grid.Size() - 1) + margin));
    camera.CenterOn(grid.FromCellIndexToWorldPosition(_startCell), 0);
}

} // namespace Velkaro::Kelm
