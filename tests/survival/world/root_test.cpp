/*
 * Runs the game's root component against fakes of the systems it drives and checks which calls it
 * makes, and in which order. The fakes append their name and the call to one shared journal, so a
 * test can compare whole sequences. The fixture binds them into the container before it creates
 * the root, and the tests then initialise, tick, pause, quit or destroy it. The game state is a
 * real object, because saving depends on it. The time scale is global, so it is checked next to
 * the root's own paused flag.
 */
#include "engine/runtime/time.h"
#include "modules/globals/globals.h"
#include "modules/resources/resources_system.h"
#include "survival/characters/framework/character_ports.h"
#include "survival/economy/price_areas/price_area_ports.h"
#include "survival/economy/requirements/requirements_ports.h"
#include "survival/economy/sensors/sensor_ports.h"
#include "survival/economy/traps/traps_ports.h"
#include "survival/economy/triggers/triggers_ports.h"
#include "survival/world/root/drovane_game_system.h"
#include "survival/world/state/game_state_system.h"
#include "tests/engine/support/test_engine.h"
#include "tests/survival/world/support/world_fakes.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using testing::ElementsAre;
using testing::NiceMock;
using testing::Return;
using namespace Fakes;
using Velkaro::Testing::TestEngine;

// Holds the journal by reference, as the fakes below do, so the entries of different fakes fall
// into one list in call order. The journal must be there for as long as calls are recorded.
struct FakeGlobals : Object, Prototype::IGlobalsSystem {
    explicit FakeGlobals(Journal& journal) : journal(journal) {}

    std::string GetString(std::string_view) const override { return {}; }
    int GetInt(std::string_view) const override { return 0; }
    float GetFloat(std::string_view) const override { return 0; }
    std::optional<std::vector<std::string>> GetStringArray(std::string_view) const override { return {}; }
    bool GetBool(std::string_view) const override { return false; }
    void Initialize() override { journal.push_back("globals.Initialize"); }
    void Dispose() override { journal.push_back("globals.Dispose"); }

    Journal& journal;
};

// Records its start and its end and answers lookups with nothing. It has no tick, so resources
// play no part in the frame sequences.
struct FakeResources : Object, Prototype::IResourcesSystem {
    explicit FakeResources(Journal& journal) : journal(journal) {}

    // Returns a reference, so the empty set has to be a member that lives as long as the fake.
    const Prototype::ResourceControllers& Resources() const override { return none; }
    void Initialize() override { journal.push_back("resources.Initialize"); }
    void Dispose() override { journal.push_back("resources.Dispose"); }
    void AddObserver(Ref<Prototype::IResourceObserver>) override {}
    void RemoveObserver(Ref<Prototype::IResourceObserver>) override {}
    using IResourcesSystem::Find;
    // Declaring this overload would hide the base's other Find functions, hence the using line
    // above it.
    Ref<Prototype::IResourceController> Find(std::string_view) const override { return nullptr; }
    Prototype::ResourcesSystemPersistentModel GenerateGlobalResourcesPersistentModel() const override { return {}; }
    Prototype::ResourcesSystemPersistentModel GenerateMapResourcesPersistentModel() const override { return {}; }
    void LoadPersistentModel(const std::optional<Prototype::ResourcesSystemPersistentModel>&) override {}

    Journal& journal;
    Prototype::ResourceControllers none;
};

// Its tick is recorded, which lets a test tell a gameplay frame from one where gameplay stands
// still. Creating a sensor gives null.
struct FakeSensors : Object, ISensorsSystem {
    explicit FakeSensors(Journal& journal) : journal(journal) {}

    void Initialize() override { journal.push_back("sensors.Initialize"); }
    void Dispose() override { journal.push_back("sensors.Dispose"); }
    void Tick(float) override { journal.push_back("sensors.Tick"); }
    std::shared_ptr<ISensorController> CreateSensor(SensorControllerConfig) override { return nullptr; }
    void CreateSensorWithController(SensorControllerConfig, std::shared_ptr<ISensorController>) override {}
    void DestroyAllSensors() override {}
    void DestroySensor(ISensorController&) override {}

    Journal& journal;
};

// Subscriptions and notices leave no trace in the journal, so these tests would not notice one.
struct FakeRequirements : Object, IRequirementsSystem {
    explicit FakeRequirements(Journal& journal) : journal(journal) {}

    void Initialize() override { journal.push_back("requirements.Initialize"); }
    void Dispose() override { journal.push_back("requirements.Dispose"); }
    void Subscribe(const std::string&, const RequirementCheckerConfig&) override {}
    void Notify(const std::string&) override {}
    void UnSubscribe(const std::string&, const RequirementCheckerConfig&) override {}

    Journal& journal;
};

// Start and end are recorded to place it next to the requirements: price areas are initialised
// after them and also disposed after them.
struct FakePriceAreas : Object, IPriceAreaSystem {
    explicit FakePriceAreas(Journal& journal) : journal(journal) {}

    void Initialize() override { journal.push_back("priceAreas.Initialize"); }
    void Dispose() override { journal.push_back("priceAreas.Dispose"); }
    std::shared_ptr<IPriceAreaController> Create(PriceAreaControllerConfig) override { return nullptr; }
    void CreateWithController(PriceAreaControllerConfig, std::shared_ptr<IPriceAreaController>) override {}
    std::shared_ptr<IPriceAreaController> Find(const std::string&) const override { return nullptr; }
    std::string GetNextAvailableId() const override { return {}; }

    Journal& journal;
};

// Traps are the last to tick in a gameplay frame and the first to be disposed.
struct FakeTraps : Object, ITrapsSystem {
    explicit FakeTraps(Journal& journal) : journal(journal) {}

    void Initialize() override { journal.push_back("traps.Initialize"); }
    void Dispose() override { journal.push_back("traps.Dispose"); }
    void Tick(float) override { journal.push_back("traps.Tick"); }
    std::shared_ptr<ITrapController> Register(const std::string&, ITrapView&) override { return nullptr; }
    void Remove(const std::string&) override {}
    void DespawnViews() override {}

    Journal& journal;
};

// In a gameplay frame triggers tick after the characters and before the sensors.
struct FakeTriggers : Object, ITriggersSystem {
    explicit FakeTriggers(Journal& journal) : journal(journal) {}

    void Initialize() override { journal.push_back("triggers.Initialize"); }
    void Tick(float) override { journal.push_back("triggers.Tick"); }
    void Dispose() override { journal.push_back("triggers.Dispose"); }
    void Register(TriggerBehaviour&) override {}
    void Remove(const std::string&) override {}
    void RefreshTriggers() override {}
    void RefreshTrigger(TriggerBehaviour&) override {}

    Journal& journal;
};

// GoogleTest makes a new fixture for each test, so the journal and the fakes start afresh. Systems
// that a test steers are kept as members; others go straight into the container.
struct RootFixture : testing::Test {
    RootFixture() {
        Container& container = engine.GetContainer();
        container.BindInstance(save).As<Core::ISaveService>();
        container.BindInstance(std::make_shared<FakeScreens>(journal)).As<ISurvivalScreens>();
        container.BindInstance(std::make_shared<FakeGlobals>(journal)).As<Prototype::IGlobalsSystem>();
        container.BindInstance(std::make_shared<FakeResources>(journal)).As<Prototype::IResourcesSystem>();
        container.BindInstance(std::make_shared<FakeCamp>(journal)).As<ICampSystem>();
        container.BindInstance(levels).As<ILevelsSystem>();
        container.BindInstance(std::make_shared<FakeSensors>(journal)).As<ISensorsSystem>();
        container.BindInstance(std::make_shared<FakeRequirements>(journal)).As<IRequirementsSystem>();
        container.BindInstance(std::make_shared<FakeTraps>(journal)).As<ITrapsSystem>();
        container.BindInstance(std::make_shared<FakePriceAreas>(journal)).As<IPriceAreaSystem>();
        container.BindInstance(std::make_shared<FakeTriggers>(journal)).As<ITriggersSystem>();
        container.BindInstance(characters).As<ICharactersSystem>();
        container.BindInstance(std::make_shared<FakeLives>(journal)).As<ILivesSystem>();
        container.BindInstance(tutorials).As<IDrovaneTutorialSystem>();
        container.BindInstance(std::make_shared<FakeGoals>(journal)).As<IGoalsService>();
        container.BindInstance(std::make_shared<FakeEffects>(journal)).As<IEffectsSystem>();
        container.BindInstance(std::make_shared<FakeStreak>(journal)).As<IStreakSystem>();
        container.BindInstance(state).As<IGameStateSystem>();
        // Created once the systems are bound, and left uninitialised so that a test can see what
        // the root does before that.
        root = &SceneObject::Create("Game").AddComponent<DrovaneGameSystem>();
        // The mock's IsDead() answers false until a test says otherwise, as that is gMock's
        // default for bool, so the player counts as alive.
        ON_CALL(*player, Brain()).WillByDefault(Return(&brain));
    }

    // Leaves the journal empty, so the next expectation sees just the calls made since.
    Journal TakeJournal() { return std::exchange(journal, {}); }

    TestEngine engine;
    // Declared before the fakes because members are initialised in order of declaration, and the
    // fakes take a reference to it.
    Journal journal;
    std::shared_ptr<FakeSave> save = std::make_shared<FakeSave>(journal);
    std::shared_ptr<FakeLevels> levels = std::make_shared<FakeLevels>(journal);
    std::shared_ptr<FakeCharacters> characters = std::make_shared<FakeCharacters>(journal);
    std::shared_ptr<FakeTutorials> tutorials = std::make_shared<FakeTutorials>(journal);
    std::shared_ptr<GameStateSystem> state = std::make_shared<GameStateSystem>();
    std::shared_ptr<NiceMock<MockCharacter>> player = std::make_shared<NiceMock<MockCharacter>>();
    NiceMock<MockBrain> brain;
    // Not owned: the component goes with its scene object, and the pointer must not be used after
    // that.
    DrovaneGameSystem* root = nullptr;
};

TEST_F(RootFixture, InitialisesInItsOrderAndTicksGameplayOnlyWhileALevelIsPlayedFreely) {
    // Before Initialize neither tick reaches a system, not even the screens.
    root->Tick(0.1f);
    root->FixedTick(0.02f);
    EXPECT_TRUE(journal.empty());

    // The save comes first and the tutorials last. Goals have no entry here although they are
    // ticked below.
    root->Initialize();
    EXPECT_THAT(TakeJournal(),
                ElementsAre("save.Initialize", "globals.Initialize", "resources.Initialize", "screens.Initialize",
                            "sensors.Initialize", "camp.Initialize", "levels.Initialize", "characters.Initialize",
                            "requirements.Initialize", "priceAreas.Initialize", "effects.Initialize",
                            "triggers.Initialize", "streak.Initialize", "lives.Initialize", "traps.Initialize",
                            "tutorials.Initialize"));

    // With no level in play three systems still run.
    root->Tick(0.1f);
    EXPECT_THAT(TakeJournal(), ElementsAre("screens.Tick", "levels.Tick", "lives.Tick"));

    // A level in play with a living player opens the rest of the frame: seven more systems follow
    // the first three.
    levels->inGameplay = true;
    characters->player = player;
    root->Tick(0.1f);
    EXPECT_THAT(TakeJournal(),
                ElementsAre("screens.Tick", "levels.Tick", "lives.Tick", "tutorials.Tick", "characters.Tick",
                            "triggers.Tick", "sensors.Tick", "goals.Tick", "effects.Tick", "traps.Tick"));

    // The tutorials still tick while they block, or they could not move on; the six systems after
    // them are left out.
    tutorials->blocks = true;
    root->Tick(0.1f);
    EXPECT_THAT(TakeJournal(), ElementsAre("screens.Tick", "levels.Tick", "lives.Tick", "tutorials.Tick"));

    tutorials->blocks = false;
    // A dead player holds back the same six. The block was lifted first, so death alone is the
    // cause here.
    ON_CALL(brain, IsDead()).WillByDefault(Return(true));
    root->Tick(0.1f);
    EXPECT_THAT(TakeJournal(), ElementsAre("screens.Tick", "levels.Tick", "lives.Tick", "tutorials.Tick"));

    // The fixed step does not depend on the player being alive.
    root->FixedTick(0.02f);
    EXPECT_THAT(TakeJournal(), ElementsAre("characters.FixedTick"));

    // A pause stops both ticks entirely, including the three systems that run outside gameplay.
    root->Pause();
    root->Tick(0.1f);
    root->FixedTick(0.02f);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(RootFixture, SavesOnlyOnceTheSaveIsHandedOverAndComesBackFromTheBackgroundAsPausedAsItLeft) {
    root->Initialize();
    TakeJournal();

    // Pausing the runtime stands for the app going to the background. The state is not yet
    // RUNTIME, so nothing may be saved, but the return must still leave the game running.
    engine.GetRuntime().SetPaused(true);
    engine.GetRuntime().SetPaused(false);
    EXPECT_TRUE(journal.empty()) << "the systems still hold their defaults";
    EXPECT_FALSE(root->IsPaused());
    EXPECT_EQ(Time::Scale(), 1);

    // This state allows saving, so the next trip to the background writes one save.
    state->SetGameState(EGameState::RUNTIME);
    // The game is paused before the trip, so coming back must not resume it.
    root->Pause();
    engine.GetRuntime().SetPaused(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("save.Save"));
    engine.GetRuntime().SetPaused(false);
    EXPECT_TRUE(root->IsPaused());
    EXPECT_EQ(Time::Scale(), 0);

    // The same trip from a running game has to end with it running; the earlier pause must not be
    // remembered.
    root->Resume();
    engine.GetRuntime().SetPaused(true);
    engine.GetRuntime().SetPaused(false);
    EXPECT_FALSE(root->IsPaused());
    EXPECT_EQ(Time::Scale(), 1);

    // A restart on the way back from the background takes the game away while a menu has it paused; the restart's
    // own tasks wait on game time.
    root->Pause();
    DestroyImmediate(Ref<SceneObject>(&root->Owner()));
    // The scale outlives the root, so a root destroyed while paused has to put it back to 1.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RootFixture, DisposesOnlyWhatItInitialisedAndAQuitSavesFirst) {
    // Nothing was initialised, so there is nothing to take down.
    root->Dispose();
    EXPECT_TRUE(journal.empty());

    root->Initialize();
    state->SetGameState(EGameState::RUNTIME);
    // Drops the entries of Initialize, so that the next list begins with the quit.
    TakeJournal();
    // The save is written before the first system is disposed, while their state can still be
    // read, and the save system itself goes last. The order is not the reverse of Initialize: the
    // tutorials, initialised last, are disposed just before the save. The camp is initialised but
    // has no entry here.
    engine.GetRuntime().Quit();
    EXPECT_THAT(TakeJournal(),
                ElementsAre("save.Save", "traps.Dispose", "lives.Dispose", "streak.Dispose", "effects.Dispose",
                            "triggers.Dispose", "requirements.Dispose", "priceAreas.Dispose", "characters.Dispose",
                            "sensors.Dispose", "levels.Dispose", "resources.Dispose", "screens.Dispose",
                            "globals.Dispose", "tutorials.Dispose", "save.Dispose"));
    EXPECT_FALSE(root->IsInitialized());
    // The quit has already cleared the initialised flag, so a second Dispose must not reach the
    // systems again.
    root->Dispose();
    EXPECT_TRUE(journal.empty());
}

} // namespace
} // namespace Velkaro::Drovane
