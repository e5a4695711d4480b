/*
 * Walks units along given or searched paths and checks where they stand after an exact time. The
 * fixture plays the part of the game loop around the walk system: a job is started with a time
 * step, and the next round ends it and passes on its events before starting another. Expected
 * positions are speed times time, measured along the path, and a new unit has speed 1.
 */
#include "engine/navigation/path_grid.h"
#include "modules/walk/unit_walk_system.h"
#include "tests/engine/support/test_engine.h"
#include "tests/modules/support/walker.h"

#include <gmock/gmock.h>

namespace Velkaro::Prototype {
namespace {

using Path = std::vector<Vec3>;
using Testing::Walker;

// The tolerance is far below the 0.125 that a unit of speed 1 covers in a step, so a walk that is
// one step off fails.
MATCHER_P(IsAt, point, "") {
    const Vec3 at = arg.Position();
    *result_listener << "which is at " << at.x << ", " << at.z;
    return glm::distance(at, point) < 0.01f;
}

class WalkTest : public testing::Test {
protected:
    WalkTest() { system.Initialize(100); }

    Walker& NewWalker(bool useCurves = false) {
        SceneObject& object = SceneObject::Create("Walker");
        object.AddComponent<PathRequester>();
        Walker& walker = object.AddComponent<Walker>();
        walker.Join(system, useCurves);
        return walker;
    }

    /// In steps that a float holds exactly. The last job's results are applied.
    void Walk(float seconds) {
        for (float time = 0; time < seconds; time += 0.125f) {
            engine.Step();
            // A job has to end before its events are handed out and the next one starts. In the
            // first round this also ends a job that a test started by itself.
            system.EndJob();
            system.ProcessEvents();
            system.StartJob(0.125f);
        }
        // The loop leaves its last job running; without this the unit would be seen one step
        // behind. Events of that job wait for the next call.
        system.EndJob();
    }

    void AddGrid() {
        engine.LoadScene("- {name: Grid, PathGrid: {size: [21, 21], nodeSize: 1}}");
        engine.Find<PathGrid>("Grid").Scan();
    }

    Testing::TestEngine engine;
    UnitWalkSystem system;
};

TEST_F(WalkTest, AUnitFollowsItsPathOnTheClockAndReportsTurnsAndArrival) {
    Walker& walker = NewWalker();
    walker.SetSpeed(2);
    walker.controller->MoveWithPath(Path{{0, 0, 0}, {10, 0, 0}, {10, 0, 4}});
    Walk(2.5f);
    // 2.5 seconds at speed 2 make 5 of the first leg's 10 units. The heading is already that of
    // the leg under way.
    EXPECT_THAT(walker, IsAt(Vec3(5, 0, 0)));
    EXPECT_EQ(walker.heading, AxisRight);
    Walk(3.5f);
    // 6 seconds make 12 units: 10 along the first leg and 2 up the second.
    EXPECT_THAT(walker, IsAt(Vec3(10, 0, 2)));
    EXPECT_EQ(walker.heading, AxisForward);
    EXPECT_EQ(walker.arrivals, 0);
    Walk(3);
    // 9 seconds would make 18 units, but the path is 14 long, so the unit stops at its end.
    EXPECT_THAT(walker, IsAt(Vec3(10, 0, 4)));
    EXPECT_EQ(walker.arrivals, 1);
    EXPECT_FALSE(system.IsUnitActiveOrPending(*walker.controller));
}

TEST_F(WalkTest, ACurveCutsTheCornerAndTurnsTheUnit) {
    Walker& walker = NewWalker(UnitWalkController::ENABLE_CURVE);
    walker.controller->MoveWithPath(Path{{0, 0, 0}, {3.4f, 0, 0}, {3.4f, 0, 5}});
    Walk(3);
    // Without the curve, 3 units would lead to (3, 0, 0), still 0.4 before the corner. Here the
    // unit is 0.343 short of the corner's x and already 0.357 up the second leg, about the middle
    // of the bend, hence the 45 degrees.
    EXPECT_THAT(walker, IsAt(Vec3(3.057f, 0, 0.357f)));
    EXPECT_NEAR(walker.GetTransform().EulerAngles().y, 45, 1);
}

TEST_F(WalkTest, PausingAndChangingSpeedGoOnFromWhereTheUnitIs) {
    Walker& walker = NewWalker();
    walker.controller->MoveWithPath(Path{{0, 0, 0}, {4, 0, 0}, {4, 0, 10}});
    Walk(1);
    walker.controller->Pause();
    Walk(10);
    EXPECT_THAT(walker, IsAt(Vec3(1, 0, 0)));
    walker.controller->Resume();
    Walk(1);
    walker.controller->ApplyNewSpeed(2);
    Walk(2);
    // 1 unit before the pause, none during it, 1 after it and 2 * 2 at the new speed make 6: 4 to
    // the corner and 2 beyond.
    EXPECT_THAT(walker, IsAt(Vec3(4, 0, 2)));
}

TEST_F(WalkTest, AStoppedUnitStaysPutDespiteARunningJobOrAPendingPath) {
    AddGrid();
    Walker& walker = NewWalker();
    walker.controller->MoveWithPath(Path{{0, 0, 0}, {4, 0, 0}});
    // This job would bring the unit to (1, 0, 0). Its result must not overwrite the instant finish
    // at (4, 0, 0).
    system.StartJob(1);
    walker.controller->FinishInstantly(true);
    walker.controller->MoveWithPathfinding({0, 0, 0}, {0, 0, 5});
    walker.controller->ForceStopWalk();
    Walk(2);
    EXPECT_THAT(walker, IsAt(Vec3(4, 0, 0)));
    EXPECT_EQ(walker.arrivals, 1);
}

TEST_F(WalkTest, ANamedPathIsWalkedFromTheCacheAndEndsAtItsOwnEnd) {
    AddGrid();
    Walker& first = NewWalker();
    first.controller->MoveWithPathfinding({0, 0, 0}, {0, 0, 5}, "home", "well");
    Walk(7);
    EXPECT_THAT(first, IsAt(Vec3(0, 0, 5)));

    // With the grid gone no search can succeed, so the second unit can only get the path from the
    // cache.
    DestroyImmediate(&engine.Find("Grid"));
    Walker& second = NewWalker();
    second.controller->MoveWithPath(Path{{9, 0, 9}, {8, 0, 9}});
    second.SetSpeed(2);
    second.controller->MoveWithPathfinding({0, 0, 0}, {0, 0, 5}, "home", "well");
    Walk(1);
    // The cached path replaces the walk from (9, 0, 9) and starts without a wait: 1 second at
    // speed 2.
    EXPECT_THAT(second, IsAt(Vec3(0, 0, 2)));
    second.controller->FinishInstantly(false);
    EXPECT_THAT(second, IsAt(Vec3(0, 0, 5)));

    // The same points without names miss the cache, so the search fails and the unit stays where
    // it was.
    second.controller->MoveWithPathfinding({0, 0, 0}, {0, 0, 5});
    Walk(1);
    EXPECT_EQ(second.errors, 1);
    EXPECT_THAT(second, IsAt(Vec3(0, 0, 5)));
}

TEST_F(WalkTest, AUnitWithoutASlotNeverWalksAndSlotsStartOverAfterFinish) {
    Walker& old = NewWalker();
    while (system.CanCreateMoreUnits())
        system.AddNewUnit(SceneObject::Create("Extra").GetTransform());
    Walker& late = NewWalker();
    late.controller->MoveWithPath(Path{{1, 0, 0}, {4, 0, 0}});
    Walk(1);
    EXPECT_EQ(late.controller->JobHandle(), -1);
    EXPECT_TRUE(engine.log.Contains("MAX SIMULTANEOUS PEOPLE"));
    EXPECT_THAT(late, IsAt(Vec3(0)));

    system.Finish();
    system.Initialize(0);
    late.controller->Initialize(system);
    late.controller->MoveWithPath(Path{{1, 0, 0}, {4, 0, 0}});
    // `old` joined before the finish. Stopping it must not stop the unit that now holds slot 0.
    old.controller->ForceStopWalk();
    Walk(1);
    EXPECT_EQ(late.controller->JobHandle(), 0);
    EXPECT_THAT(late, IsAt(Vec3(2, 0, 0)));
}

TEST_F(WalkTest, AUnitMayBeDestroyedInMidWalk) {
    Walker& gone = NewWalker();
    Walker& other = NewWalker();
    for (Walker* walker : {&gone, &other})
        walker->controller->MoveWithPath(Path{{0, 0, 0}, {1, 0, 0}});
    system.StartJob(0.125f);
    // The running job has both units at this moment, and ending it must cope with one of them
    // being gone.
    DestroyImmediate(&gone.Owner());
    Walk(2);
    EXPECT_EQ(other.arrivals, 1);
}

TEST_F(WalkTest, TheCacheKeepsTheFirstPathOfANameAcrossASave) {
    UnitWalkModel model;
    model.Append({.inUse = true, .End = {1, 2, 3}});
    UnitWalkCache saved, loaded;
    // Nothing has been saved yet, and loading must bear that.
    loaded.Load();
    saved.AddToCache("a", "b", model);
    // The empty model must not replace the first one, whose end is checked below.
    saved.AddToCache("a", "b", {});
    saved.Save();
    loaded.Load();
    ASSERT_TRUE(loaded.GetFromCache("a", "b"));
    EXPECT_EQ(loaded.GetFromCache("a", "b")->Current().End, Vec3(1, 2, 3));
}

} // namespace
} // namespace Velkaro::Prototype
