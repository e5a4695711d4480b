/*
 * Covers how timed effects become speed factors and how the navigators turn those factors and move
 * orders into motion. Fake effects are stored per entity; the effects service multiplies them, and
 * the pathfinding navigator passes the result on to its path follower as a maximum speed. The
 * fixtures build on one another: the first binds the effects and characters, the second adds a
 * player and a zombie with a follower and navigator. The player's navigator is tested alone, on a
 * physics body that it drives directly.
 */
#include "engine/navigation/path_follower.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/transform.h"
#include "survival/characters/effects/character_effects_service.h"
#include "survival/characters/framework/character_components.h"
#include "survival/economy/effects/effect_type.h"
#include "tests/engine/support/test_engine.h"
#include "tests/survival/world/support/world_fakes.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using Testing::TestEngine;

// Holds fixed values and does nothing with time: its remaining time is 1 whatever happens, so in
// these tests an effect ends only by being taken out of the store.
struct FakeEffect : IEffectController {
    FakeEffect(eEffectType type, int entity, float value) : type(type), entity(entity), value(value) {}
    eEffectType Type() const override { return type; }
    int EntityId() const override { return entity; }
    float Value() const override { return value; }
    float RemainingTime() const override { return 1; }
    float TotalTime() const override { return 1; }
    void Tick(float) override {}
    void ApplyEffect() override {}
    void RemoveEffect() override {}
    void ResetRemainingTime() override {}

    eEffectType type;
    int entity;
    float value;
};

struct FakeEffects : Object, IEffectsSystem {
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
    std::shared_ptr<IEffectController> Create(EffectParams params) override {
        auto effect = std::make_shared<FakeEffect>(params.EffectType, params.EntityId, params.EffectValue);
        effects[params.EntityId].push_back(effect);
        return effect;
    }
    // Removal goes by pointer, so of two effects with the same type and value only the one passed
    // in disappears.
    void RemoveEffect(int entityId, const std::shared_ptr<IEffectController>& effect) override {
        std::erase(effects[entityId], effect);
    }
    // The answer is no whatever is stored; code that needs to know about the effects has to read
    // the list below.
    bool HasEffectOfType(int, eEffectType) const override { return false; }
    const std::vector<std::shared_ptr<IEffectController>>& GetEntityEffects(int entityId) const override {
        // Indexing creates an empty list for an entity without effects, so there is always
        // something to refer to. That insertion inside a const method is why the map is mutable.
        return effects[entityId];
    }

    mutable std::map<int, std::vector<std::shared_ptr<IEffectController>>> effects;
};

/// A player as far as the effects can tell.
struct FakePlayer : Fakes::MockCharacter, IDrovanePlayerCharacterController {
    const IDrovanePlayerStaticModel* PlayerStaticModel() const override { return nullptr; }
    IDrovanePlayerCharacterNavigator* PlayerNavigator() const override { return nullptr; }
    IDrovanePlayerCharacterLeveling* Leveling() const override { return nullptr; }
    IDrovanePlayerCharacterStamina* Stamina() const override { return nullptr; }
    bool IsInAction() const override { return false; }
    void BindTrigger(TriggerBehaviour&) override {}
    void UnbindTrigger(TriggerBehaviour&) override {}
    void CancelAction() override {}
};

struct EffectsFixture : testing::Test {
    EffectsFixture() {
        Container& container = engine.GetContainer();
        container.BindInstance(effects).As<IEffectsSystem>();
        container.BindInstance(characters).As<ICharactersSystem>();
        container.Bind<CharacterEffectsService>().As<ICharacterEffectsService>();
        // The player's id is 7, which the tests use as the entity that owns the effects. The
        // player is not yet given to the characters here, so a test can also look at the time
        // before one exists.
        ON_CALL(*player, Id()).WillByDefault(testing::Return(7));
    }

    ICharacterEffectsService& Service() { return engine.GetContainer().Resolve<ICharacterEffectsService>(); }
    // The last number is a duration, which the fake store ignores.
    void Add(eEffectType type, int entity, float value) { effects->Create({entity, type, value, 5}); }

    TestEngine engine;
    Fakes::Journal journal;
    std::shared_ptr<FakeEffects> effects = std::make_shared<FakeEffects>();
    std::shared_ptr<Fakes::FakeCharacters> characters = std::make_shared<Fakes::FakeCharacters>(journal);
    std::shared_ptr<testing::NiceMock<FakePlayer>> player = std::make_shared<testing::NiceMock<FakePlayer>>();
};

TEST_F(EffectsFixture, BulletTimeIsThePlayersAndSpeedIsTheProductOfBoostsAndSlowDowns) {
    Add(eEffectType::BULLET_TIME, 7, 0.5f);
    // The effect for entity 7 is already stored, but without a player nobody's bullet time counts
    // and the factor stays 1.
    EXPECT_FLOAT_EQ(Service().GetTimescaleFactor(), 1) << "no player yet";
    characters->player = player;
    EXPECT_FLOAT_EQ(Service().GetTimescaleFactor(), 0.5f);
    Add(eEffectType::BULLET_TIME, 7, 0.4f);
    Add(eEffectType::BULLET_TIME, 8, 0.1f);
    // The player's two effects multiply, 0.5 times 0.4. Entity 8's 0.1 must be left out; with it
    // the factor would be 0.02.
    EXPECT_FLOAT_EQ(Service().GetTimescaleFactor(), 0.2f);

    // Bullet time is kept out of the speed multiplier, which is still 1 with two such effects on
    // the player.
    EXPECT_FLOAT_EQ(Service().GetSpeedMultiplier(7), 1);
    Add(eEffectType::SPEED_BOOST, 7, 1.5f);
    Add(eEffectType::SPEED_BOOST, 7, 0.5f);
    // A boost of 1.5 and a slow-down of 0.5 give 0.75; they are multiplied, not added.
    EXPECT_FLOAT_EQ(Service().GetSpeedMultiplier(7), 0.75f);
}

struct NavigatorFixture : EffectsFixture {
    NavigatorFixture() {
        // The player has to be known for bullet time to have any effect on the navigator.
        // Initialize is left to the tests, so that one can load a grid before it.
        characters->player = player;
        SceneObject& object = SceneObject::Create("zombie");
        follower = &object.AddComponent<PathFollower>();
        navigator = &object.AddComponent<PathfindingCharacterNavigator>();
    }

    SceneObject& Player() { return engine.Find("player"); }

    PathFollower* follower = nullptr;
    PathfindingCharacterNavigator* navigator = nullptr;
};

// The enemies' path speed follows bullet time as it comes and goes, for those present and those made meanwhile.
TEST_F(NavigatorFixture, ThePathSpeedFollowsTheTimeFactorOfTheMoment) {
    navigator->Initialize(nullptr);
    EXPECT_FLOAT_EQ(follower->maxSpeed, 3);
    Add(eEffectType::BULLET_TIME, 7, 0.5f);
    // The base speed of 3 is halved to 1.5, and it is the tick that picks up an effect added after
    // Initialize.
    navigator->Tick(0.1f);
    EXPECT_FLOAT_EQ(follower->maxSpeed, 1.5f);
    navigator->SetSpeedMultiplier(2);
    // A new multiplier applies at once, without a tick, and together with the time factor: 3 times
    // 2 times 0.5.
    EXPECT_FLOAT_EQ(follower->maxSpeed, 3);

    effects->effects.clear();
    navigator->Tick(0.1f);
    // With the effects gone the factor returns to 1 while the multiplier of 2 stays, which gives
    // 6.
    EXPECT_FLOAT_EQ(follower->maxSpeed, 6);
    navigator->RandomizeSpeed();
    EXPECT_FLOAT_EQ(follower->maxSpeed, 6) << "without random speed it is always the set speed";
}

// A walk that follows another is under way at once, though its path comes a frame later; the level's grid is found
// from the pools of the game's scene.
TEST_F(NavigatorFixture, ANewWalkCountsAsMovingBeforeItsPathComes) {
    engine.LoadScene("- {name: Grid, PathGrid: {size: [21, 21], nodeSize: 1}}", LoadMode::Additive, "Level");
    // The zombie was created before this scene was loaded, so its follower has to find a grid
    // outside the scene it started in.
    Scenes::SetActive(*Scenes::FindLoaded("Level"));
    navigator->Initialize(nullptr);
    EXPECT_NE(follower->Grid(), nullptr);
    navigator->MoveTo(Vec3(2, 0, 0));
    EXPECT_TRUE(navigator->IsMoving());
    // At a speed of 3 the walk of 2 units is over well within two seconds, so the next order
    // starts from a follower that has already arrived.
    engine.Run(2);
    ASSERT_FALSE(navigator->IsMoving());
    navigator->MoveTo(Vec3(-3, 0, 0));
    EXPECT_TRUE(navigator->IsMoving());
    engine.Step();
    // One frame later the walk must still count as moving; the arrival of the previous walk must
    // not be taken for the end of this one.
    EXPECT_TRUE(navigator->IsMoving());
}

// An enemy that dies beside the player stands; neither its corpse nor its pooled copy may follow the player.
TEST_F(NavigatorFixture, StandingKeepsItsTargetUntilDisposed) {
    // This scene object hides the fixture's mocked player of the same name for the rest of the
    // test.
    SceneObject& player = SceneObject::Create("player");
    navigator->Initialize(nullptr);
    navigator->FollowTarget(&player);
    EXPECT_TRUE(follower->canMove);
    EXPECT_EQ(navigator->FollowedTarget(), &player);
    engine.Step();
    ASSERT_FALSE(navigator->IsMoving()) << "it stands beside the player";

    navigator->CancelMove();
    // Cancelling the move leaves the target in place; it is Dispose that lets go of it and stops
    // the follower.
    EXPECT_EQ(navigator->FollowedTarget(), &player);
    navigator->Dispose();
    EXPECT_EQ(navigator->FollowedTarget(), nullptr);
    EXPECT_FALSE(follower->canMove);

    // Initializing again stands for reuse from a pool: the old target must not return, even after
    // a frame has run.
    navigator->Initialize(nullptr);
    engine.Step();
    EXPECT_EQ(navigator->FollowedTarget(), nullptr);
}

// A zombie hit on its way is stopped and knocked back: its walk does not take the blow's speed away with its own.
TEST_F(NavigatorFixture, AStoppedWalkLeavesABlowGivenRightAfterToCarryTheBody) {
    engine.LoadScene("- {name: Grid, PathGrid: {size: [21, 21], nodeSize: 1}}", LoadMode::Additive, "Level");
    Scenes::SetActive(*Scenes::FindLoaded("Level"));
    SceneObject& walker = SceneObject::Create("walker");
    // The walker is built here because the fixture's zombie has no body. With gravity off, its
    // sideways speed comes from the walk and the blow alone.
    auto& body = walker.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    walker.AddComponent<PathFollower>();
    auto& legs = walker.AddComponent<PathfindingCharacterNavigator>();
    SceneObject& target = SceneObject::Create("target");
    target.GetTransform().SetPosition(Vec3(8, 0, 0));
    legs.Initialize(nullptr);
    legs.FollowTarget(&target);
    engine.Run(1);
    ASSERT_GT(body.Velocity().x, 1) << "on its way";

    legs.CancelMove();
    // The blow comes after the cancel with no frame between them. A cancelled walk that cleared
    // the speed on the next step would wipe out the knock-back as well.
    body.AddForce(Vec3(-2, 0, 0), ForceMode::Impulse);
    const float struck = body.Position().x;
    engine.Run(0.2);
    // The body must still be moving backwards after 0.2 s, and must have moved back from where it
    // was struck, not merely have lost its forward speed.
    EXPECT_LT(body.Velocity().x, -1);
    EXPECT_LT(body.Position().x, struck);
}

TEST(PlayerNavigator, MovesItsBodyAtTheStickShareOfItsSpeedAndTurnsOnlyWhenMoving) {
    TestEngine engine;
    SceneObject& object = SceneObject::Create("player");
    // The model is a child of the moving object, and it is the model's direction that is checked
    // for turning.
    SceneObject& model = SceneObject::Create("model", &object);
    auto& body = object.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    auto& navigator = object.AddComponent<PlayerCharacterNavigator>();
    navigator.Speed = 4;
    navigator.Initialize(nullptr);
    navigator.SetSpeedMultiplier(0.5f);

    navigator.MoveTo(Vec3(0));
    // The current speed is 4 times 0.5 even with the stick at rest: it tells how fast the player
    // could go, not how fast it is going.
    EXPECT_FLOAT_EQ(navigator.CurrentSpeed(), 2);
    EXPECT_EQ(body.Velocity(), Vec3(0));
    EXPECT_FALSE(navigator.IsMoving());
    engine.Run(0.6);
    // A zero direction has no heading, so after 0.6 s the model must still face along z.
    EXPECT_EQ(model.GetTransform().Forward(), Vec3(0, 0, 1));

    navigator.MoveTo(Vec3(0.5f, 0, 0));
    EXPECT_TRUE(navigator.IsMoving());
    // Half a stick at a speed of 2 gives 1, set on the body at once without waiting for a step.
    EXPECT_FLOAT_EQ(body.Velocity().x, 1);
    engine.Run(0.6);
    EXPECT_NEAR(navigator.Forward().x, 1, 1e-3);
    navigator.CancelMove();
    // Cancelling stops the body immediately but does not reset the moving flag, which follows the
    // last direction given.
    EXPECT_EQ(body.Velocity(), Vec3(0));
    EXPECT_TRUE(navigator.IsMoving()) << "until the next direction";
}

} // namespace
} // namespace Velkaro::Drovane
