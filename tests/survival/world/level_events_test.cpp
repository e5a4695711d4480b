/*
 * Checks what follows when a level is won, lost, continued or left, by calling the level events
 * emitter directly and reading the traces it leaves. The fixture binds real game state, component
 * and event services next to fakes that share one journal, while analytics and business events are
 * kept in lists of their own. Some effects are immediate, and others appear only as the engine
 * runs, so tests advance time between calls and checks. The emitter remembers the outcome of the
 * level, which makes the order of the calls part of what is tested.
 */
#include "engine/runtime/time.h"
#include "kernel/settings/core_server_settings.h"
#include "model/game_dynamic_model.h"
#include "model/user_model.h"
#include "modules/resources/resources_system.h"
#include "server/analytics/bi_game_event_use_cases.h"
#include "survival/world/bi/bi_game_event_model_provider.h"
#include "survival/world/components/components_module.h"
#include "survival/world/events/events_service.h"
#include "survival/world/levels/level_events_emitter.h"
#include "survival/world/state/game_state_system.h"
#include "tests/engine/support/test_engine.h"
#include "tests/survival/world/support/world_fakes.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using namespace Fakes;
using Velkaro::Testing::TestEngine;

// One id serves as the record's id, resource name and icon. The global flag is what separates
// resources that outlive a level from those emptied on leaving it.
struct FakeRecord : Prototype::IResourceStaticModel {
    FakeRecord(std::string id, bool global) : id(std::move(id)), global(global) {}

    const std::string& Id() const override { return id; }
    const std::string& Resource() const override { return id; }
    int Initial() const override { return 0; }
    bool Premium() const override { return false; }
    const std::string& Icon() const override { return id; }
    int MaxAmount() const override { return 0; }
    bool IsGlobal() const override { return global; }

    std::string id;
    bool global;
};

// Keeps a plain amount without enforcing a maximum or a floor, and never calls the callbacks given
// to Add and Spend.
struct FakeResource : Prototype::IResourceController {
    FakeResource(std::string id, bool global, double amount) : record(std::move(id), global), amount(amount) {}

    double Amount() const override { return amount; }
    const Prototype::IResourceStaticModel& StaticModel() const override { return record; }
    const std::string& Resource() const override { return record.id; }
    double MaxAmount() const override { return 1e9; }
    bool IsPremium() const override { return false; }
    void Add(double value, Action<bool>) override { amount += value; }
    void Set(double value) override { amount = value; }
    void Spend(double value, Action<bool>) override { amount -= value; }

    FakeRecord record;
    double amount;
};

struct FakeResources : Object, Prototype::IResourcesSystem {
    const Prototype::ResourceControllers& Resources() const override { return resources; }
    void Initialize() override {}
    void Dispose() override {}
    void AddObserver(Ref<Prototype::IResourceObserver>) override {}
    void RemoveObserver(Ref<Prototype::IResourceObserver>) override {}
    using IResourcesSystem::Find;
    // Returns the first resource with this name, or null when there is none. The using declaration
    // keeps the base overloads of Find visible, which this override would otherwise hide.
    Ref<Prototype::IResourceController> Find(std::string_view id) const override {
        for (const auto& resource : resources)
            if (resource->Resource() == id)
                return resource.get();
        return nullptr;
    }
    Prototype::ResourcesSystemPersistentModel GenerateGlobalResourcesPersistentModel() const override { return {}; }
    Prototype::ResourcesSystemPersistentModel GenerateMapResourcesPersistentModel() const override { return {}; }
    void LoadPersistentModel(const std::optional<Prototype::ResourcesSystemPersistentModel>&) override {}

    Prototype::ResourceControllers resources;
};

struct LevelEventsFixture : testing::Test {
    LevelEventsFixture() {
        Container& container = engine.GetContainer();
        container.BindInstance(std::make_shared<FakeSave>(journal)).As<Core::ISaveService>();
        container.BindInstance(levels).As<ILevelsSystem>();
        container.Bind<GameStateSystem>().As<IGameStateSystem>();
        container.Bind<ComponentsSystem>().As<IComponentsSystem>();
        container.BindInstance(std::make_shared<FakeScreens>(journal)).As<ISurvivalScreens>();
        container.BindInstance(streak).As<IStreakSystem>();
        container.BindInstance(std::make_shared<FakeMoneyCache>(journal)).As<IMoneyCacheSystem>();
        container.BindInstance(std::make_shared<FakeMusic>(journal)).As<Core::IMusicService>();
        container.BindInstance(std::make_shared<FakeCamp>(journal)).As<ICampSystem>();
        container.BindInstance(lives).As<ILivesSystem>();
        container.BindInstance(characters).As<ICharactersSystem>();
        container.BindInstance(std::make_shared<Core::GameDynamicModel>()).As<Core::IGameDynamicModel>();
        container.BindInstance(std::make_shared<Core::CoreServerSettings>());
        container.BindInstance(std::make_shared<Core::UserModel>());
        container.Bind<Core::BiGameEventUseCases>();
        container.BindInstance(bi).As<Core::IBiGameEventSystem>();
        container.BindInstance(analytics).As<Core::IAnalyticsProvider>();
        container.BindInstance(std::make_shared<EventsService>());
        container.BindInstance(resources).As<Prototype::IResourcesSystem>();
        container.Bind<LevelEventsEmitter>().As<ILevelEventsEmitter>();
        // Resolved only after the bindings above are in place, so that what the emitter depends on
        // can be found in the container.
        emitter = &container.Resolve<LevelEventsEmitter>();
        // The provider is created rather than bound, and the business event system receives a raw
        // pointer to it, so the fixture holds the shared pointer that keeps it alive.
        provider = container.Create<DrovaneBiGameEventModelProvider>();
        bi->SetDataProvider(provider.get());
    }

    // Looks at the whole journal since it was last cleared, so a menu shown earlier in a test
    // still counts.
    bool Shown(const std::string& what) const { return std::ranges::count(journal, "screens." + what) > 0; }

    TestEngine engine;
    Journal journal;
    std::shared_ptr<FakeLevels> levels = std::make_shared<FakeLevels>(journal);
    std::shared_ptr<FakeStreak> streak = std::make_shared<FakeStreak>(journal);
    std::shared_ptr<FakeLives> lives = std::make_shared<FakeLives>(journal);
    std::shared_ptr<FakeBiSystem> bi = std::make_shared<FakeBiSystem>();
    std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
    std::shared_ptr<FakeResources> resources = std::make_shared<FakeResources>();
    std::shared_ptr<FakeCharacters> characters = std::make_shared<FakeCharacters>(journal);
    std::shared_ptr<DrovaneBiGameEventModelProvider> provider;
    LevelEventsEmitter* emitter = nullptr;
};

TEST_F(LevelEventsFixture, AWinRaisesTheLevelBeforeItIsSavedAndShowsTheMenuTwoSecondsLater) {
    levels->level = 4;
    emitter->OnLevelCompleted();

    // The streak grows before the save, so the saved state can include it. The gameplay menu is
    // hidden at once, without the engine having run.
    EXPECT_THAT(journal, ElementsAre("streak.Increase", "save.Save", "screens.HideMenu Gameplay"));
    EXPECT_EQ(levels->level, 5);
    // Level 4 has already become 5 when the win is reported, so analytics and the business goal
    // both name the raised level.
    EXPECT_THAT(analytics->events, ElementsAre("COMPLETED Progress Level 0005"));
    engine.Step(2);
    ASSERT_EQ(bi->queued.size(), 1u);
    EXPECT_EQ(bi->queued[0].event_name, "goal_reached");
    EXPECT_EQ(bi->queued[0].current_goal, "LEVEL_0005");
    EXPECT_EQ(bi->sends, 1);

    // With the scale at 0 game time stands still, so only a wait on real time can end. The menu is
    // missing after 1.9 seconds and there after 2.1.
    Time::SetScale(0);
    engine.Run(1.9);
    EXPECT_FALSE(Shown("ShowMenu LevelCompleted"));
    engine.Run(0.2);
    EXPECT_TRUE(Shown("ShowMenu LevelCompleted")) << "on real time";
    // The scale is set through a static call and not held by the fixture, so it is put back before
    // the test ends.
    Time::SetScale(1);
}

TEST_F(LevelEventsFixture, TheDefeatSlowsTimeOnRealTimeAndOffersToContinue) {
    emitter->OnLevelFailed(true);
    // The slowdown has reached 0.2 after 1.05 seconds and still holds at 3.95. By 5.15 the scale
    // is back at 1 and the offer to continue is on screen. These spans are real time, as the
    // lowered scale would otherwise stretch them.
    engine.Run(1.05);
    EXPECT_NEAR(Time::Scale(), 0.2f, 1e-4);
    engine.Run(2.9);
    EXPECT_NEAR(Time::Scale(), 0.2f, 1e-4);
    EXPECT_FALSE(Shown("ShowMenu SecondOportunity"));
    engine.Run(1.2);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(journal,
                ElementsAre("screens.HideMenu Gameplay", "screens.RanOutOfTime", "screens.ShowMenu SecondOportunity"));
    EXPECT_THAT(analytics->events, IsEmpty()) << "nothing until the player leaves";

    // The continue clears the first defeat, so a second one is accepted. The reason reported on
    // leaving comes from the latest defeat: a death, not the earlier timeout.
    emitter->OnLevelContinued();
    emitter->OnLevelFailed(false);
    // Six seconds cover the whole defeat sequence, which is over by 5.15.
    engine.Run(6);
    emitter->OnLevelExitOnFailure();
    EXPECT_THAT(analytics->events, ElementsAre("FAILED_DEATH Progress Level 0001"));
    engine.Step(2);
    ASSERT_EQ(bi->queued.size(), 1u);
    EXPECT_EQ(bi->queued[0].event_name, "end_game");
    // The reason travels as a JSON text inside the event's parameters and matches the prefix of
    // the analytics event.
    EXPECT_THAT(bi->queued[0].event_params, ElementsAre(R"({"end_reason":"FAILED_DEATH"})"));
}

TEST_F(LevelEventsFixture, LeavingALostLevelCostsALifeUnlessInfiniteAndAlwaysTheStreakAndTheCache) {
    streak->count = 3;
    emitter->OnLevelFailed(true);
    emitter->OnLevelExitOnFailure();
    // The engine has not run since the defeat, so no screen calls appear and the journal holds
    // only the costs of leaving, in their order.
    EXPECT_THAT(journal, ElementsAre("moneyCache.ClearCache", "streak.Reset", "lives.ConsumeLife"));
    EXPECT_THAT(analytics->events, ElementsAre("FAILED_TIME_OUT Progress Level 0001"));

    journal.clear();
    lives->infinite = true;
    // Leaving has closed the previous defeat, so a new one counts without a continue. With
    // infinite lives only the life is spared, while cache and streak are still lost.
    emitter->OnLevelFailed(false);
    emitter->OnLevelExitOnFailure();
    EXPECT_THAT(journal, ElementsAre("moneyCache.ClearCache", "streak.Reset"));
}

TEST_F(LevelEventsFixture, ALevelIsWonOrLostNeverBoth) {
    // A turret finishes the last goal while the defeat plays: it counts only once the player pays to go on.
    emitter->OnLevelFailed(false);
    // The win is held back because the level is already lost: the level number stays 1 and the
    // offer still appears. The continue then applies it at once and raises the level to 2.
    emitter->OnLevelCompleted();
    engine.Run(6);
    EXPECT_TRUE(Shown("ShowMenu SecondOportunity"));
    EXPECT_EQ(levels->level, 1);
    emitter->OnLevelContinued();
    EXPECT_EQ(levels->level, 2);
    EXPECT_THAT(analytics->events, ElementsAre("COMPLETED Progress Level 0002"));

    // An explosion after the win is too late.
    journal.clear();
    // The journal was just cleared, so a menu found afterwards could only come from this defeat.
    // The level is already won, so neither the menu nor the slowdown may follow.
    emitter->OnLevelFailed(false);
    engine.Run(6);
    EXPECT_FALSE(Shown("ShowMenu SecondOportunity"));
    EXPECT_EQ(Time::Scale(), 1);

    // A win during the defeat of a level that the player then leaves is dropped.
    emitter->OnAfterLoadingLevelScene("none");
    // Loading a level has cleared the earlier win, which is why this defeat counts again. The win
    // after it is held back, and leaving discards it, so the later continue finds nothing to apply
    // and the level stays 2.
    emitter->OnLevelFailed(false);
    emitter->OnLevelCompleted();
    emitter->OnLevelExitOnFailure();
    emitter->OnLevelContinued();
    EXPECT_EQ(levels->level, 2);
    EXPECT_THAT(analytics->events, Contains("FAILED_DEATH Progress Level 0002"));
}

TEST_F(LevelEventsFixture, ThePlayerCanNoLongerBeTouchedOnceTheLevelIsWonOrLost) {
    auto player = std::make_shared<testing::NiceMock<MockCharacter>>();
    testing::NiceMock<MockBrain> brain;
    ON_CALL(*player, Brain()).WillByDefault(testing::Return(&brain));
    characters->player = player;

    // Expectations have to be set before the call that meets them. Without a stated count each one
    // demands exactly one call, while the nice mocks let other calls pass.
    EXPECT_CALL(*player, SetCharactersInteraction(false));
    EXPECT_CALL(brain, SendEvent("IsDead"));
    emitter->OnLevelFailed(true);
    // Proves that the defeat itself switched interaction off and clears the expectation, so the
    // win below needs a call of its own. The brain is not cleared: a second "IsDead" during the
    // win would fail the test.
    testing::Mock::VerifyAndClearExpectations(player.get());

    emitter->OnLevelContinued();
    EXPECT_CALL(*player, SetCharactersInteraction(false));
    emitter->OnLevelCompleted();
}

TEST_F(LevelEventsFixture, LeavingALevelEmptiesWhatBelongsToItAndBringsTheCampBack) {
    // Wood belongs to the level and must drop from 7 to 0, while the global money keeps its 50.
    resources->resources = {std::make_shared<FakeResource>("wood", false, 7),
                            std::make_shared<FakeResource>("money", true, 50)};
    emitter->OnBeforeUnloadinglevelScene("Drovane - Level Template");
    EXPECT_EQ(resources->resources[0]->Amount(), 0);
    EXPECT_EQ(resources->resources[1]->Amount(), 50);
    EXPECT_THAT(journal, Contains("camp.LoadCamp"));

    journal.clear();
    // The music and the main menu wait until the scene is gone, whereas loading the camp is
    // already requested before the unload.
    emitter->OnAfterUnloadinglevelScene("Drovane - Level Template");
    EXPECT_THAT(journal, ElementsAre("music.PlayMusic", "screens.ShowMainMenu"));
}

TEST_F(LevelEventsFixture, TheBusinessGoalIsTheLevelAndOnlyTheEndOfAGameIsUnique) {
    levels->level = 12;
    EXPECT_EQ(provider->GetCurrentGoal(), "LEVEL_0012");
    EXPECT_THAT(provider->GetCurrentSubGoals(), ElementsAre("CORE_SUB_GOAL"));
    EXPECT_TRUE(provider->GetCurrentResources().empty()) << "no resources yet";
    // Inserted in a different order than expected below, and with wood among them: the provider
    // picks its own resources and lists money, lives and xp in a fixed order. Wood is left out
    // although it is marked global here.
    for (auto [id, amount] : {std::pair{"wood", 4}, {"xp", 30}, {"lives", 3}, {"money", 120}})
        resources->resources.push_back(std::make_shared<FakeResource>(id, true, amount));
    std::vector<std::pair<std::string, double>> amounts;
    for (const auto& [id, amount] : provider->GetCurrentResources())
        amounts.emplace_back(id, amount);
    EXPECT_THAT(amounts, ElementsAre(std::pair{"money", 120.0}, std::pair{"lives", 3.0}, std::pair{"xp", 30.0}));
    EXPECT_TRUE(provider->ShouldStoreUniqueEvent("end_game"));
    EXPECT_FALSE(provider->ShouldStoreUniqueEvent("goal_reached"));
}

} // namespace
} // namespace Velkaro::Drovane
