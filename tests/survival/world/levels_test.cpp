/*
 * Runs the levels system through loading, failing, unloading and saving, with fakes around it that
 * write each step into one journal. The fixture listens on the bus as well, so published events
 * stand in the same journal and the order of the whole sequence can be checked. A test runs a
 * routine to its end, takes the journal, which empties it, and compares the entries. The last test
 * needs no fixture: it checks how a level number counted over the whole game is turned into a
 * chapter and a position in it.
 */
#include "engine/core/error.h"
#include "engine/scene/scene.h"
#include "survival/world/chapters/chapters.h"
#include "survival/world/events/events_service.h"
#include "survival/world/levels/levels_system.h"
#include "tests/engine/support/test_engine.h"
#include "tests/survival/world/support/world_fakes.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using testing::ElementsAre;
using namespace Fakes;
using Velkaro::Testing::TestEngine;

// The callbacks with empty bodies leave no trace, so the journals below say nothing about whether
// they were called.
struct FakeEmitter : Object, ILevelEventsEmitter {
    explicit FakeEmitter(Journal& journal) : journal(journal) {}

    void OnBeforeLoadingLevelScene(const std::string&) override { journal.push_back("emitter.BeforeLoading"); }
    void OnAfterLoadingLevelScene(const std::string&) override { journal.push_back("emitter.AfterLoading"); }
    void OnBeforeUnloadinglevelScene(const std::string&) override { journal.push_back("emitter.BeforeUnloading"); }
    void OnAfterUnloadinglevelScene(const std::string&) override { journal.push_back("emitter.AfterUnloading"); }
    void OnLevelCompleted() override {}
    void OnLevelFailed(bool) override {}
    void OnLevelContinued() override { journal.push_back("emitter.Continued"); }
    void OnLevelExitOnFailure() override {}

    Journal& journal;
};

struct FakeGrid : Object, ILevelsGridService {
    explicit FakeGrid(Journal& journal) : journal(journal) {}

    void DespawnMapInPlay() override { journal.push_back("grid.DespawnMapInPlay"); }
    void Instantiate(int level) override {
        // Written before the throw, so a build that fails still shows in the journal.
        journal.push_back("grid.Instantiate " + std::to_string(level));
        if (broken)
            throw Error("the map is broken");
    }

    Journal& journal;
    // A switch for the test: set it to make the next build fail, clear it to let a later load
    // succeed.
    bool broken = false;
};

struct FakeSpawn : Object, ILevelsSpawnService {
    explicit FakeSpawn(Journal& journal) : journal(journal) {}

    void Despawn() override { journal.push_back("spawn.Despawn"); }
    void Spawn() override {}

    Journal& journal;
};

/// Loads and unloads a real, empty scene, so that the level's scene is there for the steps that look for it.
struct FakeScenes : Object, ILevelsScenesService {
    FakeScenes(TestEngine& engine, Journal& journal) : engine(engine), journal(journal) {}

    // The work is done as soon as the function is called, and the routine returned has nothing
    // left to do. The scene is therefore loaded before the caller starts waiting.
    Routine LoadLevelScene(std::string sceneName) override {
        journal.push_back("scenes.Load");
        engine.LoadScene("- name: LevelRoot\n", LoadMode::Additive, sceneName);
        return Nothing();
    }
    Routine UnloadLevelScene(std::string sceneName) override {
        journal.push_back("scenes.Unload");
        // Expects a scene loaded under this name, so the system has to pass the same name to both
        // calls.
        Scenes::Unload(*Scenes::FindLoaded(sceneName));
        return Nothing();
    }

    TestEngine& engine;
    Journal& journal;
};

struct FakeChapters : Object, IChaptersRepository {
    std::shared_ptr<IChaptersStaticModel> GetChaptersStaticModel() override {
        // No chapters at all: the levels system has to load its levels without any.
        return std::make_shared<ChaptersStaticModel>(IChaptersStaticModel::Map{});
    }
};

struct LevelsFixture : testing::Test {
    // All services are bound before the levels system is resolved, since resolving creates it. The
    // fixture subscribes afterwards and writes down each event as it is published.
    LevelsFixture() {
        Container& container = engine.GetContainer();
        container.BindInstance(std::make_shared<FakeEmitter>(journal)).As<ILevelEventsEmitter>();
        container.BindInstance(grid).As<ILevelsGridService>();
        container.BindInstance(std::make_shared<FakeSpawn>(journal)).As<ILevelsSpawnService>();
        container.BindInstance(std::make_shared<FakeScenes>(engine, journal)).As<ILevelsScenesService>();
        container.BindInstance(std::make_shared<FakeScreens>(journal)).As<ISurvivalScreens>();
        container.BindInstance(std::make_shared<FakeChapters>()).As<IChaptersRepository>();
        container.BindInstance(streak).As<IStreakSystem>();
        // Bound as an instance, so the system publishes on the same bus that the fixture listens
        // to.
        container.BindInstance(events);
        container.Bind<LevelsPathfindingService>().As<ILevelsPathfindingService>();
        container.Bind<LevelsSystem>().As<ILevelsSystem>();
        levels = &container.Resolve<LevelsSystem>();
        levels->Initialize();
        // The name is captured by copy, because the list it comes from is gone after the loop
        // while the handlers live on.
        for (const std::string& name : {GameplayEvents::LEVEL_LOADED, GameplayEvents::LEVEL_READY,
                                        GameplayEvents::LEVEL_START, GameplayEvents::MAIN_MENU_ENTERED})
            events->Subscribe(name, {&owner, [this, name](const std::any&) {
                                         // The suffix is worked out when the event arrives, so the
                                         // journal shows for each event whether play was already
                                         // open at that moment.
                                         journal.push_back("bus." + name + (levels->IsInGameplay() ? " in play" : ""));
                                     }});
    }

    // Steps the engine until the routine has ended and fails if it never does. A fatal check
    // inside a helper leaves only the helper, so the test itself goes on after such a failure.
    void Run(Routine routine) {
        RoutineHandle running = StartRoutine(owner, std::move(routine));
        ASSERT_TRUE(engine.RunUntil([&] { return !running.IsRunning(); }));
    }

    // Hands over the entries and leaves an empty journal, so the next comparison sees new steps
    // only.
    Journal TakeJournal() { return std::exchange(journal, {}); }

    TestEngine engine;
    Journal journal;
    // Holds the running routines and the bus subscriptions of the fixture.
    Object owner;
    // Kept as a member so that a test can break the grid after the system has been created.
    std::shared_ptr<FakeGrid> grid = std::make_shared<FakeGrid>(journal);
    std::shared_ptr<FakeStreak> streak = std::make_shared<FakeStreak>(journal);
    std::shared_ptr<EventsService> events = std::make_shared<EventsService>();
    LevelsSystem* levels = nullptr;
};

TEST_F(LevelsFixture, ALoadBuildsTheLevelBehindTheLoadingScreenAndOpensItForPlayLast) {
    // The model is destroyed at the end of this statement, so the system has to take the level out
    // of it during the call. The 3 comes back in "grid.Instantiate 3".
    levels->LoadPersistentModel(std::make_unique<LevelsPersistentModel>(LevelsPersistentModel{3}).get());
    Run(levels->LoadLevel());

    // LEVEL_LOADED follows the building of the map, because its listeners need the map. Only
    // LEVEL_START carries the suffix: play opens after the loading screen is gone.
    EXPECT_THAT(TakeJournal(), ElementsAre("screens.Show LevelLoading", "emitter.BeforeLoading", "scenes.Load",
                                           "grid.Instantiate 3", "bus.LEVEL_LOADED", "emitter.AfterLoading",
                                           "bus.LEVEL_READY", "screens.Hide LevelLoading", "bus.LEVEL_START in play"));
    EXPECT_EQ(levels->LastLevelLoadedSceneName(), "Drovane - Level Template");
    // The price is 10 after a load and 20 after one continue; the load at the end of the test
    // brings it back to 10.
    EXPECT_EQ(levels->CurrentLevelRetryGold(), 10);
    levels->ContinueLevel();
    EXPECT_EQ(levels->CurrentLevelRetryGold(), 20);

    Run(levels->LoadLevel());
    // The first entry still comes from ContinueLevel above. The second load adds only the loading
    // screen and none of the steps that build a level.
    EXPECT_THAT(TakeJournal(), ElementsAre("emitter.Continued", "screens.Show LevelLoading"))
        << "a level is loaded already";

    Run(levels->UnloadLevel());
    // The map and the spawned objects go before the scene that holds them is unloaded.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("screens.Show LevelLoading", "emitter.BeforeUnloading", "grid.DespawnMapInPlay",
                            "spawn.Despawn", "scenes.Unload", "emitter.AfterUnloading", "screens.Hide LevelLoading",
                            "bus.MAIN_MENU_ENTERED"));
    EXPECT_EQ(levels->LastLevelLoadedSceneName(), "");
    EXPECT_FALSE(levels->IsInGameplay());

    Run(levels->LoadLevel());
    EXPECT_EQ(levels->CurrentLevelRetryGold(), 10);
}

TEST_F(LevelsFixture, TheStreakRewardsAreRevealedBeforeTheLevelStarts) {
    // Ids and amounts belong together by index: one piece of the one reward.
    streak->rewards.rewardsIds = {eConsumable::ADDITIONAL_TIME};
    streak->rewards.rewardsAmounts = {1};
    Run(levels->LoadLevel());

    // Both iterators below have to come from the same journal, so it is kept in a local, which
    // hides the member of that name. Only the last five entries matter here.
    const Journal journal = TakeJournal();
    EXPECT_THAT(std::vector(journal.end() - 5, journal.end()),
                ElementsAre("screens.Hide LevelLoading", "screens.ShowMenu WinStreakRewards",
                            "screens.ShowWinStreakRewards", "screens.HideMenu WinStreakRewards",
                            "bus.LEVEL_START in play"));
}

TEST_F(LevelsFixture, AFailedLoadTakesDownWhatItBuiltAndLeadsBackToTheMainMenu) {
    // A reward is waiting, so the journal can show that a failed load does not reveal it.
    streak->rewards.rewardsIds = {eConsumable::ADDITIONAL_TIME};
    grid->broken = true;
    Run(levels->LoadLevel());

    // After the failed build come the same steps as in a normal unload, then the main menu.
    // LEVEL_LOADED is not published, so nobody is told of a half-built level.
    EXPECT_THAT(TakeJournal(),
                ElementsAre("screens.Show LevelLoading", "emitter.BeforeLoading", "scenes.Load", "grid.Instantiate 1",
                            "emitter.BeforeUnloading", "grid.DespawnMapInPlay", "spawn.Despawn", "scenes.Unload",
                            "emitter.AfterUnloading", "screens.Hide LevelLoading", "screens.ShowMainMenu",
                            "bus.MAIN_MENU_ENTERED"));
    // The failure is logged twice, as a message that names the level and as the exception itself.
    EXPECT_TRUE(engine.log.Contains("Error loading level 1.\n Message: the map is broken"));
    EXPECT_THAT(engine.log.Take(LogLevel::Exception), ElementsAre("the map is broken"));
    EXPECT_FALSE(levels->IsInGameplay());
    EXPECT_EQ(levels->LastLevelLoadedSceneName(), "");

    grid->broken = false;
    // The failed level does not count as loaded, so this load is not turned away.
    Run(levels->LoadLevel());
    EXPECT_TRUE(levels->IsInGameplay());
}

TEST_F(LevelsFixture, TheLevelIsSavedAsItStandsAndANewGameStartsAtTheFirst) {
    // Null means that there is no save, and the level is 1. Two increases then make 3.
    levels->LoadPersistentModel(nullptr);
    EXPECT_EQ(levels->CurrentLevel(), 1);
    levels->IncreaseLevel();
    levels->IncreaseLevel();
    EXPECT_EQ(levels->GeneratePersistentModel().level, 3);
}

// With 5, 0, 10 and 5 levels, "one" holds levels 1 to 5, "two" 6 to 15 and "three" 16 to 20;
// "empty" holds none and is passed over.
TEST(Chapters, AGlobalLevelFallsInTheChapterWhoseRunHoldsIt) {
    struct Chapter : IChapterStaticModel {
        Chapter(std::string id, int levels) : id(std::move(id)), levels(levels) {}
        const std::string& Id() const override { return id; }
        const std::string& Name() const override { return id; }
        const std::string& Icon() const override { return id; }
        int Levels() const override { return levels; }
        std::string id;
        int levels;
    };
    IChaptersStaticModel::Map map;
    // The runs follow the order in which the chapters are put in, not the order of their ids:
    // sorted by id, "three" would come before "two" and level 6 would fall in it.
    for (auto [id, levels] : {std::pair{"one", 5}, {"empty", 0}, {"two", 10}, {"three", 5}})
        map[id] = std::make_shared<Chapter>(id, levels);
    const ChaptersStaticModel chapters(std::move(map));

    struct Case {
        int level;
        std::string chapter;
        int position;
    };
    // Level 6 is 6 - 5 = 1 in "two", and level 20 is 20 - 15 = 5 in "three". Below 1 the first
    // chapter is given with the number unchanged, and past the end the last chapter at its last
    // position.
    for (const Case& expected : {Case{-1, "one", -1}, Case{0, "one", 0}, Case{5, "one", 5}, Case{6, "two", 1},
                                 Case{20, "three", 5}, Case{21, "three", 5}}) {
        int position = 0;
        EXPECT_EQ(chapters.GetChapterByLevel(expected.level, position)->Id(), expected.chapter) << expected.level;
        EXPECT_EQ(position, expected.position) << expected.level;
        EXPECT_EQ(chapters.GetChapterLevelByGlobalLevel(expected.level), expected.position);
    }
    // The sum 5 + 0 + 10 + 5. Level 20 itself can still be played, so IsMaxLevel turns true only
    // at 21.
    EXPECT_EQ(chapters.GetMaxLevels(), 20);
    EXPECT_FALSE(chapters.IsMaxLevel(20));
    EXPECT_TRUE(chapters.IsMaxLevel(21));
}

} // namespace
} // namespace Velkaro::Drovane
