#include "engine/physics/physics_world.h"
#include "tests/engine/physics/physics_test_support.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Velkaro::Testing {
namespace {

struct RigidbodyTest : testing::Test {
    Rigidbody& Ball(std::string_view settings = "") {
        engine.LoadScene("- {name: Ball, SphereCollider: {radius: 0.5}, Rigidbody: {" + std::string(settings) + "}}");
        return engine.Find<Rigidbody>("Ball");
    }

    TestEngine engine{RegisterPhysicsDiary};
};

TEST_F(RigidbodyTest, EachForceModeChangesTheVelocityAsItsFormulaSays) {
    constexpr float mass = 2;
    constexpr float step = Time::FixedDelta;
    const struct {
        ForceMode mode;
        /// Before the step and after it, from a push of 10 along x.
        float before;
        float after;
    } cases[] = {
        {ForceMode::Force, 0, 10 / mass * step},
        {ForceMode::Acceleration, 0, 10 * step},
        {ForceMode::Impulse, 10 / mass, 10 / mass},
        {ForceMode::VelocityChange, 10, 10},
    };
    for (const auto& [mode, before, after] : cases) {
        Rigidbody& ball = Ball("mass: 2, useGravity: false");
        ball.AddForce({10, 0, 0}, mode);
        EXPECT_FLOAT_EQ(ball.Velocity().x, before) << static_cast<int>(mode);
        FixedSteps(engine);
        EXPECT_NEAR(ball.Velocity().x, after, 1e-5) << static_cast<int>(mode);
        EXPECT_NEAR(ball.GetTransform().Position().x, after * step, 1e-6) << static_cast<int>(mode);
        // A force lasts one step.
        FixedSteps(engine);
        EXPECT_NEAR(ball.Velocity().x, after, 1e-5) << static_cast<int>(mode);
    }
}

TEST_F(RigidbodyTest, GravityIsReadableAndActsOnlyOnTheBodiesThatUseIt) {
    EXPECT_EQ(Physics::Gravity(), Vec3(0, -9.81f, 0));
    Rigidbody& ball = Ball("mass: 3");
    FixedSteps(engine);
    EXPECT_NEAR(ball.Velocity().y, -9.81f * Time::FixedDelta, 1e-5);

    ball.SetUseGravity(false);
    ball.SetVelocity({});
    FixedSteps(engine);
    EXPECT_EQ(ball.Velocity(), Vec3(0));

    ball.SetUseGravity(true);
    Physics::SetGravity({0, -20, 0});
    FixedSteps(engine);
    EXPECT_NEAR(ball.Velocity().y, -20 * Time::FixedDelta, 1e-5);
}

TEST_F(RigidbodyTest, ABodyThatKeepsItsHeightMovesOnlySideways) {
    engine.LoadScene(R"(
- {name: Crowd, Transform: {position: [0, -0.6, 5]}, BoxCollider: {size: [1, 1, 1]}, Rigidbody: {isKinematic: true}}
- {name: Walker, Transform: {position: [0, 0.5, 0]}, CapsuleCollider: {radius: 0.3, height: 1.3},
   Rigidbody: {freezeHeight: true, freezeRotation: true}}
)");
    auto& walker = engine.Find<Rigidbody>("Walker");
    walker.SetVelocity({1, 3, 0});
    EXPECT_EQ(walker.Velocity(), Vec3(1, 0, 0));
    walker.AddForce({0, 5, 0}, ForceMode::Impulse);
    walker.AddForce({0, 5, 0}, ForceMode::VelocityChange);
    walker.AddForce({0, 50, 0});
    FixedSteps(engine, 10);
    EXPECT_NEAR(walker.GetTransform().Position().x, 10 * Time::FixedDelta, 1e-4f);
    EXPECT_NEAR(walker.GetTransform().Position().y, 0.5f, 1e-5f) << "against gravity and the pushes up";

    // What rises into it from below does not lift it.
    walker.SetVelocity({});
    auto& crowd = engine.Find<Rigidbody>("Crowd");
    for (int step = 0; step < 30; ++step) {
        crowd.MovePosition({walker.GetTransform().Position().x, -0.6f + 0.03f * static_cast<float>(step), 0});
        FixedSteps(engine);
    }
    EXPECT_NEAR(walker.GetTransform().Position().y, 0.5f, 1e-5f);
    EXPECT_EQ(walker.Velocity().y, 0);
}

// A walker's capsule stands on its feet, off the origin of its transform: the shape is where the collider says at
// each step, the transform keeps its own rotation, and one that stands still is not written at all.
TEST_F(RigidbodyTest, ABodyWhoseColliderIsOffItsOriginMovesAndStopsAsThatCollider) {
    engine.LoadScene(R"(
- {name: Wall, Transform: {position: [3, 1, 0]}, BoxCollider: {size: [1, 2, 10]}}
- {name: Mark, Transform: {position: [-4, 0.65, 0]}, BoxCollider: {size: [0.2, 0.2, 0.2], isTrigger: true},
   PhysicsDiary: {}}
- {name: Walker, Transform: {rotation: [0, 30, 0]}, PhysicsDiary: {},
   CapsuleCollider: {radius: 0.3, height: 1.3, center: [0, 0.65, 0.2]},
   Rigidbody: {useGravity: false, freezeRotation: true, freezeHeight: true}}
)");
    auto& walker = engine.Find<Rigidbody>("Walker");
    Transform& transform = walker.GetTransform();
    const Quat facing = transform.Rotation();
    const Vec3 toCentre = facing * Vec3(0, 0.65f, 0.2f);
    const auto hitAt = [&](float height) {
        const auto hit = Physics::Raycast({{-10, height, transform.Position().z + toCentre.z}, {1, 0, 0}}, 20);
        return hit && hit->collider == &engine.Find<Collider>("Walker") ? hit->point.x : -100.0f;
    };
    // Driven into the wall at each step, as a chasing walker is.
    for (int step = 0; step < 60; ++step) {
        walker.SetVelocity({4, 0, 0});
        FixedSteps(engine);
    }
    // Against the wall's face at 2.5, the capsule's surface and not the transform's origin.
    EXPECT_NEAR(transform.Position().x + toCentre.x, 2.5f - 0.3f, 0.02f);
    EXPECT_NEAR(transform.Position().y, 0, 1e-6f);
    EXPECT_EQ(transform.Rotation(), facing);
    EXPECT_NEAR(hitAt(0.65f), transform.Position().x + toCentre.x - 0.3f, 1e-3f);
    EXPECT_EQ(engine.Find<PhysicsDiary>("Walker").Take(), "*Wall@Default");

    // A teleport of the transform takes the shape along, at its centre, and it meets triggers there.
    walker.SetVelocity({});
    transform.SetPosition(Vec3(-4, 0, 0) - Vec3(toCentre.x, 0, toCentre.z));
    FixedSteps(engine);
    EXPECT_EQ(engine.Find<PhysicsDiary>("Mark").Take(), "+Walker");
    EXPECT_NEAR(walker.Position().x, -4 - toCentre.x, 1e-5f);
    EXPECT_NEAR(hitAt(0.65f), -4.3f, 1e-3f);
    EXPECT_EQ(hitAt(1.5f), -100.0f) << "above the capsule";

    // Standing still, it is not written, so nothing below it is told of a move.
    walker.SetVelocity({});
    FixedSteps(engine);
    const std::uint32_t version = transform.Version();
    FixedSteps(engine, 5);
    EXPECT_EQ(transform.Version(), version);
}

// Bullet has such a body at its collider's centre: what the transform shows, a move, the pose between two steps and
// a change of what the body is made of all stay the transform's own, with no jump by the collider's offset.
TEST_F(RigidbodyTest, ABodyWhoseColliderIsOffItsOriginKeepsItsTransformThroughMovesAndChangesOfShape) {
    engine.LoadScene(R"(
- {name: Walker, Transform: {position: [1, 0, 2], rotation: [0, 30, 0]},
   CapsuleCollider: {radius: 0.3, height: 1.3, center: [0, 0.65, 0.2]},
   SphereCollider: {radius: 0.2, center: [0, 1.5, 0], enabled: false},
   Rigidbody: {useGravity: false, freezeRotation: true, freezeHeight: true, interpolate: true}}
)");
    auto& walker = engine.Find<Rigidbody>("Walker");
    const Transform& transform = walker.GetTransform();
    const Quat facing = transform.Rotation();
    const auto near = [](Vec3 a, Vec3 b) { return glm::all(glm::lessThan(glm::abs(a - b), Vec3(1e-5f))); };
    FixedSteps(engine, 3);
    EXPECT_TRUE(near(transform.Position(), {1, 0, 2})) << "standing still";

    walker.MovePosition({-2, 0, 4});
    EXPECT_TRUE(near(walker.Position(), {-2, 0, 4}));
    FixedSteps(engine);
    EXPECT_TRUE(near(walker.Position(), {-2, 0, 4}));
    FixedSteps(engine);
    EXPECT_TRUE(near(transform.Position(), {-2, 0, 4})) << "shown where it came to rest";
    EXPECT_EQ(transform.Rotation(), facing);

    walker.SetVelocity({1, 0, 0});
    FixedSteps(engine, 2);
    engine.StepBy(Time::FixedDelta / 2);
    EXPECT_TRUE(near(walker.Position(), {-2 + 2 * Time::FixedDelta, 0, 4}));
    EXPECT_TRUE(near(transform.Position(), {-2 + 1.5f * Time::FixedDelta, 0, 4})) << "shown between two steps";
    walker.SetVelocity({});
    engine.StepBy(Time::FixedDelta / 2);
    engine.StepBy(Time::FixedDelta);
    const Vec3 resting = transform.Position();

    // With a second collider, or free to turn, the body is a compound about its origin again, and back.
    auto& head = engine.Find<SphereCollider>("Walker");
    const auto stays = [&](const char* what) {
        FixedSteps(engine, 2);
        EXPECT_TRUE(near(transform.Position(), resting)) << what;
        const auto hit = Physics::Raycast({resting + facing * Vec3(0, 0.65f, 0.2f) + Vec3(0, 0, -5), {0, 0, 1}}, 10);
        EXPECT_TRUE(hit && hit->collider == &engine.Find<CapsuleCollider>("Walker")) << what;
    };
    head.SetEnabled(true);
    stays("with a head");
    head.SetEnabled(false);
    stays("without it");
    walker.SetFreezeRotation(false);
    stays("free to turn");
    walker.SetFreezeRotation(true);
    stays("held again");
}

TEST_F(RigidbodyTest, NothingMovesWhileTimeStandsStillAndTheVelocityWaits) {
    Rigidbody& ball = Ball();
    ball.SetVelocity({1, 2, 3});
    FixedSteps(engine);
    const Vec3 velocity = ball.Velocity();
    const Vec3 position = ball.GetTransform().Position();
    Time::SetScale(0);
    ball.AddForce({0, 100, 0}, ForceMode::Acceleration);
    engine.Step(100);
    EXPECT_EQ(ball.GetTransform().Position(), position);
    EXPECT_EQ(ball.Velocity(), velocity);
    Time::SetScale(1);
    FixedSteps(engine);
    EXPECT_GT(ball.GetTransform().Position().x, position.x);
    EXPECT_GT(ball.Velocity().y, velocity.y);
}

TEST_F(RigidbodyTest, AMoveWaitsForTheNextStepAndATransformWriteIsATeleport) {
    Rigidbody& ball = Ball("isKinematic: true");
    Transform& transform = ball.GetTransform();
    ball.MovePosition({1, 0, 0});
    EXPECT_EQ(transform.Position(), Vec3(0));
    EXPECT_EQ(ball.Position(), Vec3(1, 0, 0));
    engine.Step(0);
    FixedSteps(engine);
    EXPECT_EQ(transform.Position(), Vec3(1, 0, 0));
    // A kinematic body stays put without moves, and falls under nothing.
    FixedSteps(engine, 5);
    EXPECT_EQ(transform.Position(), Vec3(1, 0, 0));

    ball.SetKinematic(false);
    ball.SetUseGravity(false);
    ball.SetVelocity({0, 0, 1});
    transform.SetPosition({7, 0, 0});
    EXPECT_EQ(Physics::Raycast({{7, 5, 0}, {0, -1, 0}}).value_or(RaycastHit{}).collider,
              &engine.Find<Collider>("Ball"));
    FixedSteps(engine);
    EXPECT_NEAR(transform.Position().x, 7, 1e-6);
    EXPECT_NEAR(transform.Position().z, Time::FixedDelta, 1e-6);
}

TEST_F(RigidbodyTest, AnInterpolatingBodyIsShownBetweenItsLastTwoStepsAndNeverBetweenATeleport) {
    engine.LoadScene(R"(
- {name: Smooth, SphereCollider: {radius: 0.5}, Rigidbody: {useGravity: false, interpolate: true}}
- {name: Plain, SphereCollider: {radius: 0.5}, Rigidbody: {useGravity: false}, Transform: {position: [0, 5, 0]}}
)");
    Rigidbody& ball = engine.Find<Rigidbody>("Smooth");
    Rigidbody& plain = engine.Find<Rigidbody>("Plain");
    const Transform& shown = ball.GetTransform();
    for (Rigidbody* body : {&ball, &plain})
        body->SetVelocity({1, 0, 0});
    FixedSteps(engine, 2);
    // Half a step later: no step is due, and the interpolating one is shown halfway between the last two.
    engine.StepBy(Time::FixedDelta / 2);
    EXPECT_NEAR(shown.Position().x, 1.5f * Time::FixedDelta, 1e-5);
    EXPECT_NEAR(ball.Position().x, 2 * Time::FixedDelta, 1e-5);
    EXPECT_NEAR(plain.GetTransform().Position().x, 2 * Time::FixedDelta, 1e-5);
    // What is shown is no teleport: physics goes on from where it had the body.
    engine.StepBy(Time::FixedDelta / 2);
    EXPECT_NEAR(ball.Position().x, 3 * Time::FixedDelta, 1e-5);
    EXPECT_NEAR(ball.Velocity().x, 1, 1e-5);

    // A teleport is shown at once, with nothing in between.
    ball.GetTransform().SetPosition({10, 0, 0});
    ball.SetVelocity({});
    FixedSteps(engine);
    engine.StepBy(Time::FixedDelta / 2);
    EXPECT_NEAR(shown.Position().x, 10, 1e-5);

    // One that comes to rest is left where the last step put it.
    ball.SetVelocity({1, 0, 0});
    FixedSteps(engine, 2);
    engine.StepBy(Time::FixedDelta / 2);
    ball.SetVelocity({});
    engine.StepBy(Time::FixedDelta / 2);
    engine.StepBy(Time::FixedDelta / 2);
    EXPECT_NEAR(shown.Position().x, ball.Position().x, 1e-6);
}

TEST_F(RigidbodyTest, ASleepingBodyWakesWhenItsVelocityIsSet) {
    engine.LoadScene(R"(
- {name: Ground, layer: Ground, Transform: {position: [0, -0.5, 0]}, BoxCollider: {size: [40, 1, 40]}}
- {name: Crate, Transform: {position: [0, 0.6, 0]}, BoxCollider: {}, Rigidbody: {}, PhysicsDiary: {}}
)");
    auto& crate = engine.Find<Rigidbody>("Crate");
    FixedSteps(engine, 250);
    EXPECT_EQ(engine.Find<PhysicsDiary>("Crate").Take(), "*Ground@Ground");
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.02f);
    crate.SetVelocity({2, 0, 0});
    FixedSteps(engine, 10);
    EXPECT_GT(crate.GetTransform().Position().x, 0.2f);
}

/// Keeps what each collision told its object.
struct Impacts : Component {
    static void Describe(Type<Impacts>&) {}

    void OnCollisionEnter(const Collision& collision) override { told.push_back(collision); }

    std::vector<Collision> told;
};

TEST(Rigidbody, EachSideOfACollisionHearsWhereAndHowTheyMetOnceWhileTheyTouch) {
    TestEngine engine{[](TypeRegistry& types) { types.Add<Impacts>(); }};
    // Drawn towards the wall, the near ball meets it long before the far one, and both then stay against it.
    engine.LoadScene(R"(
- {name: Wall, Transform: {position: [3, 0, 0]}, BoxCollider: {size: [1, 4, 20]}, Impacts: {}}
- {name: Near, Transform: {position: [1, 0, -3]}, SphereCollider: {radius: 0.5}, Rigidbody: {}, Impacts: {}}
- {name: Far, Transform: {position: [-3, 0, 3]}, SphereCollider: {radius: 0.5}, Rigidbody: {}, Impacts: {}}
)");
    Physics::SetGravity({10, 0, 0});
    const auto& wall = engine.Find<Impacts>("Wall").told;
    const auto& near = engine.Find<Impacts>("Near").told;
    const auto& far = engine.Find<Impacts>("Far").told;
    FixedSteps(engine, 35);
    ASSERT_EQ(near.size(), 1u);
    ASSERT_EQ(wall.size(), 1u);
    EXPECT_TRUE(far.empty());
    FixedSteps(engine, 40);
    ASSERT_EQ(far.size(), 1u);
    ASSERT_EQ(wall.size(), 2u);
    FixedSteps(engine, 50);
    EXPECT_EQ(near.size(), 1u);
    EXPECT_EQ(far.size(), 1u);
    EXPECT_EQ(wall.size(), 2u);

    const struct {
        const Collision& ball;
        const Collision& wall;
        float z;
    } cases[] = {{near[0], wall[0], -3}, {far[0], wall[1], 3}};
    for (const auto& [ball, onWall, z] : cases) {
        EXPECT_EQ(ball.collider->Name(), "Wall") << z;
        EXPECT_EQ(onWall.collider->Name(), z < 0 ? "Near" : "Far") << z;
        // Each hears the point of its own contact, at the wall's face or a step's way into it, and a normal from the
        // other towards itself.
        for (const Collision* side : {&ball, &onWall}) {
            EXPECT_NEAR(side->point.x, 2.55f, 0.07f) << z;
            EXPECT_NEAR(side->point.y, 0, 0.02f) << z;
            EXPECT_NEAR(side->point.z, z, 0.02f) << z;
        }
        EXPECT_NEAR(ball.normal.x, -1, 1e-3f) << z;
        EXPECT_NEAR(onWall.normal.x, 1, 1e-3f) << z;
        EXPECT_EQ(ball.relativeVelocity, -onWall.relativeVelocity) << z;
    }
}

TEST_F(RigidbodyTest, CratesPushedAgainstAWallStop) {
    engine.LoadScene(R"(
- {name: Ground, Transform: {position: [0, -0.5, 0]}, BoxCollider: {size: [40, 1, 40]}}
- {name: Wall, layer: Wall, Transform: {position: [3, 1, 0]}, BoxCollider: {size: [1, 2, 10]}}
- {name: Crate, Transform: {position: [0, 0.5, 0]}, BoxCollider: {}, Rigidbody: {freezeRotation: true},
   PhysicsDiary: {}}
)");
    auto& crate = engine.Find<Rigidbody>("Crate");
    FixedSteps(engine, 5);
    crate.AddForce({8, 0, 0}, ForceMode::Impulse);
    FixedSteps(engine, 100);
    EXPECT_NEAR(crate.GetTransform().Position().x, 2, 0.05f);
    EXPECT_EQ(engine.Find<PhysicsDiary>("Crate").Take(), "*Ground@Default *Wall@Wall");
}

TEST_F(RigidbodyTest, ABodyPassesThroughTheLayersItExcludesAndStillMeetsTheOthers) {
    engine.LoadScene(R"(
- {name: Ground, Transform: {position: [0, -0.5, 0]}, BoxCollider: {size: [40, 1, 40]}}
- {name: Wall, layer: Wall, Transform: {position: [3, 1, 0]}, BoxCollider: {size: [1, 2, 10]}}
- {name: Crate, layer: Crate, Transform: {position: [5, 0.5, 0]}, BoxCollider: {}, Rigidbody: {freezeRotation: true}}
- {name: Ghost, Transform: {position: [0, 0.5, 0]}, BoxCollider: {}, PhysicsDiary: {},
   Rigidbody: {freezeRotation: true, excludeLayers: [Wall, Crate]}}
)");
    auto& ghost = engine.Find<Rigidbody>("Ghost");
    FixedSteps(engine, 5);
    ghost.AddForce({8, 0, 0}, ForceMode::Impulse);
    FixedSteps(engine, 100);
    EXPECT_GT(ghost.GetTransform().Position().x, 6) << "through the wall and the crate";
    EXPECT_NEAR(ghost.GetTransform().Position().y, 0.5f, 0.02f) << "on the ground still";
    EXPECT_NEAR(engine.Find<Rigidbody>("Crate").GetTransform().Position().x, 5, 0.01f);
    EXPECT_EQ(engine.Find<PhysicsDiary>("Ghost").Take(), "*Ground@Default");
}

TEST_F(RigidbodyTest, ABodyTakesTheNewMeasuresOfItsCollider) {
    engine.LoadScene(R"(
- {name: Ground, Transform: {position: [0, -0.5, 0]}, BoxCollider: {size: [40, 1, 40]}}
- {name: Crate, Transform: {position: [0, 0.5, 0]}, BoxCollider: {}, Rigidbody: {freezeRotation: true}}
)");
    auto& box = engine.Find<BoxCollider>("Crate");
    Transform& transform = box.GetTransform();
    box.SetSize({2, 2, 2});
    FixedSteps(engine, 50);
    EXPECT_NEAR(transform.Position().y, 1, 0.02f);
    // Read before any step sees it, a new scale makes the shape anew at once.
    transform.SetLocalScale(Vec3(0.25f));
    EXPECT_NEAR(box.WorldBounds().size.y, 0.5f, 0.01f);
    FixedSteps(engine, 50);
    EXPECT_NEAR(transform.Position().y, 0.25f, 0.02f);
    box.SetCenter({0, 1, 0});
    FixedSteps(engine, 50);
    EXPECT_NEAR(transform.Position().y, 0, 0.02f);
}

TEST_F(RigidbodyTest, AContinuousBodyDoesNotPassThroughAThinWall) {
    for (const bool continuous : {false, true}) {
        engine.LoadScene(R"(
- {name: Wall, Transform: {position: [0, 0, 5]}, BoxCollider: {size: [4, 4, 0.1]}}
- {name: Shot, SphereCollider: {radius: 0.1}, Rigidbody: {useGravity: false}}
)");
        auto& shot = engine.Find<Rigidbody>("Shot");
        shot.SetContinuous(continuous);
        shot.SetVelocity({0, 0, 300});
        FixedSteps(engine, 3);
        EXPECT_EQ(shot.GetTransform().Position().z < 5, continuous) << continuous;
    }
}

// Walkers that press towards a wall in a file, driven anew at every step as paths drive them, keep apart and stop at
// the wall within the few rounds of the solver.
TEST_F(RigidbodyTest, AFileOfWalkersPressedAgainstAWallKeepsApart) {
    engine.LoadScene("- {name: Wall, Transform: {position: [0, 0.5, 3]}, BoxCollider: {size: [4, 1, 1]}}");
    std::vector<Rigidbody*> walkers;
    for (int i = 0; i < 8; ++i) {
        SceneObject& walker = SceneObject::Create("Walker");
        walker.GetTransform().SetPosition({0.01f * static_cast<float>(i % 2), 0, -0.7f * static_cast<float>(i)});
        walker.AddComponent<CapsuleCollider>().SetCenter({0, 0.5f, 0});
        auto& body = walker.AddComponent<Rigidbody>();
        body.SetUseGravity(false);
        body.SetFreezeRotation(true);
        body.SetFreezeHeight(true);
        walkers.push_back(&body);
    }
    for (int step = 0; step < 150; ++step) {
        for (Rigidbody* walker : walkers)
            walker->SetVelocity({0, 0, 1.5f});
        FixedSteps(engine);
    }
    EXPECT_LT(walkers.front()->Position().z, 2.5f - 0.5f + 0.02f) << "held by the wall";
    for (std::size_t i = 1; i < walkers.size(); ++i) {
        const Vec3 ahead = walkers[i - 1]->Position();
        const Vec3 behind = walkers[i]->Position();
        EXPECT_GT(glm::distance(Vec2(ahead.x, ahead.z), Vec2(behind.x, behind.z)), 1 - 0.05f) << i;
    }
}

// After a step the queries find each body where it now stands: one that flew as it was heading, one that a wall
// stopped, and two that stood still until they were knocked away, each the moment it was.
TEST_F(RigidbodyTest, QueriesFindBodiesWhereTheStepLeftThem) {
    engine.LoadScene(R"(
- {name: Wall, Transform: {position: [0, 0, 4]}, BoxCollider: {size: [4, 4, 1]}}
- {name: Flier, Transform: {position: [5, 0, 0]}, SphereCollider: {radius: 0.25}, Rigidbody: {useGravity: false}}
- {name: Runner, SphereCollider: {radius: 0.25}, Rigidbody: {useGravity: false}}
- {name: Stone, Transform: {position: [-5, 0, 2]}, SphereCollider: {radius: 0.25}, Rigidbody: {useGravity: false}}
- {name: Pebble, Transform: {position: [-5.1, 0, 2]}, SphereCollider: {radius: 0.25}, Rigidbody: {useGravity: false}}
)");
    auto& flier = engine.Find<Rigidbody>("Flier");
    flier.SetVelocity({0, 0, 20});
    engine.Find<Rigidbody>("Runner").SetVelocity({0, 0, 20});
    std::vector<Collider*> found;
    for (int step = 0; step < 20; ++step) {
        FixedSteps(engine);
        for (const char* name : {"Flier", "Runner", "Stone", "Pebble"}) {
            // At the edges of its sphere, ahead and behind.
            for (const Vec3& edge : {Vec3(0.24f, 0, 0), Vec3(-0.24f, 0, 0), Vec3(0, 0, 0.24f), Vec3(0, 0, -0.24f)}) {
                const Vec3 at = engine.Find<Rigidbody>(name).Position() + edge;
                Physics::OverlapSphere(at, 0.001f, LayerMask::Everything(), found);
                EXPECT_TRUE(std::ranges::any_of(found, [&](Collider* collider) { return collider->Name() == name; }))
                    << name << " at step " << step;
                const std::vector<RaycastHit> hits = Physics::RaycastAll({at + Vec3(0, 1, 0), {0, -1, 0}}, 1);
                EXPECT_TRUE(
                    std::ranges::any_of(hits, [&](const RaycastHit& hit) { return hit.collider->Name() == name; }))
                    << name << " at step " << step;
            }
        }
    }
    EXPECT_GT(flier.Position().z, 7);
    EXPECT_LT(engine.Find<Rigidbody>("Runner").Position().z, 3.3f);
    EXPECT_GT(glm::distance(engine.Find<Rigidbody>("Stone").Position(), engine.Find<Rigidbody>("Pebble").Position()),
              0.49f)
        << "apart";
}

std::vector<Vec3> PosesOfASeededPile(std::uint64_t seed) {
    TestEngine engine({}, {.seed = seed});
    engine.LoadScene("- {name: Ground, Transform: {position: [0, -0.5, 0]}, BoxCollider: {size: [40, 1, 40]}}");
    std::vector<Transform*> crates;
    for (int i = 0; i < 20; ++i) {
        SceneObject& crate = SceneObject::Create("Crate");
        crate.GetTransform().SetPosition({Random().Range(-1.0f, 1.0f), 1 + i * 1.1f, Random().Range(-1.0f, 1.0f)});
        crate.GetTransform().SetEulerAngles({0, Random().Range(0.0f, 90.0f), 0});
        crate.AddComponent<BoxCollider>();
        crate.AddComponent<Rigidbody>();
        crates.push_back(&crate.GetTransform());
    }
    engine.Run(3);
    std::vector<Vec3> poses;
    for (const Transform* crate : crates) {
        poses.push_back(crate->Position());
        poses.push_back(crate->EulerAngles());
    }
    return poses;
}

/// What the islands of a step leave on every object of the world and in the islands' own list.
struct IslandMarks {
    std::vector<std::tuple<int, int, float>> objects;
    std::vector<std::pair<int, int>> elements;
};

IslandMarks MarkIslands(btDiscreteDynamicsWorld& world, btSimulationIslandManager& islands) {
    islands.updateActivationState(&world, world.getDispatcher());
    islands.storeIslandActivationState(&world);
    IslandMarks marks;
    for (int index = 0; index < world.getNumCollisionObjects(); ++index) {
        const btCollisionObject& object = *world.getCollisionObjectArray()[index];
        marks.objects.emplace_back(object.getIslandTag(), object.getCompanionId(), object.getHitFraction());
    }
    for (int index = 0; index < islands.getUnionFind().getNumElements(); ++index)
        marks.elements.emplace_back(islands.getUnionFind().getElement(index).m_id,
                                    islands.getUnionFind().getElement(index).m_sz);
    return marks;
}

// The world visits only its bodies to find their islands: each object must get the marks that Bullet's own walk over
// all of them gives it, also after objects left and the world filled their room with its last ones.
TEST_F(RigidbodyTest, TheIslandsOfBodiesAreThoseOfBulletsWalkOverEveryObject) {
    std::string scene;
    for (int i = 0; i < 6; ++i)
        scene +=
            fmt::format("- {{name: Post{}, Transform: {{position: [{}, 0, 8]}}, BoxCollider: {{}}}}\n"
                        "- {{name: Pad{}, Transform: {{position: [{}, 0, -8]}}, BoxCollider: {{isTrigger: true}}}}\n"
                        "- {{name: Ball{}, Transform: {{position: [{}, 0, 0]}}, SphereCollider: {{}}, "
                        "Rigidbody: {{useGravity: false}}}}\n",
                        i, 3 * i, i, 3 * i, i, 0.9f * static_cast<float>(i % 3) + 3 * static_cast<float>(i / 3));
    scene += "- {name: Mover, Transform: {position: [1, 0, 0]}, SphereCollider: {}, Rigidbody: {isKinematic: true}}\n";
    engine.LoadScene(scene);
    btDiscreteDynamicsWorld& world = Runtime::Get<PhysicsWorld>().Bullet();
    const auto same = [&](const char* when, std::size_t dynamic) {
        const IslandMarks ours = MarkIslands(world, *world.getSimulationIslandManager());
        btSimulationIslandManager bullets;
        const IslandMarks theirs = MarkIslands(world, bullets);
        EXPECT_EQ(theirs.objects, ours.objects) << when;
        EXPECT_EQ(theirs.elements, ours.elements) << when;
        EXPECT_EQ(ours.elements.size(), dynamic) << when;
    };
    FixedSteps(engine, 2);
    same("at the start", 6);
    // The first objects leave, and the last take their room.
    DestroyImmediate(&engine.Find("Post0"));
    DestroyImmediate(&engine.Find("Pad0"));
    engine.Find("Ball1").SetActive(false);
    engine.Find("Ball1").SetActive(true);
    DestroyImmediate(&engine.Find("Ball0"));
    SceneObject& late = SceneObject::Create("Late");
    late.GetTransform().SetPosition({12, 0, 0});
    late.AddComponent<SphereCollider>();
    late.AddComponent<Rigidbody>().SetUseGravity(false);
    FixedSteps(engine);
    same("after some left and one came", 6);
    engine.Find<Rigidbody>("Ball4").SetKinematic(true);
    DestroyImmediate(&engine.Find("Post1"));
    same("after a body turned kinematic", 5);
}

TEST(Rigidbody, TwoRunsWithOneSeedEndInTheSamePoses) {
    const std::vector<Vec3> first = PosesOfASeededPile(7);
    EXPECT_EQ(PosesOfASeededPile(7), first);
    EXPECT_NE(PosesOfASeededPile(8), first);
}

} // namespace
} // namespace Velkaro::Testing
