#include "allocations.h"

#include "devserver/server.h"
#include "engine/assets/assets.h"
#include "engine/core/error.h"
#include "engine/http/http.h"
#include "engine/json/json.h"
#include "engine/render/frame_plan.h"
#include "engine/scene/installer.h"
#include "engine/text/strings.h"
#include "engine/window/screen.h"
#include "kernel/settings/core_server_settings.h"
#include "kernel/types.h"
#include "model/types.h"
#include "modules/types.h"
#include "platform/types.h"
#include "presentation/types.h"
#include "rules/types.h"
#include "server/types.h"
#include "services/types.h"
#include "survival/characters/brains/base_brain.h"
#include "survival/characters/controllers/drovane_character_ports.h"
#include "survival/characters/framework/character_ports.h"
#include "survival/characters/weapons/shooting_controllers.h"
#include "survival/characters/weapons/weapon_ports.h"
#include "survival/economy/sensors/sensor_behaviour.h"
#include "survival/economy/traps/trap_behaviours.h"
#include "survival/economy/triggers/trigger_behaviour.h"
#include "survival/types.h"
#include "survival/world/events/events_service.h"
#include "survival/world/levels/levels_ports.h"
#include "survival/world/root/drovane_game_system.h"
#include "systems/types.h"
#include "tests/engine/support/test_engine.h"
#include "tests/engine/support/test_finger.h"
#include "tests/kernel/support/kernel_engine.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <numbers>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

namespace Velkaro::Bench {
namespace {

using namespace Drovane;

/// Processor time of the whole process, all threads together, in microseconds.
double ProcessorMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

/// The analytics are heard rather than sent.
class BenchBindings : public Installer {
public:
    void InstallBindings(Container& container) override {
        container.Bind<Testing::RecordingAnalytics>().As<Core::IAnalyticsProvider>();
    }
};

/// A record of a level's height; a region of a kind with data of its own names its record's class first.
Json Element(std::string_view type, Vec3 position, std::string_view record = {}) {
    return Json::Parse(fmt::format(R"({{{}"transform": {{"position": {{"x": {}, "y": 0, "z": {}}},
        "scale": {{"x": 1, "y": 1, "z": 1}}, "rotation": {{"x": 0, "y": 0, "z": 0, "w": 1}}}}, "type": {}}})",
                                   record.empty() ? "" : fmt::format(R"("$type": "{}, Core", )", record), position.x,
                                   position.z, type));
}

/// A point of a ring around the player's start.
Vec3 OnRing(Vec3 centre, float radius, int index, int count) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(count);
    return centre + Vec3(std::round(radius * std::cos(angle)), 0, std::round(radius * std::sin(angle)));
}

/// The first level of the game with a crowd laid over it: that many zombies in rings around the player's start, ten
/// traps among them, and reload points and loot around, so that the level holds at least 40 sensors and triggers.
/// The time limit and the kill goal never end the fight.
std::string CrowdedLevel(int enemies) {
    Json level = Json::Parse(Assets::ReadFile("survival/Levels/level_1.json"));
    level["timeLimit"] = 100000;
    level["goals"] = Json::Parse(R"([{"type": 0, "targetId": "Any", "targetAmount": 100000, "requiresOtherGoals": false,
        "requiredGoalsNumbers": [], "overrideDescription": false, "customDescription": ""}])");
    level["dialogs"] = Json::Parse(R"({"lines": []})");
    Json& height = level["heights"].Items().front();
    Json& regions = height["regions"];
    Vec3 start(0);
    Json kept = Json::MakeArray();
    for (Json& region : regions.Items()) {
        const int type = region["type"].AsInt();
        if (type == 0)
            start =
                Vec3(region["transform"]["position"]["x"].AsFloat(), 0, region["transform"]["position"]["z"].AsFloat());
        // The tutorial's rabbit and the goal's zombies would be the only ones not in the crowd.
        if (type != 1)
            kept.Add(std::move(region));
    }
    regions = std::move(kept);
    static constexpr std::array kinds{"ZOMBIE_NORMAL", "ZOMBIE_FAST", "ZOMBIE_STRONG"};
    constexpr int groups = 12;
    for (int group = 0; group < groups; ++group) {
        Json region = Element("1", OnRing(start, 4.5f, group, groups),
                              "Velkaro.Drovane.Modules.Grid.EnemySpawnRegionWorldElementModel");
        region["enemyTypes"] = Json::MakeArray();
        region["enemyTypes"].Add(kinds[group % kinds.size()]);
        region["enemyAmount"] = Json::MakeArray();
        region["enemyAmount"].Add(enemies / groups + (group < enemies % groups ? 1 : 0));
        region["waitForEvent"] = false;
        region["eventName"] = "";
        regions.Add(std::move(region));
    }
    for (int trap = 0; trap < 10; ++trap) {
        Json region =
            Element("6", OnRing(start, 2.5f, trap, 10), "Velkaro.Drovane.Modules.Grid.TrapRegionWorldElementModel");
        region["trapType"] = 1 + trap % 2;
        regions.Add(std::move(region));
    }
    for (int point = 0; point < 12; ++point)
        regions.Add(Element("5", OnRing(start, 7, point, 12)));
    const Json loot = Json::Parse(R"({"triggerType": 0, "interactionTime": 2, "requirementAmount": [],
        "requirementType": [], "rewardType": [1], "rewardAmount": [1], "hasGoalRequirement": false,
        "requiredGoalNumber": 0})");
    for (int crate = 0; crate < 16; ++crate) {
        Json trigger = Element("100", OnRing(start, 8.5f, crate, 16),
                               "Velkaro.Drovane.Modules.Grid.TriggerRegionSerializationModel");
        for (const auto& [key, value] : loot.Members())
            trigger[key] = value;
        regions.Add(std::move(trigger));
    }
    return level.Dump();
}

/// The game's tables, with everyone hard to kill and the player's gun firing slow rounds for ever without pushing what
/// they hit, so that the fight neither ends nor thins out, the crowd, never pushed back, keeps chasing and attacking,
/// and a score of rounds in flight take about as many shots a second as a few guns fire.
DevServer::GameContent ToughContent() {
    DevServer::GameContent content = DevServer::GameContent::Load(DefaultContentRoot() / "survival");
    for (auto& [id, enemy] : content.gameData["enemies"].Members())
        enemy["max_hp"] = 1000000;
    content.gameData["player"]["player"]["max_hp"] = 1000000;
    content.gameData["player"]["player"]["max_ammo"] = 1000000;
    for (auto& [id, weapon] : content.gameData["weapons"].Members()) {
        weapon["stamina_cost"] = 0;
        weapon["projectile_knockback"] = 0;
        // A spit keeps its own speed: slowed down, it would sink into the ground and run out before it reached its
        // mark, which a spit of the game does not, and each such mark would stay with its spitter.
        if (id != "POISON_SPITTER")
            weapon["projectile_speed"] = 3;
    }
    return content;
}

/// The real survival game, with its screens and its local server, from its start into its first level.
class SurvivalGame : public Testing::TestEngine {
public:
    explicit SurvivalGame(DevServer::GameContent content)
        : TestEngine({Platform::RegisterPlatformTypes, Core::RegisterKernelTypes, Core::RegisterRulesTypes,
                      Core::RegisterModelTypes, Core::RegisterServerTypes, Core::RegisterSystemsTypes,
                      Core::RegisterPresentationTypes, Core::RegisterServicesTypes, Prototype::RegisterModulesTypes,
                      RegisterSurvivalTypes, [](TypeRegistry& types) { types.Add<BenchBindings>(); }},
                     {.contentFolders = {"survival", "shared"}}) {
        // The game logs as it plays (each puddle that a zombie steps into, each hit on the survivor): the capture takes
        // its room now and keeps what fits, so that a minute of play does not grow it.
        log.Limit(1 << 16, 8 << 20);
        Screen::SetSize({1080, 1920});
        const auto settings = Assets::Load<Core::CoreServerSettings>(Core::CoreServerSettings::AssetPath);
        _server.emplace(
            std::move(content), *settings,
            DevServer::ServerOptions{.storeFolder = DataFolder() / "server", .clock = GetRuntime().Options().clock});
        settings->UseServer(_server->Url());
        Assets::Mount("survival/project.yaml",
                      Assets::ReadFile("survival/project.yaml") + "  - {name: Bench, BenchBindings: {}}\n");
    }

    ~SurvivalGame() { log.Clear(); }

    /// Steps until the condition holds, false when it has not after that much game time. Before each frame it waits
    /// for the local server's answers however long they take: game time that ran on while one was late, as on a busy
    /// machine, would start the fight otherwise.
    bool RunUntil(const std::function<bool()>& condition, double seconds) {
        for (int frames = RoundToInt(seconds / FrameSeconds); !condition(); --frames) {
            if (frames == 0)
                return false;
            if (!Http::WaitForPending(60))
                throw Error("The local server did not answer in a minute");
            Step();
        }
        return true;
    }

    /// Runs until the first level is in play, as it is at a first start.
    void Start() {
        GetRuntime().Start("survival/project");
        if (!RunUntil([this] { return IsPlaying(); }, 60))
            throw Error("The level did not start:\n{}", Strings::Join(log.Lines(LogLevel::Error), "\n"));
    }

    bool IsPlaying() {
        const Ref<DrovaneGameSystem> root = DrovaneGameSystem::Instance();
        return root && root->IsInitialized() && Resolve<ILevelsSystem>().IsInGameplay();
    }

    template <class T>
    T& Resolve() {
        return DrovaneGameSystem::Instance()->Owner().GetScene().GetContainer().Resolve<T>();
    }

    /// Steps until the routine ends.
    void Run(Routine routine) {
        RoutineHandle running = StartRoutine(_owner, std::move(routine));
        if (!RunUntil([&] { return !running.IsRunning(); }, 60))
            throw Error("The routine did not end");
    }
    using TestEngine::Run;

    void Frame() {
        Step();
        plan.Build();
    }

    FramePlan plan;

private:
    Object _owner;
    std::optional<DevServer::Server> _server;
};

/// The survival game in its first level, with a crowd of zombies around the player.
class SurvivalFight : public SurvivalGame {
public:
    explicit SurvivalFight(int enemies) : SurvivalGame(ToughContent()) {
        Assets::Mount("survival/Levels/level_1.json", CrowdedLevel(enemies));
        // A boomer is gone at its first attack, so the strong zombies of this crowd are the plain ones and spitters.
        std::string crowd = Assets::ReadFile("survival/settings/CharactersSettings.yaml");
        const std::string boomer = " '@map/characters/boomer',";
        crowd.erase(crowd.find(boomer), boomer.size());
        Assets::Mount("survival/settings/CharactersSettings.yaml", crowd);
        Start();
        // A touch of the stick, as the player's first, lets the survivor fire once it stands again.
        Testing::TestFinger finger(*this);
        finger.Press({540, 500});
        finger.MoveBy({0, 40}, 15);
        finger.Release();
        for (const auto& character : Resolve<ICharactersSystem>().Characters()) {
            SceneObject& object = character->GetTransform(ICharacterPositions::ROOT).Owner();
            if (character->GetTag() == "PLAYER")
                _player = dynamic_cast<IDrovaneCharacterController*>(character.get());
            else
                _targets.emplace_back(&object);
        }
        if (!_player || _targets.empty())
            throw Error("The fight has no player or no enemies");
        // Long enough for the crowd to have found the player, for the pools and buffers to have grown, and for the
        // day's first report of a wake (at the first 90 s tick of play) to be behind: a pool grows to a new most as
        // it must, the spitters' puddles and marks reach theirs and the survivor opens its first crates well before
        // 100 s, so that the minute timed from there holds the fight as it goes on rather than its first times.
        for (int frame = 0; frame < 100 * 60; ++frame)
            Frame();
        log.Clear();
    }

    /// A step of the game and the plan of its picture, after the player's gun has fired at an enemy for each round
    /// that has landed, so that a score of them are always on their way.
    void Frame() {
        IWeaponShootingController* gun = _player->Weapons() ? _player->Weapons()->CurrentShooting() : nullptr;
        for (Ref<SceneObject>& round : _rounds) {
            if (InFlight(round))
                continue;
            IWeaponProjectile* shot = gun ? gun->Shoot(_targets[_nextTarget++ % _targets.size()].Get()) : nullptr;
            round = shot ? &shot->Placement().Owner() : nullptr;
        }
        SurvivalGame::Frame();
    }

    /// How many enemies chase the player, and how many attack it.
    std::pair<int, int> Fighting() {
        std::pair<int, int> fighting;
        for (const auto& character : Resolve<ICharactersSystem>().Characters())
            if (const auto* brain = dynamic_cast<const BaseBrain*>(character->Brain())) {
                const auto state = brain->State();
                fighting.first += state == eSpecialCharacterState::FOLLOWING_TARGET;
                fighting.second += state == eSpecialCharacterState::ATTACKING;
            }
        return fighting;
    }

    /// Of the rounds that it fired; those of the survivor's own aim come on top.
    int RoundsInFlight() const { return static_cast<int>(std::ranges::count_if(_rounds, InFlight)); }

private:
    static bool InFlight(const Ref<SceneObject>& round) {
        return round && round->IsActiveInHierarchy() && !round->GetComponent<WeaponProjectile>()->HasReachedTarget();
    }

    IDrovaneCharacterController* _player = nullptr;
    std::vector<Ref<SceneObject>> _targets;
    std::size_t _nextTarget = 0;
    std::array<Ref<SceneObject>, 20> _rounds;
};

/// Frames of the fight, each timed alone: the median, the 99th percentile and the worst.
void SurvivalFrame(benchmark::State& state) {
    SurvivalFight fight(static_cast<int>(state.range(0)));
    std::vector<double> times;
    times.reserve(state.max_iterations);
    double inFlight = 0;
    // A frame that allocates is one in which something new came about (a pool's new most, a crate's loot): how many
    // of them there are tells a steady fight from one that asks the heap all the time.
    double allocatingFrames = 0;
    {
        const AllocationCounter allocations(state);
        // Under callgrind with the collection off at the start, only the timed frames are counted.
        CALLGRIND_TOGGLE_COLLECT;
        for (auto _ : state) {
            const std::int64_t allocationsBefore = Allocations();
            const double start = ProcessorMicroseconds();
            fight.Frame();
            times.push_back(ProcessorMicroseconds() - start);
            allocatingFrames += Allocations() != allocationsBefore ? 1 : 0;
            allocations.EndIteration(static_cast<std::int64_t>(times.size()) - 1, allocationsBefore);
            inFlight += fight.RoundsInFlight();
        }
        CALLGRIND_TOGGLE_COLLECT;
    }
    std::ranges::sort(times);
    state.counters["median_us"] = times[times.size() / 2];
    state.counters["p99_us"] = times[times.size() * 99 / 100];
    state.counters["worst_us"] = times.back();
    state.counters["allocating_frames"] = allocatingFrames;
    state.counters["draw_calls"] = fight.plan.DrawCalls();
    state.counters["enemies"] = static_cast<double>(fight.Resolve<ICharactersSystem>().Characters().size()) - 1;
    state.counters["projectiles"] = inFlight / static_cast<double>(times.size());
    const auto [chasing, attacking] = fight.Fighting();
    state.counters["chasing"] = chasing;
    state.counters["attacking"] = attacking;
    state.counters["sensors"] = static_cast<double>(Scenes::FindComponents<SensorBehaviour>().size());
    state.counters["triggers"] = static_cast<double>(Scenes::FindComponents<TriggerBehaviour>().size());
    state.counters["traps"] = static_cast<double>(Scenes::FindComponents<SpawnableTrapBehaviour>().size());
}
// A minute of the fight.
BENCHMARK(SurvivalFrame)
    ->ArgName("enemies")
    ->Arg(60)
    ->Arg(120)
    ->Iterations(3600)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);

/// A level's load, from the call to the level that is ready to play, the loading screen's fading in included but
/// its fading out not: the scene, the map and its terrain, the path grid's scan and the spawns. Each load follows
/// the level before's unload, at the camp.
void SurvivalLevelLoad(benchmark::State& state) {
    const int number = static_cast<int>(state.range(0));
    SurvivalGame game(DevServer::GameContent::Load(DefaultContentRoot() / "survival"));
    game.Start();
    auto& levels = game.Resolve<ILevelsSystem>();
    auto& events = game.Resolve<EventsService>();
    bool ready = false;
    Object ear;
    events.Subscribe(GameplayEvents::LEVEL_READY, {&ear, [&ready](const std::any&) { ready = true; }});
    std::vector<double> times;
    std::vector<double> frames;
    for (auto _ : state) {
        state.PauseTiming();
        game.Run(levels.UnloadLevel());
        const LevelsPersistentModel saved{.level = number};
        levels.LoadPersistentModel(&saved);
        ready = false;
        RoutineHandle loading = StartRoutine(ear, levels.LoadLevel());
        state.ResumeTiming();
        // Run under `valgrind --tool=callgrind --collect-atstart=no`, only the loads themselves count instructions:
        // a figure that a busy machine does not blur.
        CALLGRIND_TOGGLE_COLLECT;
        const double start = ProcessorMicroseconds();
        int steps = 0;
        while (!ready && loading.IsRunning() && steps < 600) {
            game.Step();
            ++steps;
        }
        times.push_back(ProcessorMicroseconds() - start);
        CALLGRIND_TOGGLE_COLLECT;
        frames.push_back(steps);
        state.PauseTiming();
        if (!ready)
            throw Error("Level {} did not load:\n{}", number, Strings::Join(game.log.Lines(LogLevel::Error), "\n"));
        if (!game.RunUntil([&] { return game.IsPlaying(); }, 60))
            throw Error("Level {} did not start", number);
        game.log.Clear();
        state.ResumeTiming();
    }
    std::ranges::sort(times);
    state.counters["median_ms"] = times[times.size() / 2] / 1000;
    state.counters["lowest_ms"] = times.front() / 1000;
    state.counters["frames"] = frames[frames.size() / 2];
    state.counters["file_kB"] =
        static_cast<double>(Assets::ReadFile(fmt::format("survival/Levels/level_{}.json", number)).size()) / 1000;
}
BENCHMARK(SurvivalLevelLoad)
    ->ArgName("level")
    ->Arg(1)
    ->Arg(12)
    ->Iterations(10)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Velkaro::Bench
