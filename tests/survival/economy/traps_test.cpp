/*
 * Runs the real TrapsSystem against fakes that write into one shared journal, so a test reads
 * damage, effects and view calls as a single ordered list. Registering a view under an id gives
 * that view a receiver, and calling the receiver's Activate with a character id runs the
 * strategies named in the trap's record. Rearming and removal advance only through Tick. The later
 * tests load scenes, so that area damage and sensors reach the fake characters through colliders.
 */
#include "engine/physics/collider.h"
#include "engine/scene/transform.h"
#include "model/record_map.h"
#include "survival/characters/attributes/character_attributes.h"
#include "survival/characters/controllers/drovane_character_ports.h"
#include "survival/economy/effects/effect_type.h"
#include "survival/economy/sensors/sensor_behaviour.h"
#include "survival/economy/sensors/sensor_module.h"
#include "survival/economy/sensors/sensors_system.h"
#include "survival/economy/traps/trap_behaviours.h"
#include "survival/economy/traps/traps_system.h"
#include "survival/types.h"
#include "tests/engine/support/test_engine.h"
#include "tests/survival/world/support/world_fakes.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::NiceMock;
using testing::Return;
using namespace Fakes;
using Testing::TestEngine;

/// Hit points that note every change as "<id>:<new value>".
struct Hp : ICharacterAttributes {
    Hp(int id, Journal& journal) : id(id), journal(journal) {}

    void Initialize(IDrovaneCharacterController&) override {}
    std::vector<eCharacterAttributeType> GetAllAttributes() const override { return {}; }
    float GetAttributeValue(eCharacterAttributeType) const override { return value; }
    bool SetAttributeValue(eCharacterAttributeType, float newValue) override {
        value = newValue;
        // The cast drops decimals, which loses nothing here: hits are 10 or 40 from a start of
        // 100, so the entries read like "7:60" or "1:90".
        journal.push_back(std::to_string(id) + ":" + std::to_string(static_cast<int>(value)));
        return true;
    }
    void AddObserver(ICharacterAttributesObserver&) override {}
    void RemoveObserver(ICharacterAttributesObserver&) override {}

    int id;
    Journal& journal;
    float value = 100;
};

// The mock's defaults are set in the constructor, so a test needs no expectations of its own.
// Attributes returns the address of the member hp, which is valid as long as the enemy lives, and
// hp keeps its losses from one firing to the next.
struct Enemy : NiceMock<MockCharacter>, IDrovaneEnemyCharacterController {
    Enemy(int id, Journal& journal) : hp(id, journal) {
        ON_CALL(*this, Id()).WillByDefault(Return(id));
        ON_CALL(*this, Attributes()).WillByDefault(Return(&hp));
    }
    const IDrovaneEnemyStaticModel* EnemyStaticModel() const override { return nullptr; }
    eEnemyType EnemyType() const override { return eEnemyType::ZOMBIE_NORMAL; }
    Hp hp;
};

// To a trap the player differs from an enemy: the same JAW record takes 10 from this one and 40
// from the other.
struct Player : NiceMock<MockCharacter>, IDrovanePlayerCharacterController {
    Player(int id, Journal& journal) : hp(id, journal) {
        ON_CALL(*this, Id()).WillByDefault(Return(id));
        ON_CALL(*this, Attributes()).WillByDefault(Return(&hp));
    }
    const IDrovanePlayerStaticModel* PlayerStaticModel() const override { return nullptr; }
    IDrovanePlayerCharacterNavigator* PlayerNavigator() const override { return nullptr; }
    IDrovanePlayerCharacterLeveling* Leveling() const override { return nullptr; }
    IDrovanePlayerCharacterStamina* Stamina() const override { return nullptr; }
    bool IsInAction() const override { return false; }
    void BindTrigger(TriggerBehaviour&) override {}
    void UnbindTrigger(TriggerBehaviour&) override {}
    void CancelAction() override {}
    Hp hp;
};

struct Roster : FakeCharacters {
    using FakeCharacters::FakeCharacters;
    // Compares through the mocked Id(), so a character is found only by the id given to its
    // constructor. An unknown id gives null.
    std::shared_ptr<ICharacterController> Find(int id) const override {
        for (const auto& character : all)
            if (character->Id() == id)
                return character;
        return nullptr;
    }
    std::vector<std::shared_ptr<ICharacterController>> all;
};

struct Effects : Object, IEffectsSystem {
    explicit Effects(Journal& journal) : journal(journal) {}
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
    std::shared_ptr<IEffectController> Create(EffectParams p) override {
        // std::to_string writes 0.5 as "0.500000", and the first three characters leave "0.5". The
        // duration is cut to a whole number, so the jaw's entry ends in "0.5 for 4".
        journal.push_back(std::to_string(p.EntityId) + ":" + EnumName(p.EffectType) + " " +
                          std::to_string(p.EffectValue).substr(0, 3) + " for " + std::to_string(int(p.EffectTime)));
        return nullptr;
    }
    void RemoveEffect(int, const std::shared_ptr<IEffectController>&) override {}
    bool HasEffectOfType(int, eEffectType) const override { return false; }
    const std::vector<std::shared_ptr<IEffectController>>& GetEntityEffects(int) const override { return none; }
    Journal& journal;
    // Kept as a member because GetEntityEffects returns a reference, which must outlive the call.
    std::vector<std::shared_ptr<IEffectController>> none;
};

struct View : ITrapView {
    View(eTrap type, Journal& journal) : type(type), journal(journal) {}
    eTrap TrapType() const override { return type; }
    Vec3 Position() const override { return position; }
    // Registration passes in the receiver and removal passes null, so this pointer shows whether a
    // controller is attached. The tests also fire the trap through it.
    void SetTrapActivationReceiver(ITrapActivationReceiver* r) override { receiver = r; }
    void Activate() override { journal.push_back("view.Activate"); }
    void ResetTrap() override { journal.push_back("view.ResetTrap"); }
    eTrap type;
    Journal& journal;
    Vec3 position{0};
    ITrapActivationReceiver* receiver = nullptr;
};

// Damage, radius and effect are the same in every record; only the strategies and the two
// durations vary. A rearm time above 0 brings the trap back, a dispose time above 0 removes it
// after that delay, and 0 for both removes it during the activation itself.
std::shared_ptr<TrapStaticModel> Record(std::vector<std::string> strategies, float rearm, float dispose) {
    auto record = std::make_shared<TrapStaticModel>();
    record->_activationStrategies = std::move(strategies);
    record->_playerDamage = 10;
    record->_enemyDamage = 40;
    record->_effectRadius = 3;
    record->_effectValue = 0.5f;
    record->_effectDuration = 4;
    record->_rearmDuration = rearm;
    record->_disposeDuration = dispose;
    return record;
}

/// The traps table.
struct Table : Object, ITrapsRepository {
    // A type without a record gives null, which is how a test makes Register refuse a trap.
    const ITrapStaticModel* GetStaticModel(eTrap trap) const override {
        const auto found = traps.find(EnumName(trap));
        return found == traps.end() ? nullptr : found->second.get();
    }
    Core::RecordMap<TrapStaticModel> traps;
};

struct TrapsFixture : testing::Test {
    // The records and bindings must be in place before Traps() resolves the system, so Initialize
    // comes last.
    TrapsFixture() {
        Container& container = engine.GetContainer();
        data->traps["JAW"] = Record({"DAMAGE", "SLOW_DOWN"}, 5, 0);
        // The second strategy name is unknown on purpose: the trap must still deal its damage and
        // skip that entry.
        data->traps["SPIKES"] = Record({"DAMAGE", "NOT_A_STRATEGY"}, 0, 2);
        data->traps["EXPLOSIVE_MINE"] = Record({"AREA_DAMAGE"}, 0, 0);
        container.BindInstance(data).As<ITrapsRepository>();
        container.BindInstance(roster).As<ICharactersSystem>();
        container.BindInstance(std::make_shared<Effects>(journal)).As<IEffectsSystem>();
        container.Bind<CharacterAttributesUseCases>();
        TrapsDomainInstaller().InstallBindings(container);
        container.Bind<TrapActivationStrategyFactory>().As<ITrapActivationStrategyFactory>();
        container.Bind<TrapsEventsEmitter>().As<ITrapsEventsEmitter>();
        roster->all = {enemy, player};
        Traps().Initialize();
    }

    // The cast holds only while TrapsDomainInstaller binds ITrapsSystem to a TrapsSystem.
    TrapsSystem& Traps() { return static_cast<TrapsSystem&>(engine.GetContainer().Resolve<ITrapsSystem>()); }
    // Hands over the entries and leaves the journal empty, so each expectation sees only what
    // happened since the last call.
    Journal Take() { return std::exchange(journal, {}); }

    TestEngine engine{RegisterSurvivalTypes};
    Testing::LogCapture logs;
    // Declared before the roster and the characters, because their initialisers take a reference
    // to it.
    Journal journal;
    std::shared_ptr<Table> data = std::make_shared<Table>();
    std::shared_ptr<Roster> roster = std::make_shared<Roster>(journal);
    std::shared_ptr<Enemy> enemy = std::make_shared<Enemy>(7, journal);
    std::shared_ptr<Player> player = std::make_shared<Player>(1, journal);
};

TEST_F(TrapsFixture, AJawDamagesThenSlowsItsCharacterAndRearmsOnlyOnceItsCountdownEnds) {
    View jaw(eTrap::JAW, journal);
    ASSERT_TRUE(Traps().Register("jaw", jaw));
    ASSERT_TRUE(jaw.receiver);

    jaw.receiver->Activate(7);
    // The order follows the record: DAMAGE takes 100 to 60, SLOW_DOWN then creates a SPEED_BOOST
    // effect of 0.5, and the view is told last.
    EXPECT_THAT(Take(), ElementsAre("7:60", "7:SPEED_BOOST 0.5 for 4", "view.Activate"));
    jaw.receiver->Activate(1);
    // 4.5 of the 5 seconds have passed. The player's activation is dropped, not queued: when the
    // last 0.5 arrives, the journal holds the reset alone.
    Traps().Tick(4.5f);
    EXPECT_THAT(Take(), IsEmpty()) << "no firing while it rearms";

    Traps().Tick(0.5f);
    EXPECT_THAT(Take(), ElementsAre("view.ResetTrap"));
    jaw.receiver->Activate(1);
    EXPECT_THAT(Take(), ElementsAre("1:90", "1:SPEED_BOOST 0.5 for 4", "view.Activate")) << "the player's damage";
    EXPECT_EQ(Traps().TrapCount(), 1u);
}

TEST_F(TrapsFixture, TrapsThatDoNotRearmGoAwayAfterTheirDelayOrAtOnce) {
    View spikes(eTrap::SPIKES, journal);
    View mine(eTrap::EXPLOSIVE_MINE, journal);
    Traps().Register("spikes", spikes);
    Traps().Register("mine", mine);

    // The controller is removed inside this call, so the view's receiver is already null when it
    // returns and must not be called again.
    mine.receiver->Activate(7);
    EXPECT_EQ(Traps().TrapCount(), 1u) << "removed in the same call";
    EXPECT_EQ(mine.receiver, nullptr) << "its view no longer reaches a controller";

    spikes.receiver->Activate(7);
    // The first entry belongs to the mine, which hurt nobody because no scene with colliders is
    // loaded. The other two are the spikes: 100 - 40 = 60, then the view.
    EXPECT_THAT(Take(), ElementsAre("view.Activate", "7:60", "view.Activate")) << "unknown strategy names are skipped";
    // The delay is 2 seconds, so the trap is still counted at 1.5 and gone after another 0.5.
    Traps().Tick(1.5f);
    EXPECT_EQ(Traps().TrapCount(), 1u);
    Traps().Tick(0.5f);
    EXPECT_EQ(Traps().TrapCount(), 0u);
    EXPECT_THAT(logs.Take(LogLevel::Error), IsEmpty()) << "its own removal logs nothing";
    EXPECT_EQ(Traps().ViewCount(), 2u) << "the views stay until the level's are despawned";
}

TEST_F(TrapsFixture, RegisteringRefusesATakenIdAndATypeWithoutRecordAndDespawningTheViewsTakesTheControllers) {
    View first(eTrap::JAW, journal);
    View second(eTrap::JAW, journal);
    ASSERT_TRUE(Traps().Register("a", first));
    EXPECT_FALSE(Traps().Register("a", second));
    EXPECT_THAT(logs.Take(LogLevel::Error), ElementsAre(testing::HasSubstr("Trap with id a already added")));
    EXPECT_EQ(second.receiver, nullptr);

    // Without its record the type can no longer be registered, although the id "b" is free.
    data->traps.erase("SPIKES");
    View bare(eTrap::SPIKES, journal);
    EXPECT_FALSE(Traps().Register("b", bare));
    // The wording of that refusal is not checked here; clearing it keeps the next check to the
    // message from Remove.
    logs.Clear();

    Traps().Remove("nobody");
    EXPECT_THAT(logs.Take(LogLevel::Error), ElementsAre(testing::HasSubstr("Trap already despawned")));

    // A fired trap rearming over the level's end must not reset a view of the next level.
    first.receiver->Activate(7);
    // Drops the entries of the firing, so that a late reset would be the only thing left to find
    // after the tick.
    Take();
    Traps().DespawnViews();
    EXPECT_EQ(Traps().TrapCount(), 0u);
    EXPECT_EQ(Traps().ViewCount(), 0u);
    // 10 seconds is well past the jaw's rearm time of 5, so a countdown that survived the despawn
    // would show up as a reset.
    Traps().Tick(10);
    EXPECT_THAT(Take(), IsEmpty());

    View next(eTrap::JAW, journal);
    ASSERT_TRUE(Traps().Register("a", next)) << "the next level registers again";
    next.receiver->Activate(7);
    // The enemy was hit once before the level ended, so its hit points go from 60 to 20. That the
    // trap fires at all shows that nothing of the old "a" is still rearming.
    EXPECT_THAT(Take(), ElementsAre("7:20", "7:SPEED_BOOST 0.5 for 4", "view.Activate"));
}

// A character's body that the area damage finds.
struct Body : Component, ICharacterSensorDetectable {
    Engine::SceneObject& SceneObject() const override { return Owner(); }
    std::string GetTag() const override { return Owner().Tag(); }
    // Links a collider's object to a fake character. The scene text cannot name the fakes, so each
    // test sets the pointer after loading.
    ICharacterController* Character() const override { return character; }
    ICharacterController* character = nullptr;
};

TEST_F(TrapsFixture, AMineHurtsEveryColliderOfAPlayerOrEnemyWithinItsRadius) {
    // The mine sits at the origin with radius 3. The zombie at 2 is inside, the hero at 5 reaches
    // only to 4.75 and is outside, and the crow at 1 is near enough but on the Default layer.
    engine.LoadScene(R"(
- {name: Zombie, layer: Enemy, Transform: {position: [2, 0, 0]}, SphereCollider: {radius: 0.25}}
- {name: Hero, layer: Player, Transform: {position: [5, 0, 0]}, SphereCollider: {radius: 0.25}}
- {name: Crow, layer: Default, Transform: {position: [1, 0, 0]}, SphereCollider: {radius: 0.25}}
)");
    engine.Find("Zombie").AddComponent<Body>().character = enemy.get();
    engine.Find("Hero").AddComponent<Body>().character = player.get();
    engine.Step();
    View mine(eTrap::EXPLOSIVE_MINE, journal);
    Traps().Register("mine", mine);
    // The id passed in is the player's, yet only the enemy loses hit points: area damage goes by
    // position, not by who set off the mine.
    mine.receiver->Activate(1);
    EXPECT_THAT(Take(), ElementsAre("7:60", "view.Activate")) << "the player who fired it stands outside";
}

// The trap's object, its sensor child and the adapter, over the engine's trigger volumes.
struct TrapScene : TrapsFixture {
    // The sensors system is initialised before the scene's sensor, and the sensor before the trap
    // is registered. The scene's own behaviour serves as the view here in place of the View fake.
    TrapScene() {
        SensorModuleInstaller().InstallBindings(engine.GetContainer());
        engine.GetContainer().Resolve<ISensorsSystem>().Initialize();
        engine.LoadScene(R"(
- name: Jaw
  SpawnableTrapBehaviour: {_trapType: JAW, _sensorObject: Sensor}
  children:
    - name: Sensor
      BoxCollider: {isTrigger: true, size: [1, 1, 1]}
      SensorBehaviour: {acceptedTags: [Enemy], stayTimeInterval: 0.5}
      CharacterToTrapSensorAdapter: {_trapBehaviour: ..}
- {name: Zombie, tag: Enemy, layer: Enemy, Transform: {position: [6, 0, 0]}, SphereCollider: {radius: 0.25}}
)");
        engine.Find("Zombie").AddComponent<Body>().character = enemy.get();
        engine.Find<SensorBehaviour>("Jaw/Sensor").InitializeComponent();
        Traps().Register("jaw", engine.Find<SpawnableTrapBehaviour>("Jaw"));
    }
    // Moves the zombie in one jump, then steps the engine so that the trigger volume can report
    // the entry or the exit.
    void Walk(Vec3 to) {
        engine.Find("Zombie").GetTransform().SetPosition(to);
        engine.Step(3);
    }
};

TEST_F(TrapScene, ACharacterStandingInARearmedTrapIsCaughtAgainWhenItComesBack) {
    Walk({0, 0, 0});
    // There is no "view.Activate" entry because the real SpawnableTrapBehaviour does not write to
    // the journal; its effect shows in the sensor being switched off.
    EXPECT_THAT(Take(), ElementsAre("7:60", "7:SPEED_BOOST 0.5 for 4"));
    EXPECT_FALSE(engine.Find("Jaw/Sensor").IsActiveSelf());
    SensorBehaviour& sensor = engine.Find<SensorBehaviour>("Jaw/Sensor");
    EXPECT_THAT(sensor.SensorController()->DetectablesInside(), IsEmpty()) << "switched off, it let the zombie out";

    Traps().Tick(5);
    EXPECT_TRUE(engine.Find("Jaw/Sensor").IsActiveSelf());
    // The zombie is moved away before the engine steps again, so the second catch comes from a
    // fresh entry and takes it from 60 to 20.
    Walk({6, 0, 0});
    Walk({0, 0, 0});
    EXPECT_THAT(Take(), ElementsAre("7:20", "7:SPEED_BOOST 0.5 for 4"));
}

} // namespace
} // namespace Velkaro::Drovane
