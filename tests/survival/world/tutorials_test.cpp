/*
 * Drives the tutorial system through a level with three goals and checks which tutorials wait, run
 * or are done. A tutorial's state changes here by a direct check, a tick with player input, an
 * event on the events service or a loaded save, and States() turns the result into one line of
 * text per tutorial. The fixture binds fakes for the levels, screens, goals and characters, loads
 * the scene, hands its goals group to the fake goals service and only then initializes the
 * tutorials.
 */
#include "engine/input/input_actions.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/transform.h"
#include "survival/economy/triggers/trigger_behaviour.h"
#include "survival/economy/triggers/triggers_system.h"
#include "survival/types.h"
#include "survival/world/components/components_system.h"
#include "survival/world/events/events_service.h"
#include "survival/world/goals/goals.h"
#include "survival/world/tutorials/tutorial_system.h"
#include "tests/engine/support/test_engine.h"
#include "tests/survival/world/support/world_fakes.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using namespace Fakes;
using testing::ElementsAre;

/// The goals of the level in play, with its clock.
struct GroupGoals : FakeGoals {
    using FakeGoals::FakeGoals;

    GoalsGroup* CurrentGoalsGroup() const override { return group; }

    // Not owned: it points at the component in the loaded scene, and is null until the fixture's
    // constructor has found it.
    GoalsGroup* group = nullptr;
};

struct TutorialsTest : testing::Test {
    TutorialsTest() {
        Container& container = engine.GetContainer();
        container.Bind<EventsService>();
        container.BindInstance(levels).As<ILevelsSystem>();
        container.BindInstance(std::make_shared<FakeScreens>(journal)).As<ISurvivalScreens>();
        container.BindInstance(goals).As<IGoalsService>();
        container.BindInstance(std::make_shared<FakeCharacters>(journal)).As<ICharactersSystem>();
        container.Bind<DrovaneTutorialSystem>().As<IDrovaneTutorialSystem>();
        engine.LoadScene(R"(
- {name: Level, GoalsGroup: {}}
- {name: Player, PlayerInput: {actions: [{name: Move, virtualControls: [stick/left]}]}}
)");
        goals->group = &engine.Find<GoalsGroup>("Level");
        // With a target amount of 1, a single Add(1) is enough to complete a goal.
        for (int goal = 0; goal < 3; ++goal)
            goals->group->AddGoal({.TargetId = "Any", .TargetAmount = 1});
        tutorials = &container.Resolve<DrovaneTutorialSystem>();
        tutorials->Initialize();
    }

    // Gives each tutorial's id in the system's own order, with " done" or " running" after it.
    // Completion is asked first, so a completed tutorial never shows as running, and a bare id
    // means that it has neither run to its end nor is running.
    std::vector<std::string> States() const {
        std::vector<std::string> states;
        for (const ITutorialController* tutorial : tutorials->Tutorials())
            states.push_back(EnumName(tutorial->Id()) + (tutorial->IsCompleted() ? " done"
                                                         : tutorial->IsRunning() ? " running"
                                                                                 : ""));
        return states;
    }

    Testing::TestEngine engine{{RegisterSurvivalTypes}};
    Testing::LogCapture log;
    // Stands before the fakes because members are initialized in the order of their declaration,
    // and the fakes are given the journal when they are made.
    Journal journal;
    std::shared_ptr<FakeLevels> levels = std::make_shared<FakeLevels>(journal);
    std::shared_ptr<GroupGoals> goals = std::make_shared<GroupGoals>(journal);
    DrovaneTutorialSystem* tutorials = nullptr;
};

TEST_F(TutorialsTest, OnTheFirstLevelTheGameStandsStillUntilTheFirstMove) {
    tutorials->CheckTutorials(false);
    EXPECT_THAT(States(), ElementsAre("Movement running", "KillRabbit", "Cut"));
    EXPECT_TRUE(tutorials->ShouldBlockGame());
    // A whole second without input changes nothing, while the short tick below ends the tutorial.
    // It is the move that counts, not the time.
    tutorials->Tick(1);
    EXPECT_TRUE(tutorials->ShouldBlockGame());

    // The scene ties the control "stick/left" to the Move action, so this reaches the tutorial as
    // the player's own movement. Half a deflection on one axis is enough.
    Runtime::Get<Engine::InputActions>().SetVirtualControl("stick/left", Vec2(0, 0.5f));
    tutorials->Tick(0.016f);
    EXPECT_THAT(States(), ElementsAre("Movement done", "KillRabbit", "Cut"));
    EXPECT_FALSE(tutorials->ShouldBlockGame());
    EXPECT_FALSE(tutorials->IsAnyTutorialRunning());
    EXPECT_TRUE(log.Contains("#Tutorial# Tutorial Movement Complete  "));
}

TEST_F(TutorialsTest, AfterTheFirstLevelEveryTutorialCompletesByItself) {
    levels->level = 2;
    tutorials->CheckTutorials(false);
    EXPECT_THAT(States(), ElementsAre("Movement done", "KillRabbit done", "Cut done"));
    EXPECT_TRUE(log.Contains("#Tutorial# Tutorial Cut ShouldAutoComplete? True  "));
    const DrovaneTutorialPersistenceModel saved = tutorials->GeneratePersistenceModel();
    // The saved model holds two parallel lists: the flag at an index belongs to the id at the same
    // index.
    EXPECT_THAT(saved.tutorialId, ElementsAre("Movement", "KillRabbit", "Cut"));
    EXPECT_THAT(saved.isCompleted, ElementsAre(true, true, true));
}

TEST_F(TutorialsTest, TheThirdGoalsCompletionStartsTheCutTutorialThroughItsEvent) {
    // Names Movement only. The tutorials that a save does not name stay open, as the first check
    // below shows.
    const DrovaneTutorialPersistenceModel moved{{"Movement"}, {true}};
    tutorials->LoadPersistentModel(&moved);
    tutorials->SubscribeToEvents();
    EventsService& events = engine.GetContainer().Resolve<EventsService>();
    // Goals count from 0 and the event names from 1, so Goals[2] goes with GOAL_3_COMPLETED. The
    // goal is already complete when GOAL_2_COMPLETED is published, and still nothing starts: the
    // tutorial needs its own event as well.
    goals->group->Goals[2]->Add(1);
    events.Publish("GOAL_2_COMPLETED");
    EXPECT_THAT(States(), ElementsAre("Movement done", "KillRabbit", "Cut"));
    events.Publish("GOAL_3_COMPLETED");
    EXPECT_THAT(States(), ElementsAre("Movement done", "KillRabbit", "Cut running"));

    tutorials->UnsubscribeToEvents();
    EXPECT_FALSE(events.HasListeners("GOAL_3_COMPLETED"));
    EXPECT_FALSE(events.HasListeners(GameplayEvents::ENEMY_KILLED));
}

/// What a trigger asks for that the tutorials never use.
struct IdleTriggers : Object, ITriggersResourcesService, ITriggersEventsEmitter, ITriggersSystem, IComponentsSystem {
    // The answers are the emptiest ones possible: no resources, no payment that succeeds and no
    // instance from a template.
    double GetResource(eResource) const override { return 0; }
    bool TrySubstractResource(eResource, double) override { return false; }
    bool TrySubstractConsumable(eConsumable, double) override { return false; }
    void OnTriggerCompleted(TriggerBehaviour&) override {}
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
    void Register(TriggerBehaviour&) override {}
    void Remove(const std::string&) override {}
    void RefreshTriggers() override {}
    void RefreshTrigger(TriggerBehaviour&) override {}
    void InitializeObjectComponents(SceneObject&) override {}
    void InitializeCurrentSceneComponents() override {}
    void InitializeAllCurrentScenesComponents() override {}
    void InitializeSceneComponents(Engine::Scene&) override {}
    Ref<SceneObject> InstantiateTemplate(SceneObject&) override { return nullptr; }
    Ref<SceneObject> InstantiateTemplateWithPool(SceneObject&, const std::string&) override { return nullptr; }
    void DespawnTemplateWithPool(const std::string&) override {}
    // The callback is dropped, so whatever is handed over to run after loading never runs.
    Routine LoadScene(std::string, std::function<void()>) override { return Nothing(); }
};

TEST_F(TutorialsTest, TheCutTutorialWaitsForTheTriggerNearestTheTree) {
    // The services and the installer's bindings are in place before the first TriggerBehaviour is
    // added below.
    engine.GetContainer()
        .BindInstance(std::make_shared<IdleTriggers>())
        .As<ITriggersResourcesService, ITriggersEventsEmitter, ITriggersSystem, IComponentsSystem>();
    TriggersUseCasesInstaller().InstallBindings(engine.GetContainer());
    const auto place = [](const char* name, Vec3 position) -> TriggerBehaviour& {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<TriggerBehaviour>();
    };
    // The two triggers stand about 9.5 units apart, 9.5 along x and 0.6 along z, so a place beside
    // one of them is clearly nearer to it than to the other.
    TriggerBehaviour& crate = place("Crate", {4.5f, 0, 4.2f});
    TriggerBehaviour& tree = place("Tree", {-5, 0, 3.6f});
    // Switched off before the tutorial starts. A search among active triggers alone would find
    // only the crate, and the tree's event at the end would then complete nothing.
    tree.Owner().SetActive(false);
    const DrovaneTutorialPersistenceModel moved{{"Movement"}, {true}};
    tutorials->LoadPersistentModel(&moved);
    // The third goal is completed without publishing its event, so it is CheckTutorials that has
    // to start the Cut tutorial here.
    goals->group->Goals[2]->Add(1);
    tutorials->CheckTutorials(true);
    ASSERT_THAT(States(), ElementsAre("Movement done", "KillRabbit", "Cut running"));

    EventsService& events = engine.GetContainer().Resolve<EventsService>();
    events.Publish(GameplayEvents::TRIGGER_INTERACTION_FINISHED, &crate);
    EXPECT_THAT(States(), ElementsAre("Movement done", "KillRabbit", "Cut running"));
    events.Publish(GameplayEvents::TRIGGER_INTERACTION_STARTED, &tree);
    EXPECT_THAT(States(), ElementsAre("Movement done", "KillRabbit", "Cut done")) << "inactive ones count too";
}

TEST_F(TutorialsTest, ASaveWithUnknownIdsOrWithoutFlagsLoadsWhatItCan) {
    // Three ids but two flags, matched by position. The odd spelling "movement" still finds
    // Movement and takes the first flag, the unknown "Sprint" uses up the second, and Cut is left
    // without one and stays open. Were the skipped id not to use up its flag, Cut would be done.
    const DrovaneTutorialPersistenceModel odd{{"movement", "Sprint", "Cut"}, {true, true}};
    tutorials->LoadPersistentModel(&odd);
    EXPECT_THAT(States(), ElementsAre("Movement done", "KillRabbit", "Cut"));
    EXPECT_THAT(log.Take(LogLevel::Error),
                ElementsAre("#Tutorial# The saved tutorial \"Sprint\" is unknown and is skipped"));

    // Movement was done after the load before this one and is open again afterwards, so a load
    // replaces the state instead of adding to it.
    const DrovaneTutorialPersistenceModel withoutFlags{{"Movement", "Cut"}, {}};
    tutorials->LoadPersistentModel(&withoutFlags);
    EXPECT_THAT(States(), ElementsAre("Movement", "KillRabbit", "Cut"));
    tutorials->LoadPersistentModel(nullptr);
    EXPECT_THAT(tutorials->GeneratePersistenceModel().isCompleted, ElementsAre(false, false, false));
}

} // namespace
} // namespace Velkaro::Drovane
