#include "allocations.h"

#include "modules/walk/unit_walk_system.h"
#include "tests/engine/support/test_engine.h"
#include "tests/modules/support/walker.h"

namespace Velkaro::Bench {
namespace {

using Prototype::UnitWalkSystem;

constexpr int units = UnitWalkSystem::MAX_SIMULATENOUS_PEOPLE;
constexpr float frameSeconds = 1.0f / 60;
/// A minute of walking, in which no unit runs out of path.
constexpr int frames = 3600;

/// Eleven legs of 6 to 12 seconds, so that in each frame some units turn.
std::vector<Vec3> Zigzag(int unit) {
    const float leg = 6 + static_cast<float>(unit % 97) / 16;
    std::vector<Vec3> points;
    for (int corner = 0; corner < 12; ++corner)
        points.push_back(Vec3(unit + (corner + 1) / 2 * leg, 0, corner / 2 * leg));
    return points;
}

/// A whole frame of the walk system, with the positions written to the transforms.
void UnitWalk(benchmark::State& state) {
    Testing::TestEngine engine;
    std::vector<std::vector<Vec3>> paths;
    for (int unit = 0; unit < units; ++unit)
        paths.push_back(Zigzag(unit));

    const std::int64_t bytesBefore = AllocatedBytes();
    UnitWalkSystem system;
    system.Initialize(0);
    for (const std::vector<Vec3>& path : paths)
        engine.Add<Testing::Walker>().Join(system).MoveWithPath(path);
    state.counters["bytes_per_unit"] = static_cast<double>(AllocatedBytes() - bytesBefore) / units;

    // The worker threads start, and allocate, during the first jobs.
    for (int warmUp = 0; warmUp < 500; ++warmUp)
        system.StartJob(0);
    const AllocationCounter counter(state);
    for (auto _ : state) {
        system.EndJob();
        system.ProcessEvents();
        system.StartJob(frameSeconds);
    }
}

/// The floor: the same interpolation over a flat array, on one thread.
void UnitWalkBare(benchmark::State& state) {
    std::vector<Prototype::UnitWalkSegment> segments;
    for (int unit = 0; unit < units; ++unit) {
        const Vec3 start(unit, 0, 0);
        const Vec3 displacement(0, 0, 100);
        segments.push_back({.inUse = true, .Start = start, .End = start + displacement, .Displacement = displacement});
        segments.back().Retime(0, 1);
    }
    std::vector<Vec3> positions(units);
    float time = 0;
    for (auto _ : state) {
        time += frameSeconds;
        for (int unit = 0; unit < units; ++unit)
            positions[unit] = segments[unit].GetPositionAt(time);
        benchmark::DoNotOptimize(positions.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(UnitWalk)->Iterations(frames)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(UnitWalkBare)->Iterations(frames)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Velkaro::Bench
