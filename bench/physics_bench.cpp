#include "allocations.h"

#include "engine/physics/collision_body.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/transform.h"
#include "tests/engine/support/test_engine.h"

#include <cmath>

namespace Velkaro::Bench {
namespace {

constexpr int bodies = 200;
constexpr int triggers = 300;

/// Crates on a floor among trigger pads, kept awake so that every step moves them all: 200 in a square of 20 by 10
/// rows, 300 pads scattered over a field of 60 by 60.
void Field(Testing::TestEngine& engine) {
    engine.LoadScene("- {name: Floor, Transform: {position: [0, -0.5, 0]}, BoxCollider: {size: [80, 1, 80]}}");
    for (int i = 0; i < triggers; ++i) {
        SceneObject& pad = SceneObject::Create("Pad");
        pad.GetTransform().SetPosition({(i % 20) * 3.0f - 30, 0.25f, (i / 20) * 4.0f - 30});
        auto& box = pad.AddComponent<BoxCollider>();
        box.SetTrigger(true);
        box.SetSize({2, 0.5f, 2});
    }
    for (int i = 0; i < bodies; ++i) {
        SceneObject& crate = SceneObject::Create("Crate");
        crate.GetTransform().SetPosition({(i % 20) * 1.5f - 15, 0.5f + (i / 20 % 2) * 1.01f, (i / 40) * 1.5f - 4});
        crate.AddComponent<BoxCollider>();
        crate.AddComponent<Rigidbody>();
    }
    engine.Step(60);
    btDiscreteDynamicsWorld& world = Runtime::Get<PhysicsWorld>().Bullet();
    for (int i = 0; i < world.getNumCollisionObjects(); ++i)
        if (btRigidBody* body = btRigidBody::upcast(world.getCollisionObjectArray()[i]);
            body && !body->isStaticObject())
            body->forceActivationState(DISABLE_DEACTIVATION);
    engine.Step(10);
}

/// A frame of one fixed step: the bodies, the pads' tests and the transforms.
void PhysicsStep(benchmark::State& state) {
    Testing::TestEngine engine;
    Field(engine);
    const AllocationCounter counter(state);
    for (auto _ : state)
        engine.StepBy(Time::FixedDelta);
}

/// Bullet's own step of the same world, called directly.
void PhysicsStepBare(benchmark::State& state) {
    Testing::TestEngine engine;
    Field(engine);
    btDiscreteDynamicsWorld& world = Runtime::Get<PhysicsWorld>().Bullet();
    for (auto _ : state)
        world.stepSimulation(Time::FixedDelta, 0);
}

/// An overlap of a sphere of 3 and a ray of 20 among colliders set 2 apart on a square: the queries must not grow
/// with the world.
void PhysicsQuery(benchmark::State& state) {
    Testing::TestEngine engine;
    const int colliders = static_cast<int>(state.range(0));
    const int side = static_cast<int>(std::ceil(std::sqrt(colliders)));
    for (int i = 0; i < colliders; ++i) {
        SceneObject& post = SceneObject::Create("Post");
        post.GetTransform().SetPosition({(i % side) * 2.0f, 0, (i / side) * 2.0f});
        post.AddComponent<BoxCollider>();
    }
    engine.Step();
    std::array<Collider*, 10> found{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(Physics::OverlapSphere({5, 0, 5}, 3, LayerMask::Everything(), found));
        benchmark::DoNotOptimize(Physics::Raycast({{0, 0, -5}, {0, 0, 1}}, 20));
    }
}

BENCHMARK(PhysicsStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(PhysicsStepBare)->Unit(benchmark::kMicrosecond);
BENCHMARK(PhysicsQuery)->ArgName("colliders")->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Velkaro::Bench
