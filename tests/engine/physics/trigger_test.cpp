#include "tests/engine/physics/physics_test_support.h"

#include <gtest/gtest.h>

namespace Velkaro::Testing {
namespace {

/// A pad on the ground, a walker moved by its transform and a crate moved by its body, both well away from it.
struct TriggerTest : testing::Test {
    TriggerTest() {
        engine.LoadScene(R"(
- {name: Ground, Transform: {position: [0, -1, 0]}, BoxCollider: {size: [40, 1, 40]}, PhysicsDiary: {}}
- {name: Pad, BoxCollider: {isTrigger: true, size: [2, 1, 2]}, PhysicsDiary: {}}
- {name: Walker, Transform: {position: [5, 0, 0]}, SphereCollider: {radius: 0.25}, PhysicsDiary: {}}
- {name: Crate, Transform: {position: [-5, 0, 0]}, BoxCollider: {size: [0.5, 0.5, 0.5]}, Rigidbody: {useGravity: false},
   PhysicsDiary: {}}
)");
        FixedSteps(engine);
    }

    PhysicsDiary& Diary(std::string_view name) { return engine.Find<PhysicsDiary>(name); }
    Transform& Walker() { return engine.Find("Walker").GetTransform(); }
    /// What the pad and the walker heard, in that order.
    std::string Heard() { return Diary("Pad").Take() + " | " + Diary("Walker").Take(); }

    TestEngine engine{RegisterPhysicsDiary};
};

TEST_F(TriggerTest, EnterAndExitReachBothObjectsAfterTheFixedStep) {
    Walker().SetPosition({0.5f, 0, 0});
    EXPECT_EQ(Heard(), " | ");
    FixedSteps(engine);
    EXPECT_EQ(Heard(), "+Walker | +Pad");
    FixedSteps(engine, 3);
    EXPECT_EQ(Heard(), " | ");
    // Touching counts: the sphere's side on the pad's side.
    Walker().SetPosition({1.25f, 0, 0});
    FixedSteps(engine);
    EXPECT_EQ(Heard(), " | ");
    Walker().SetPosition({1.3f, 0, 0});
    FixedSteps(engine);
    EXPECT_EQ(Heard(), "-Walker | -Pad");

    // A body crosses it by its own velocity, and the ground, which never moves, never counts.
    Walker().SetPosition({5, 0, 5});
    engine.Find<Rigidbody>("Crate").SetVelocity({10, 0, 0});
    FixedSteps(engine, 60);
    EXPECT_EQ(Diary("Pad").Take(), "+Crate -Crate");
    EXPECT_EQ(Diary("Crate").Take(), "+Pad -Pad");
    EXPECT_EQ(Diary("Ground").Take(), "");
}

TEST_F(TriggerTest, ATriggerOnABodysOwnObjectGoesWhereTheStepsTakeTheBody) {
    auto& sensor = engine.Find("Crate").AddComponent<SphereCollider>();
    sensor.SetTrigger(true);
    sensor.SetRadius(1);
    // Beside the crate's way, out of reach of its box.
    Walker().SetPosition({3, 0, 0.9f});
    FixedSteps(engine);
    EXPECT_EQ(Diary("Walker").Take(), "");
    engine.Find<Rigidbody>("Crate").SetVelocity({10, 0, 0});
    FixedSteps(engine, 60);
    EXPECT_EQ(Diary("Walker").Take(), "+Crate -Crate");
}

// A collider some levels below what moves hears of every move, whether or not anything read the poses between, also
// one enabled while the move above it was unread, and one put under another object.
TEST_F(TriggerTest, AColliderBelowAMovingObjectFollowsIt) {
    SceneObject& cart = SceneObject::Create("Cart");
    SceneObject& axle = SceneObject::Create("Axle", &cart);
    SceneObject& bumper = SceneObject::Create("Bumper", &axle);
    SceneObject::Create("Flag", &cart);
    cart.GetTransform().SetPosition({5, 0, 5});
    axle.GetTransform().SetLocalPosition({0, 0, 1});
    bumper.AddComponent<SphereCollider>().SetRadius(0.25f);
    bumper.AddComponent<PhysicsDiary>();
    FixedSteps(engine);
    cart.GetTransform().SetPosition({0, 0, -1});
    FixedSteps(engine);
    EXPECT_EQ(Diary("Pad").Take(), "+Bumper");
    cart.GetTransform().SetPosition({5, 0, 5});
    cart.GetTransform().SetPosition({5, 0, 6});
    FixedSteps(engine);
    EXPECT_EQ(Diary("Pad").Take(), "-Bumper");

    SceneObject& sled = SceneObject::Create("Sled");
    sled.GetTransform().SetPosition({-10, 0, 0});
    axle.SetParent(&sled, Keep::LocalPose);
    FixedSteps(engine);
    cart.GetTransform().SetPosition({0, 0, -1});
    FixedSteps(engine);
    EXPECT_EQ(Diary("Pad").Take(), "");
    sled.GetTransform().SetPosition({0, 0, -1});
    FixedSteps(engine);
    EXPECT_EQ(Diary("Pad").Take(), "+Bumper");
    EXPECT_EQ(Diary("Bumper").Take(), "+Pad -Pad +Pad");

    // Enabled while the move above it is unread.
    SceneObject& lamp = SceneObject::Create("Lamp", &engine.Find("Cart/Flag"));
    cart.GetTransform().SetPosition({8, 0, 8});
    lamp.AddComponent<SphereCollider>().SetRadius(0.25f);
    FixedSteps(engine);
    cart.GetTransform().SetPosition({0, 0, 0});
    FixedSteps(engine);
    EXPECT_EQ(Diary("Pad").Take(), "+Lamp");
}

TEST_F(TriggerTest, LeavingTheWorldTellsNoExitAndComingBackTellsAFreshEnter) {
    Walker().SetPosition({0, 0, 0});
    FixedSteps(engine);
    Heard();

    Collider& walkerShape = engine.Find<Collider>("Walker");
    walkerShape.SetEnabled(false);
    FixedSteps(engine);
    EXPECT_EQ(Heard(), " | ");
    walkerShape.SetEnabled(true);
    FixedSteps(engine);
    EXPECT_EQ(Heard(), "+Walker | +Pad");

    engine.Find("Pad").SetActive(false);
    FixedSteps(engine);
    EXPECT_EQ(Heard(), " | ");
    engine.Find("Pad").SetActive(true);
    FixedSteps(engine);
    EXPECT_EQ(Heard(), "+Walker | +Pad");

    engine.Find("Walker").SetActive(false);
    FixedSteps(engine);
    engine.Find("Walker").SetActive(true);
    FixedSteps(engine);
    EXPECT_EQ(Heard(), "+Walker | +Pad");

    Destroy(&engine.Find("Walker"));
    FixedSteps(engine, 2);
    EXPECT_EQ(Diary("Pad").Take(), "");
}

TEST_F(TriggerTest, AnObjectMayPutItselfAwayInItsOwnEnter) {
    Diary("Pad").hideOnEnter = true;
    Walker().SetPosition({0, 0, 0});
    FixedSteps(engine);
    EXPECT_EQ(Heard(), "+Walker | +Pad");
    FixedSteps(engine, 2);
    EXPECT_EQ(Heard(), " | ");
    Diary("Pad").hideOnEnter = false;
    engine.Find("Pad").SetActive(true);
    FixedSteps(engine);
    EXPECT_EQ(Heard(), "+Walker | +Pad");
}

// A copy made at a pose starts there: it never meets what stands where its original is, and a body that is put away
// and brought back on the pad meets it afresh.
TEST_F(TriggerTest, ABodyInstantiatedAtAPoseMeetsOnlyWhatIsThere) {
    engine.Find("Crate").SetActive(false);
    engine.LoadScene(
        "- {name: Spot, Transform: {position: [-5, 0, 0]}, BoxCollider: {isTrigger: true}, PhysicsDiary: {}}",
        LoadMode::Additive, "Spot");
    SceneObject& copy = Instantiate(engine.Find("Crate"), {0, 0, 0}, Quat(1, 0, 0, 0));
    copy.SetActive(true);
    FixedSteps(engine);
    EXPECT_EQ(Diary("Spot").Take(), "");
    EXPECT_EQ(Diary("Pad").Take(), "+Crate(Clone)");
    EXPECT_EQ(copy.GetTransform().Position(), Vec3(0));

    copy.SetActive(false);
    FixedSteps(engine);
    copy.SetActive(true);
    FixedSteps(engine);
    EXPECT_EQ(Diary("Pad").Take(), "+Crate(Clone)");
    EXPECT_EQ(copy.GetComponent<PhysicsDiary>()->Take(), "+Pad +Pad");
}

TEST_F(TriggerTest, NothingIsToldWhileTimeStandsStill) {
    Time::SetScale(0);
    Walker().SetPosition({0, 0, 0});
    engine.Step(100);
    EXPECT_EQ(Heard(), " | ");
    Time::SetScale(1);
    FixedSteps(engine);
    EXPECT_EQ(Heard(), "+Walker | +Pad");
}

// Small moves that leave a trigger's place among the triggers as it was still meet and leave at the step where the
// shapes do, whichever side moves.
TEST_F(TriggerTest, ACreepingPadMeetsAndLeavesAtTheStepItsSideDoes) {
    Walker().SetPosition({1.5f, 0, 0});
    Transform& pad = engine.Find<Transform>("Pad");
    const auto creep = [&](Transform& mover, float from, float by, std::string_view heard) {
        for (int step = 1; step <= 60; ++step) {
            mover.SetPosition({from + static_cast<float>(step) * by, 0, 0});
            FixedSteps(engine);
            if (Diary("Pad").Take() == heard)
                return step;
        }
        return 0;
    };
    // The walker's side stands at 1.25, the pad's at 1 from its centre.
    EXPECT_EQ(creep(pad, 0, 0.01f, "+Walker"), 25);
    EXPECT_EQ(creep(Walker(), 1.4f, 0.004f, "-Walker"), 26);
    EXPECT_EQ(creep(Walker(), 1.6f, -0.004f, "+Walker"), 25);
    EXPECT_EQ(creep(pad, 0.35f, -0.01f, "-Walker"), 11);
    Diary("Walker").Take();
}

TEST_F(TriggerTest, APadThatChangesItsSizeOrCentreMeetsWhatItNowCovers) {
    Walker().SetPosition({1.5f, 0, 0});
    FixedSteps(engine);
    EXPECT_EQ(Heard(), " | ");
    auto& pad = engine.Find<BoxCollider>("Pad");
    pad.SetSize({4, 1, 4});
    FixedSteps(engine);
    EXPECT_EQ(Heard(), "+Walker | +Pad");
    pad.SetCenter({-2, 0, 0});
    FixedSteps(engine);
    EXPECT_EQ(Heard(), "-Walker | -Pad");
    pad.SetCenter({0, 0, 0});
    pad.SetSize({1, 1, 1});
    FixedSteps(engine);
    EXPECT_EQ(Heard(), " | ");
}

// Each pair a hair apart and a hair inside touching, whichever side is the trigger, where their boxes overlap either
// way: spheres, the side and the ends of a capsule upright and lying, a turned box's face and corners.
TEST(TriggerShapes, MeetExactlyWhereTheyTouch) {
    struct Case {
        std::string_view trigger;
        std::string_view walker;
        /// Where the walker touches the trigger, and the way it backs off from there.
        Vec3 touching;
        Vec3 away;
    };
    const Vec3 slant = glm::normalize(Vec3(1, 1, 0));
    const Vec3 down = glm::normalize(Vec3(1, -1, 0));
    const Quat turn = glm::angleAxis(glm::radians(30.0f), AxisUp);
    const float diagonal = std::sqrt(2.0f);
    const Case cases[] = {
        {"SphereCollider: {isTrigger: true, radius: 0.5}", "SphereCollider: {radius: 0.25}", slant * 0.75f, slant},
        {"SphereCollider: {isTrigger: true, radius: 0.5}",
         "CapsuleCollider: {radius: 0.25, height: 2}",
         {0, 0.6f, -0.75f},
         {0, 0, -1}},
        {"SphereCollider: {isTrigger: true, radius: 0.5}", "CapsuleCollider: {radius: 0.25, height: 2}",
         slant * 0.75f + Vec3(0, 0.75f, 0), slant},
        {"Transform: {rotation: [0, 0, 90]}, CapsuleCollider: {isTrigger: true, radius: 0.25, height: 3}",
         "SphereCollider: {radius: 0.5}",
         {1.1f, -0.75f, 0},
         {0, -1, 0}},
        {"Transform: {rotation: [0, 0, 90]}, CapsuleCollider: {isTrigger: true, radius: 0.25, height: 3}",
         "SphereCollider: {radius: 0.5}", Vec3(1.25f, 0, 0) + down * 0.75f, down},
        {"Transform: {rotation: [0, 30, 0]}, BoxCollider: {isTrigger: true, size: [2, 1, 4]}",
         "SphereCollider: {radius: 0.25}", turn * Vec3(1.25f, 0, 1.5f), turn * Vec3(1, 0, 0)},
        {"Transform: {rotation: [0, 45, 0]}, BoxCollider: {isTrigger: true, size: [2, 2, 2]}",
         "SphereCollider: {radius: 0.25}", Vec3(diagonal, 1, 0) + slant * 0.25f, slant},
        {"SphereCollider: {isTrigger: true, radius: 0.25}", "Transform: {rotation: [0, 45, 0]}, BoxCollider: {}",
         -slant * 0.25f - Vec3(diagonal / 2, 0.5f, 0), -slant},
        {"Transform: {rotation: [0, 30, 0]}, BoxCollider: {isTrigger: true, size: [2, 1, 4]}",
         "CapsuleCollider: {radius: 0.25, height: 2}", turn * Vec3(1.25f, 0.2f, 1.5f), turn * Vec3(1, 0, 0)},
        {"BoxCollider: {isTrigger: true, size: [2, 2, 2]}",
         "Transform: {rotation: [0, 0, 90]}, CapsuleCollider: {radius: 0.25, height: 3}",
         Vec3(0.5f, 1, 1) + glm::normalize(Vec3(0, 1, 1)) * 0.25f, glm::normalize(Vec3(0, 1, 1))},
        {"Transform: {rotation: [0, 0, 45]}, CapsuleCollider: {isTrigger: true, radius: 0.25, height: 3}",
         "BoxCollider: {}", down * 1.5f + Vec3(0.5f, -0.5f, 0), down},
        // Most of the capsule lies over the box's top, and it comes nearest past the side, at the edge.
        {"Transform: {rotation: [0, 0, 45]}, CapsuleCollider: {isTrigger: true, radius: 0.25, height: 2.7}",
         "BoxCollider: {size: [2, 2, 2]}", down * 0.9f - slant * 0.25f - Vec3(1, 1, 0), -slant},
    };
    for (const Case& each : cases)
        for (const float gap : {0.002f, -0.002f}) {
            SCOPED_TRACE(std::string(each.trigger) + " and " + std::string(each.walker) + " " + std::to_string(gap));
            TestEngine engine{RegisterPhysicsDiary};
            engine.LoadScene("- {name: Pad, PhysicsDiary: {}, " + std::string(each.trigger) + "}\n- {name: Walker, " +
                             std::string(each.walker) + "}");
            Transform& walker = engine.Find("Walker").GetTransform();
            walker.SetPosition({20, 0, 20});
            FixedSteps(engine);
            walker.SetPosition(each.touching + each.away * gap);
            FixedSteps(engine);
            EXPECT_EQ(engine.Find<PhysicsDiary>("Pad").Take(), gap < 0 ? "+Walker" : "");
        }
}

} // namespace
} // namespace Velkaro::Testing
