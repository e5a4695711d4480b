/*
 * Builds real and made-up levels into the game's level template scene and checks what is spawned
 * in them and what a despawn takes away. The grid service turns a numbered level file into
 * terrain, decorations and regions, and the spawn service answers LEVEL_LOADED on the bus by
 * placing what those regions ask for. The fakes for characters, tutorials and traps write into one
 * shared journal, so the order of calls can be checked across systems. The spawn service
 * subscribes when it is created, so the tests resolve it before they publish the event. Regions
 * come from a level file or are added to the layer by hand.
 */
#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "kernel/pools/global_pool_system.h"
#include "kernel/security/security_signer.h"
#include "kernel/settings/core_server_settings.h"
#include "kernel/types.h"
#include "survival/characters/weapons/ammunition.h"
#include "survival/characters/weapons/weapons.h"
#include "survival/economy/consumables/consumable_pickups.h"
#include "survival/economy/consumables/consumables_use_cases.h"
#include "survival/economy/effects/effects_module.h"
#include "survival/economy/sensors/sensor_module.h"
#include "survival/economy/traps/traps_ports.h"
#include "survival/economy/triggers/trigger_behaviour.h"
#include "survival/economy/triggers/triggers_system.h"
#include "survival/types.h"
#include "survival/world/components/components_module.h"
#include "survival/world/decorations/triggerable_decorations.h"
#include "survival/world/dialogs/dialogs_controller.h"
#include "survival/world/events/events_service.h"
#include "survival/world/goals/goals.h"
#include "survival/world/grid/map_height.h"
#include "survival/world/regions/region_elements.h"
#include "survival/world/root/drovane_game_static_model.h"
#include "survival/world/spawning/level_spawning.h"
#include "survival/world/state/game_state_system.h"
#include "survival/world/terrain/terrain_layer.h"
#include "tests/engine/support/test_engine.h"
#include "tests/survival/world/support/world_fakes.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using namespace Fakes;
using testing::_;
using testing::ElementsAre;
using testing::NiceMock;
using testing::Return;

/// The characters that the spawning makes: the player only.
struct SpawnedCharacters : FakeCharacters {
    using FakeCharacters::FakeCharacters;

    // Hands back the same object whatever type is asked for; the type only goes to the journal,
    // where a test can read it.
    std::shared_ptr<ICharacterController> Create(const std::string& type) override {
        journal.push_back("characters.Create " + type);
        return made;
    }
    void DespawnAll() override { journal.push_back("characters.DespawnAll"); }

    // Null until a test assigns it. The pointer is shared, so the test keeps its own handle on the
    // mock and can set it up before the spawning asks for it.
    std::shared_ptr<ICharacterController> made;
};

// Only the calls that the spawning makes are written down. The flag is printed as a word, so a
// check with isEvent unset reads "tutorials.Check false".
struct CheckedTutorials : FakeTutorials {
    using FakeTutorials::FakeTutorials;

    void CheckTutorials(bool isEvent) override { journal.push_back(fmt::format("tutorials.Check {}", isEvent)); }
    void SubscribeToEvents() override { journal.push_back("tutorials.Subscribe"); }
    void UnsubscribeToEvents() override { journal.push_back("tutorials.Unsubscribe"); }
};

/// The traps that the spawning registers, by type.
struct RegisteredTraps : Object, ITrapsSystem {
    explicit RegisteredTraps(Journal& journal) : journal(journal) {}

    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
    // The journal gets the type, which a test can predict, while the id is kept apart in ids so
    // that ids can be compared with each other. The controller returned is null, so the spawning
    // has to work without one.
    std::shared_ptr<ITrapController> Register(const std::string& id, ITrapView& view) override {
        journal.push_back("traps.Register " + EnumName(view.TrapType()));
        ids.push_back(id);
        return nullptr;
    }
    void Remove(const std::string&) override {}
    void DespawnViews() override { journal.push_back("traps.DespawnViews"); }

    Journal& journal;
    // One entry for each registration, in the order of the calls.
    std::vector<std::string> ids;
};

/// The level template of the game, with its own content, built by the grid service.
struct LevelSpawningTest : testing::Test {
    // The bindings come before the scene is loaded, because the template's components are given
    // their services then. What a test binds later does not reach them by itself; the consumables
    // test has to inject its spawner again for that reason.
    LevelSpawningTest() {
        engine.Add<Core::GlobalPoolSystem>("pools");
        Container& container = engine.GetContainer();
        container.Bind<EventsService>();
        container.Bind<LevelsGridService>().As<ILevelsGridService>();
        container.BindInstance(characters).As<ICharactersSystem>();
        container.BindInstance(tutorials).As<IDrovaneTutorialSystem>();
        // The turrets of the levels' decorations set up their guns from the weapons table.
        container.BindInstance(std::make_shared<Core::CoreServerSettings>());
        container.Bind<Core::CallSecuritySigner>().As<Core::ISecuritySigner>();
        auto gameData = std::make_shared<DrovaneGameStaticModel>();
        gameData->weapons.emplace("TURRET", std::make_shared<WeaponStaticModel>());
        container.BindInstance(gameData);
        WeaponsModuleInstaller().InstallBindings(container);
        const std::string file = *Engine::Assets::Locate("scenes/Drovane - Level Template", ".yaml");
        // Loaded additively, so the pools made above stay in place beside the template.
        engine.LoadScene(Engine::Assets::ReadFile(file), LoadMode::Additive, "Drovane - Level Template");
        height = Scenes::FindComponent<MapHeight>();
    }

    // The first member, so the engine and its registered types are there before the other members
    // are made and before the constructor body loads the template.
    Testing::TestEngine engine{{Core::RegisterKernelTypes, RegisterSurvivalTypes},
                               {.contentFolders = {"survival", "shared"}}};
    // Exists before the constructor body runs, so an error logged while the template loads also
    // fails the tests that expect no errors.
    Testing::LogCapture log;
    // Declared ahead of the fakes below, which take a reference to it when they are made.
    Journal journal;
    std::shared_ptr<SpawnedCharacters> characters = std::make_shared<SpawnedCharacters>(journal);
    std::shared_ptr<CheckedTutorials> tutorials = std::make_shared<CheckedTutorials>(journal);
    // Points into the template scene, which owns it.
    MapHeight* height = nullptr;
};

// Reads the real file of level 1 instead of mounting one, so the sizes, positions and goals below
// are facts of that file and have to change together with it.
TEST_F(LevelSpawningTest, TheFirstLevelIsBuiltFromItsFileAndTakenDownAgain) {
    ILevelsGridService& grid = engine.GetContainer().Resolve<ILevelsGridService>();
    grid.Instantiate(1);
    EXPECT_TRUE(log.Lines(LogLevel::Error).empty());

    ASSERT_TRUE(height);
    TerrainLayer& terrain = *height->GetTerrainLayer();
    // The map's 22 by 20 cells and the dark ground round them, deepest on the camera's side.
    EXPECT_EQ(terrain.Data.size(), (22u + 6) * (20u + 9));
    EXPECT_EQ(terrain.FindElement({-11, -10, 0})->TerrainType(), eTerrainType::Darkness);
    // A cell's world position is its middle: half a unit is added to both cell coordinates, and
    // the second one becomes z. Cell (-11, -10) therefore lies at x = -10.5 and z = -9.5.
    EXPECT_EQ(terrain.FindElement({-11, -10, 0})->WorldPosition(), Vec3(-10.5f, 0, -9.5f));
    EXPECT_EQ(terrain.FindElement({0, 0, 0})->TerrainType(), eTerrainType::Grassland);
    EXPECT_TRUE(height->DecorationsLayer()->Owner().GetComponentInChildren<LootTriggerableDecorationWorldElement>());
    const auto* rabbit = Scenes::FindComponent<EnemySpawnRegionWorldElement>();
    ASSERT_TRUE(rabbit);
    // Looks at the last enemy in the list of the first region found, so that list must not be
    // empty.
    EXPECT_EQ(rabbit->EnemiesToSpawn.back().Type, eEnemyType::TUTORIAL_RABBIT);

    // What the lessons of the first level rely on: the rabbit to hunt first, a third goal, and the tree to cut there.
    const GoalsGroup& goals = *Scenes::FindComponent<GoalsGroup>();
    EXPECT_EQ(goals.TimeLimit, 240u);
    // Stops the test here if goals are lacking, since the next lines index into the list.
    ASSERT_GE(goals.Goals.size(), 3u);
    EXPECT_EQ(goals.Goals[0]->TargetID, "TUTORIAL_RABBIT");
    // Goal numbers count from 1 while the list counts from 0: the second goal waits for goal
    // number 1, which is Goals[0], the rabbit.
    EXPECT_EQ(goals.Goals[1]->RequiredGoalsNumbers, std::vector<int>{1});
    // One matching trigger is enough, and half a unit of distance is allowed, so a small move of
    // the tree in the level file does not fail the test.
    bool hasTreeTrigger = false;
    for (const TriggerRegionWorldElement* trigger : Scenes::FindComponents<TriggerRegionWorldElement>())
        hasTreeTrigger |= trigger->triggerType == eTriggerType::Interactable &&
                          glm::distance(trigger->GetTransform().Position(), Vec3(-5, 0, 3.8f)) < 0.5f;
    EXPECT_TRUE(hasTreeTrigger);
    EXPECT_GT(Scenes::FindComponent<DialogsController>()->data.lines->size(), 3u);

    grid.DespawnMapInPlay();
    // The reference taken before the despawn is still used here: taking a map down empties the
    // layers but leaves the layer objects of the template in place for the next level.
    EXPECT_TRUE(terrain.Data.empty());
    EXPECT_TRUE(height->DecorationsLayer()->Data().empty());
    EXPECT_TRUE(height->RegionsLayer()->Data().empty());
}

TEST_F(LevelSpawningTest, EveryLevelOfTheChaptersIsBuiltWithoutAnError) {
    // The turrets that some levels build carry their guns.
    engine.GetContainer().BindInstance(std::make_shared<Core::CoreServerSettings>());
    engine.GetContainer().Bind<Core::CallSecuritySigner>().As<Core::ISecuritySigner>();
    auto staticModel = std::make_shared<DrovaneGameStaticModel>();
    auto turretGun = std::make_shared<WeaponStaticModel>();
    turretGun->id = "TURRET";
    staticModel->weapons.emplace("TURRET", turretGun);
    engine.GetContainer().BindInstance(staticModel);
    WeaponsModuleInstaller().InstallBindings(engine.GetContainer());
    // One grid service and one template serve all twelve levels, so something left behind by one
    // level can also show up as an error in a later one.
    ILevelsGridService& grid = engine.GetContainer().Resolve<ILevelsGridService>();
    // The chapters of the game data hold twelve levels.
    for (int level = 1; level <= 12; ++level) {
        grid.Instantiate(level);
        // Take removes the lines it returns, so an error is reported for the level that caused it
        // and not again for those after it. The checks in this loop do not end the test, so one
        // run names every failing level.
        EXPECT_THAT(log.Take(LogLevel::Error), testing::IsEmpty()) << "level " << level;
        EXPECT_FALSE(height->GetTerrainLayer()->Data.empty()) << "level " << level;
        EXPECT_FALSE(Scenes::FindComponent<GoalsGroup>()->Goals.empty()) << "level " << level;
        EXPECT_TRUE(Scenes::FindComponent<PlayerSpawnRegionWorldElement>()) << "level " << level;
        // The next level goes into the same layers, so this one has to come down first.
        grid.DespawnMapInPlay();
    }
}

TEST_F(LevelSpawningTest, HeightsThatTheTemplateLacksAreSkippedAndALevelWithoutAFileIsEmpty) {
    // The mounted text takes the place of the content file for level 2; the grid finds it by the
    // number given to Instantiate. The first height is one the template has no grid level for, and
    // the second has no "decorations" entry.
    Engine::Assets::Mount("survival/Levels/level_2.json", R"({"timeLimit": 30, "heights": [
        {"height": 5, "regions": []},
        {"height": 0, "regions": [{"transform": {"scale": {"x": 1, "y": 1, "z": 1}, "rotation": {"w": 1}}, "type": 0}]}
    ]})");
    ILevelsGridService& grid = engine.GetContainer().Resolve<ILevelsGridService>();
    grid.Instantiate(2);
    // The two messages come in the order of the heights in the file. Height 5 is skipped whole,
    // while height 0 only lacks its decorations and still gets its one region.
    EXPECT_THAT(log.Take(LogLevel::Error),
                ElementsAre("No GridLevel found for level 5", "No Decorations found in serialized json level."));
    EXPECT_EQ(height->RegionsLayer()->Data().size(), 1u);
    EXPECT_EQ(Scenes::FindComponent<GoalsGroup>()->TimeLimit, 30u);

    // There is no file for level 99: the grid logs that and returns without throwing.
    grid.Instantiate(99);
    EXPECT_TRUE(log.Contains("#Grid# <color=#A41F29>TextAsset file provided is null. Do nothing.</color>"));
}

TEST_F(LevelSpawningTest, TheLoadedLevelPlacesThePlayerAtItsStartAndStartsTheTutorialsAndTheDespawnTakesThemDown) {
    engine.GetContainer().Bind<LevelsSpawnService>().As<ILevelsSpawnService>();
    // Resolving creates the service and with it the subscription; an event published before this
    // line would reach nobody.
    ILevelsSpawnService& spawn = engine.GetContainer().Resolve<ILevelsSpawnService>();
    EventsService& events = engine.GetContainer().Resolve<EventsService>();

    // Without a player start there is no player, and the rest still runs.
    events.Publish(GameplayEvents::LEVEL_LOADED);
    EXPECT_THAT(journal, ElementsAre("tutorials.Check false", "tutorials.Subscribe"));
    journal.clear();

    // A nice mock stays silent about calls that the test sets no expectation for.
    auto player = std::make_shared<NiceMock<MockCharacter>>();
    NiceMock<MockNavigator> navigator;
    ON_CALL(*player, Navigator()).WillByDefault(Return(&navigator));
    Engine::Transform& body = SceneObject::Create("PlayerBody").GetTransform();
    ON_CALL(*player, GetTransform(_)).WillByDefault(testing::ReturnRef(body));
    characters->made = player;
    // Put straight into the layer without any level file: the spawning looks at the regions when
    // the event arrives, so those added after the service was created count too.
    RegionWorldElement& start =
        height->RegionsLayer()->Add(eRegionType::PlayerSpawn, Vec3(2, 0, 3), Vec3(1), Quat(1, 0, 0, 0));
    // Set before the event is published, since the call happens during the publish. The player has
    // to take over both the position and the rotation of the region.
    EXPECT_CALL(navigator, PlaceAt(Vec3(2, 0, 3), start.GetTransform().Rotation()));
    events.Publish(GameplayEvents::LEVEL_LOADED);
    // The player is created before the tutorials are checked and subscribed.
    EXPECT_THAT(journal, ElementsAre("characters.Create PLAYER", "tutorials.Check false", "tutorials.Subscribe"));
    journal.clear();

    // The way down runs the other way round: the tutorials let go of their events before the
    // characters are removed.
    spawn.Despawn();
    EXPECT_THAT(journal, ElementsAre("tutorials.Unsubscribe", "characters.DespawnAll"));
    // A despawn ends the level but not the service, which has to stay subscribed to spawn the next
    // one.
    EXPECT_TRUE(events.HasListeners(GameplayEvents::LEVEL_LOADED));
}

TEST_F(LevelSpawningTest, EachTrapRegionPlacesItsTypesTemplateUnderAnIdOfItsOwnAndTheDespawnTakesTheTrapsDown) {
    Container& container = engine.GetContainer();
    container.Bind<GameStateSystem>().As<IGameStateSystem>();
    ComponentsSystemModuleInstaller().InstallBindings(container);
    SensorDomainInstaller().InstallBindings(container);
    auto traps = std::make_shared<RegisteredTraps>(journal);
    container.BindInstance(traps).As<ITrapsSystem>();
    container.Bind<LevelsSpawnService>().As<ILevelsSpawnService>();
    container.Resolve<IGameStateSystem>().SetGameState(EGameState::RUNTIME);
    // Makes the text of one trap region. Doubled braces are how fmt writes a literal brace, so
    // only the x position and the trap type are filled in.
    const auto trap = [](int type, int x) {
        return fmt::format(R"({{"$type": "Velkaro.Drovane.Modules.Grid.TrapRegionWorldElementModel, Core", "transform":
            {{"position": {{"x": {}}}, "scale": {{"x": 1, "y": 1, "z": 1}}, "rotation": {{"w": 1}}}}, "type": 6,
            "trapType": {}}})",
                           x, type);
    };
    Engine::Assets::Mount("survival/Levels/level_2.json",
                          fmt::format(R"({{"heights": [{{"height": 0, "decorations": [], "regions": [{}, {}, {}]}}]}})",
                                      trap(1, -2), trap(2, 0), trap(3, 2)));
    // Instantiate only builds the map. The event that starts the spawning is published by the test
    // itself further down.
    container.Resolve<ILevelsGridService>().Instantiate(2);
    ILevelsSpawnService& spawn = container.Resolve<ILevelsSpawnService>();

    container.Resolve<EventsService>().Publish(GameplayEvents::LEVEL_LOADED);
    // The tutorials write into the same journal, so the traps are looked for among other entries
    // and in no fixed order.
    EXPECT_THAT(journal, testing::IsSupersetOf(
                             {"traps.Register JAW", "traps.Register SPIKES", "traps.Register EXPLOSIVE_MINE"}));
    ASSERT_EQ(traps->ids.size(), 3u);
    // Two traps must not share an id, whatever the ids look like.
    EXPECT_NE(traps->ids[0], traps->ids[1]);
    // The suffix is the mark of a copy, so the trap in the scene was made from its template
    // object.
    EXPECT_TRUE(Scenes::FindObject("Jaw Trap(Clone)"));
    journal.clear();

    spawn.Despawn();
    // The journal was cleared before the despawn, so this is the last step of the despawn itself:
    // the trap views go after the tutorials and the characters.
    EXPECT_EQ(journal.back(), "traps.DespawnViews");
}

/// Pays nothing and counts nothing: the spawning only places the triggers.
struct IdleTriggerServices : Object, ITriggersResourcesService, ITriggersEventsEmitter, ITriggersGoalsService {
    // With nothing in stock and each payment below refused, a trigger that asks for resources can
    // never be completed and stays in its waiting state.
    double GetResource(eResource) const override { return 0; }
    bool TrySubstractResource(eResource, double) override { return false; }
    bool TrySubstractConsumable(eConsumable, double) override { return false; }
    void OnTriggerCompleted(TriggerBehaviour&) override {}
    // No trigger is held back by a goal, so the state that the test sees comes from the resource
    // requirement alone.
    bool IsLockedByGoal(const TriggerBehaviour&) const override { return false; }
};

TEST_F(LevelSpawningTest, EachTriggerRegionGetsAPooledTriggerOnItsDecorationAndTheDespawnTakesThemAll) {
    Container& container = engine.GetContainer();
    container.Bind<GameStateSystem>().As<IGameStateSystem>();
    ComponentsSystemModuleInstaller().InstallBindings(container);
    SensorDomainInstaller().InstallBindings(container);
    // One object answers for all three interfaces.
    container.BindInstance(std::make_shared<IdleTriggerServices>())
        .As<ITriggersResourcesService, ITriggersEventsEmitter, ITriggersGoalsService>();
    TriggersDomainInstaller().InstallBindings(container);
    TriggersUseCasesInstaller().InstallBindings(container);
    container.Bind<LevelsSpawnService>().As<ILevelsSpawnService>();
    container.Resolve<IGameStateSystem>().SetGameState(EGameState::RUNTIME);
    // Called by hand, before the event brings in the first trigger.
    container.Resolve<ITriggersSystem>().Initialize();
    // Gives a fragment without outer braces, so that the same text can be placed inside a
    // decoration and inside a trigger region.
    const auto at = [](int x) {
        return fmt::format(R"("transform": {{"position": {{"x": {}}}, "scale": {{"x": 1, "y": 1, "z": 1}},
            "rotation": {{"w": 1}}}})",
                           x);
    };
    // Requirement amounts and types are two lists that belong together by index; here there is one
    // requirement, with amount 3.
    const auto trigger = [&](int x) {
        return fmt::format(R"({{"$type": "Velkaro.Drovane.Modules.Grid.TriggerRegionSerializationModel, Core", {},
            "type": 100, "triggerType": 0, "interactionTime": 2.0, "requirementAmount": [3], "requirementType": [8],
            "rewardType": [], "rewardAmount": [], "hasGoalRequirement": false, "requiredGoalNumber": 0}})",
                           at(x));
    };
    // Each trigger stands exactly where one of the two crates stands, at x = -3 and x = 3. That
    // lets the test tell whether a trigger was linked to its own crate or to the other one, six
    // units away.
    Engine::Assets::Mount("survival/Levels/level_2.json",
                          fmt::format(R"({{"heights": [{{"height": 0, "decorations": [{{{}, "name": "Loot"}},
                              {{{}, "name": "Loot"}}], "regions": [{}, {}]}}]}})",
                                      at(-3), at(3), trigger(-3), trigger(3)));
    container.Resolve<ILevelsGridService>().Instantiate(2);
    ASSERT_EQ(Scenes::FindComponents<TriggerRegionWorldElement>().size(), 2u);
    ILevelsSpawnService& spawn = container.Resolve<ILevelsSpawnService>();

    container.Resolve<EventsService>().Publish(GameplayEvents::LEVEL_LOADED);
    EXPECT_THAT(log.Take(LogLevel::Error), testing::IsEmpty());
    TriggersUseCases& triggers = container.Resolve<TriggersUseCases>();
    ASSERT_EQ(triggers.Ids().size(), 2u);
    // The id begins with the name of the decoration the trigger works on; what follows is left
    // open here.
    EXPECT_TRUE(triggers.Ids()[0].starts_with("Trigger - Loot - "));
    // Find and TriggerCount are called on the concrete class, so the cast relies on the installer
    // having bound TriggersSystem to the interface.
    TriggerBehaviour* spawned =
        static_cast<TriggersSystem&>(container.Resolve<ITriggersSystem>()).Find(triggers.Ids()[0]);
    ASSERT_TRUE(spawned);
    EXPECT_EQ(spawned->Owner().Name(), triggers.Ids()[0]);
    EXPECT_EQ(spawned->State(), TriggerBehaviour::eState::REQUIRE_RESOURCES);
    ASSERT_TRUE(spawned->LinkedTriggerable());
    EXPECT_LT(glm::distance(spawned->LinkedTriggerable()->SceneObject().GetTransform().Position(),
                            spawned->GetTransform().Position()),
              0.01f)
        << "each works on the crate it stands at";

    spawn.Despawn();
    EXPECT_TRUE(triggers.Ids().empty());
    EXPECT_EQ(static_cast<TriggersSystem&>(container.Resolve<ITriggersSystem>()).TriggerCount(), 0u);
    // The engine runs one step before the object is looked at. The pointer can still be used after
    // the despawn, because a pooled trigger is switched off and not destroyed.
    engine.Step();
    EXPECT_FALSE(spawned->Owner().IsActiveSelf()) << "back in the pool";
}

TEST_F(LevelSpawningTest, EveryAmmunitionRegionGetsAReloadPointThatTheDespawnTakesBack) {
    Container& container = engine.GetContainer();
    container.Bind<GameStateSystem>().As<IGameStateSystem>();
    container.Resolve<IGameStateSystem>().SetGameState(EGameState::RUNTIME);
    ComponentsSystemModuleInstaller().InstallBindings(container);
    SensorModuleInstaller().InstallBindings(container);
    container.Bind<LevelsSpawnService>().As<ILevelsSpawnService>();
    ILevelsSpawnService& spawn = container.Resolve<ILevelsSpawnService>();
    height->RegionsLayer()->Add(eRegionType::Ammo, Vec3(2, 0, -3), Vec3(1), Quat(1, 0, 0, 0));

    container.Resolve<EventsService>().Publish(GameplayEvents::LEVEL_LOADED);
    const auto* point = Scenes::FindComponent<AmmoReloadBehaviour>();
    ASSERT_TRUE(point);
    // The only region gets the number 001, and the name of the scene object repeats the whole id.
    EXPECT_EQ(point->Id(), "deposit_ammoreload_001");
    EXPECT_EQ(point->Owner().Name(), "Spawned AmmoReload - deposit_ammoreload_001");
    EXPECT_EQ(point->GetTransform().Position(), Vec3(2, 0, -3));

    spawn.Despawn();
    engine.Step();
    EXPECT_FALSE(point->Owner().IsActiveSelf());
}

TEST(LevelSpawningLifetimeTest, AServiceThatGoesLeavesTheBus) {
    Testing::TestEngine engine{{RegisterSurvivalTypes}};
    Container& container = engine.GetContainer();
    // Only the bus is bound, so the service can be created, and has to be destroyed properly,
    // without the systems it would spawn through.
    container.Bind<EventsService>();
    EventsService& events = container.Resolve<EventsService>();
    {
        // Create leaves the service to the caller, so the end of this block destroys it. A service
        // resolved from a binding would live as long as its container.
        std::shared_ptr<LevelsSpawnService> spawn = container.Create<LevelsSpawnService>();
        EXPECT_TRUE(events.HasListeners(GameplayEvents::LEVEL_LOADED));
    }
    EXPECT_FALSE(events.HasListeners(GameplayEvents::LEVEL_LOADED));
}

TEST_F(LevelSpawningTest, ResourceRegionsLaunchTheirPilesAtEveryLoadAndTheSpawnerPlacesTheStartPickupsOnce) {
    Container& container = engine.GetContainer();
    container.Bind<GameStateSystem>().As<IGameStateSystem>();
    container.Resolve<IGameStateSystem>().SetGameState(EGameState::RUNTIME);
    ComponentsSystemModuleInstaller().InstallBindings(container);
    EffectsModuleInstaller().InstallBindings(container);
    ConsumablesInstaller().InstallBindings(container);
    container.Bind<LevelsSpawnService>().As<ILevelsSpawnService>();
    ILevelsSpawnService& spawn = container.Resolve<ILevelsSpawnService>();
    // The template came before the consumables were bound.
    container.InjectTree(Scenes::FindComponent<ConsumablesSpawner>()->Owner());
    // The cast holds because Add makes the element class that belongs to the region type. Resource
    // and amount are set after the region is added, which is early enough since the spawning reads
    // them at the event.
    const auto resources = [&](eResource resource, int amount, float x) {
        auto& region = static_cast<ResourcesRegionWorldElement&>(
            height->RegionsLayer()->Add(eRegionType::Resources, Vec3(x, 0, 0), Vec3(1), Quat(1, 0, 0, 0)));
        region.Resource = resource;
        region.Amount = amount;
    };
    // The amounts differ so that the piles can be told apart: the 3 of food are counted as WOOD,
    // the 2 of scraps as SCRAPS.
    resources(eResource::food, 3, -2);
    resources(eResource::scraps, 2, 2);
    static_cast<ConsumableSpawnRegionWorldElement&>(
        height->RegionsLayer()->Add(eRegionType::Consumable, Vec3(0, 0, 4), Vec3(1), Quat(1, 0, 0, 0)))
        .consumableType = eConsumable::MONEY_SMALL;
    // Counts the spawned ids by kind. The cut is made at the last " - " because the kind contains
    // one too: an id "Consumable - WOOD - x" counts under "Consumable - WOOD". The map sorts its
    // keys, which gives the order expected below.
    const auto spawned = [&] {
        std::map<std::string, int> count;
        for (const std::string& id : container.Resolve<ConsumablesUseCases>().SpawnedConsumablesIds())
            ++count[id.substr(0, id.rfind(" - "))];
        return count;
    };

    auto& events = container.Resolve<EventsService>();
    events.Publish(GameplayEvents::LEVEL_LOADED);
    // The piles get half a second of engine time to come out before they are counted.
    engine.Run(0.5);
    EXPECT_THAT(spawned(), ElementsAre(std::pair("Consumable - MONEY_SMALL", 1), std::pair("Consumable - SCRAPS", 2),
                                       std::pair("Consumable - WOOD", 3)));
    // A second load without a despawn between: the region launches its 3 again on top of the first
    // 3, which makes 6, while the start pickup stays at 1.
    events.Publish(GameplayEvents::LEVEL_LOADED);
    engine.Run(0.5);
    // Indexing gives 0 for a kind that is not there, so a missing pickup fails the comparison
    // instead of ending the test.
    EXPECT_EQ(spawned()["Consumable - MONEY_SMALL"], 1) << "the same spawner places its pickups once";
    EXPECT_EQ(spawned()["Consumable - WOOD"], 6);

    // Takes back the piles of both loads and the start pickup alike.
    spawn.Despawn();
    EXPECT_TRUE(spawned().empty());
}

} // namespace
} // namespace Velkaro::Drovane
