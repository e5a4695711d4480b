#include "engine/scene/square_grid.h"
#include "engine/scene/transform.h"
#include "tests/engine/support/test_engine.h"

#include <gtest/gtest.h>

namespace Velkaro {
namespace {

TEST(SquareGrid, FindsTheCellThatHoldsAPointFlooringNegativesAndGivesItsCorner) {
    Testing::TestEngine engine;
    engine.LoadScene(R"(
- {name: Ground, Transform: {position: [10, 0, 20]}, SquareGrid: {cellSize: [2, 4, 1]}}
- {name: Wall, SquareGrid: {plane: Upright}})");
    const SquareGrid& ground = engine.Find<SquareGrid>("Ground");

    // A cell's y runs along z on the ground, and its z along y.
    const std::pair<Vec3, Vec3Int> cells[] = {
        {{10, 0, 20}, {0, 0, 0}},        {{11.9f, 0.5f, 23.9f}, {0, 0, 0}}, {{12, 0, 24}, {1, 1, 0}},
        {{9.9f, 0, 19.9f}, {-1, -1, 0}}, {{6, -0.1f, 16}, {-2, -1, -1}},    {{4.5f, 2, 28}, {-3, 2, 2}},
    };
    for (const auto& [point, cell] : cells) {
        EXPECT_EQ(ground.WorldToCell(point), cell) << point.x << " " << point.y << " " << point.z;
        const Vec3 corner = ground.CellToWorld(cell);
        EXPECT_EQ(ground.WorldToCell(corner), cell);
        EXPECT_EQ(ground.WorldToCell(corner + Vec3(1.99f, 0.99f, 3.99f)), cell);
    }
    EXPECT_EQ(ground.CellToWorld(Vec2Int(-1, 2)), Vec3(8, 0, 28));

    // On an upright grid the cell's y is the world's; a grid follows its object.
    const SquareGrid& wall = engine.Find<SquareGrid>("Wall");
    EXPECT_EQ(wall.WorldToCell({0.5f, -0.5f, 3.5f}), Vec3Int(0, -1, 3));
    engine.Find<Transform>("Wall").SetLocalScale(Vec3(0.5f));
    EXPECT_EQ(wall.CellToWorld(Vec3Int(2, 4, 0)), Vec3(1, 2, 0));
    EXPECT_EQ(wall.WorldToCell({1.2f, 2.2f, 0}), Vec3Int(2, 4, 0));
}

} // namespace
} // namespace Velkaro
