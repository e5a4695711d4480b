#include "allocations.h"

#include "engine/navigation/path_follower.h"
#include "engine/physics/collision_body.h"
#include "engine/physics/physics_world.h"
#include "engine/reflect/type.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/transform.h"
#include "tests/engine/support/test_engine.h"

#include <cmath>

namespace Velkaro::Bench {
namespace {

constexpr int bodies = 200;
constexpr int triggers = 300;
constexpr int followers = 100;

/// Walks its follower to and fro between two points, so that it never comes to rest.
struct Patrol : Component {
    static void Describe(Type<Patrol>&) {}

    void OnUpdate() override {
        PathFollower& follower = *GetComponent<PathFollower>();
        if (follower.Destination() && !follower.ReachedDestination())
            return;
        std::swap(from, to);
        follower.SetDestination(to);
    }

    Vec3 from{0};
    Vec3 to{0};
};

void RegisterPatrol(TypeRegistry& types) {
    types.Add<Patrol>();
}

/// Crates on a floor among trigger pads, kept awake so that every step moves them all: 200 in two layers of 20 by 5,
/// 300 pads in a field of 60 by 60, and 100 followers that walk across it to and fro on a path grid, through the pads.
void Field(Testing::TestEngine& engine) {
    engine.LoadScene(R"(
- {name: Floor, Transform: {position: [0, -0.5, 0]}, BoxCollider: {size: [80, 1, 80]}}
- {name: Grid, PathGrid: {size: [80, 80], nodeSize: 1, obstacleLayers: [Wall]}}
- {name: Wall, layer: Wall, Transform: {position: [0, 1, 20]}, BoxCollider: {size: [20, 2, 1]}}
)");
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
    for (int i = 0; i < followers; ++i) {
        SceneObject& walker = SceneObject::Create("Walker");
        const float x = (i % 50) * 1.2f - 30;
        const float z = i < 50 ? 12.0f : 28.0f;
        walker.GetTransform().SetPosition({x, 0.9f, z});
        walker.AddComponent<CapsuleCollider>();
        // Searched once for each leg: the searches are the grid's cost, not physics'.
        walker.AddComponent<PathFollower>().repathRate = 1e6f;
        auto& patrol = walker.AddComponent<Patrol>();
        patrol.from = {x + 8, 0, 40 - z};
        patrol.to = {x, 0, z};
    }
    engine.Step(60);
    btDiscreteDynamicsWorld& world = Runtime::Get<PhysicsWorld>().Bullet();
    for (int i = 0; i < world.getNumCollisionObjects(); ++i)
        if (btRigidBody* body = btRigidBody::upcast(world.getCollisionObjectArray()[i]);
            body && !body->isStaticObject())
            body->forceActivationState(DISABLE_DEACTIVATION);
    engine.Step(10);
}

/// A frame of one fixed step: the followers' walk, the bodies, the pads' tests and the transforms.
void PhysicsStep(benchmark::State& state) {
    Testing::TestEngine engine{RegisterPatrol};
    Field(engine);
    const AllocationCounter counter(state);
    for (auto _ : state)
        engine.StepBy(Time::FixedDelta);
}

/// Bullet's own step of the same world, called directly.
void PhysicsStepBare(benchmark::State& state) {
    Testing::TestEngine engine{RegisterPatrol};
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
