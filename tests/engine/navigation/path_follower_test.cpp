/*
 * Loads small scenes from YAML text, steps the engine by hand and checks how a PathFollower walks,
 * stops, asks for new paths and tells of its progress. A path asked for in one frame arrives in a
 * later one, so the tests step the engine before they expect movement. Event handlers append words
 * to a string, and one comparison then covers both the events and their order. A frame lasts 1/60
 * s, so a speed of 2 gives 2/60 units a frame.
 */
#include "engine/navigation/path_follower.h"
#include "engine/navigation/path_grid.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "tests/engine/support/test_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Testing {
namespace {

/// A yard of 20 by 20, parted by a wall along x = 0 with a door in it at z = 4.
constexpr const char* Yard = R"(
- {name: Grid, PathGrid: {size: [40, 40], nodeSize: 0.5}}
- {name: WallSouth, layer: Obstacle, Transform: {position: [0, 0, -3.5]}, BoxCollider: {size: [1, 2, 13]}}
- {name: WallNorth, layer: Obstacle, Transform: {position: [0, 0, 7.5]}, BoxCollider: {size: [1, 2, 5]}}
- {name: Door, layer: Obstacle, Transform: {position: [0, 0, 4]}, BoxCollider: {size: [1, 2, 2]}}
- {name: Walker, Transform: {position: [-5, 0, 0]}, PathFollower: {maxSpeed: 2, rotationSpeed: 0}}
- {name: Target, Transform: {position: [-5, 0, 6]}}
)";

struct PathFollowerTest : testing::Test {
    PathFollowerTest() {
        follower.navigationCompleted.Add({Unowned, [this] { events += "done "; }});
        // The heading is that of the leg now beginning. A z of -0.04 is scaled to -0.4, rounds to
        // -0 and is still -0 after the division; adding 0.0f makes it +0, which prints as 0.0.
        follower.segmentCompleted.Add({Unowned, [this](Vec3 heading) {
                                           // Rounded first, so that no minus sign stands before a zero.
                                           const Vec3 shown = glm::round(heading * 10.0f) / 10.0f + 0.0f;
                                           events += fmt::format("({:.1f} {:.1f}) ", shown.x, shown.z);
                                       }});
        follower.navigationError.Add({Unowned, [this](const std::string&) { events += "error "; }});
    }

    /// How far one frame takes the follower.
    float StepLength() {
        const Vec3 before = follower.Position();
        engine.Step();
        return glm::distance(before, follower.Position());
    }

    TestEngine engine;
    // Members are initialised in the order of their declaration: the engine must come first, then
    // the scene, and then the follower, which is looked up in it.
    Scene& yard = engine.LoadScene(Yard);
    PathFollower& follower = engine.Find<PathFollower>("Walker");
    std::string events;
};

TEST_F(PathFollowerTest, ASpeedOrAStopTakesEffectAtTheNextStep) {
    // The goal lies 8 units straight ahead, four seconds away at speed 2. The few frames of this
    // test cover less than half a unit, so the follower is still on its first leg at the end.
    follower.SetDestination(Vec3(-5, 0, -8));
    engine.Step(3);
    ASSERT_NEAR(StepLength(), 2.0f / 60, 1e-4f);

    struct Case {
        const char* what;
        std::function<void(PathFollower&)> change;
        float timeScale;
        float length;
        /// Per second of game time; a paused follower keeps that of its last step.
        float speed;
    };
    // Bullet time and the slower clock both shorten the step to 0.5 / 60, but by different means:
    // the first lowers the speed to 0.5, while the second keeps it at 2 and lets only a quarter of
    // the time pass (2 * 0.25 / 60).
    for (const Case& test : std::initializer_list<Case>{
             {"bullet time", [](PathFollower& f) { f.maxSpeed = 0.5f; }, 1, 0.5f / 60, 0.5f},
             {"a slower clock", [](PathFollower&) {}, 0.25f, 0.5f / 60, 2},
             {"paused", [](PathFollower&) {}, 0, 0, 2},
             {"stopped", [](PathFollower& f) { f.isStopped = true; }, 1, 0, 0},
             {"held", [](PathFollower& f) { f.canMove = false; }, 1, 0, 0},
         }) {
        SCOPED_TRACE(test.what);
        const std::size_t pathLeft = follower.RemainingPath().size();
        test.change(follower);
        Time::SetScale(test.timeScale);
        EXPECT_NEAR(StepLength(), test.length, 1e-4f);
        EXPECT_NEAR(glm::length(follower.Velocity()), test.speed, 1e-3f);
        EXPECT_EQ(follower.RemainingPath().size(), pathLeft);

        // Undoing every change keeps the cases independent, and the next step must be a full one
        // again at once. The paused case also rests on this: the speed of 2 it expects is left
        // over from the step that ends the case before it.
        follower.maxSpeed = 2;
        follower.isStopped = false;
        follower.canMove = true;
        Time::SetScale(1);
        EXPECT_NEAR(StepLength(), 2.0f / 60, 1e-4f);
    }
    // A single heading shows that no change of speed, clock or stop made the follower start its
    // way anew.
    EXPECT_EQ(events, "(0.0 -1.0) ");
}

TEST_F(PathFollowerTest, ATeleportForgetsThePathAndWalksOnFromThere) {
    follower.SetDestination(Vec3(-5, 0, -8));
    engine.Run(1);
    ASSERT_TRUE(follower.HasPath());
    follower.Teleport({-8, 0, -8});
    EXPECT_FALSE(follower.HasPath());
    EXPECT_EQ(follower.Velocity(), Vec3(0));
    EXPECT_EQ(follower.Position(), Vec3(-8, 0, -8));

    // The destination outlives the teleport, so this step asks for a new path but does not move
    // yet. The 3 units left then take 1.5 of the 2 seconds run below.
    engine.Step();
    EXPECT_EQ(follower.Position(), Vec3(-8, 0, -8));
    EXPECT_TRUE(follower.IsPathPending());
    engine.Run(2);
    EXPECT_TRUE(follower.ReachedDestination());
    EXPECT_NEAR(follower.Position().x, -5, 1e-4f);
    EXPECT_EQ(events, "(0.0 -1.0) (1.0 0.0) done ");

    // Standing there, it is given the same way again and again, and stays arrived.
    for (int frame = 0; frame < 90; ++frame) {
        engine.Step();
        // Checked in each frame, as a new path that replaces the old one could otherwise unset the
        // arrival for a moment unnoticed.
        ASSERT_TRUE(follower.ReachedEndOfPath()) << frame;
    }
    EXPECT_EQ(events, "(0.0 -1.0) (1.0 0.0) done ");
}

TEST_F(PathFollowerTest, AFollowerChasesAMovingTargetAndStopsWhereADestroyedOneWas) {
    Transform& target = engine.Find<Transform>("Target");
    follower.repathRate = 0.25f;
    follower.SetFollowTarget(&target);
    for (int second = 0; second < 6; ++second) {
        target.SetPosition(target.Position() + Vec3(0, 0, -2));
        engine.Run(1);
        // The target jumps 2 units each second, just what the follower walks in that time. The
        // limit allows for one such jump and for the 0.5 units walked in a quarter of a second,
        // the time between two paths.
        EXPECT_LT(glm::distance(follower.Position(), target.Position()), 2.6f) << second;
    }
    engine.Run(1);
    EXPECT_TRUE(follower.ReachedDestination());
    EXPECT_THAT(events, testing::EndsWith("done "));

    const Vec3 lastSeen = follower.Position() + Vec3(-3, 0, 0);
    target.SetPosition(lastSeen);
    // This step must come between the move and the destruction: it lets the follower note where
    // the target now stands, which remains its destination once the target is gone.
    engine.Step();
    DestroyImmediate(&target.Owner());
    EXPECT_FALSE(follower.FollowTarget());
    engine.Run(3);
    EXPECT_EQ(follower.Destination(), lastSeen);
    EXPECT_NEAR(glm::distance(follower.Position(), lastSeen), 0, 1e-4f);
    EXPECT_THAT(events, testing::EndsWith("done (-1.0 0.0) done "));
}

// A door knocked out and the grid rescanned around it in one frame: the next path goes through the gap.
TEST(PathFollowerGap, AGapOpenedAndRescannedInAFrameIsWalkedThrough) {
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "destroyed" : "disabled");
        TestEngine engine;
        engine.LoadScene(Yard);
        PathFollower& walker = engine.Find<PathFollower>("Walker");
        PathGrid& grid = engine.Find<PathGrid>("Grid");
        // A Ref tests as false once its object is destroyed. The loop below thus passes over the
        // door in both cases, by the Ref if destroyed and by IsEnabled if disabled.
        std::vector<Ref<Collider>> walls;
        for (const char* name : {"WallSouth", "WallNorth", "Door"})
            walls.emplace_back(&engine.Find<Collider>(name));
        std::string told;
        walker.navigationCompleted.Add({Unowned, [&told] { told += "done "; }});
        walker.segmentCompleted.Add({Unowned, [&told](Vec3) { told += "turn "; }});
        walker.navigationError.Add({Unowned, [&told](const std::string&) { told += "error "; }});

        // The boxes cover z from -10 to 3, 3 to 5 and 5 to 10, which is the whole width of the
        // grid (40 nodes of 0.5). With the door in place no way leads to x = 5, so an error is
        // expected.
        walker.SetDestination(Vec3(5, 0, 0));
        engine.Run(0.5);
        EXPECT_THAT(told, testing::StartsWith("error "));
        EXPECT_FALSE(walker.HasPath());

        Collider& door = engine.Find<Collider>("Door");
        // Taken while the door still stands, since the scan needs the area after the collider is
        // disabled or destroyed.
        const Bounds doorway = door.WorldBounds();
        if (destroyed)
            Destroy(&door.Owner());
        else
            door.SetEnabled(false);
        grid.Scan(doorway);
        EXPECT_TRUE(grid.IsWalkable({0, 0, 4}));
        walker.SearchPath();

        told.clear();
        // The way through the gap is about 13 units, some 6.5 of these 10 seconds.
        for (int frame = 0; frame < 60 * 10; ++frame) {
            engine.Step();
            for (const Ref<Collider>& wall : walls)
                ASSERT_FALSE(wall && wall->IsEnabled() &&
                             wall->WorldBounds().Contains(walker.Position() + Vec3(0, 0.5f, 0)))
                    << frame;
        }
        EXPECT_TRUE(walker.ReachedDestination());
        EXPECT_THAT(told, testing::EndsWith("done "));
        // Of the three words only "turn " contains a t, so counting the letter counts the legs; a
        // way through the gap needs at least two.
        EXPECT_GE(std::ranges::count(told, 't'), 2);
    }
}

// Bodies are moved at fixed steps: a kinematic one to its next point, a dynamic one by its velocity over a floor.
TEST(PathFollowerBody, ABodyWalksAtFixedStepsAsFastAsTheFollowerAllows) {
    for (const bool kinematic : {true, false}) {
        SCOPED_TRACE(kinematic ? "kinematic" : "dynamic");
        TestEngine engine;
        // Doubled braces come out of fmt::format as single ones, and the two single pairs take the
        // flags, so gravity acts on the dynamic body alone. The floor's top is at y = 0, where a
        // sphere of radius 0.4 rests with its centre at 0.4.
        engine.LoadScene(fmt::format(R"(
- {{name: Grid, PathGrid: {{size: [20, 20], nodeSize: 0.5}}}}
- {{name: Floor, Transform: {{position: [0, -0.5, 0]}}, BoxCollider: {{size: [20, 1, 20]}}}}
- name: Walker
  Transform: {{position: [-4, 0.4, 0]}}
  SphereCollider: {{radius: 0.4}}
  Rigidbody: {{isKinematic: {}, useGravity: {}, freezeRotation: true}}
  PathFollower: {{maxSpeed: 2}}
)",
                                     kinematic, !kinematic));
        PathFollower& walker = engine.Find<PathFollower>("Walker");
        walker.SetDestination(Vec3(4, 0, 0));
        engine.Run(1);
        const float start = walker.Position().x;
        // One second at speed 2 from x = -4 would end at -2; the missing 0.07 is about two frames'
        // walk, as the path is not there at once.
        EXPECT_NEAR(start, -2.07f, 0.1f);

        // A dynamic body loses a little to the floor's friction, but is never faster than allowed.
        walker.maxSpeed = 0.5f;
        engine.Run(1);
        EXPECT_LE(walker.Position().x - start, 0.51f);
        EXPECT_GT(walker.Position().x - start, 0.42f);

        Time::SetScale(0);
        const Vec3 paused = walker.Position();
        engine.Run(1);
        EXPECT_EQ(walker.Position(), paused);
        Time::SetScale(1);

        walker.maxSpeed = 4;
        // About 5.5 units remain, 1.4 seconds at speed 4, which leaves the body time to come to
        // rest before its velocity is checked.
        engine.Run(2);
        EXPECT_TRUE(walker.ReachedDestination());
        EXPECT_NEAR(walker.Position().y, 0.4f, 0.02f);
        EXPECT_LT(glm::length(engine.Find<Rigidbody>("Walker").Velocity()), 0.05f);
        // Measured in the plane, because the body's centre stays at 0.4 while the destination has
        // a height of 0.
        EXPECT_NEAR(glm::distance(Vec2(walker.Position().x, walker.Position().z), Vec2(4, 0)), 0, 0.02f);
    }
}

TEST_F(PathFollowerTest, ADisabledFollowerDropsItsRequestAndAsksAgainWhenEnabled) {
    follower.SetDestination(Vec3(-5, 0, -8));
    engine.Step();
    ASSERT_TRUE(follower.IsPathPending());
    follower.SetEnabled(false);
    EXPECT_FALSE(follower.IsPathPending());
    // Three steps are more than the two that suffice for a path below, so a request that had
    // survived the disabling would show here.
    engine.Step(3);
    EXPECT_FALSE(follower.HasPath());

    // No destination is set again: the follower kept the old one and asks for its path by itself.
    follower.SetEnabled(true);
    engine.Step(2);
    EXPECT_TRUE(follower.HasPath());

    // Clearing the destination drops the path at once, before any step.
    follower.SetDestination(std::nullopt);
    EXPECT_FALSE(follower.HasPath());
    engine.Step(2);
    EXPECT_EQ(follower.Velocity(), Vec3(0));
}

} // namespace
} // namespace Velkaro::Testing
