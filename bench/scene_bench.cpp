/*
 * Compares engine frames over many components that move, as many that do nothing, and a plain loop
 * that does the same arithmetic without the engine. The first two share StepScene, so they differ
 * in the component type alone.
 */
#include "allocations.h"

#include "engine/scene/transform.h"
#include "tests/engine/support/test_engine.h"

namespace Velkaro::Bench {
namespace {

constexpr int movers = 2500;

class Mover : public Component {
    void OnUpdate() override {
        Transform& transform = GetTransform();
        transform.SetLocalPosition(transform.LocalPosition() + AxisForward * Time::Delta());
        // Reading the matrix back puts the work of getting it inside the timed frame.
        benchmark::DoNotOptimize(&transform.WorldMatrix());
    }
};

class Idler : public Component {};

template <class Behaviour>
void StepScene(benchmark::State& state) {
    Testing::TestEngine engine;
    for (int i = 0; i < movers; ++i)
        engine.Add<Behaviour>();
    // These steps come before the counter is made, so allocations of the first frames are not
    // reported.
    engine.Step(3);
    const AllocationCounter counter(state);
    for (auto _ : state)
        engine.Step();
}

void SceneUpdate(benchmark::State& state) {
    StepScene<Mover>(state);
}

/// As many components without an update hook.
void SceneIdle(benchmark::State& state) {
    StepScene<Idler>(state);
}

/// The bound: the same matrices composed in a plain loop, each written straight into place.
void SceneUpdateBare(benchmark::State& state) {
    struct Pose {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
        Mat4 world{1};
    };
    std::vector<Pose> poses(movers);
    for (auto _ : state) {
        for (Pose& pose : poses) {
            // No engine runs here to give a frame time, so a fixed sixtieth of a second stands in.
            pose.position += AxisForward * (1.0f / 60);
            ComposeInto(pose.world, pose.position, pose.rotation, pose.scale);
        }
        // Counts as a use of the poses, so the compiler cannot drop the loop as dead work.
        benchmark::DoNotOptimize(poses.data());
    }
}

BENCHMARK(SceneUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(SceneUpdateBare)->Unit(benchmark::kMicrosecond);
BENCHMARK(SceneIdle)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Velkaro::Bench
