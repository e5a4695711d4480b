/*
 * Drives the goals service through its calls and checks goal progress together with a shared
 * journal, into which fakes and bus subscriptions write what they hear, so that the order of side
 * effects can be compared. The fixture binds the fakes, loads a scene holding one goal group and
 * then resolves the service. A test calls Start to add its goals and begin the timer and tracking,
 * then reports kills, resources, events or interactions. Goal numbers in requirements and messages
 * count from 1, while indexes into the group count from 0.
 */
#include "engine/core/error.h"
#include "engine/scene/scene.h"
#include "survival/economy/triggers/triggers_ports.h"
#include "survival/types.h"
#include "survival/world/events/events_service.h"
#include "survival/world/goals/goals.h"
#include "tests/engine/support/test_engine.h"
#include "tests/survival/world/support/world_fakes.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using namespace Fakes;
using testing::ElementsAre;
using testing::IsEmpty;

// Writes only the win and the two kinds of defeat to the journal. The scene and continue callbacks
// stay silent, so exact journal comparisons are not disturbed by them.
struct JournalingLevelEvents : Object, ILevelEventsEmitter {
    explicit JournalingLevelEvents(Journal& journal) : journal(journal) {}

    void OnBeforeLoadingLevelScene(const std::string&) override {}
    void OnAfterLoadingLevelScene(const std::string&) override {}
    void OnBeforeUnloadinglevelScene(const std::string&) override {}
    void OnAfterUnloadinglevelScene(const std::string&) override {}
    void OnLevelCompleted() override { journal.push_back("level.Completed"); }
    void OnLevelFailed(bool hasRanOutOfTime) override {
        journal.push_back(hasRanOutOfTime ? "level.Failed on time" : "level.Failed");
    }
    void OnLevelContinued() override {}
    void OnLevelExitOnFailure() override {}

    Journal& journal;
};

struct JournalingTriggers : Object, ITriggersSystem {
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
    void Register(TriggerBehaviour&) override {}
    void Remove(const std::string&) override {}
    void RefreshTriggers() override { ++refreshes; }
    void RefreshTrigger(TriggerBehaviour&) override {}

    int refreshes = 0;
};

/// A thing worked on, by its name.
struct NamedTriggerable : ITriggerable {
    explicit NamedTriggerable(std::string name) : name(std::move(name)) {}

    const std::string& Name() const override { return name; }
    std::string ActionText() const override { return {}; }
    std::shared_ptr<Engine::Sprite> ActionSprite() const override { return nullptr; }
    std::string ActionAnimation() const override { return {}; }
    // The goals are expected to judge a thing by its name alone, so asking for its scene object
    // throws and fails the test.
    Engine::SceneObject& SceneObject() const override { throw Engine::Error("not asked"); }
    bool IsActionBasedProgress() const override { return false; }
    unsigned ActionCountRequired() const override { return 0; }
    void Initialize() override {}
    void StartInteraction() override {}
    void CancelInteraction() override {}
    void FinishInteraction() override {}
    void OnInteractionProgresses(float) override {}
    void SetInteractable(bool) override {}

    std::string name;
};

// The class name is the test data here: a goal whose target is "Tree" has to match this trigger by
// its type.
struct TreeTrigger : Component {};

struct GoalsTest : testing::Test {
    GoalsTest() {
        Container& container = engine.GetContainer();
        container.Bind<EventsService>();
        container.BindInstance(std::make_shared<FakeScreens>(journal)).As<ISurvivalScreens>();
        container.BindInstance(std::make_shared<JournalingLevelEvents>(journal)).As<ILevelEventsEmitter>();
        container.BindInstance(triggers).As<ITriggersSystem>();
        container.BindInstance(levels).As<ILevelsSystem>();
        container.BindInstance(analytics).As<Core::IAnalyticsProvider>();
        GoalsInstaller().InstallBindings(container);
        // The limit of 60 seconds is what the timer test counts against. The scene has to be
        // loaded before the group can be found in it.
        engine.LoadScene("- {name: Level, GoalsGroup: {TimeLimit: 60}}");
        service = &container.Resolve<GoalsService>();
        group = &engine.Find<GoalsGroup>("Level");
        EventsService& events = container.Resolve<EventsService>();
        for (const std::string name : {"GOAL_COMPLETED", "GOAL_1_COMPLETED", "GOAL_2_COMPLETED"})
            events.Subscribe(name, {&owner, [this, name](const std::any& payload) {
                                        // The cast gives a usable pointer only if the payload
                                        // holds exactly a Goal*. The name is captured by value
                                        // because the loop variable ends with each pass.
                                        journal.push_back(fmt::format("bus.{} {}", name,
                                                                      (*std::any_cast<Goal*>(&payload))->Number()));
                                    }});
    }

    /// The goals of a level, started as a level starts them.
    void Start(std::vector<GoalParams> goals) {
        // Goals are numbered in the order they are added, so the position in the list passed to
        // Start decides what a requirement such as {1} refers to.
        for (const GoalParams& goal : goals)
            group->AddGoal(goal);
        service->SetGoalsGroup(service->FindGoalsGroup());
        service->StartGoalsTimer();
        service->StartTrackingGoals();
    }

    // Current amounts in the order the goals were added, so one comparison shows both which goals
    // moved and which did not.
    std::vector<std::uint32_t> Progress() const {
        std::vector<std::uint32_t> amounts;
        for (const auto& goal : group->Goals)
            amounts.push_back(goal->CurrentAmount);
        return amounts;
    }

    Testing::TestEngine engine{{RegisterSurvivalTypes, [](TypeRegistry& types) { types.Add<TreeTrigger>(); }}};
    // Declared ahead of the fakes below because their initializers take it, and members are
    // initialized in declaration order.
    Journal journal;
    Object owner;
    std::shared_ptr<JournalingTriggers> triggers = std::make_shared<JournalingTriggers>();
    std::shared_ptr<FakeLevels> levels = std::make_shared<FakeLevels>(journal);
    std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
    GoalsService* service = nullptr;
    GoalsGroup* group = nullptr;
};

TEST_F(GoalsTest, GatheringStopsAtTheTargetAndTheLastGoalWinsTheLevelBeforeTheBusHearsOfIt) {
    levels->level = 7;
    Start({{.Type = 1, .TargetId = "WOOD", .TargetAmount = 3},
           {.Type = 3, .TargetId = "camp_reached", .TargetAmount = 1}});
    // Wood goes from 0 to 2 of 3. The next 5 are cut off at 3 and complete the goal, and the last
    // 5 find it complete, so nothing is published twice. The target "WOOD" matches the enumerator
    // wood, so case does not matter here.
    service->RegisterResourceCollected(eResource::wood, 2);
    EXPECT_EQ(triggers->refreshes, 1);
    service->RegisterResourceCollected(eResource::wood, 5);
    service->RegisterResourceCollected(eResource::wood, 5);
    EXPECT_THAT(Progress(), ElementsAre(3u, 0u));
    EXPECT_THAT(journal, ElementsAre("bus.GOAL_COMPLETED 1", "bus.GOAL_1_COMPLETED 1"));
    journal.clear();

    // This completes the last open goal, again under a different case. The level must be told
    // first, and only then do the general and the numbered bus events follow.
    service->RegisterEvent("CAMP_REACHED");
    EXPECT_THAT(journal, ElementsAre("level.Completed", "bus.GOAL_COMPLETED 2", "bus.GOAL_2_COMPLETED 2"));
    EXPECT_THAT(analytics->events,
                ElementsAre("GOAL_01_COMPLETED Progress Level 0007", "GOAL_02_COMPLETED Progress Level 0007"));
    EXPECT_FALSE(service->IsTimerActive());
    EXPECT_FALSE(service->IsTrackingGoals());
    // Tracking has ended with the win, so a repeated event leaves the journal at its three
    // entries.
    service->RegisterEvent("CAMP_REACHED");
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(GoalsTest, AGoalCountsOnlyOnceItsPrerequisitesAreCompleteAndNotForTheCountThatCompletesThem) {
    // The second goal requires goal number 1, the rabbit, and not itself at index 1. The third
    // goal shows that "any" in lower case is no wildcard: its amount stays 0 through each kill.
    Start({{.Type = 0, .TargetId = "ANIMAL_RABBIT", .TargetAmount = 1},
           {.Type = 0, .TargetId = "Any", .TargetAmount = 2, .HasRequirements = true, .RequirementGoalIndexes = {1}},
           {.Type = 0, .TargetId = "any", .TargetAmount = 1}});
    service->RegisterEnemyDeath(eEnemyType::ZOMBIE_FAST, 1);
    EXPECT_THAT(Progress(), ElementsAre(0u, 0u, 0u));
    EXPECT_FALSE(group->IsGoalActive(1));
    // The tutorial's rabbit is a rabbit.
    service->RegisterEnemyDeath(eEnemyType::TUTORIAL_RABBIT, 1);
    // The kill that completes the rabbit goal also fits "Any", yet the second goal stays at 0,
    // because it was not active when the kill arrived. The next kill is its first.
    EXPECT_THAT(Progress(), ElementsAre(1u, 0u, 0u));
    service->RegisterEnemyDeath(eEnemyType::ZOMBIE_NORMAL, 1);
    EXPECT_THAT(Progress(), ElementsAre(1u, 1u, 0u));
    // The total counts all three kills, including the first one, which advanced no goal.
    EXPECT_EQ(group->EnemiesKilled, 3);
    EXPECT_THAT(group->GetGoalCandidateIndexes(), ElementsAre(0, 1, 2));
    EXPECT_TRUE(group->HasActiveGoal(eGoalType::KILL, "Any"));
    // A completed goal is no longer active, although its index 0 is still among the candidates
    // above.
    EXPECT_FALSE(group->HasActiveGoal(eGoalType::KILL, "ANIMAL_RABBIT"));

    service->StopGoalTracking();
    service->RegisterEnemyDeath(eEnemyType::ZOMBIE_NORMAL, 1);
    EXPECT_THAT(Progress(), ElementsAre(1u, 1u, 0u));
}

// The characters' events tell of a dying enemy by its enemy controller; any way of pointing at one counts it.
TEST_F(GoalsTest, AKillOnTheBusCountsWhateverPointsAtTheEnemy) {
    // Reachable both as a character and as an enemy controller, so the same object can be
    // published through either interface.
    struct Rabbit : testing::NiceMock<MockCharacter>, IDrovaneEnemyCharacterController {
        const IDrovaneEnemyStaticModel* EnemyStaticModel() const override { return nullptr; }
        eEnemyType EnemyType() const override { return eEnemyType::TUTORIAL_RABBIT; }
    };
    Start({{.Type = 0, .TargetId = "TUTORIAL_RABBIT", .TargetAmount = 4}});
    auto rabbit = std::make_shared<Rabbit>();
    EventsService& events = engine.GetContainer().Resolve<EventsService>();
    // A std::any remembers the exact static type put into it, so these four calls carry four
    // different payload types for one enemy. Each must be unpacked and counted, giving 4 of 4.
    events.Publish(GameplayEvents::ENEMY_KILLED, static_cast<IDrovaneEnemyCharacterController*>(rabbit.get()));
    events.Publish(GameplayEvents::ENEMY_KILLED, std::shared_ptr<IDrovaneEnemyCharacterController>(rabbit));
    events.Publish(GameplayEvents::ENEMY_KILLED, static_cast<ICharacterController*>(rabbit.get()));
    events.Publish(GameplayEvents::ENEMY_KILLED, std::shared_ptr<ICharacterController>(rabbit));
    EXPECT_THAT(Progress(), ElementsAre(4u));
    // A pointer of the right type may still be null, and it must leave the total at 4.
    events.Publish(GameplayEvents::ENEMY_KILLED, static_cast<IDrovaneEnemyCharacterController*>(nullptr));
    EXPECT_EQ(group->EnemiesKilled, 4);
}

TEST_F(GoalsTest, InteractionsCountByTheTriggersClassOrItsThingsNameEvenBeforeTheGoalIsActive) {
    // The second goal waits for a kill that never comes, yet interactions still advance it, unlike
    // kills, which count only for active goals.
    Start({{.Type = 0, .TargetId = "Any", .TargetAmount = 1},
           {.Type = 2, .TargetId = "Tree", .TargetAmount = 3, .HasRequirements = true, .RequirementGoalIndexes = {1}},
           {.Type = 2, .TargetId = "crate", .TargetAmount = 1}});
    SceneObject& object = SceneObject::Create("Trigger");
    const TreeTrigger& trigger = object.AddComponent<TreeTrigger>();
    const NamedTriggerable tree("Big_Tree_03");
    const NamedTriggerable rock("Rock");
    // The first call matches by class and by the name "Big_Tree_03" but adds only 1. The rock and
    // the null thing match by class alone, so three calls give 3.
    service->RegisterTriggerCompleted(trigger, &tree);
    service->RegisterTriggerCompleted(trigger, &rock);
    service->RegisterTriggerCompleted(trigger, nullptr);
    EXPECT_THAT(Progress(), ElementsAre(0u, 3u, 0u));
}

TEST_F(GoalsTest, TheTimerLosesTheLevelOnceWhenTheLimitIsReachedAndAContinueGivesTimeBack) {
    // A target of 0 is met from the start, so the second goal is complete at once, while the group
    // still waits for the first.
    Start({{.Type = 0, .TargetId = "Any", .TargetAmount = 5}, {.Type = 1, .TargetId = "wood", .TargetAmount = 0}});
    EXPECT_FALSE(group->IsCompleted());
    EXPECT_TRUE(group->Goals[1]->IsCompleted());
    // 59 frames of 1.01 make 59.59 seconds, just under the limit of 60. The next frame reaches
    // 60.6 and loses the level, leaving the remaining time slightly negative.
    for (int frame = 0; frame < 59; ++frame)
        service->Tick(1.01f);
    EXPECT_THAT(journal, IsEmpty());
    service->Tick(1.01f);
    EXPECT_THAT(journal, ElementsAre("level.Failed on time"));
    EXPECT_LT(service->RemainingTime(), 0);
    // Further ticks must not report the defeat again. Tracking goes on, since the player may still
    // continue.
    service->Tick(1);
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_TRUE(service->IsTrackingGoals());

    // Added time is taken off the elapsed time: 60.6 - 30 = 30.6. Adding 100 would go below zero,
    // so the elapsed time stops at 0 and the full limit is the most that can be regained.
    service->AddGoalsTime(30);
    EXPECT_NEAR(service->ElapsedTime(), 30.6f, 1e-3);
    service->AddGoalsTime(100);
    EXPECT_EQ(service->ElapsedTime(), 0);
    service->ResumeGoalsTimer();
    service->Tick(1);
    EXPECT_EQ(service->RemainingTime(), 59);

    // With no goals there is nothing left to complete, so an empty group counts as completed.
    GoalsGroup empty;
    EXPECT_TRUE(empty.IsCompleted());
}

TEST(GoalTest, ADescriptionFillsInItsTargetAndAmounts) {
    Testing::TestEngine engine;
    Goal goal({.Type = 1, .TargetId = "rope", .TargetAmount = 4, .OverrideDescription = true, .CustomDescription = ""});
    EXPECT_EQ(goal.GetLocalizedDescription(), "");
    // Adding 9 to a target of 4 is cut off at 4, the same ceiling that the service relies on when
    // it reports gathered resources.
    goal.Add(9);
    EXPECT_EQ(goal.CurrentAmount, 4u);
    EXPECT_EQ(goal.ToString(), "Goal of type GATHER with target rope: 4/4");
    EXPECT_EQ(Goal::GetLocalizedTargetName("rope", 2), "rope");
    // 36 characters is the length of a UUID in its usual text form with hyphens.
    EXPECT_EQ(goal.UniqueID.size(), 36u);
}

} // namespace
} // namespace Velkaro::Drovane
