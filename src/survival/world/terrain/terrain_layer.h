#pragma once

#include "kernel/settings/project_wide_settings.h"
#include "survival/world/grid/grid_layer.h"
#include "survival/world/map/level_map_file.h"
#include "survival/world/terrain/terrain_types.h"

#include <array>
#include <map>
#include <optional>

namespace Velkaro::Engine {
class Collider;
}

namespace Velkaro::Drovane {

/// The places around a cell. x grows towards `Right` and y towards `Top`.
VELKARO_ENUM(eNeighbour, TopLeft = 0, Top = 1, TopRight = 2, Left = 3, Center = 4, Right = 5, BottomLeft = 6,
             Bottom = 7, BottomRight = 8);

/// What a rule asks of one neighbour: nothing, the tile's own terrain, or any other (none included).
VELKARO_ENUM(eCheckType, None = 0, Yes = 1, No = 2);

/// The neighbourhood that one tile shape fits.
struct TileRules {
    using eCheckType = Drovane::eCheckType;

    static void Describe(Engine::Type<TileRules>& type);

    /// `Center` for anything that is none of the other eight.
    eCheckType GetRule(eNeighbour neighbour) const;

    eCheckType TopLeft = eCheckType::None;
    eCheckType Top = eCheckType::None;
    eCheckType TopRight = eCheckType::None;
    eCheckType Left = eCheckType::None;
    eCheckType Center = eCheckType::None;
    eCheckType Right = eCheckType::None;
    eCheckType BottomLeft = eCheckType::None;
    eCheckType Bottom = eCheckType::None;
    eCheckType BottomRight = eCheckType::None;
};

/// The terrain types around a cell, by their place in a 3 by 3 grid (column, row).
using TerrainNeighbourhood = std::array<std::array<eTerrainType, 3>, 3>;

/// The model of one terrain cell: its shape, its variant and the border strip it shows.
class TerrainTile : public GridElement<eTerrainType> {
public:
    struct BorderByAdyacentTerrain {
        static void Describe(Engine::Type<BorderByAdyacentTerrain>& type);

        eTerrainType AdjacentTerrain = eTerrainType::None;
        Ref<SceneObject> Border;
    };

    /// The eight places other than `Center`, in the order every neighbour loop follows.
    static constexpr std::array<eNeighbour, 8> NeighboursToCheck{
        eNeighbour::TopLeft, eNeighbour::Top,        eNeighbour::TopRight, eNeighbour::Left,
        eNeighbour::Right,   eNeighbour::BottomLeft, eNeighbour::Bottom,   eNeighbour::BottomRight};

    static void Describe(Engine::Type<TerrainTile>& type);

    eTerrainType TerrainType() const { return Type(); }
    eTileType TileType() const { return _tileType; }
    int Variant() const { return _variant; }
    eTerrainType BorderType() const { return _borderType; }
    bool HasFixedType() const override { return false; }

    /// Switches the obstacle, when there is one.
    void ToggleCollider(bool on);
    /// Shows exactly the borders drawn for that terrain.
    void RefreshBorder(eTerrainType borderType);

    static eTerrainType GetNeighbourType(const TerrainNeighbourhood& neighbours, eNeighbour neighbour);
    static bool IsValidTile(const TerrainNeighbourhood& neighbours, eTerrainType terrainType, const TileRules& rules);
    static bool CheckRule(eCheckType checkType, eTerrainType a, eTerrainType b);
    /// The (column, row) of the place.
    static Vec2Int GetIndexForNeighbour(eNeighbour neighbour);
    /// The cell offset (dx, dy) of the place.
    static Vec2Int GetGridOffsetForNeighbour(eNeighbour neighbour);

protected:
    Ref<Engine::Collider> _obstacle;
    std::vector<BorderByAdyacentTerrain> _borders;
    eTileType _tileType = eTileType::C;
    /// Counted from 1.
    int _variant = 1;
    eTerrainType _borderType = eTerrainType::None;
};

/// A tile with the parts of a building.
class BuildingTile final : public TerrainTile {
public:
    static void Describe(Engine::Type<BuildingTile>& type);

    void ShowCeiling();
    void HideCeiling();

private:
    Ref<SceneObject> _ceiling;
    Ref<SceneObject> _floor;
    Ref<SceneObject> _wall;
};

/// The tile models of every terrain type and the rule of every shape.
class TerrainSettings final : public Core::ProjectWideSettings<TerrainSettings> {
public:
    struct TileSetting {
        static void Describe(Engine::Type<TileSetting>& type);

        eTileType Type = eTileType::C;
        TileRules Rules;
    };

    /// The models of one terrain type: each shape's variants in asset order, shapes in the order they first appear.
    struct TerrainSet {
        TerrainTile* DefaultTile = nullptr;
        std::vector<std::pair<eTileType, std::vector<TerrainTile*>>> Tiles;

        std::vector<TerrainTile*>* Find(eTileType shape);
    };

    static void Describe(Engine::Type<TerrainSettings>& type);

    std::vector<TileSetting> SettingsByTile;

    void SetAssets(std::vector<Ref<TerrainTile>> assets) {
        _assets = std::move(assets);
        _cache.reset();
    }
    /// Variant 2 up to the count gives that one; any other gives the first. None, logged, without the shape.
    TerrainTile* FindTileModel(eTerrainType type, eTileType side, int variant);
    /// A random variant of the shape.
    TerrainTile* FindTileModel(eTerrainType type, eTileType side);
    /// One random variant of each shape, in set order; none for `None`. A type without models throws.
    std::vector<TerrainTile*> FindTilesForTypeRandomVariants(eTerrainType type);
    std::vector<TerrainTile*> FindTilesForTypeIncludeAllVariants(eTerrainType type);
    TerrainTile* FindDefaultTile(eTerrainType type);
    /// The first entry of that shape; none without one.
    const TileRules* FindRulesForTile(eTileType tileType) const;
    void Rebuild();
    void LogCache();

private:
    TerrainSet* FindSet(eTerrainType type);

    std::string _assetsPath;
    std::optional<std::map<eTerrainType, TerrainSet>> _cache;
    std::vector<Ref<TerrainTile>> _assets;
};

/// The terrain cells of a height and their tiles. The level file's tiles are placed as stored; the neighbour rules
/// choose shapes where cells are edited.
class TerrainLayer final : public GridLayer<eTerrainType, TerrainTile, TerrainSerializationModel> {
public:
    static void Describe(Engine::Type<TerrainLayer>& type);

    TerrainSettings* Settings();
    /// Puts that tile in the cell, replacing what was there; without such a model the cell is left without data.
    void ForceCellData(Vec3Int cell, eTerrainType type, eTileType tileType, eTerrainType borderType, int variant);
    void RefreshCell(Vec3Int cell);
    void RefreshNeighbours(Vec3Int cell);
    void RefreshAllNeighbours();
    /// The tile that the neighbour rules choose for the cell; the type's default when none fits.
    TerrainTile* FindValidTileModel(eTerrainType terrainType, Vec3Int cell);
    eTerrainType GetTerrainType(Vec3Int cell);
    /// Every place but `Center`.
    void GetNeighboursNoAlloc(Vec3Int cell, TerrainNeighbourhood& result);
    TerrainTile* FindBestTile(const TerrainNeighbourhood& neighbours, const std::vector<TerrainTile*>& tileCandidates,
                              TerrainTile* defaultTile);

    std::vector<TerrainSerializationModel> Serialize() override;
    void Deserialize(const std::optional<std::vector<TerrainSerializationModel>>& models) override;

    /// Where a shape draws its border from.
    static eNeighbour BorderSide(eTileType shape);

protected:
    void ProcessDirtyCell(CellData& cellData) override;
    void OnCellDataModified(Vec3Int cell) override;

private:
    TerrainNeighbourhood SEARCH_CACHE{};
    std::shared_ptr<TerrainSettings> _settings;
};

} // namespace Velkaro::Drovane
