#include "engine/navigation/path_requester.h"
#include "engine/physics/collider.h"
#include "tests/engine/support/test_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Testing {
namespace {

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

    PathGrid& Grid() { return *PathGrid::Active(); }

    TestEngine engine;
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
        for (float share = 0; share < 1; share += 0.01f)
            EXPECT_FALSE(
                engine.Find<Collider>("Wall").WorldBounds().Contains(Lerp(path.points[i - 1], path.points[i], share)));
    }
    EXPECT_LT(length, 14.5f);
}

TEST_F(PathGridTest, EndsSnapToTheNearestWalkableNode) {
    EXPECT_FALSE(Grid().IsWalkable({8, 0, 8}));
    EXPECT_FALSE(Grid().IsWalkable({0.8f, 0, -7.2f}));
    EXPECT_TRUE(Grid().IsWalkable({1.3f, 0, -7.2f}));
    const PathResult path = Grid().FindPath({0.3f, 0, 0.2f}, {50, 0, 0.2f});
    EXPECT_THAT(path.points, testing::ElementsAre(Vec3(1.25f, 0, 0.25f), Vec3(8.75f, 0, 0.25f)));
}

TEST_F(PathGridTest, ChangesCountOnlyWhereTheyWereScanned) {
    Grid().Scan();
    engine.Find("Canal").SetActive(true);
    Grid().Scan({{0, 0, 7}, {2, 2, 8}});
    EXPECT_FALSE(Grid().IsWalkable({0, 0, 6}));
    EXPECT_FALSE(Grid().FindPath(west, east).Failed());
    Grid().Scan();
    EXPECT_TRUE(Grid().FindPath(west, east).Failed());
}

TEST_F(PathGridTest, OnlyTheLatestRequestOfALivingRequesterIsAnswered) {
    std::string answers;
    const auto ask = [&](PathRequester& requester, char name) {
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
    EXPECT_EQ(answers, "");
    engine.Step(2);
    EXPECT_EQ(answers, "b");
}

} // namespace
} // namespace Velkaro::Testing
