/*
 * Chooses, places and stores the terrain tile of each cell. `TerrainSettings` sorts the tile
 * models by terrain type and shape into a cache built on first use, and `TerrainLayer` takes its
 * models from there. Tiles reach the layer by two paths: `RefreshCell` reads the types of the
 * eight neighbours and takes the first shape whose rules fit, while `Deserialize` goes through
 * `ForceCellData`, which places the recorded shape without asking the rules. On both paths the
 * tile is then told which adjacent terrain its border faces.
 */
#include "survival/world/terrain/terrain_layer.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/reflect/type.h"
#include "engine/runtime/time.h"

#include <algorithm>

namespace Velkaro::Drovane {

void TileRules::Describe(Engine::Type<TileRules>& type) {
    type.Field<&TileRules::TopLeft>("TopLeft");
    type.Field<&TileRules::Top>("Top");
    type.Field<&TileRules::TopRight>("TopRight");
    type.Field<&TileRules::Left>("Left");
    type.Field<&TileRules::Center>("Center");
    type.Field<&TileRules::Right>("Right");
    type.Field<&TileRules::BottomLeft>("BottomLeft");
    type.Field<&TileRules::Bottom>("Bottom");
    type.Field<&TileRules::BottomRight>("BottomRight");
}

eCheckType TileRules::GetRule(eNeighbour neighbour) const {
    switch (neighbour) {
    case eNeighbour::TopLeft: return TopLeft;
    case eNeighbour::Top: return Top;
    case eNeighbour::TopRight: return TopRight;
    case eNeighbour::Left: return Left;
    case eNeighbour::Right: return Right;
    case eNeighbour::BottomLeft: return BottomLeft;
    case eNeighbour::Bottom: return Bottom;
    case eNeighbour::BottomRight: return BottomRight;
    // `Center` and any value outside the enum end here.
    default: return Center;
    }
}

void TerrainTile::BorderByAdyacentTerrain::Describe(Engine::Type<BorderByAdyacentTerrain>& type) {
    type.Field<&BorderByAdyacentTerrain::AdjacentTerrain>("AdjacentTerrain");
    type.Field<&BorderByAdyacentTerrain::Border>("Border");
}

void TerrainTile::Describe(Engine::Type<TerrainTile>& type) {
    type.Base<GridElement<eTerrainType>>();
    type.Field<&TerrainTile::_obstacle>("_obstacle");
    type.Field<&TerrainTile::_borders>("_borders");
    type.Field<&TerrainTile::_tileType>("_tileType");
    type.Field<&TerrainTile::_variant>("_variant");
    type.Field<&TerrainTile::_borderType>("_borderType");
}

void TerrainTile::ToggleCollider(bool on) {
    if (_obstacle)
        _obstacle->SetEnabled(on);
}

// The type is kept as well as shown, because `Serialize` reads it back from the tile. Borders for
// other terrains are switched off in the same pass, so a tile can be refreshed again without
// leaving an old strip visible.
void TerrainTile::RefreshBorder(eTerrainType borderType) {
    _borderType = borderType;
    for (const BorderByAdyacentTerrain& border : _borders)
        if (border.Border)
            border.Border->SetActive(border.AdjacentTerrain == borderType);
}

// Places are numbered row by row from the top left, so the column is the remainder by 3 and the
// row the quotient: `Right` is 5 and gives (2, 1). A value outside 0 to 8 counts as the centre.
Vec2Int TerrainTile::GetIndexForNeighbour(eNeighbour neighbour) {
    const int value = static_cast<int>(neighbour);
    if (value < 0 || value > 8)
        return {1, 1};
    return {value % 3, value / 3};
}

Vec2Int TerrainTile::GetGridOffsetForNeighbour(eNeighbour neighbour) {
    const int value = static_cast<int>(neighbour);
    if (value < 0 || value > 8)
        return {0, 0};
    // Rows count downwards but the grid's y grows upwards, hence the reversed sign: `Top` is 1 and
    // gives (0, 1), `BottomLeft` is 6 and gives (-1, -1).
    return {value % 3 - 1, 1 - value / 3};
}

eTerrainType TerrainTile::GetNeighbourType(const TerrainNeighbourhood& neighbours, eNeighbour neighbour) {
    const Vec2Int place = GetIndexForNeighbour(neighbour);
    return neighbours[place.x][place.y];
}

bool TerrainTile::CheckRule(eCheckType checkType, eTerrainType a, eTerrainType b) {
    switch (checkType) {
    case eCheckType::None: return true;
    case eCheckType::Yes: return a == b;
    case eCheckType::No: return a != b;
    default: return false;
    }
}

// All eight neighbours must pass. The rule for `Center` isn't tested, so setting it has no effect
// on the choice.
bool TerrainTile::IsValidTile(const TerrainNeighbourhood& neighbours, eTerrainType terrainType,
                              const TileRules& rules) {
    return std::all_of(NeighboursToCheck.begin(), NeighboursToCheck.end(), [&](eNeighbour neighbour) {
        return CheckRule(rules.GetRule(neighbour), GetNeighbourType(neighbours, neighbour), terrainType);
    });
}

void BuildingTile::Describe(Engine::Type<BuildingTile>& type) {
    type.Base<TerrainTile>();
    type.Field<&BuildingTile::_ceiling>("_ceiling");
    type.Field<&BuildingTile::_floor>("_floor");
    type.Field<&BuildingTile::_wall>("_wall");
}

void BuildingTile::ShowCeiling() {
    if (_ceiling)
        _ceiling->SetActive(true);
}

void BuildingTile::HideCeiling() {
    if (_ceiling)
        _ceiling->SetActive(false);
}

void TerrainSettings::TileSetting::Describe(Engine::Type<TileSetting>& type) {
    type.Field<&TileSetting::Type>("Type");
    type.Field<&TileSetting::Rules>("Rules");
}

std::vector<TerrainTile*>* TerrainSettings::TerrainSet::Find(eTileType shape) {
    for (auto& [tileType, variants] : Tiles)
        if (tileType == shape)
            return &variants;
    return nullptr;
}

void TerrainSettings::Describe(Engine::Type<TerrainSettings>& type) {
    type.Field<&TerrainSettings::_assetsPath>("_assetsPath");
    type.Field<&TerrainSettings::SettingsByTile>("SettingsByTile");
    type.Field<&TerrainSettings::_assets>("_assets");
}

void TerrainSettings::Rebuild() {
    // Replaces the whole map, so pointers that `FindSet` gave out earlier are no longer valid.
    _cache.emplace();
    for (const Ref<TerrainTile>& asset : _assets) {
        TerrainTile* model = asset.Get();
        if (!model)
            continue;
        TerrainSet& set = (*_cache)[model->TerrainType()];
        // The last full tile of a type is its default.
        if (model->TileType() == eTileType::C)
            set.DefaultTile = model;
        std::vector<TerrainTile*>* variants = set.Find(model->TileType());
        // The new list's address is used at once and not kept, since adding another shape to
        // `Tiles` may move the lists.
        if (!variants)
            variants = &set.Tiles.emplace_back(model->TileType(), std::vector<TerrainTile*>{}).second;
        variants->push_back(model);
    }
}

// The cache is built at the first request after the start or after `SetAssets`, which drops it.
TerrainSettings::TerrainSet* TerrainSettings::FindSet(eTerrainType type) {
    if (!_cache)
        Rebuild();
    const auto found = _cache->find(type);
    return found == _cache->end() ? nullptr : &found->second;
}

TerrainTile* TerrainSettings::FindTileModel(eTerrainType type, eTileType side, int variant) {
    // `None` is a legitimate empty cell, so it returns without the error that a missing set logs.
    if (type == eTerrainType::None)
        return nullptr;
    TerrainSet* set = FindSet(type);
    if (!set) {
        Log::Error("No terrain set found for type {}", EnumName(type));
        return nullptr;
    }
    const std::vector<TerrainTile*>* variants = set->Find(side);
    if (!variants || variants->empty()) {
        Log::Error("No tiles found for type {} and side {}", EnumName(type), EnumName(side));
        return nullptr;
    }
    // Variants count from 1 and the list from 0: with three models, variant 3 gives index 2, while
    // 0, 1 and 4 all give the first. The place in the asset order decides, not the model's own
    // `Variant()`, so reordering the assets changes what a stored number selects.
    const bool inRange = variant >= 2 && variant <= static_cast<int>(variants->size());
    return inRange ? (*variants)[variant - 1] : variants->front();
}

// Unlike the overload with a variant, this one gives null without logging when the type or shape
// is missing.
TerrainTile* TerrainSettings::FindTileModel(eTerrainType type, eTileType side) {
    TerrainSet* set = type == eTerrainType::None ? nullptr : FindSet(type);
    const std::vector<TerrainTile*>* variants = set ? set->Find(side) : nullptr;
    if (!variants || variants->empty())
        return nullptr;
    return (*variants)[Engine::Random().Range(0, static_cast<int>(variants->size()))];
}

std::vector<TerrainTile*> TerrainSettings::FindTilesForTypeRandomVariants(eTerrainType type) {
    if (type == eTerrainType::None)
        return {};
    TerrainSet* set = FindSet(type);
    if (!set)
        throw Error("no terrain set for the type {}", EnumName(type));
    std::vector<TerrainTile*> candidates;
    // Picking an index needs no check for an empty list, because `Rebuild` creates a list only to
    // add a model to it.
    for (const auto& [shape, variants] : set->Tiles)
        candidates.push_back(variants[Engine::Random().Range(0, static_cast<int>(variants.size()))]);
    return candidates;
}

std::vector<TerrainTile*> TerrainSettings::FindTilesForTypeIncludeAllVariants(eTerrainType type) {
    TerrainSet* set = type == eTerrainType::None ? nullptr : FindSet(type);
    std::vector<TerrainTile*> all;
    if (set)
        for (const auto& [shape, variants] : set->Tiles)
            all.insert(all.end(), variants.begin(), variants.end());
    return all;
}

// Null as well when the type has models but none of the shape `C`.
TerrainTile* TerrainSettings::FindDefaultTile(eTerrainType type) {
    TerrainSet* set = type == eTerrainType::None ? nullptr : FindSet(type);
    return set ? set->DefaultTile : nullptr;
}

// The pointer leads into `SettingsByTile` and holds only while that list is unchanged.
const TileRules* TerrainSettings::FindRulesForTile(eTileType tileType) const {
    for (const TileSetting& setting : SettingsByTile)
        if (setting.Type == tileType)
            return &setting.Rules;
    return nullptr;
}

void TerrainSettings::LogCache() {
    if (!_cache)
        Rebuild();
    for (const auto& [type, set] : *_cache) {
        Log::Message(" ---- {} ", EnumName(type));
        for (const auto& [shape, variants] : set.Tiles)
            Log::Message(" ----     {} tiene {} tiles ", EnumName(shape), variants.size());
    }
}

void TerrainLayer::Describe(Engine::Type<TerrainLayer>& type) {
    type.Base<GridLayer<eTerrainType, TerrainTile, TerrainSerializationModel>>();
}

TerrainSettings* TerrainLayer::Settings() {
    // Once found, the settings are kept for the life of the layer; a null result is not, so the
    // next call asks again.
    if (!_settings)
        _settings = TerrainSettings::GetSettings();
    return _settings.get();
}

eTerrainType TerrainLayer::GetTerrainType(Vec3Int cell) {
    const CellData* data = FindData(cell);
    // A cell without data reads as `None`. At the edge of the terrain a `Yes` rule therefore fails
    // and a `No` rule passes.
    return data ? data->type : eTerrainType::None;
}

void TerrainLayer::GetNeighboursNoAlloc(Vec3Int cell, TerrainNeighbourhood& result) {
    for (const eNeighbour neighbour : TerrainTile::NeighboursToCheck) {
        const Vec2Int offset = TerrainTile::GetGridOffsetForNeighbour(neighbour);
        const Vec2Int place = TerrainTile::GetIndexForNeighbour(neighbour);
        // Writing and reading both go through `GetIndexForNeighbour`, so the two agree on the
        // layout. The centre slot is left untouched.
        result[place.x][place.y] = GetTerrainType(cell + Vec3Int(offset, 0));
    }
}

TerrainTile* TerrainLayer::FindBestTile(const TerrainNeighbourhood& neighbours,
                                        const std::vector<TerrainTile*>& tileCandidates, TerrainTile* defaultTile) {
    // The first fit wins, in the order in which the shapes first appear among the assets. A shape
    // whose rules are all `None` fits everywhere, so it hides every shape after it.
    for (TerrainTile* candidate : tileCandidates) {
        const TileRules* rules = Settings()->FindRulesForTile(candidate->TileType());
        // A shape without rules throws as soon as it is reached, even if a later candidate would
        // fit; an earlier fit returns before that.
        if (!rules)
            throw Error("the tile shape {} has no rule", EnumName(candidate->TileType()));
        if (TerrainTile::IsValidTile(neighbours, candidate->TerrainType(), *rules))
            return candidate;
    }
    return defaultTile;
}

TerrainTile* TerrainLayer::FindValidTileModel(eTerrainType terrainType, Vec3Int cell) {
    // The variant is drawn for each shape before the rules are checked. That is enough because
    // rules belong to the shape, but it means that refreshing a cell can change its variant even
    // when its neighbours are the same.
    const std::vector<TerrainTile*> candidates = Settings()->FindTilesForTypeRandomVariants(terrainType);
    TerrainTile* defaultTile = Settings()->FindDefaultTile(terrainType);
    // The member array is overwritten on each search, so its contents are good only until the next
    // call.
    GetNeighboursNoAlloc(cell, SEARCH_CACHE);
    return FindBestTile(SEARCH_CACHE, candidates, defaultTile);
}

eNeighbour TerrainLayer::BorderSide(eTileType shape) {
    switch (shape) {
    case eTileType::B: return eNeighbour::Bottom;
    case eTileType::L: return eNeighbour::Left;
    case eTileType::R: return eNeighbour::Right;
    case eTileType::T: return eNeighbour::Top;
    // The top-right corner looks up, yet the top-left one looks down: the tiles are drawn so.
    case eTileType::TR: return eNeighbour::Top;
    // Shapes without a case of their own, the full tile `C` among them, take their border from the
    // cell below.
    default: return eNeighbour::Bottom;
    }
}

void TerrainLayer::RefreshCell(Vec3Int cell) {
    CellData* data = FindData(cell);
    if (!data)
        return;
    if (data->element)
        DespawnElement(data->element.Get());
    // Cleared before the search, so that a cell for which no model is found doesn't keep pointing
    // at the despawned tile.
    data->element = nullptr;
    if (TerrainTile* model = FindValidTileModel(data->type, cell))
        data->element = Terrain_SpawnElement(*model, cell);
    if (TerrainTile* tile = data->element.Get()) {
        // Only one side decides the border. A tile of shape `L` at (4, 2) looks at (3, 2) and
        // shows the border for the terrain there, or for `None` if that cell has no data.
        const Vec2Int offset = TerrainTile::GetGridOffsetForNeighbour(BorderSide(tile->TileType()));
        tile->RefreshBorder(GetTerrainType(cell + Vec3Int(offset, 0)));
    }
}

// The cell itself is not refreshed; a caller that changed it needs `RefreshCell` too.
void TerrainLayer::RefreshNeighbours(Vec3Int cell) {
    for (const eNeighbour neighbour : TerrainTile::NeighboursToCheck)
        RefreshCell(cell + Vec3Int(TerrainTile::GetGridOffsetForNeighbour(neighbour), 0));
}

void TerrainLayer::RefreshAllNeighbours() {
    // The cells are gathered before any is refreshed, because a refresh can remove or add tiles
    // and so change which entries pass the test below. Each cell is listed once, since
    // neighbourhoods overlap and a refresh respawns the tile. A cell gets in only as the neighbour
    // of one with a tile, so a lone tile is not refreshed.
    std::vector<Vec3Int> cells;
    for (const CellData& data : Data) {
        if (!data.element)
            continue;
        for (const eNeighbour neighbour : TerrainTile::NeighboursToCheck) {
            const Vec3Int cell = data.cell + Vec3Int(TerrainTile::GetGridOffsetForNeighbour(neighbour), 0);
            if (std::find(cells.begin(), cells.end(), cell) == cells.end())
                cells.push_back(cell);
        }
    }
    for (const Vec3Int& cell : cells)
        RefreshCell(cell);
}

void TerrainLayer::ProcessDirtyCell(CellData& cellData) {
    RefreshCell(cellData.cell);
}

// Shapes depend on the types around them, diagonals included, so a change in one cell can alter
// the fitting tile of all eight neighbours.
void TerrainLayer::OnCellDataModified(Vec3Int cell) {
    for (const eNeighbour neighbour : TerrainTile::NeighboursToCheck)
        SetDirty(cell + Vec3Int(TerrainTile::GetGridOffsetForNeighbour(neighbour), 0));
}

void TerrainLayer::ForceCellData(Vec3Int cell, eTerrainType type, eTileType tileType, eTerrainType borderType,
                                 int variant) {
    // The old tile must be despawned before its entry goes, as the entry is what leads to it.
    // Removing the entry also keeps the cell from being listed twice after the `push_back` below.
    if (CellData* data = FindData(cell)) {
        if (data->element)
            DespawnElement(data->element.Get());
        RemoveTerrainData(cell);
    }
    TerrainSettings* settings = Settings();
    TerrainTile* model = settings ? settings->FindTileModel(type, tileType, variant) : nullptr;
    if (!model)
        return;
    TerrainTile* tile = Terrain_SpawnElement(*model, cell);
    if (!tile)
        return;
    // The given border is applied as it is, without looking at the neighbours. While a level
    // loads, those may not be placed yet.
    tile->RefreshBorder(borderType);
    Data.push_back({.cell = cell, .type = type, .element = tile});
}

std::vector<TerrainSerializationModel> TerrainLayer::Serialize() {
    std::vector<TerrainSerializationModel> records;
    for (const CellData& data : Data) {
        const TerrainTile* tile = data.element.Get();
        // Cells that have data but no tile are not saved, so they are missing after a reload.
        if (!tile)
            continue;
        TerrainSerializationModel record;
        record.x = data.cell.x;
        record.y = data.cell.y;
        record.type = data.type;
        record.tileType = tile->TileType();
        record.borderType = tile->BorderType();
        record.variant = tile->Variant();
        records.push_back(record);
    }
    return records;
}

void TerrainLayer::Deserialize(const std::optional<std::vector<TerrainSerializationModel>>& models) {
    if (!models)
        return;
    // The layer is not cleared first: cells outside the records stay as they are, and of two
    // records for one cell the later wins, unless its model is missing, which leaves the cell
    // empty. Records carry no z, so every cell is placed at z 0.
    for (const TerrainSerializationModel& record : *models)
        ForceCellData({record.x, record.y, 0}, record.type, record.tileType, record.borderType, record.variant);
}

} // namespace Velkaro::Drovane
