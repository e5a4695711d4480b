/*
 * Runs the survival characters through the real container bindings, with fakes for the services
 * around them: global values, level events, effects, experience, navigation, brains and balance
 * data. The fixture binds those fakes, fills the data tables and registers one template per
 * character type. Tests then create characters, damage or tick them, and read the outcome back
 * from the fakes' counters and from the components on the character's scene object. The paths
 * covered run from controller choice through damage, death and revival to stamina, and end with
 * the parsing of balance data.
 */
#include "engine/physics/collider.h"
#include "engine/scene/transform.h"
#include "kernel/pools/global_pool_system.h"
#include "modules/globals/globals.h"
#include "survival/characters/attributes/character_attributes.h"
#include "survival/characters/controllers/characters_events_emitter.h"
#include "survival/characters/controllers/drovane_characters.h"
#include "survival/characters/player/player_progress.h"
#include "survival/economy/effects/effect_type.h"
#include "survival/economy/resources/resources_ports.h"
#include "survival/world/components/components_module.h"
#include "survival/world/events/events_service.h"
#include "survival/world/levels/levels_ports.h"
#include "survival/world/state/game_state_system.h"
#include "tests/engine/support/test_engine.h"

#include <gmock/gmock.h>
#include <map>

namespace Velkaro::Drovane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Globals : Object, Prototype::IGlobalsSystem {
    std::string GetString(std::string_view) const override { return {}; }
    int GetInt(std::string_view) const override { return 0; }
    // An id that is not in the table reads as zero, so a value a test depends on has to be listed
    // below.
    float GetFloat(std::string_view id) const override {
        const auto found = values.find(std::string(id));
        return found == values.end() ? 0.f : found->second;
    }
    std::optional<std::vector<std::string>> GetStringArray(std::string_view) const override { return {}; }
    bool GetBool(std::string_view) const override { return false; }
    void Initialize() override {}
    void Dispose() override {}

    // The stamina test's arithmetic rests on these: a full bar of 100, 20 spent per second of
    // running, a wait of 1 second after spending, then 10 regained per second.
    std::map<std::string, float> values{{"MAX_STAMINA", 100},
                                        {"CONSUME_STAMINA_SPEED", 20},
                                        {"STOP_RECOVERING_STAMINA_TIME", 1},
                                        {"STAMINA_RECOVER_SPEED", 10}};
};

struct LevelEvents : Object, ILevelEventsEmitter {
    void OnBeforeLoadingLevelScene(const std::string&) override {}
    void OnAfterLoadingLevelScene(const std::string&) override {}
    void OnBeforeUnloadinglevelScene(const std::string&) override {}
    void OnAfterUnloadinglevelScene(const std::string&) override {}
    void OnLevelCompleted() override {}
    // Keeps the flag of each failure, so a test sees both how often the level failed and whether
    // time was given as the cause.
    void OnLevelFailed(bool hasRanOutOfTime) override { failures.push_back(hasRanOutOfTime); }
    void OnLevelContinued() override {}
    void OnLevelExitOnFailure() override {}

    std::vector<bool> failures;
};

struct Effects : Object, IEffectsSystem {
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
    std::shared_ptr<IEffectController> Create(EffectParams) override { return nullptr; }
    void RemoveEffect(int, const std::shared_ptr<IEffectController>&) override {}
    // Reports just the speed boost, and for any entity, as soon as a test sets the flag.
    bool HasEffectOfType(int, eEffectType type) const override { return type == eEffectType::SPEED_BOOST && boosted; }
    const std::vector<std::shared_ptr<IEffectController>>& GetEntityEffects(int) const override { return none; }

    bool boosted = false;
    // A member because GetEntityEffects returns a reference, which must outlive the call.
    std::vector<std::shared_ptr<IEffectController>> none;
};

/// The experience credited, with where it flies from.
struct Experience : Object, IXpResourcesUseCases {
    // Each credit is stored separately, so the number of entries shows whether one death paid
    // twice.
    void AddXPFromWorld(float amount, Vec3 position) override { credited.emplace_back(amount, position); }
    void AddXPFromUI(float, Vec3) override {}
    void CheckLevelUp() override {}
    int GetCurrentXP() const override { return 0; }
    int GetXPRequiredForLevel(int) const override { return 0; }
    float GetMinXP() const override { return 0; }
    float GetMaxXP() const override { return 0; }
    void ResetXP() override {}

    std::vector<std::pair<float, Vec3>> credited;
};

/// Dead from the "IsDead" event until "Revive".
struct Brain : Component, ICharacterBrain {
    bool IsDead() const override { return dead; }
    CharacterVision* Vision() const override { return nullptr; }
    bool CanBePushedByProjectiles() const override { return true; }
    // Being initialized makes the brain alive again, whatever state the component was in before.
    void Initialize(ICharacterController&) override { dead = false; }
    void Dispose() override {}
    void Tick(float) override {}
    void OnWalkCancelled() override {}
    void OnWalkCompleted() override {}
    // Counts the damage the brain was told of, which is not the damage dealt: hits on the dead
    // lower the hit points without reaching this.
    void OnDamageReceived() override { ++hits; }
    void OnDie() override {}
    void SendEvent(const std::string& eventName) override {
        // Both assignments belong to the condition through the comma. Deaths grows with each
        // "IsDead" event, even if already dead, so a second report would show up in the count.
        if (eventName == "IsDead")
            ++deaths, dead = true;
        if (eventName == "Revive")
            dead = false;
    }

    bool dead = false;
    int hits = 0;
    int deaths = 0;
};

/// A navigator that runs when told.
struct Legs : Component, ICharacterNavigator {
    float MinSpeed() const override { return min; }
    // The speeds are plain storage, which lets a test read back the range that the controller took
    // from the enemy's record.
    void SetMinSpeed(float speed) override { min = speed; }
    float MaxSpeed() const override { return max; }
    void SetMaxSpeed(float speed) override { max = speed; }
    float CurrentSpeed() const override { return 0; }
    float SpeedMultiplier() const override { return 1; }
    bool IsMoving() const override { return false; }
    bool IsRunning() const override { return running; }
    void SetIsRunning(bool isRunning) override { running = isRunning; }
    Vec3 Forward() const override { return Vec3(0, 0, 1); }
    Engine::Rigidbody* Rigidbody() const override { return nullptr; }
    void Initialize(ICharacterNavigatorEventsEmitter*) override {}
    void Dispose() override {}
    void RandomizeSpeed() override {}
    void PlaceAt(Vec3, Quat) override {}
    void MoveTo(Vec3) override {}
    void MoveTo(Vec3, Quat) override {}
    // Remembers the last target; null means that following was ended, which is what a death must
    // do.
    void FollowTarget(Engine::SceneObject* target) override { followed = target; }
    void Rotate(Quat) override {}
    void CancelMove() override { ++cancels; }
    void SetMaxSpeed() override {}
    void SetSpeedMultiplier(float) override {}
    void ResetSpeedMultiplier() override {}
    void Tick(float) override {}
    void FixedTick(float) override {}

    float min = 0, max = 0;
    bool running = false;
    int cancels = 0;
    Engine::SceneObject* followed = nullptr;
};

/// The balance data's tables, without the rest of the game's data.
struct Repository : Object, IDrovaneCharactersRepository {
    const IDrovanePlayerStaticModel* GetPlayerStaticModel() const override { return player.get(); }
    const IDrovaneEnemyStaticModel* GetEnemyStaticModel(eEnemyType type) const override {
        // Tables are keyed by the enumerator's name, so "ZOMBIE_FAST" in the map answers for
        // eEnemyType::ZOMBIE_FAST. A kind without a record gives null.
        const auto found = enemies.find(EnumName(type));
        return found == enemies.end() ? nullptr : found->second.get();
    }

    std::shared_ptr<DrovanePlayerStaticModel> player;
    std::map<std::string, std::shared_ptr<DrovaneEnemyStaticModel>> enemies;
};

// Sets up the world in order: the pool and bindings first, then the running game state, then the
// system's Initialize. The data and templates follow and are filled in through the same shared
// pointers that were bound, so they must be complete before a test creates its first character.
struct SurvivalCharactersFixture : testing::Test {
    SurvivalCharactersFixture() {
        engine.Add<Core::GlobalPoolSystem>("pools");
        Container& container = engine.GetContainer();
        container.Bind<GameStateSystem>().As<IGameStateSystem>();
        ComponentsSystemModuleInstaller().InstallBindings(container);
        container.BindInstance(settings);
        container.BindInstance(globals).As<Prototype::IGlobalsSystem>();
        container.BindInstance(levelEvents).As<ILevelEventsEmitter>();
        container.BindInstance(effects).As<IEffectsSystem>();
        container.BindInstance(events);
        container.BindInstance(experience).As<IXpResourcesUseCases>();
        DrovaneCharactersModuleInstaller().InstallBindings(container);
        container.BindInstance(repository).As<IDrovaneCharactersRepository>();
        container.Resolve<IGameStateSystem>().SetGameState(EGameState::RUNTIME);
        Characters().Initialize();
        // Counts kills from the published event, so the tests see what other listeners would hear
        // and not an internal state.
        events->Subscribe(GameplayEvents::ENEMY_KILLED, {Unowned, [this](const std::any&) { ++kills; }});

        auto player = std::make_shared<DrovanePlayerStaticModel>();
        player->_maxHp = 100;
        // Total experience needed for levels one to three; 100 is therefore the first amount that
        // counts as level two.
        player->_neededXps = {0, 100, 250};
        // The three notations must all parse: a plain number, a percentage that becomes 0.1, and a
        // signed fraction that becomes 0.5.
        player->SetAttackSpeedBonusesRAW({"0", "10%", "+0.5"});
        repository->player = player;
        auto zombie = std::make_shared<DrovaneEnemyStaticModel>();
        zombie->_maxHp = 30;
        zombie->_movementSpeed = "1.5 - 3";
        zombie->_deathXp = 20;
        repository->enemies.emplace("ZOMBIE_NORMAL", zombie);
        // Has neither a speed range nor death experience, which the kill test uses to show a kill
        // that credits nothing.
        auto fast = std::make_shared<DrovaneEnemyStaticModel>();
        fast->_maxHp = 10;
        repository->enemies.emplace("ZOMBIE_FAST", fast);

        AddTemplate("PLAYER", "drovane_player", true);
        // The lower-case type matches no enumerator name. It is here to show which record such a
        // tag falls back to.
        for (const std::string type : {"ZOMBIE_NORMAL", "ZOMBIE_FAST", "zombie_fast"})
            AddTemplate(type, "drovane_enemy", false);
        AddTemplate("CRATE", "default", false);
    }

    // Builds a template with every part the controllers look for except weapons. Stamina goes on
    // the player alone, and the health bar is a child object, so it can be hidden without hiding
    // the character.
    void AddTemplate(const std::string& type, const std::string& controller, bool isPlayer) {
        SceneObject& object = SceneObject::Create(type);
        object.AddComponent<DrovaneCharacterControllerBehaviour>();
        object.AddComponent<SphereCollider>();
        object.AddComponent<Brain>();
        object.AddComponent<Legs>();
        object.AddComponent<CharacterAttributes>();
        object.AddComponent<CharacterBars>();
        if (isPlayer)
            object.AddComponent<DrovanePlayerCharacterStamina>();
        SceneObject& bar = SceneObject::Create("bar", &object);
        object.GetComponent<CharacterBars>()->HealthBar = &bar.AddComponent<CharacterProgressBar>();
        // The template itself stays inactive; it serves as the source for characters and takes no
        // part in the scene.
        object.SetActive(false);
        settings->Characters.push_back(
            {.Type = type, .Templates = {&object.GetTransform()}, .ControllerType = controller});
    }

    ICharactersSystem& Characters() { return engine.GetContainer().Resolve<ICharactersSystem>(); }
    CharacterAttributesUseCases& Damage() { return engine.GetContainer().Resolve<CharacterAttributesUseCases>(); }
    template <class T>
    static T& Part(const std::shared_ptr<ICharacterController>& character) {
        // The character must carry a T on its root object, as the result is dereferenced without a
        // check.
        return *character->GetTransform(ICharacterPositions::ROOT).Owner().GetComponent<T>();
    }
    static float Hp(const std::shared_ptr<ICharacterController>& character) {
        return Part<CharacterAttributes>(character).GetAttributeValue(eCharacterAttributeType::CURRENT_HP);
    }
    static SceneObject& HealthBar(const std::shared_ptr<ICharacterController>& character) {
        return Part<CharacterBars>(character).HealthBar->Owner();
    }

    // Declared first, so the engine is built before the other members and destroyed after them.
    Velkaro::Testing::TestEngine engine;
    std::shared_ptr<CharactersSettings> settings = std::make_shared<CharactersSettings>();
    std::shared_ptr<Repository> repository = std::make_shared<Repository>();
    std::shared_ptr<Globals> globals = std::make_shared<Globals>();
    std::shared_ptr<LevelEvents> levelEvents = std::make_shared<LevelEvents>();
    std::shared_ptr<Effects> effects = std::make_shared<Effects>();
    std::shared_ptr<EventsService> events = std::make_shared<EventsService>();
    std::shared_ptr<Experience> experience = std::make_shared<Experience>();
    int kills = 0;
};

// Two separate choices are checked. The controller id decides the class, so the "default" crate is
// no enemy. The tag decides the enemy's record, so the zombies share one controller id but differ
// in hit points: 10 for the fast one, 30 for the lower-case tag, which is treated as
// ZOMBIE_NORMAL.
TEST_F(SurvivalCharactersFixture, TheControllerIdPicksTheControllerAndTheTagTheEnemyData) {
    const auto player = Characters().Create("PLAYER");
    const auto zombie = Characters().Create("ZOMBIE_NORMAL");
    const auto fast = Characters().Create("ZOMBIE_FAST");
    const auto lower = Characters().Create("zombie_fast");
    const auto crate = Characters().Create("CRATE");
    EXPECT_TRUE(dynamic_cast<PlayerCharacter*>(player.get()));
    ASSERT_TRUE(dynamic_cast<EnemyCharacter*>(zombie.get()));
    EXPECT_FALSE(dynamic_cast<IDrovaneEnemyCharacterController*>(crate.get()));
    EXPECT_TRUE(dynamic_cast<DrovaneCharacterController*>(crate.get()));

    EXPECT_EQ(dynamic_cast<EnemyCharacter&>(*fast).EnemyType(), eEnemyType::ZOMBIE_FAST);
    EXPECT_EQ(dynamic_cast<EnemyCharacter&>(*lower).EnemyType(), eEnemyType::ZOMBIE_NORMAL);
    EXPECT_FLOAT_EQ(Hp(player), 100);
    EXPECT_FLOAT_EQ(Hp(fast), 10);
    EXPECT_FLOAT_EQ(Hp(lower), 30);
    EXPECT_FLOAT_EQ(Part<Legs>(zombie).min, 1.5f);
    EXPECT_FLOAT_EQ(Part<Legs>(zombie).max, 3);
    EXPECT_TRUE(zombie->IsInteractable());
    EXPECT_TRUE(Part<SphereCollider>(zombie).IsEnabled());
}

// Nothing here carries weapons: every step that would use them is skipped.
TEST_F(SurvivalCharactersFixture, ACharacterWithoutWeaponsTicksAndDespawns) {
    const auto zombie = Characters().Create("ZOMBIE_NORMAL");
    EXPECT_THAT(engine.log.Take(LogLevel::Error), ElementsAre(testing::HasSubstr("No weapon adapter")));
    Characters().Tick(0.1f);
    Characters().DespawnAll();
    EXPECT_THAT(Characters().Characters(), IsEmpty());
}

// A boomer shot dead is reported again by its own explosion.
TEST_F(SurvivalCharactersFixture, AnEnemyDiesOnceAndAHitOnTheDeadIsNoLongerFelt) {
    const auto zombie = Characters().Create("ZOMBIE_NORMAL");
    Brain& brain = Part<Brain>(zombie);
    // Any object will do as a target; it only has to be something other than null, so that its
    // clearing at death can be seen.
    zombie->Navigator()->FollowTarget(&engine.Find("pools"));
    Damage().DoDamageToCharacter(zombie->Id(), 10);
    EXPECT_EQ(brain.hits, 1);
    Damage().DoDamageToCharacter(zombie->Id(), 0);
    // Negative damage heals. The hit points go from 30 to 20 with the first hit and up to 25 here,
    // which is why the 25 below brings them to exactly zero.
    Damage().DoDamageToCharacter(zombie->Id(), -5);
    EXPECT_EQ(brain.hits, 1) << "no change and gains are no damage";

    // Moved away from the origin, so that a credit with a default position would not pass for the
    // right one.
    zombie->GetTransform(ICharacterPositions::ROOT).SetPosition(Vec3(4, 0, 2));
    Damage().DoDamageToCharacter(zombie->Id(), 25);
    EXPECT_FLOAT_EQ(Hp(zombie), 0);
    // Reports the same death a second time by hand. The kill, the experience, the brain event and
    // the cancelled move must all stay at one.
    engine.GetContainer().Resolve<ICharactersEventsEmitter>().OnCharacterDie(*zombie);
    EXPECT_EQ(kills, 1);
    ASSERT_EQ(experience->credited.size(), 1u) << "the death's experience, once";
    EXPECT_FLOAT_EQ(experience->credited[0].first, 20);
    EXPECT_EQ(experience->credited[0].second, zombie->GetPosition(ICharacterPositions::CENTER));
    EXPECT_EQ(brain.deaths, 1);
    EXPECT_FALSE(zombie->IsInteractable());
    EXPECT_FALSE(Part<SphereCollider>(zombie).IsEnabled());
    EXPECT_EQ(Part<Legs>(zombie).cancels, 1);
    EXPECT_EQ(Part<Legs>(zombie).followed, nullptr) << "the dead follow nobody";
    EXPECT_FALSE(HealthBar(zombie).IsActiveSelf());

    Damage().DoDamageToCharacter(zombie->Id(), 5);
    EXPECT_FLOAT_EQ(Hp(zombie), -5) << "nothing clamps the hit points";
    EXPECT_EQ(brain.hits, 1);
    EXPECT_EQ(kills, 1);

    // An enemy whose record gives no experience still counts as a kill.
    const auto fast = Characters().Create("ZOMBIE_FAST");
    Damage().DoDamageToCharacter(fast->Id(), 10);
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(experience->credited.size(), 1u);
}

// Exactly 100 damage empties the bar. The failure is recorded with false, as time did not run out,
// and the player's death is not counted as a kill.
TEST_F(SurvivalCharactersFixture, ThePlayersDeathFailsTheLevelAndTheReviveShowsItsBarAgain) {
    const auto player = Characters().Create("PLAYER");
    Damage().DoDamageToCharacter(player->Id(), 100);
    EXPECT_THAT(levelEvents->failures, ElementsAre(false));
    EXPECT_EQ(Part<Brain>(player).deaths, 1);
    EXPECT_FALSE(HealthBar(player).IsActiveSelf());
    EXPECT_EQ(kills, 0);

    // Reviving must undo each effect of the death: the brain's state, the hit points, the
    // interaction, and the bar's visibility and fill.
    engine.GetContainer().Resolve<PlayerCharacterUseCases>().RevivePlayer();
    EXPECT_FALSE(player->Brain()->IsDead());
    EXPECT_FLOAT_EQ(Hp(player), 100);
    EXPECT_TRUE(player->IsInteractable());
    EXPECT_TRUE(HealthBar(player).IsActiveSelf());
    EXPECT_FLOAT_EQ(Part<CharacterBars>(player).HealthBar->Progress(), 1);
}

TEST_F(SurvivalCharactersFixture, StaminaRunsDownWaitsAndComesBackAndABoostsRefillIsTold) {
    const auto player = Characters().Create("PLAYER");
    auto& stamina = Part<DrovanePlayerCharacterStamina>(player);
    std::vector<float> recovered;
    float consumed = 0;
    stamina.OnStaminaRecovered.Add({Unowned, [&](float amount) { recovered.push_back(amount); }});
    stamina.OnStaminaConsumed.Add({Unowned, [&](float amount) { consumed += amount; }});

    Part<Legs>(player).running = true;
    for (int frame = 0; frame < 10; ++frame)
        player->Tick(0.1f);
    // Ten frames of 0.1 seconds at 20 per second spend 20 of the 100.
    EXPECT_FLOAT_EQ(stamina.CurrentStamina(), 80);
    EXPECT_FLOAT_EQ(consumed, 20);
    // Asks for far more than the 80 left. The event reports the 80 really spent, which brings the
    // total to 100.
    stamina.ConsumeStamina(500);
    EXPECT_FLOAT_EQ(consumed, 100) << "only what is left is spent";

    Part<Legs>(player).running = false;
    // Nine frames add up to 0.9 seconds, just short of the wait of 1 second.
    for (int frame = 0; frame < 9; ++frame)
        player->Tick(0.1f);
    EXPECT_THAT(recovered, IsEmpty()) << "the wait after spending";
    // This frame ends the wait and recovers for its whole length: 0.2 seconds at 10 per second
    // gives 2.
    player->Tick(0.2f);
    EXPECT_FLOAT_EQ(stamina.CurrentStamina(), 2);

    // A speed effect fills it at once; the display hears of the refill.
    effects->boosted = true;
    player->Tick(0.1f);
    // The second boosted tick finds the bar full and must stay silent, so the events end with the
    // single refill of 98.
    player->Tick(0.1f);
    EXPECT_FLOAT_EQ(stamina.CurrentStamina(), 100);
    EXPECT_THAT(recovered, ElementsAre(2, 98));
}

// Levels by experience count from one and stop at the last. GetLevelStaticModel instead takes an
// index from zero, and an index past the end, such as 7, gives the last level.
TEST_F(SurvivalCharactersFixture, BalanceDataReadsLevelsAndSpeedRanges) {
    const IDrovanePlayerStaticModel& player = *repository->player;
    EXPECT_EQ(player.LevelCount(), 3);
    EXPECT_EQ(player.GetLevelByExperience(99), 1);
    EXPECT_EQ(player.GetLevelByExperience(100), 2);
    EXPECT_EQ(player.GetLevelByExperience(9999), 3);
    EXPECT_THAT(player.AttackSpeedBonuses(), ElementsAre(0, 0.1f, 0.5f));
    EXPECT_EQ(player.GetLevelStaticModel(0)->NeededXp(), 0);
    EXPECT_EQ(player.GetLevelStaticModel(7)->NeededXp(), 250);

    // Each side of the dash is read by itself. Without a dash both are zero; a decimal comma
    // spoils only its own side, so "1,5 - 3" gives 0 and 3. Outer spaces, exponents and a negative
    // maximum are accepted.
    const std::vector<std::tuple<std::string, float, float>> ranges{
        {"1.5 - 3", 1.5f, 3}, {"2", 0, 0}, {"1,5 - 3", 0, 3}, {" 1e1 - -2 ", 10, -2}};
    for (const auto& [text, min, max] : ranges) {
        DrovaneEnemyStaticModel enemy;
        enemy._movementSpeed = text;
        EXPECT_FLOAT_EQ(enemy.MinMovementSpeed(), min) << text;
        EXPECT_FLOAT_EQ(enemy.MaxMovementSpeed(), max) << text;
    }
}

} // namespace
} // namespace Velkaro::Drovane
