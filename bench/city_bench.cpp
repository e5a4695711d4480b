#include "allocations.h"

#include "city/simulation/save/save_model.h"
#include "city/simulation/villagers/villagers_system.h"
#include "engine/core/error.h"
#include "engine/render/frame_plan.h"
#include "engine/window/screen.h"
#include "server/save/save_encoders.h"
#include "server/save/save_service.h"
#include "server/save/save_service_base.h"
#include "tests/city/support/city_engine.h"

#include <algorithm>
#include <ctime>

namespace Velkaro::Bench {
namespace {

using Kelm::IVillagersSystem;

/// An island of plain land, 20 cells wide and 32 deep, all in the first region, with the town hall in its middle.
std::string OpenIsland() {
    constexpr int columns = 20;
    constexpr int rows = 32;
    std::string terrain;
    std::string features;
    std::string regions;
    for (int row = rows - 1; row >= 0; --row) {
        std::string land;
        std::string none;
        std::string first;
        for (int column = 0; column < columns; ++column) {
            const bool sea = row == 0 && column == 0;
            land += sea ? " ." : " o";
            none += " .";
            first += sea ? " ." : " 1";
        }
        // Odd rows lie half a cell to the right.
        const auto line = [&](std::string& picture, const std::string& cells) {
            picture += fmt::format("      - \"{}\"\n", row % 2 ? cells : cells.substr(1));
        };
        line(terrain, land);
        line(features, none);
        line(regions, first);
    }
    return fmt::format(R"(- template: map/island
  MapLayout:
    terrain:
{}    features:
{}    regions:
{}    objects: [{{cell: [10, 16], object: /TownHall}}]
    startCell: [10, 16]

- name: TownHall
  template: zones/zone
  KelmZoneController: {{templateId: TOWNHALL}}
  ZoneAutoBuild: {{zoneController: ., forceZoneUniqueId: TOWNHALL_0}}
)",
                       terrain, features, regions);
}

/// The cells of the island nearest to the town hall first, which is how a city grows.
std::vector<Vec2Int> CellsOutwards() {
    std::vector<Vec2Int> cells;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 20; ++x)
            if (Vec2Int(x, y) != Vec2Int(0, 0) && Vec2Int(x, y) != Vec2Int(10, 16))
                cells.emplace_back(x, y);
    const auto distance = [](Vec2Int cell) { return std::abs(cell.x - 10) * 2 + std::abs(cell.y - 16); };
    std::ranges::stable_sort(cells, {}, distance);
    return cells;
}

/// Processor time of the whole process, all threads together, in microseconds.
double ProcessorMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

/// The real city on a phone's screen, with that many zones built and villagers walking between them.
class BusyCity {
public:
    /// A turn lasts as long as in the game, or, without `turns`, never ends.
    BusyCity(int zones, int villagers, bool turns = true)
        : city({.gameData = fmt::format(R"({{
                 "resources": {{"money": {{"initial": 1000000000}}, "population": {{"max_amount": {0}}}}},
                 "globals": {{"villagers-entities-max-amount": {{"value": "{0}"}},
                              "turn-duration": {{"value": "{1}"}}}}}})",
                                        villagers, turns ? 5 : 1000000),
                .map = OpenIsland()}) {
        Screen::SetSize({1080, 1920});
        const std::vector<Vec2Int> cells = CellsOutwards();
        static constexpr std::array kinds{"HOUSING", "FARM", "MARKET"};
        for (int zone = 1; zone < zones; ++zone)
            city.Build(kinds[zone % kinds.size()], cells.at(zone));
        auto& walkers = city.Resolve<IVillagersSystem>();
        while (std::ssize(walkers.Villagers()) < villagers)
            if (!walkers.SpawnVillagerInRandomZone())
                throw Error("Only {} villagers could be spawned", walkers.Villagers().size());
        // Long enough for every villager to have set out, and for the pools and buffers to have grown.
        city.Run(20);
        Frame();
    }

    /// A frame of the game, and the picture planned from it.
    void Frame() {
        city.Step();
        plan.Build();
    }

    Testing::CityEngine city;
    FramePlan plan;
};

/// Frames of the city in play, turns included, each timed alone: the median, the 99th percentile and the worst.
void CityFrame(benchmark::State& state) {
    BusyCity busy(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::vector<double> times;
    times.reserve(state.max_iterations);
    {
        const AllocationCounter allocations(state);
        for (auto _ : state) {
            const double start = ProcessorMicroseconds();
            busy.Frame();
            times.push_back(ProcessorMicroseconds() - start);
        }
    }
    std::ranges::sort(times);
    state.counters["median_us"] = times[times.size() / 2];
    state.counters["p99_us"] = times[times.size() * 99 / 100];
    state.counters["worst_us"] = times.back();
    state.counters["draw_calls"] = busy.plan.DrawCalls();
}
// A minute of play: a dozen turns.
BENCHMARK(CityFrame)
    ->ArgNames({"zones", "villagers"})
    ->Args({150, 50})
    ->Args({300, 50})
    ->Args({150, 2500})
    ->Iterations(3600)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);

/// A frame in which nothing happens: no villager walks, no turn falls, nobody touches the screen.
void CityFrameIdle(benchmark::State& state) {
    BusyCity busy(150, 0, false);
    const AllocationCounter allocations(state);
    for (auto _ : state)
        busy.Frame();
}
BENCHMARK(CityFrameIdle)->Iterations(600)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

/// A turn of the whole city's economy, without the frame that it falls in.
void CityTurn(benchmark::State& state) {
    BusyCity busy(static_cast<int>(state.range(0)), 50);
    for (auto _ : state)
        busy.city.PassTurns();
}
BENCHMARK(CityTurn)->ArgName("zones")->Arg(150)->Arg(300)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

/// What a save costs the processor: the snapshot, its text, and the local file's encryption.
void CitySave(benchmark::State& state) {
    BusyCity busy(static_cast<int>(state.range(0)), 50);
    const auto& serializer = busy.city.Resolve<Core::GameSaveSerializerService>();
    const auto& settings = busy.city.Resolve<Core::SaveSettings>();
    const Core::AESDataEncoder encoder(settings.encodeKey, settings.salt);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string file = encoder.EncodeData(serializer.Serialize(*busy.city.Snapshot()).value());
        bytes = file.size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(CitySave)->ArgName("zones")->Arg(150)->Arg(300)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Velkaro::Bench
