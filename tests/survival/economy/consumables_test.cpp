/*
 * Checks how consumables are chosen, charged and applied, and how their pickups spawn, land and
 * reach the player. The real consumables, effects, components and event services run in a
 * container, while resources, saving, characters and goals are fakes that the tests read back.
 * Spending takes a unit of the resource and then applies the record, whereas using applies it
 * without a charge, as a collected pickup does. The record decides whether the result is a timed
 * effect, more level time, cached money or an added resource. Pickups also need a template in the
 * settings before they can be spawned.
 */
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "kernel/pools/global_pool_system.h"
#include "kernel/security/security_signer.h"
#include "kernel/settings/core_server_settings.h"
#include "survival/characters/player/player_controls.h"
#include "survival/economy/consumables/consumable_pickups.h"
#include "survival/economy/consumables/consumables_settings.h"
#include "survival/economy/consumables/consumables_use_cases.h"
#include "survival/economy/effects/effects_module.h"
#include "survival/types.h"
#include "survival/world/components/components_module.h"
#include "survival/world/events/events_service.h"
#include "survival/world/goals/goals.h"
#include "survival/world/root/drovane_game_static_model.h"
#include "survival/world/state/game_state_system.h"
#include "tests/engine/support/test_engine.h"
#include "tests/survival/economy/support/economy_fakes.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using namespace Fakes;
using testing::ElementsAre;
using testing::NiceMock;

// Keeps cached money as a plain sum, so a test can tell money waiting in the cache from money
// already paid into the resource.
struct MoneyCache : Object, IMoneyCacheSystem {
    int Cache() const override { return cache; }
    void AddToCache(int amount) override { cache += amount; }
    void ClearCache() override { cache = 0; }

    int cache = 0;
};

// Holds the fakes as members and shares them with the container, so a change made by the code
// under test is visible here directly. Records are added after the services are resolved, which
// works because they are looked up in the shared static model when needed.
struct ConsumablesFixture : testing::Test {
    ConsumablesFixture() {
        // Pickups are spawned from and returned to this pool system, so it has to exist before the
        // first spawn.
        engine.Add<Core::GlobalPoolSystem>("pools");
        Container& container = engine.GetContainer();
        container.Bind<GameStateSystem>().As<IGameStateSystem>();
        ComponentsSystemModuleInstaller().InstallBindings(container);
        container.BindInstance(std::make_shared<Core::CoreServerSettings>());
        container.Bind<Core::CallSecuritySigner>().As<Core::ISecuritySigner>();
        container.BindInstance(staticModel);
        container.BindInstance(settings);
        container.BindInstance(resources).As<Prototype::IResourcesSystem>();
        container.BindInstance(save).As<Core::ISaveService>();
        container.BindInstance(moneyCache).As<IMoneyCacheSystem>();
        container.BindInstance(screens).As<ISurvivalScreens>();
        container.BindInstance(characters).As<ICharactersSystem>();
        container.BindInstance(goals).As<IGoalsService>();
        container.BindInstance(xp).As<IXpResourcesUseCases>();
        container.Bind<EventsService>();
        EffectsModuleInstaller().InstallBindings(container);
        ConsumablesInstaller().InstallBindings(container);
        // The game state and the effects system are made ready here, since the tests tick effects
        // straight away.
        container.Resolve<IGameStateSystem>().SetGameState(EGameState::RUNTIME);
        container.Resolve<IEffectsSystem>().Initialize();
        characters->player = player;

        Record("ADDITIONAL_TIME", "chronometer", "ADD_LEVEL_TIME_LIMIT", 30);
        Record("SPEED_UP", "energy_drink", "SPEED_BOOST", 1.5f, 15);
        Record("BULLET_TIME", "sand_clock", "BULLET_TIME", 0.5f, 10);
        Record("MONEY_MEDIUM", "money", "NONE", 25);
        Record("XP_COLLECTABLE", "xp", "", 10);
        Record("WOOD", "wood", "", 1);
        Record("MEAT", "food", "", 2);
        // A fractional amount shows that holdings are counted in whole units: 2.9 is reported as
        // 2, and two units can be spent.
        chronometer.amount = energyDrink.amount = 2.9;
    }

    // Adds a record under its id. Emplace keeps the first record if the same id is given twice.
    // Effects that do not run for a time leave the time at 0.
    void Record(const std::string& id, const std::string& resource, const std::string& effect, float value,
                float time = 0) {
        auto record = std::make_shared<ConsumableStaticModel>();
        record->id = id;
        record->_resourceId = resource;
        record->_effectType = effect;
        record->_effectValue = value;
        record->_effectTime = time;
        staticModel->consumables.emplace(id, record);
    }

    ConsumablesUseCases& UseCases() { return engine.GetContainer().Resolve<ConsumablesUseCases>(); }
    IEffectsSystem& Effects() { return engine.GetContainer().Resolve<IEffectsSystem>(); }

    /// A pickup template of the consumable, far away and without gravity.
    SceneObject& AddPickup(eConsumable type, const std::string& extra = "") {
        // The extra text lands inside the braces of Consumable3D, so it must begin with a comma.
        // Loading additively keeps earlier templates and the rest of the scene alive, and physical
        // contact with the player layer is excluded so that the player cannot shove the pickup.
        Scene& scene = engine.LoadScene(
            "- name: " + std::string(EnumName(type)) +
                "\n  Transform: {position: [100, 0, 100]}\n  Rigidbody: {useGravity: false, excludeLayers: [Player]}\n"
                "  SphereCollider: {radius: 0.2}\n  Consumable3D: {_consumableType: " +
                std::string(EnumName(type)) + ", _collectorMask: [Player]" + extra + "}\n",
            LoadMode::Additive, EnumName(type));
        SceneObject& object = *scene.Roots().front();
        // The settings point at this object as the template, so changes made to it before a spawn
        // carry over to the copies.
        settings->_consumablesSettings.push_back({.id = type, .visual3D = &object});
        return object;
    }

    Testing::TestEngine engine{RegisterSurvivalTypes};
    // Declared before the fakes that are built with it, as members are initialized in the order of
    // declaration.
    Journal journal;
    std::shared_ptr<DrovaneGameStaticModel> staticModel = std::make_shared<DrovaneGameStaticModel>();
    std::shared_ptr<ConsumablesSettings> settings = std::make_shared<ConsumablesSettings>();
    std::shared_ptr<FakeResources> resources = std::make_shared<FakeResources>();
    // These references point into the fake resources, which must therefore be declared above them.
    // No sand_clock is added, so BULLET_TIME has a record but nothing to pay with.
    FakeResource& chronometer = resources->Add("chronometer", 0);
    FakeResource& energyDrink = resources->Add("energy_drink", 0);
    FakeResource& money = resources->Add("money", 50);
    FakeResource& wood = resources->Add("wood", 0);
    FakeResource& food = resources->Add("food", 0);
    std::shared_ptr<FakeSave> save = std::make_shared<FakeSave>(journal);
    std::shared_ptr<MoneyCache> moneyCache = std::make_shared<MoneyCache>();
    std::shared_ptr<FakeScreens> screens = std::make_shared<FakeScreens>(journal);
    std::shared_ptr<FakeCharacters> characters = std::make_shared<FakeCharacters>(journal);
    std::shared_ptr<FakeGoals> goals = std::make_shared<FakeGoals>(journal);
    std::shared_ptr<FakeXp> xp = std::make_shared<FakeXp>();
    std::shared_ptr<NiceMock<MockPlayer>> player = std::make_shared<NiceMock<MockPlayer>>();
};

// Two chronometers add 30 each, taking the limit from 100 to 160 and the holding from 2.9 to 0.9.
// The missing one between them neither stops the rest nor stays on the list.
TEST_F(ConsumablesFixture, TheChosenAreSpentAndAppliedAtTheStartAndForgottenEvenWhenOneCannotBe) {
    GoalsGroup& group = SceneObject::Create("Goals").AddComponent<GoalsGroup>();
    group.TimeLimit = 100;
    goals->group = &group;

    // Twice the same, and one whose resource is missing between them: that one is passed over.
    UseCases().AddToStartConsumables(eConsumable::ADDITIONAL_TIME);
    UseCases().AddToStartConsumables(eConsumable::BULLET_TIME);
    UseCases().AddToStartConsumables(eConsumable::ADDITIONAL_TIME);
    UseCases().ConsumeStartLevelConsumables();
    EXPECT_EQ(group.TimeLimit, 160u);
    EXPECT_DOUBLE_EQ(chronometer.amount, 0.9);
    EXPECT_TRUE(UseCases().StartConsumables().empty());
    EXPECT_FALSE(Effects().HasEffectOfType(7, eEffectType::BULLET_TIME));

    // Nothing is charged again at the next level.
    UseCases().ConsumeStartLevelConsumables();
    EXPECT_DOUBLE_EQ(chronometer.amount, 0.9);
    // The remaining 0.9 is less than a whole unit, so it counts as none and cannot be spent.
    EXPECT_EQ(UseCases().GetConsumableAmount(eConsumable::ADDITIONAL_TIME), 0);
    EXPECT_EQ(UseCases().GetConsumableAmount(eConsumable::SPEED_UP), 2) << "2.9 held";
    EXPECT_EQ(UseCases().GetConsumableAmount(eConsumable::INFINITE_AMMO), 0) << "no record";
    EXPECT_FALSE(UseCases().CanSpendConsumable(eConsumable::ADDITIONAL_TIME));
}

// The effect lasts 15 s. After 5 s there are 10 left and the progress is 10 / 15, so it measures
// the time remaining and falls towards zero.
TEST_F(ConsumablesFixture, AnEffectRunsOnThePlayerAndTheWidgetsReadItsTimeLeft) {
    UseCases().TrySpendConsumable(eConsumable::SPEED_UP);
    EXPECT_DOUBLE_EQ(energyDrink.amount, 1.9);
    // Spending ends with a save, so the charge is not lost if the game closes.
    EXPECT_EQ(save->journal.back(), "save.Save");
    Effects().Tick(5);
    EXPECT_TRUE(UseCases().IsConsumableActive(eConsumable::SPEED_UP));
    EXPECT_FLOAT_EQ(UseCases().GetRemainingActiveTime(eConsumable::SPEED_UP), 10);
    EXPECT_FLOAT_EQ(UseCases().GetConsumableActiveProgress(eConsumable::SPEED_UP), 10.f / 15);
    EXPECT_FALSE(UseCases().IsConsumableActive(eConsumable::BULLET_TIME));
    Effects().Tick(10);
    EXPECT_FALSE(UseCases().IsConsumableActive(eConsumable::SPEED_UP));

    // With no player there is nobody to carry an effect, and the widgets' queries must answer
    // false and 0 instead of failing.
    characters->player = nullptr;
    EXPECT_FALSE(UseCases().IsConsumableActive(eConsumable::SPEED_UP));
    EXPECT_EQ(UseCases().GetRemainingActiveTime(eConsumable::SPEED_UP), 0);
}

// One use call takes three routes depending on the record: into the cache, into the experience
// resource with a level check, or into a level resource with events for the goals.
TEST_F(ConsumablesFixture, MoneyGoesToTheCacheExperienceToItsResourceAndLevelResourcesCountForTheGoals) {
    UseCases().UseConsumable(eConsumable::MONEY_MEDIUM);
    EXPECT_EQ(moneyCache->cache, 25);
    EXPECT_EQ(money.amount, 50) << "paid out at the main menu";

    // Added here because the fixture holds no experience resource. The earlier references, such as
    // food, must stay valid after this.
    FakeResource& experience = resources->Add("xp", 0);
    UseCases().UseConsumable(eConsumable::XP_COLLECTABLE);
    EXPECT_EQ(experience.amount, 10);
    EXPECT_EQ(xp->levelChecks, 1);

    std::vector<std::string> heard;
    auto& events = engine.GetContainer().Resolve<EventsService>();
    // The name is captured by value because the handler outlives its turn of the loop. The list is
    // captured by reference and collects both events in the order they are sent.
    for (const std::string name : {"RESOURCE_COLLECTED", "RESOURCE_FOOD_COLLECTED"})
        events.Subscribe(name, {&events, [&heard, name](const std::any& payload) {
                                    // The cast throws if the payload is of another type, so a
                                    // changed payload fails the test instead of being misread.
                                    const auto& collected = std::any_cast<const ResourceCollectedEvent&>(payload);
                                    heard.push_back(name + " " + EnumName(collected.ResourceType) + " " +
                                                    std::to_string(collected.Amount));
                                }});
    UseCases().UseConsumable(eConsumable::MEAT);
    EXPECT_EQ(food.amount, 2);
    EXPECT_THAT(heard, ElementsAre("RESOURCE_COLLECTED food 2", "RESOURCE_FOOD_COLLECTED food 2"));
}

// Three pickups of one type must not share an id, or the pool could not tell which one to take
// back.
TEST_F(ConsumablesFixture, PickupsComeFromThePoolUnderIdsOfTheirOwnOneAfterAnotherAndGoBack) {
    AddPickup(eConsumable::WOOD);
    UseCases().SpawnMultipleConsumables({eConsumable::WOOD, eConsumable::WOOD, eConsumable::WOOD}, Vec3(1, 0, 1));
    EXPECT_TRUE(UseCases().SpawnedConsumablesIds().empty()) << "the sequence starts at the next tween update";
    std::vector<double> spawnedAt;
    // Stepping by 0.01 notes the frame at which each pickup appears, and the cap of 30 frames ends
    // the loop if the sequence stalls.
    for (int frame = 0; frame < 30 && spawnedAt.size() < 3; ++frame) {
        engine.StepBy(0.01);
        if (UseCases().SpawnedConsumablesIds().size() > spawnedAt.size())
            spawnedAt.push_back(frame * 0.01);
    }
    ASSERT_EQ(spawnedAt.size(), 3u);
    // The first and the third are two gaps of 0.05 apart. The tolerance allows for one frame of
    // 0.01 and a little rounding.
    EXPECT_NEAR(spawnedAt[2] - spawnedAt[0], 0.1, 0.011);
    // A copy, so the ids can still be looked up after the despawn has emptied the list.
    const std::vector<std::string> ids = UseCases().SpawnedConsumablesIds();
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_THAT(ids[0], testing::StartsWith("Consumable - WOOD - "));
    EXPECT_EQ(ids[0].size(), std::string("Consumable - WOOD - ").size() + 36);
    EXPECT_NE(engine.Find(ids[0]).GetComponent<Consumable3D>(), nullptr);

    EXPECT_EQ(UseCases().SpawnLootConsumable(eConsumable::MEAT, Vec3(0)), nullptr) << "no pickup of its own";
    UseCases().DespawnAllConsumables();
    EXPECT_TRUE(UseCases().SpawnedConsumablesIds().empty());
    // The ids are dropped at once, but the objects are switched off by the next step.
    engine.Step();
    EXPECT_FALSE(engine.Find(ids[0]).IsActiveInHierarchy());
}

TEST_F(ConsumablesFixture, ALandedPickupIsPushedAwayThenPulledToThePlayerAndUsedWithinReach) {
    // Floating, with no extra gravity either: it counts as landed once the delay is over.
    AddPickup(eConsumable::WOOD, ", _initialImpulse: 2, _timeToAttract: 0.5, _gravityMultiplierRemapZero: 0, "
                                 "_gravityMultiplierRemapOne: 0");
    // The hero's layer matches the pickup's collector mask, which lets the search find it. The
    // ground's top is at -5.5 + 0.5 = -5, well below the first pickup.
    SceneObject& hero = *engine
                             .LoadScene(R"(
- name: Hero
  layer: Player
  SphereCollider: {radius: 0.4}
  DrovaneCharacterPlayerBrain: {}
  children: [{name: Collector, ConsumableCollector: {}}]
- name: Ground
  layer: Ground
  Transform: {position: [0, -5.5, 0]}
  BoxCollider: {size: [40, 1, 40]}
)",
                                        LoadMode::Additive, "Hero")
                             .Roots()
                             .front();
    hero.GetTransform().SetPosition(Vec3(0));
    // This is 2.5 units from the hero, since 1.5 squared plus 2 squared is 6.25.
    Consumable3D* pickup = UseCases().SpawnLootConsumable(eConsumable::WOOD, Vec3(1.5f, -2, 0));
    ASSERT_NE(pickup, nullptr);
    // The two runs stop at 0.9 and 1.1, on either side of the landing delay.
    engine.Run(0.9);
    EXPECT_FALSE(pickup->CanBeCollected);
    engine.Run(0.2);
    EXPECT_TRUE(pickup->CanBeCollected);
    EXPECT_TRUE(pickup->IsBeingCollected) << "the player stands within reach of the search";
    engine.Run(0.3);
    // At about 1.4 in all, the pickup has not yet come close, though it is already claimed. The
    // pull follows, and reaching the player uses it and removes its id.
    EXPECT_GT(glm::length(pickup->GetTransform().Position()), 1.5f) << "pushed away first";
    ASSERT_TRUE(engine.RunUntil([&] { return UseCases().SpawnedConsumablesIds().empty(); }, 5));
    EXPECT_EQ(wood.amount, 1);

    // Launched with gravity far from the player: it lands on the ground before the delay and waits there.
    Physics::SetGravity(Vec3(0, -9.81f, 0));
    AddPickup(eConsumable::MEAT, ", _spawnMaxHeight: 1");
    // The template was written without gravity, so it is switched on before the spawn for the copy
    // to fall. The last entry in the settings is the one just added.
    settings->_consumablesSettings.back().visual3D->GetComponent<Engine::Rigidbody>()->SetUseGravity(true);
    // About 15 units from the hero, beyond the pickup's own search, yet still above the ground,
    // which reaches 20 units each way.
    Consumable3D* meat = UseCases().SpawnLootConsumable(eConsumable::MEAT, Vec3(10, -5, 10));
    ASSERT_NE(meat, nullptr);
    meat->PlaySpawnAnimation();
    // The limit of 0.9 is shorter than the delay seen above, so becoming collectable in that time
    // must come from touching the ground.
    ASSERT_TRUE(engine.RunUntil([&] { return meat->CanBeCollected; }, 0.9));
    EXPECT_TRUE(meat->HasTouchedGround());
    EXPECT_FALSE(meat->IsBeingCollected);
    hero.GetComponentInChildren<ConsumableCollector>()->OnObjectDetected(meat->Owner());
    EXPECT_TRUE(meat->IsBeingCollected) << "what the collector's volume meets";
}

} // namespace
} // namespace Velkaro::Drovane
