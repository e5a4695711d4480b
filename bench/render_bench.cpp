#include "bench/allocations.h"
#include "engine/assets/assets.h"
#include "engine/render/frame_plan.h"
#include "engine/scene/transform.h"
#include "tests/engine/support/test_engine.h"

namespace Velkaro::Bench {
namespace {

constexpr int Side = 50;

/// Plans frames of 2,500 copies of a mesh under a panning camera; the argument says how many of them move.
void PlanFrameOfCopies(benchmark::State& state) {
    // The engine is not stepped here: the timed loop moves transforms and plans the frame itself.
    // The counter starts after a first plan, which keeps that plan's allocations out of the count.
    Testing::TestEngine engine;
    engine.LoadScene(R"(
- {name: Camera, Transform: {position: [25, 150, 25], rotation: [90, 0, 0]}, Camera: {fieldOfView: 40}}
- {name: Sun, Transform: {rotation: [50, 55, 0]}, Light: {shadowDistance: 200}}
)");
    std::vector<Transform*> copies;
    for (int i = 0; i < Side * Side; ++i) {
        MeshRenderer& renderer = engine.Add<MeshRenderer>();
        renderer.SetMesh(Assets::Load<Mesh>("models/props/tree"));
        // Integer division makes the rows: copy 120 stands at x 20, z 2.
        renderer.GetTransform().SetPosition({i % Side, 0, i / Side});
        copies.push_back(&renderer.GetTransform());
    }
    // Cuts the list of what moves, not the scene: with 0 no copy moves, yet each is still there to
    // be drawn. The camera is added after the cut, so it pans either way.
    copies.resize(state.range(0));
    copies.push_back(&Camera::Main()->GetTransform());

    FramePlan plan;
    plan.Build();
    {
        const AllocationCounter allocations(state);
        float step = 0.1f;
        for (auto _ : state) {
            // The sign flips each frame, so everything sways by 0.1 instead of drifting away over
            // a long run.
            step = -step;
            for (Transform* moving : copies)
                moving->SetLocalPosition(moving->LocalPosition() + AxisRight * step);
            plan.Build();
        }
    }

    state.counters["drawCalls"] = plan.DrawCalls();
    // Each copy counts twice, for its shadow and itself: 2 * 50 * 50 = 5,000 instances.
    if (plan.DrawCalls() != 2 || plan.Instances().size() != 2 * Side * Side)
        state.SkipWithError("The copies must take one call for their shadows and one for themselves");
}
BENCHMARK(PlanFrameOfCopies)->Arg(0)->Arg(Side* Side)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Velkaro::Bench
