#include "tests/survival/world/support/map_fixture.h"

namespace Velkaro::Drovane {
namespace {

using testing::ElementsAre;

struct TerrainTest : MapFixture {
    TerrainLayer& terrain = *height->GetTerrainLayer();

    /// Paints a rectangle of cells, as the authoring tools do.
    void Paint(eTerrainType type, int fromX, int toX, int fromY, int toY) {
        for (int x = fromX; x <= toX; ++x)
            for (int y = fromY; y <= toY; ++y)
                terrain.AddTerrainData(type, {x, y, 0});
    }

    TerrainTile& TileAt(int x, int y) { return *Ref<TerrainTile>(terrain.FindElement({x, y, 0})); }
};

TEST_F(TerrainTest, EditedCellsTakeTheFirstShapeWhoseRuleFitsTheirNeighboursOrTheLastFullTile) {
    // Grass in five columns and three rows, with water along its top.
    Paint(eTerrainType::Grassland, 0, 4, 0, 2);
    Paint(eTerrainType::Water, 0, 4, 3, 3);
    terrain.ProcessDirtyCells();

    EXPECT_EQ(TileAt(2, 1).TileType(), eTileType::C);
    // Water above counts as "another type", and so does the empty edge beyond the painted area.
    EXPECT_EQ(TileAt(2, 2).TileType(), eTileType::T);
    EXPECT_EQ(TileAt(4, 2).TileType(), eTileType::TR);
    EXPECT_EQ(TileAt(0, 2).TileType(), eTileType::TL);
    // The bottom row fits no rule: the type's last full tile.
    EXPECT_EQ(TileAt(2, 0).TileType(), eTileType::C);
    EXPECT_EQ(TileAt(2, 0).Variant(), 2);
    EXPECT_EQ(TileAt(0, 3).TerrainType(), eTerrainType::Water);

    // The top-right corner draws its border for the terrain above it, the top-left one for the terrain below it.
    EXPECT_EQ(TileAt(4, 2).BorderType(), eTerrainType::Water);
    EXPECT_EQ(TileAt(0, 2).BorderType(), eTerrainType::Grassland);
    EXPECT_EQ(TileAt(2, 2).BorderType(), eTerrainType::Water);
    EXPECT_EQ(TileAt(2, 0).BorderType(), eTerrainType::None);
    EXPECT_EQ(TileAt(2, 1).WorldPosition(), Vec3(2.5f, 0, 1.5f));
}

TEST_F(TerrainTest, StoredTilesArePlacedAsTheyStandWithTheirVariantOrTheFirst) {
    const std::vector<TerrainSerializationModel> stored{
        {{0, 0}, eTerrainType::Grassland, eTileType::T, eTerrainType::Water, 2},
        {{1, 0}, eTerrainType::Grassland, eTileType::T, eTerrainType::None, 3},
        {{2, 0}, eTerrainType::Grassland, eTileType::T, eTerrainType::None, 0},
        {{3, 0}, eTerrainType::None, eTileType::C, eTerrainType::None, 1},
        {{1, 0}, eTerrainType::Grassland, eTileType::TR, eTerrainType::Desert, 1},
    };
    terrain.Deserialize(stored);
    ASSERT_EQ(terrain.Data.size(), 3u);
    EXPECT_EQ(TileAt(0, 0).Variant(), 2);
    EXPECT_EQ(TileAt(0, 0).BorderType(), eTerrainType::Water);
    EXPECT_EQ(TileAt(2, 0).Variant(), 1);
    // The second record of a cell replaced the first.
    EXPECT_EQ(TileAt(1, 0).TileType(), eTileType::TR);
    EXPECT_FALSE(terrain.HasDataInCell({3, 0, 0}));

    std::vector<std::string> written;
    for (const TerrainSerializationModel& record : terrain.Serialize())
        written.push_back(fmt::format("{},{} {} {} {} {}", record.x, record.y, EnumName(record.type),
                                      EnumName(record.tileType), EnumName(record.borderType), record.variant));
    EXPECT_THAT(written, ElementsAre("0,0 Grassland T Water 2", "2,0 Grassland T None 1", "1,0 Grassland TR Desert 1"));

    // A shape the type has no models of leaves the cell empty.
    terrain.ForceCellData({5, 5, 0}, eTerrainType::Water, eTileType::T, eTerrainType::None, 1);
    EXPECT_FALSE(terrain.HasDataInCell({5, 5, 0}));
    EXPECT_THAT(log.Take(LogLevel::Error), ElementsAre("No tiles found for type Water and side T"));

    height->Clear();
    EXPECT_TRUE(terrain.Data.empty());
    EXPECT_TRUE(terrain.Owner().Children().empty());
}

TEST_F(TerrainTest, NeighboursHaveTheirPlacesAndOffsets) {
    EXPECT_EQ(TerrainTile::GetGridOffsetForNeighbour(eNeighbour::TopLeft), Vec2Int(-1, 1));
    EXPECT_EQ(TerrainTile::GetGridOffsetForNeighbour(eNeighbour::BottomRight), Vec2Int(1, -1));
    EXPECT_EQ(TerrainTile::GetIndexForNeighbour(eNeighbour::Left), Vec2Int(0, 1));
    EXPECT_EQ(TerrainTile::GetIndexForNeighbour(static_cast<eNeighbour>(12)), Vec2Int(1, 1));
    EXPECT_FALSE(TerrainTile::CheckRule(static_cast<eCheckType>(7), eTerrainType::Desert, eTerrainType::Desert));
    std::vector<std::string> sides;
    for (const eTileType shape : {eTileType::B, eTileType::L, eTileType::R, eTileType::T, eTileType::TR, eTileType::TL,
                                  eTileType::BL, eTileType::BR, eTileType::C})
        sides.push_back(EnumName(TerrainLayer::BorderSide(shape)));
    EXPECT_THAT(sides, ElementsAre("Bottom", "Left", "Right", "Top", "Top", "Bottom", "Bottom", "Bottom", "Bottom"));
}

} // namespace
} // namespace Velkaro::Drovane
