/*
 * Checks the grid that paths are searched on: which points are walkable, how a path is shaped,
 * which grid serves which scene and when a request is answered. Some tests call FindPath and get
 * the result directly, others go through a PathRequester, whose answer comes in a later step. The
 * grid knows the colliders as they were when last scanned, so a change in the scene counts only
 * after a Scan of its area.
 */
#include "engine/navigation/path_requester.h"
#include "engine/physics/collider.h"
#include "tests/engine/support/test_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Testing {
namespace {

// The island is ground of radius 9, smaller than the grid, so the grid's corners are not walkable.
// The Canal is longer than the island is wide and would cut it in two, but stays inactive until a
// test switches it on.
struct PathGridTest : testing::Test {
    PathGridTest() {
        engine.LoadScene(R"(
- {name: Grid, PathGrid: {size: [40, 40], nodeSize: 0.5, groundLayers: [Ground]}}
- {name: Island, layer: Ground, CylinderCollider: {radius: 9, height: 0.1}}
- {name: Wall, layer: Obstacle, BoxCollider: {size: [1, 2, 8]}}
- {name: Well, layer: Obstacle, Transform: {position: [0, 0, -7]}, SphereCollider: {radius: 1}}
- {name: Canal, layer: Obstacle, active: false, BoxCollider: {size: [1, 2, 30]}}
)");
    }

    PathGrid& Grid() { return engine.Find<PathGrid>("Grid"); }

    TestEngine engine;
    // Both points lie off the node centres, which are at odd multiples of 0.25, so a path that
    // begins and ends exactly on them shows that walkable ends are kept as given.
    const Vec3 west{-5.1f, 0, 0.1f};
    const Vec3 east{5.1f, 0, 0.1f};
};

TEST_F(PathGridTest, APathGoesRoundObstaclesInFewLegs) {
    const PathResult path = Grid().FindPath(west, east);
    ASSERT_FALSE(path.Failed());
    EXPECT_EQ(path.points.front(), west);
    EXPECT_EQ(path.points.back(), east);
    EXPECT_LE(path.points.size(), 5u);
    float length = 0;
    for (std::size_t i = 1; i < path.points.size(); ++i) {
        length += glm::distance(path.points[i - 1], path.points[i]);
        // Each leg is sampled at steps of a hundredth, as its ends alone would not show a leg that
        // cuts through the wall.
        for (float share = 0; share < 1; share += 0.01f)
            EXPECT_FALSE(
                engine.Find<Collider>("Wall").WorldBounds().Contains(Lerp(path.points[i - 1], path.points[i], share)));
    }
    // The tightest way round an end of the wall is about 13.1 units, so the limit leaves little
    // room for detours.
    EXPECT_LT(length, 14.5f);
}

TEST_F(PathGridTest, EndsSnapToTheNearestWalkableNode) {
    EXPECT_FALSE(Grid().IsWalkable({8, 0, 8}));
    EXPECT_FALSE(Grid().IsWalkable({0.8f, 0, -7.2f}));
    EXPECT_TRUE(Grid().IsWalkable({1.3f, 0, -7.2f}));
    // The start is inside the wall and the end far beyond the grid, so both are replaced by node
    // centres: 1.25 beside the wall, and 8.75, the last one within the island's radius of 9.
    const PathResult path = Grid().FindPath({0.3f, 0, 0.2f}, {50, 0, 0.2f});
    EXPECT_THAT(path.points, testing::ElementsAre(Vec3(1.25f, 0, 0.25f), Vec3(8.75f, 0, 0.25f)));
}

TEST(PathGrid, NodesLieOnWholeThousandthsAndTheWalkableAreaReachesAHundredthFurther) {
    TestEngine engine;
    engine.LoadScene(R"(
- {name: Grid, Transform: {position: [0.0004, 0, 0.33337]}, PathGrid: {size: [4, 4], nodeSize: 0.3333}}
- {name: Post, layer: Obstacle, Transform: {position: [0.5, 0, 0.6]}, BoxCollider: {size: [0.2, 1, 0.2]}}
)");
    PathGrid& grid = engine.Find<PathGrid>("Grid");
    const std::optional<PathNode> node = grid.NearestNode({-0.1f, 0, 0.2f});
    ASSERT_TRUE(node);
    // The node's centre is at x = 0.0004 - 0.3333 / 2 = -0.16625, kept as -166 thousandths.
    EXPECT_EQ(node->position, Vec3Int(-166, 0, 167));
    EXPECT_EQ(node->Position(), Vec3(-0.166f, 0, 0.167f));

    // The grid spans x from -0.66620 to 0.66700.
    for (const auto& [x, walkable] : std::initializer_list<std::pair<float, bool>>{
             {0, true}, {0.6669f, true}, {0.6760f, true}, {0.6775f, false}, {-0.6752f, true}, {-0.6770f, false}}) {
        // A hundredth past the upper edge is 0.677, so 0.6760 is still walkable and 0.6775 is not.
        // The height of 5 plays no part.
        EXPECT_EQ(grid.IsWalkable({x, 5, 0.2f}), walkable) << x;
    }
    EXPECT_FALSE(grid.IsWalkable({0.5f, 0, 0.6f}));
}

TEST(PathGrid, EachSceneHasItsOwnGridAndAnAdditiveOneWithoutFallsBackOnItsBase) {
    TestEngine engine;
    Scene& level = engine.LoadScene(R"(
- {name: Small, PathGrid: {size: [4, 4], nodeSize: 1}}
- {name: Asker, PathRequester: {}}
)");
    Scene& camp = engine.LoadScene(R"(
- {name: Large, PathGrid: {size: [40, 40], nodeSize: 1}}
- {name: Asker, PathRequester: {}}
)",
                                   LoadMode::Additive, "Camp");
    Scene& overlay = engine.LoadScene("- {name: Nothing}", LoadMode::Additive, "Overlay");
    PathGrid& small = engine.Find<PathGrid>("Small");
    PathGrid& large = engine.Find<PathGrid>("Large");
    EXPECT_EQ(PathGrid::Of(level.GetContainer()), &small);
    EXPECT_EQ(PathGrid::Of(camp.GetContainer()), &large);
    EXPECT_EQ(PathGrid::Of(overlay.GetContainer()), &small);

    std::vector<Vec3> ends;
    for (const Scene* scene : {&level, &camp})
        scene->Find("Asker")->GetComponent<PathRequester>()->StartPath(
            {0.5f, 0, 0.5f}, {10.5f, 0, 0.5f},
            {Unowned, [&ends](const PathResult& path) { ends.push_back(path.points.back()); }});
    engine.Step(2);
    // The small grid spans -2 to 2, so its path ends at its last node, 1.5; the large one contains
    // 10.5 itself.
    EXPECT_THAT(ends, testing::ElementsAre(Vec3(1.5f, 0, 0.5f), Vec3(10.5f, 0, 0.5f)));

    large.SetEnabled(false);
    // Camp has a grid of its own, if a disabled one, and so does not fall back on the base scene's
    // as Overlay does.
    EXPECT_EQ(PathGrid::Of(camp.GetContainer()), nullptr);
    Scenes::Unload(camp);
    EXPECT_EQ(PathGrid::Of(level.GetContainer()), &small);
}

TEST_F(PathGridTest, ChangesCountOnlyWhereTheyWereScanned) {
    Grid().Scan();
    engine.Find("Canal").SetActive(true);
    // This area takes in the way round the wall's north end but not the south, where the grid
    // still holds what it scanned before the Canal; a path is therefore still found there.
    Grid().Scan({{0, 0, 7}, {2, 2, 8}});
    EXPECT_FALSE(Grid().IsWalkable({0, 0, 6}));
    EXPECT_FALSE(Grid().FindPath(west, east).Failed());
    Grid().Scan();
    EXPECT_TRUE(Grid().FindPath(west, east).Failed());
}

TEST_F(PathGridTest, OnlyTheLatestRequestOfALivingRequesterIsAnswered) {
    std::string answers;
    const auto ask = [&](PathRequester& requester, char name) {
        // The name is captured by value, since the answer comes after ask has returned.
        requester.StartPath(west, east, {Unowned, [&answers, name](const PathResult&) { answers += name; }});
    };
    PathRequester& fickle = engine.Add<PathRequester>();
    PathRequester& cancelled = engine.Add<PathRequester>();
    PathRequester& destroyed = engine.Add<PathRequester>();
    ask(fickle, 'a');
    ask(fickle, 'b');
    ask(cancelled, 'c');
    ask(destroyed, 'd');
    cancelled.CancelRequest();
    DestroyImmediate(&destroyed);
    // Nothing is answered within StartPath itself, which leaves time to replace, cancel or
    // destroy.
    EXPECT_EQ(answers, "");
    engine.Step(2);
    EXPECT_EQ(answers, "b");
}

} // namespace
} // namespace Velkaro::Testing
