/*
 * Takes a real TriggerBehaviour through its life: SetData links it to a decoration or a body, a
 * staying player pays its requirements, then time or hits are counted until it completes, is
 * despawned and lets the player go. The fakes for store, loot, player and pool share one journal,
 * so the tests check the order of events as well as the outcome. The fixture's scene holds a
 * single trigger, which must be initialised before each SetData because it is reused like a pooled
 * object. The closing tests cover the goal lock and the service that pays from resources and
 * consumables.
 */
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "kernel/security/security_signer.h"
#include "kernel/settings/core_server_settings.h"
#include "modules/resources/resources_system.h"
#include "survival/characters/controllers/drovane_character_ports.h"
#include "survival/economy/consumables/consumables_ports.h"
#include "survival/economy/consumables/consumables_settings.h"
#include "survival/economy/resources/resources_ports.h"
#include "survival/economy/triggers/trigger_behaviour.h"
#include "survival/economy/triggers/triggers_system.h"
#include "survival/types.h"
#include "survival/world/components/components_system.h"
#include "survival/world/decorations/decoration_elements.h"
#include "survival/world/decorations/triggerable_decorations.h"
#include "survival/world/events/events_service.h"
#include "survival/world/goals/goals.h"
#include "survival/world/grid/map_height.h"
#include "survival/world/root/drovane_game_static_model.h"
#include "tests/engine/support/test_engine.h"
#include "tests/survival/economy/support/economy_fakes.h"
#include "tests/survival/world/support/world_fakes.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using namespace Fakes;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::NiceMock;
using testing::Return;
using eState = TriggerBehaviour::eState;

/// The player's store of resources, paid from as the triggers service does.
struct Store : Object, ITriggersResourcesService {
    double GetResource(eResource resource) const override { return ValueOr(held, resource, 0.0); }
    // Pays the whole amount or nothing. A trigger that asks for one unit at a time therefore stops
    // when the store runs dry, and the balance cannot go below zero.
    bool TrySubstractResource(eResource resource, double amount) override {
        if (GetResource(resource) < amount)
            return false;
        held[resource] -= amount;
        return true;
    }
    bool TrySubstractConsumable(eConsumable, double) override { return false; }
    std::map<eResource, double> held;
};

/// Notes the pickups that are launched and the resources that fly.
struct Loot : Object, IConsumablesUseCases, IDrovaneResourcesUseCases {
    explicit Loot(Journal& journal) : journal(journal) {}
    int GetConsumableAmount(eConsumable) const override { return 0; }
    bool CanSpendConsumable(eConsumable) const override { return false; }
    bool IsUnlocked(eConsumable) const override { return true; }
    int GetUnlockLevel(eConsumable) const override { return 0; }
    int GetConsumableBuyCost(eConsumable) const override { return 0; }
    std::shared_ptr<Engine::Sprite> GetConsumableIcon(eConsumable) const override { return nullptr; }
    void AddToStartConsumables(eConsumable) override {}
    void UseConsumable(eConsumable) override {}
    void TrySpendConsumable(eConsumable) override {}
    bool IsConsumableActive(eConsumable) const override { return false; }
    float GetConsumableActiveProgress(eConsumable) const override { return 0; }
    float GetRemainingActiveTime(eConsumable) const override { return 0; }
    // Each call becomes one entry that lists its consumables in order, so a test sees repetition
    // and grouping too: two small moneys and one wood read "loot MONEY_SMALL MONEY_SMALL WOOD".
    void SpawnMultipleConsumables(const std::vector<eConsumable>& consumables, Vec3) override {
        std::string line = "loot";
        for (eConsumable consumable : consumables)
            line += " " + EnumName(consumable);
        journal.push_back(line);
    }
    bool HasEnough(eResource, double) const override { return true; }
    void Spend(eResource, double, std::function<void(bool)>) override {}
    // Neither callback is run. A unit that the tests see as collected was therefore counted
    // without waiting for its flight to land.
    void SendConsumableViewsFlyingInWorldSpace(eResource resource, double, Vec3, Vec3, std::function<void()>,
                                               std::function<void()>) override {
        journal.push_back("fly " + EnumName(resource));
    }
    Journal& journal;
};

struct Moves : ICharacterAnimations {
    void Initialize() override {}
    void Dispose() override {}
    void ApplyOverride(const std::shared_ptr<Engine::AnimatorOverride>&) override {}
    void SetAnimatorState(const std::string&) override {}
    // Compares with the one name held in current, so an action counts as playing from the moment
    // PlayActionAnimation is called, with no transition in between.
    bool IsInAnimatorState(const std::string& state) const override { return state == current; }
    void SetIdle() override {}
    void SetAnimatorSpeed(float) override {}
    void SetAnimationsSpeed(float) override {}
    void SetIsCarrying(bool) override {}
    void SetBool(const std::string&, bool) override {}
    void SetTrigger(const std::string&) override {}
    void SetAttackAnimationSpeed(float) override {}
    void PlayAttackAnimation() override {}
    void CancelAttackAnimation() override {}
    void PlayActionAnimation(const std::string& action) override { current = action; }
    // Stopping an action that is not the current one changes nothing, while CancelActionAnimation
    // returns to Idle from any state.
    void StopActionAnimation(const std::string& action) override {
        if (current == action)
            current = "Idle";
    }
    void CancelActionAnimation() override { current = "Idle"; }
    void PlaySpawnAnimation() override {}
    std::string current = "Idle";
};

/// A player that plays the action's animation once it is bound to a trigger, as the survival player does.
struct Player : NiceMock<MockCharacter>, IDrovanePlayerCharacterController {
    explicit Player(Journal& journal) : journal(journal) {
        ON_CALL(*this, Animations()).WillByDefault(Return(&animations));
        ON_CALL(*this, Navigator()).WillByDefault(Return(&navigator));
    }
    const IDrovanePlayerStaticModel* PlayerStaticModel() const override { return nullptr; }
    IDrovanePlayerCharacterNavigator* PlayerNavigator() const override { return nullptr; }
    IDrovanePlayerCharacterLeveling* Leveling() const override { return nullptr; }
    IDrovanePlayerCharacterStamina* Stamina() const override { return nullptr; }
    bool IsInAction() const override { return false; }
    // Only the first bind is noted, so repeated calls while the player stays do not fill the
    // journal. The trigger must already be linked to its thing, because the action's name is read
    // from it.
    void BindTrigger(TriggerBehaviour& trigger) override {
        if (!bound)
            journal.push_back("bind");
        bound = &trigger;
        animations.PlayActionAnimation(trigger.LinkedTriggerable()->ActionAnimation());
    }
    // Noted only when a trigger was bound, so "unbind" in the journal pairs with an earlier
    // "bind". The animation is cancelled either way.
    void UnbindTrigger(TriggerBehaviour&) override {
        if (bound)
            journal.push_back("unbind");
        bound = nullptr;
        animations.CancelActionAnimation();
    }
    void CancelAction() override {}

    Journal& journal;
    Moves animations;
    NiceMock<MockNavigator> navigator;
    TriggerBehaviour* bound = nullptr;
};

struct Roster : FakeCharacters {
    using FakeCharacters::FakeCharacters;
    // Knows a single character. A test that replaces player, as the pooling test does, changes
    // what later lookups return.
    std::shared_ptr<ICharacterController> Find(int id) const override {
        return player && player->Id() == id ? player : nullptr;
    }
};

// One object plays both roles: it notes completions, and its locked flag lets a test lock or
// unlock every trigger at once without any goals.
struct Completions : Object, ITriggersEventsEmitter, ITriggersGoalsService {
    explicit Completions(Journal& journal) : journal(journal) {}
    void OnTriggerCompleted(TriggerBehaviour& trigger) override {
        // Reads the name of the linked thing, so a completion may be announced only while the
        // trigger is still linked.
        journal.push_back("completed " + trigger.LinkedTriggerable()->Name());
    }
    bool IsLockedByGoal(const TriggerBehaviour&) const override { return locked; }
    Journal& journal;
    bool locked = false;
};

/// The pool: a despawned trigger's object goes inactive.
struct Pool : Object, IComponentsSystem {
    explicit Pool(Journal& journal) : journal(journal) {}
    void InitializeObjectComponents(Engine::SceneObject&) override {}
    void InitializeCurrentSceneComponents() override {}
    void InitializeAllCurrentScenesComponents() override {}
    void InitializeSceneComponents(Engine::Scene&) override {}
    Ref<Engine::SceneObject> InstantiateTemplate(Engine::SceneObject&) override { return nullptr; }
    Ref<Engine::SceneObject> InstantiateTemplateWithPool(Engine::SceneObject&, const std::string&) override {
        return nullptr;
    }
    // Only the id is noted and the object is left as it is, which lets a test set up the same
    // trigger again after it has finished.
    void DespawnTemplateWithPool(const std::string& id) override { journal.push_back("despawn " + id); }
    Routine LoadScene(std::string, std::function<void()>) override { return Nothing(); }
    Journal& journal;
};

struct TriggerFixture : testing::Test {
    TriggerFixture() {
        Container& container = engine.GetContainer();
        container.Bind<EventsService>();
        container.BindInstance(store).As<ITriggersResourcesService>();
        // The same instance is bound under both interfaces, so rewards and flying resources land
        // in one journal in the order they happen.
        container.BindInstance(loot).As<IConsumablesUseCases, IDrovaneResourcesUseCases>();
        container.BindInstance(roster).As<ICharactersSystem>();
        container.BindInstance(completions).As<ITriggersEventsEmitter, ITriggersGoalsService>();
        container.BindInstance(std::make_shared<Pool>(journal)).As<IComponentsSystem>();
        TriggersDomainInstaller().InstallBindings(container);
        TriggersUseCasesInstaller().InstallBindings(container);
        roster->player = player;
        ON_CALL(*player, Id()).WillByDefault(Return(1));
        // The distances matter. From the trigger at 3, the tree at 2.2 is 0.8 away, the crate at 4
        // is 1 away and the far crate at 9 is 6 away, so a loot trigger has to check the class
        // before the distance.
        engine.LoadScene(R"(
- name: Height
  MapHeight: {height: 0}
  children: [{name: Decorations, DecorationsWorldLayer: {}}]
- {name: Crate, Transform: {position: [4, 0, 0]}, LootTriggerableDecorationWorldElement: {_type: Loot}}
- {name: Far Crate, Transform: {position: [9, 0, 0]}, LootTriggerableDecorationWorldElement: {_type: Loot}}
# Nearer than the crate, which a trigger for any workable thing would take too.
- name: Tree
  Transform: {position: [2.2, 0, 0]}
  TriggerableDecorationWorldElement: {_type: CutTree, _isActionBasedProgress: true, _actionsCountRequired: 3,
                                      _actionAnimation: Cut}
- name: Trigger
  Transform: {position: [3, 0, 0]}
  TriggerBehaviour: {_requerimnentsLabel: Label}
  children: [{name: Label, RectTransform: {}, Label: {}}]
)");
        auto& layer = engine.Find<DecorationsWorldLayer>("Height/Decorations");
        // The far crate goes in first, so a search that took the first match in the list instead
        // of the nearest would be caught.
        for (const char* name : {"Far Crate", "Crate", "Tree"})
            layer.AddToData(&engine.Find<DecorationWorldElement>(name));
        engine.GetContainer().Resolve<ITriggersSystem>().Initialize();
        engine.GetContainer().Resolve<EventsService>().Subscribe(
            GameplayEvents::TRIGGER_INTERACTION_STARTED,
            {Unowned, [this](const std::any&) { journal.push_back("started"); }});
        engine.GetContainer().Resolve<EventsService>().Subscribe(
            GameplayEvents::TRIGGER_INTERACTION_FINISHED,
            {Unowned, [this](const std::any& payload) {
                 // The payload must be the pointer to this very trigger; a different trigger shows
                 // up as "?" and fails the test.
                 journal.push_back(std::any_cast<TriggerBehaviour*>(payload) == &trigger() ? "finished" : "?");
             }});
    }

    TriggerBehaviour& trigger() { return engine.Find<TriggerBehaviour>("Trigger"); }
    // Initialize comes first, as for an object taken from a pool, and clears what the last use
    // left behind. There is only one trigger, so a reference from an earlier call points to the
    // same object and sees the new data.
    TriggerBehaviour& Set(TriggerModel model, eTriggerType type = eTriggerType::Loot) {
        trigger().Initialize();
        trigger().SetData("t", type, model);
        return trigger();
    }
    // With the default time of 0 a trigger completes as soon as it is paid. With no requirements
    // either, it starts out completed.
    static TriggerModel Paying(std::vector<TriggerModel::Requirement> requirements, float time = 0) {
        TriggerModel model;
        model.requirements = std::move(requirements);
        model.interactionTime = time;
        return model;
    }
    std::string Label() { return engine.Find<Engine::Label>("Trigger/Label").Text(); }
    // Each call is one stay, and no time passes between them. Working time is advanced only by
    // Tick or AddProgress.
    void Stay(int times = 1) {
        for (int i = 0; i < times; ++i)
            trigger().OnCharacterStaysInside(*player);
    }
    Journal Take() { return std::exchange(journal, {}); }

    Testing::TestEngine engine{{RegisterSurvivalTypes}};
    Testing::LogCapture log;
    // Declared ahead of the fakes below, because several of them are constructed with a reference
    // to it.
    Journal journal;
    std::shared_ptr<Store> store = std::make_shared<Store>();
    std::shared_ptr<Loot> loot = std::make_shared<Loot>(journal);
    std::shared_ptr<Roster> roster = std::make_shared<Roster>(journal);
    std::shared_ptr<Completions> completions = std::make_shared<Completions>(journal);
    std::shared_ptr<Player> player = std::make_shared<Player>(journal);
};

TEST_F(TriggerFixture, ItTakesOneUnitOfEachMissingResourceAStayAndWaitsWhenTheStoreIsShort) {
    store->held[eResource::wood] = 1;
    TriggerBehaviour& crate = Set(Paying({{eResource::wood, 3}}));
    EXPECT_EQ(crate.LinkedTriggerable(), &engine.Find<LootTriggerableDecorationWorldElement>("Crate"))
        << "the nearest decoration of its class";
    EXPECT_EQ(crate.State(), eState::REQUIRE_RESOURCES);
    crate.OnCharacterEnters(*player);
    // The first stay takes the only wood; the other two find the store empty and change nothing.
    // One of three is collected, so the label shows 2.
    Stay(3);
    EXPECT_EQ(crate.GetCollectedResource(eResource::wood), 1);
    EXPECT_EQ(Label(), "2");
    EXPECT_THAT(Take(), ElementsAre("started", "fly wood"));

    crate.OnCharacterExits(*player);
    // Leaving keeps the unit already paid, so two more are enough: the first stay brings it to 2
    // of 3, the second to 3 of 3.
    store->held[eResource::wood] = 2;
    crate.OnCharacterEnters(*player);
    Stay();
    EXPECT_EQ(crate.State(), eState::REQUIRE_RESOURCES);
    Stay();
    // There is no "bind" because the trigger has no working time: the last unit completes it
    // directly. Entering again tells "started" a second time.
    EXPECT_THAT(Take(), ElementsAre("started", "fly wood", "fly wood", "completed Crate", "despawn t", "finished"))
        << "paid in full, with no time to work";
}

TEST_F(TriggerFixture, SeveralRequirementsArePaidSideBySideAndTheLabelShowsTheFirstStillMissing) {
    store->held = {{eResource::wood, 5}, {eResource::scraps, 5}};
    TriggerBehaviour& crate = Set(Paying({{eResource::wood, 2}, {eResource::scraps, 1}}, 3));
    EXPECT_EQ(Label(), "2");
    crate.OnCharacterEnters(*player);
    // One stay takes a unit of each resource still owed. Wood goes to 1 of 2 and scraps to 1 of 1,
    // so the label shows the single wood that is missing.
    Stay();
    EXPECT_EQ(crate.GetCollectedResource(eResource::wood), 1);
    EXPECT_EQ(crate.GetCollectedResource(eResource::scraps), 1);
    EXPECT_EQ(Label(), "1");
    Stay();
    // The second stay pays the last wood. As the model asks for 3 seconds of work, the trigger
    // moves on to REQUIRE_TIME with nothing done yet instead of completing.
    EXPECT_EQ(crate.State(), eState::REQUIRE_TIME);
    EXPECT_EQ(crate.Progress(), 0);

    // Wood paid, scraps still owed: the label speaks of the scraps, not of the wood that is done.
    TriggerBehaviour& other = Set(Paying({{eResource::wood, 1}, {eResource::scraps, 2}}));
    // The assignment replaces the whole store, so no scraps are left. Wood reaches 1 of 1 while
    // scraps stay at 0 of 2, which gives the label's 2.
    store->held = {{eResource::wood, 5}};
    other.OnCharacterEnters(*player);
    Stay();
    EXPECT_EQ(other.GetMissingAmountForRequirement(eResource::wood), 0);
    EXPECT_EQ(Label(), "2");
}

TEST_F(TriggerFixture, TimeCountsOnlyInTheActionsAnimationAndLeavingKeepsIt) {
    // With nothing to pay, the trigger starts at once in its time phase.
    TriggerBehaviour& crate = Set(Paying({}, 3));
    crate.Tick(1);
    EXPECT_EQ(crate.ElapsedTimeInside(), 0) << "nobody inside";
    crate.OnCharacterEnters(*player);
    crate.Tick(1);
    EXPECT_EQ(crate.ElapsedTimeInside(), 0) << "not yet in the animation";
    // The stay binds the player, which starts the action's animation; entering alone does not.
    // From here on ticks count.
    Stay();
    // Eight ticks of 0.25 give 2 of the 3 seconds, and the exit must keep them.
    for (int i = 0; i < 8; ++i)
        crate.Tick(0.25f);
    crate.OnCharacterExits(*player);
    EXPECT_FLOAT_EQ(crate.ElapsedTimeInside(), 2);
    EXPECT_THAT(Take(), ElementsAre("started", "bind", "unbind"));

    crate.OnCharacterEnters(*player);
    Stay();
    // 2 kept and 1.5 new exceed the 3 seconds, yet completion waits for the next stay.
    crate.Tick(1.5f);
    EXPECT_FALSE(crate.HasFinished()) << "the tick never finishes it";
    Stay();
    EXPECT_THAT(Take(), ElementsAre("started", "bind", "completed Crate", "despawn t", "unbind", "finished"))
        << "despawned and the player let go before the finish is told";
}

TEST_F(TriggerFixture, AnActionBasedThingFinishesAtItsLastHitAndAnInertOneNeverStarts) {
    // The tree needs 3 hits and the model gives 6 seconds, so each hit is worth 6 / 3 = 2: two
    // hits make 4 and the third reaches 6.
    TriggerBehaviour& tree = Set(Paying({}, 6), eTriggerType::Interactable);
    EXPECT_EQ(tree.LinkedTriggerable()->Name(), "Tree");
    tree.OnCharacterEnters(*player);
    Stay();
    tree.Tick(10);
    EXPECT_EQ(tree.ElapsedTimeInside(), 0) << "hits count, not time";
    tree.AddProgress(1);
    tree.AddProgress(1);
    EXPECT_FLOAT_EQ(tree.ElapsedTimeInside(), 4);
    // The last hit finishes the trigger inside this call, with no further stay needed. That
    // differs from working time, which needs a stay after the tick.
    tree.AddProgress(1);
    EXPECT_TRUE(tree.HasFinished());
    EXPECT_THAT(Take(), ElementsAre("started", "bind", "completed Tree", "despawn t", "unbind", "finished"));

    // Nothing to pay and no time to work means completed from the start, so entering and staying
    // must not announce or hand out anything. A trigger with requirements and no time still has
    // its payment to wait for.
    TriggerBehaviour& inert = Set(Paying({}, 0));
    EXPECT_EQ(inert.State(), eState::COMPLETED);
    inert.OnCharacterEnters(*player);
    Stay();
    EXPECT_THAT(Take(), IsEmpty()) << "no start, no loot";
}

TEST_F(TriggerFixture, RewardsBurstOutInOrderEachRepeatedByItsAmount) {
    TriggerModel model = Paying({}, 1);
    // Each reward is repeated by its amount and the list keeps its order, so 2 small moneys and 1
    // wood become one launch of three consumables.
    model.rewards = {{eConsumable::MONEY_SMALL, 2}, {eConsumable::WOOD, 1}};
    TriggerBehaviour& crate = Set(model);
    crate.OnCharacterEnters(*player);
    Stay();
    // The whole working time is 1, so this single call finishes the crate. The loot is launched
    // before the completion is announced and before the trigger is despawned.
    crate.AddProgress(1);
    EXPECT_THAT(Take(), ElementsAre("started", "bind", "loot MONEY_SMALL MONEY_SMALL WOOD", "completed Crate",
                                    "despawn t", "unbind", "finished"));
}

TEST_F(TriggerFixture, APooledTriggerForgetsThePlayerAndTheThingOfItsLastUse) {
    TriggerBehaviour& crate = Set(Paying({}, 2));
    crate.OnCharacterEnters(*player);
    Stay();
    ASSERT_EQ(crate.Player(), player.get());
    Take();

    // The next level has a new player; the old one's controller is still held elsewhere.
    auto next = std::make_shared<Player>(journal);
    roster->player = next;
    // Between Initialize and SetData the trigger is linked to nothing. A thing left over from the
    // last use would otherwise pass for the new one.
    crate.Initialize();
    EXPECT_EQ(crate.LinkedTriggerable(), nullptr);
    crate.SetData("u", eTriggerType::Interactable, Paying({}, 2));
    // The player comes from the roster when the data is set, so the trigger has the new one before
    // anybody enters.
    EXPECT_EQ(crate.Player(), next.get());
    EXPECT_EQ(crate.LinkedTriggerable()->Name(), "Tree");
}

TEST_F(TriggerFixture, ATriggerWithoutItsThingIsLoggedAndNeverStarts) {
    // With the layer empty the search finds no bridge. The trigger is left without a thing, and
    // entering or staying must have no effect, not even a "started".
    engine.Find<DecorationsWorldLayer>("Height/Decorations").Clear();
    TriggerBehaviour& bridge = Set(Paying({}, 2), eTriggerType::Bridge);
    EXPECT_THAT(log.Take(LogLevel::Error),
                ElementsAre("No decoration triggerable of type BridgeTriggerableDecorationWorldElement found for "
                            "trigger Trigger"));
    bridge.OnCharacterEnters(*player);
    Stay();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(TriggerFixture, TheLevelBeingReadyLocksAndUnlocksTheRegisteredTriggersByTheirGoals) {
    TriggersSystem& triggers = static_cast<TriggersSystem&>(engine.GetContainer().Resolve<ITriggersSystem>());
    EventsService& events = engine.GetContainer().Resolve<EventsService>();
    TriggerBehaviour& crate = Set(Paying({}, 2));
    triggers.Register(crate);
    // Registering the same trigger again must not add a second entry, hence the count of 1.
    triggers.Register(crate);
    EXPECT_EQ(triggers.TriggerCount(), 1u);

    completions->locked = true;
    // This event makes the system ask the goals service about each registered trigger and switch
    // the locked ones off.
    events.Publish(GameplayEvents::LEVEL_READY);
    EXPECT_FALSE(crate.Owner().IsActiveSelf());
    completions->locked = false;
    // Applies the same check without the event, which is how a trigger comes back once its lock is
    // lifted.
    triggers.RefreshTriggers();
    EXPECT_TRUE(crate.Owner().IsActiveSelf());

    // Dispose must drop both the subscription and the registered triggers. The flag is set to
    // locked again before the next event, so a listener that was still attached would switch the
    // crate off.
    triggers.Dispose();
    completions->locked = true;
    events.Publish(GameplayEvents::LEVEL_READY);
    EXPECT_TRUE(crate.Owner().IsActiveSelf()) << "no longer listening";
    EXPECT_EQ(triggers.Find("t"), nullptr);
    // No expectation follows; the tick only has to get through after everything was dropped.
    triggers.Tick(1);
}

TEST_F(TriggerFixture, ABodyIsSearchedThroughTheLootTemplateAndItsOwnTriggerable) {
    TriggersSettings settings;
    settings._triggers = {&trigger()};
    // The list holds a single template. A corpse falls back to the loot one, while a bridge has no
    // such fallback and gives null with an error.
    EXPECT_EQ(settings.Get(eTriggerType::Corpse), &trigger()) << "the loot template";
    EXPECT_EQ(settings.Get(eTriggerType::Bridge), nullptr);
    EXPECT_THAT(log.Take(LogLevel::Error), ElementsAre(testing::HasSubstr("of type Bridge")));

    SceneObject& body = SceneObject::Create("Rabbit");
    CorpseTriggerable& corpse = body.AddComponent<CorpseTriggerable>();
    // A body is found by character id, not by distance: id 1 leads to the player in the roster,
    // its SceneObject to this body, and the body to its CorpseTriggerable.
    ON_CALL(*player, SceneObject()).WillByDefault(Return(&body));
    trigger().Initialize();
    trigger().SetData("c", eTriggerType::Corpse, Paying({}, 1), 1);
    EXPECT_EQ(trigger().LinkedTriggerable(), &corpse);
    EXPECT_EQ(corpse.ActionAnimation(), "Search");

    trigger().Initialize();
    // No character has id 99. The link stays null and the error names the id, because there is no
    // decoration to fall back on.
    trigger().SetData("d", eTriggerType::Corpse, Paying({}, 1), 99);
    EXPECT_EQ(trigger().LinkedTriggerable(), nullptr);
    EXPECT_THAT(log.Take(LogLevel::Error),
                ElementsAre("No character triggerable with id 99 found for trigger Trigger"));
}

/// A goals group whose second goal waits for the first.
struct GoalLocks : TriggerFixture {
    GoalLocks() {
        Container& container = engine.GetContainer();
        container.BindInstance(goals).As<IGoalsService>();
        container.Bind<TriggersGoalsService>();
        // The group is built here but not given to the goals fake, so a test can first check the
        // case without a group.
        group = &Engine::SceneObject::Create("Goals").AddComponent<GoalsGroup>();
        group->AddGoal({.Type = 3, .TargetId = "a", .TargetAmount = 1});
        group->AddGoal(
            {.Type = 3, .TargetId = "b", .TargetAmount = 1, .HasRequirements = true, .RequirementGoalIndexes = {1}});
    }
    std::shared_ptr<FakeGoals> goals = std::make_shared<FakeGoals>(journal);
    GoalsGroup* group = nullptr;
};

TEST_F(GoalLocks, ATriggerWaitingForAGoalIsUsableOnlyWhileThatGoalIsActiveAndNotComplete) {
    TriggersGoalsService& locks = engine.GetContainer().Resolve<TriggersGoalsService>();
    TriggerModel model = Paying({}, 1);
    model.requiresActiveGoal = true;
    model.requiredGoalNumber = 2;
    TriggerBehaviour& crate = Set(model);
    EXPECT_FALSE(locks.IsLockedByGoal(crate)) << "no goals group";

    goals->group = group;
    EXPECT_TRUE(locks.IsLockedByGoal(crate)) << "goal 2 waits for goal 1";
    // The target amount is 1, so this completes the first goal and makes the second active, which
    // unlocks the trigger.
    group->Goals[0]->Add(1);
    EXPECT_FALSE(locks.IsLockedByGoal(crate));
    // Completing the required goal locks the trigger again: it is usable only between the end of
    // goal 1 and the end of goal 2.
    group->Goals[1]->Add(1);
    EXPECT_TRUE(locks.IsLockedByGoal(crate));

    model.requiredGoalNumber = 7;
    // The group has two goals, so number 7 matches none. The trigger took its data from the model
    // when it was set, so the changed number needs another Set to reach it.
    EXPECT_FALSE(locks.IsLockedByGoal(Set(model))) << "a goal outside the group locks nothing";
}

/// Holds 3 energy drinks and half a unit of wood.
struct Holdings : Object, IConsumablesUseCases {
    // A fixed answer that does not follow payments: it stays at 3 after drinks have been spent.
    int GetConsumableAmount(eConsumable consumable) const override {
        return consumable == eConsumable::SPEED_UP ? 3 : 0;
    }
    bool CanSpendConsumable(eConsumable) const override { return false; }
    bool IsUnlocked(eConsumable) const override { return true; }
    int GetUnlockLevel(eConsumable) const override { return 0; }
    int GetConsumableBuyCost(eConsumable) const override { return 0; }
    std::shared_ptr<Engine::Sprite> GetConsumableIcon(eConsumable) const override { return nullptr; }
    void AddToStartConsumables(eConsumable) override {}
    void UseConsumable(eConsumable) override {}
    void TrySpendConsumable(eConsumable) override {}
    bool IsConsumableActive(eConsumable) const override { return false; }
    float GetConsumableActiveProgress(eConsumable) const override { return 0; }
    float GetRemainingActiveTime(eConsumable) const override { return 0; }
    void SpawnMultipleConsumables(const std::vector<eConsumable>&, Vec3) override {}
};

TEST(TriggersResourcesServiceTest, ItPaysOnlyWhatIsHeldInFullFromTheResourceThatHoldsIt) {
    Testing::TestEngine engine{{RegisterSurvivalTypes}};
    Container& container = engine.GetContainer();
    auto resources = std::make_shared<FakeResources>();
    FakeResource& wood = resources->Add("wood", 0.5);
    FakeResource& drinks = resources->Add("energy_drink", 3);
    auto data = std::make_shared<DrovaneGameStaticModel>();
    auto drink = std::make_shared<ConsumableStaticModel>();
    drink->id = "SPEED_UP";
    // The record ties the consumable to the resource that holds it. Paying with SPEED_UP therefore
    // lowers energy_drink.
    drink->_resourceId = "energy_drink";
    data->consumables.emplace("SPEED_UP", drink);
    container.BindInstance(std::make_shared<Core::CoreServerSettings>());
    container.Bind<Core::CallSecuritySigner>().As<Core::ISecuritySigner>();
    container.BindInstance(data);
    container.BindInstance(std::make_shared<ConsumablesSettings>());
    container.Bind<ConsumablesRepository>();
    container.BindInstance(resources).As<Prototype::IResourcesSystem>();
    container.BindInstance(std::make_shared<Holdings>()).As<IConsumablesUseCases>();
    TriggersServicesInstaller().InstallBindings(container);
    Journal journal;
    // Bound after the installer but before the Resolve below, which is the first point where the
    // service is built in this test.
    container.BindInstance(std::make_shared<FakeGoals>(journal)).As<IGoalsService>();
    ITriggersResourcesService& pay = container.Resolve<ITriggersResourcesService>();

    EXPECT_EQ(pay.GetResource(eResource::wood), 0.5);
    EXPECT_EQ(pay.GetResource(eResource::scraps), 0) << "no such resource";
    // Half a unit is held and one is asked for, so the payment is refused as a whole and the half
    // stays.
    EXPECT_FALSE(pay.TrySubstractResource(eResource::wood, 1));
    EXPECT_EQ(wood.amount, 0.5) << "nothing spent";
    EXPECT_FALSE(pay.TrySubstractResource(eResource::scraps, 1));

    EXPECT_TRUE(pay.TrySubstractConsumable(eConsumable::SPEED_UP, 2));
    // 3 drinks less the 2 paid leave 1, in the resource named by the record.
    EXPECT_EQ(drinks.amount, 1);
    // Holdings still answers 3 although the resource is down to 1. An amount of 4 is above both,
    // so the refusal does not depend on which of them is asked.
    EXPECT_FALSE(pay.TrySubstractConsumable(eConsumable::SPEED_UP, 4)) << "more than held";
    // Even an amount of 0 is refused, because BULLET_TIME has no record to say which resource
    // would pay.
    EXPECT_FALSE(pay.TrySubstractConsumable(eConsumable::BULLET_TIME, 0)) << "no record";
}

} // namespace
} // namespace Velkaro::Drovane
