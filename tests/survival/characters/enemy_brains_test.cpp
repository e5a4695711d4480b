/*
 * Checks how enemy brains change state when the level starts, the player is seen, damage lands or
 * a push arrives. A test spawns the characters, starts the level, injects a sighting or a raw
 * event, and lets time pass with Play. The outcome is read from the brain's state, the fake arms
 * and legs that record what was asked of them, and the counts of detections and kills. Delays are
 * bracketed by stopping just short of the expected moment and then just past it, so the sizes of
 * the Play calls matter. The last test checks a behaviour factory without the fixture.
 */
#include "engine/physics/rigidbody.h"
#include "survival/characters/brains/characters_events.h"
#include "survival/characters/brains/state_behaviours.h"
#include "tests/survival/characters/support/enemy_fixture.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using EnemyFakes::Arms;
using EnemyFakes::Legs;
using State = eSpecialCharacterState;
using testing::Optional;

struct EnemyBrainsTest : EnemyFakes::EnemiesFixture {};

TEST_F(EnemyBrainsTest, ANormalZombieStartsWithTheLevelFollowsThePlayerItSeesStrikesInRangeAndLiesThreeSeconds) {
    SpawnPlayer(Vec3(0, 0, 5));
    const auto zombie = Spawn("ZOMBIE_NORMAL");
    EXPECT_EQ(BrainOf(zombie).FsmState(), "START");
    StartLevel();
    EXPECT_THAT(StateOf(zombie), Optional(State::MOVEMENT));

    Sees(zombie, player);
    EXPECT_THAT(StateOf(zombie), Optional(State::FOLLOWING_TARGET));
    // The comparison is by address: the legs must have been given the very object that owns the
    // player's root transform.
    EXPECT_EQ(Part<Legs>(zombie).followed, &player->GetTransform(ICharacterPositions::ROOT).Owner());
    EXPECT_EQ(detections, 1);
    EXPECT_TRUE(BrainOf(zombie).IsAlerted());

    // In range it strikes in the frame it arrives, then goes back to following when the target is gone.
    Arms& arms = Part<Arms>(zombie);
    arms.target = &player->GetTransform(ICharacterPositions::ROOT).Owner();
    Part<Legs>(player).PlaceAt(Vec3(0, 0, 1), Quat(1, 0, 0, 0));
    Play(1.0 / 60);
    EXPECT_THAT(StateOf(zombie), Optional(State::ATTACKING));
    EXPECT_EQ(arms.attacks, 1);
    // Clearing the target and moving the player off belong together: the arms' target drives the
    // strike, the distance drives the range check. The 0.6 s that follow leave the attack time to
    // finish before the state is read.
    arms.target = nullptr;
    Part<Legs>(player).PlaceAt(Vec3(0, 0, 4), Quat(1, 0, 0, 0));
    Play(0.6);
    EXPECT_THAT(StateOf(zombie), Optional(State::FOLLOWING_TARGET));
    EXPECT_FALSE(arms.allowed);
    EXPECT_EQ(arms.cancelled, 1);

    // Seeing the player again while following changes nothing but is still told.
    Sees(zombie, player);
    EXPECT_EQ(detections, 2);

    // A normal zombie has 30 health here, as the boomer test's untouched one shows, so 100 kills
    // it in one blow.
    Damage().DoDamageToCharacter(zombie->Id(), 100);
    EXPECT_THAT(StateOf(zombie), Optional(State::DEAD));
    EXPECT_EQ(kills, 1);
    // The body is still registered 2.9 s after death and gone at 3.1 s, which brackets the three
    // seconds it lies there.
    Play(2.9);
    EXPECT_NE(Characters().Find(zombie->Id()), nullptr);
    Play(0.2);
    EXPECT_EQ(Characters().Find(zombie->Id()), nullptr);
}

TEST_F(EnemyBrainsTest, TheAlertSpreadsToTheNearestUnalertedEnemiesOneAfterAnother) {
    SpawnPlayer(Vec3(0, 0, -5));
    const auto first = Spawn("ZOMBIE_NORMAL", Vec3(0));
    // The farther zombie is spawned before the nearer one, so an alert that merely went by spawn
    // order would reach them the wrong way round and fail the test.
    const auto farther = Spawn("ZOMBIE_NORMAL", Vec3(2.5f, 0, 0));
    const auto nearer = Spawn("ZOMBIE_NORMAL", Vec3(1, 0, 0));
    const auto beyond = Spawn("ZOMBIE_NORMAL", Vec3(8, 0, 0));
    StartLevel();
    engine.Step();

    Sees(first, player);
    EXPECT_FALSE(BrainOf(nearer).IsAlerted());
    // The times add up from the sighting: nobody else is alerted at 0.19 s, the nearer zombie is
    // by 0.51 s, and the farther one only after that, by 1.01 s.
    Play(0.19);
    EXPECT_FALSE(BrainOf(nearer).IsAlerted());
    Play(0.32);
    EXPECT_TRUE(BrainOf(nearer).IsAlerted());
    EXPECT_THAT(StateOf(nearer), Optional(State::FOLLOWING_TARGET));
    EXPECT_FALSE(BrainOf(farther).IsAlerted());
    Play(0.5);
    EXPECT_TRUE(BrainOf(farther).IsAlerted());
    // The last zombie stands 5.5 units from the closest alerted one. Three more seconds, far
    // longer than the earlier hops took, must not carry the alert to it.
    Play(3);
    EXPECT_FALSE(BrainOf(beyond).IsAlerted());
    EXPECT_THAT(StateOf(beyond), Optional(State::MOVEMENT));
}

TEST_F(EnemyBrainsTest, DamageAlertsOnlyAPatrollingZombie) {
    SpawnPlayer();
    const auto patrolling = Spawn("ZOMBIE_NORMAL");
    const auto following = Spawn("ZOMBIE_NORMAL", Vec3(10, 0, 0));
    StartLevel();
    Sees(following, player);
    // The flag is recorded rather than expected to have a given value, because the test is only
    // about the hit leaving it as it was.
    const bool alertedBefore = BrainOf(following).IsAlerted();

    // One point of damage leaves the zombie alive, so the change of state comes from the hit
    // itself and not from dying.
    Damage().DoDamageToCharacter(patrolling->Id(), 1);
    EXPECT_THAT(StateOf(patrolling), Optional(State::FOLLOWING_TARGET));
    EXPECT_TRUE(BrainOf(patrolling).IsAlerted());
    Damage().DoDamageToCharacter(following->Id(), 1);
    EXPECT_THAT(StateOf(following), Optional(State::FOLLOWING_TARGET));
    EXPECT_EQ(BrainOf(following).IsAlerted(), alertedBefore);
}

TEST_F(EnemyBrainsTest, PushesAreRefusedBeforeTheStartAndAfterOneAZombieGoesBackToWhatItWasAfter) {
    SpawnPlayer();
    const auto zombie = Spawn("ZOMBIE_NORMAL");
    // The level has not started, so the push has no transition to take: the state stays START and
    // the refusal shows up as one logged error.
    zombie->Brain()->SendEvent(CharactersEvents::PUSH_AWAY_EVENT);
    EXPECT_THAT(StateOf(zombie), Optional(State::START));
    EXPECT_EQ(engine.log.Take(LogLevel::Error).size(), 1u);

    StartLevel();
    Sees(zombie, player);
    // Ending a push that never began is refused too. The count is 1 again and not 2, so Take must
    // hand over only the errors logged since it was last called.
    zombie->Brain()->SendEvent(CharactersEvents::FINISH_PUSH_AWAY_EVENT);
    EXPECT_THAT(StateOf(zombie), Optional(State::FOLLOWING_TARGET));
    EXPECT_EQ(engine.log.Take(LogLevel::Error).size(), 1u);

    Part<Arms>(zombie).target = &player->GetTransform(ICharacterPositions::ROOT).Owner();
    Play(1.0 / 60);
    ASSERT_THAT(StateOf(zombie), Optional(State::ATTACKING));
    zombie->Brain()->SendEvent(CharactersEvents::PUSH_AWAY_EVENT);
    // The second push arrives while the first is under way. It has to be accepted quietly, which
    // the check for an empty error log at the end of the test confirms.
    zombie->Brain()->SendEvent(CharactersEvents::PUSH_AWAY_EVENT);
    EXPECT_THAT(StateOf(zombie), Optional(State::PUSHING_AWAY));
    // Without a body it never comes to rest by itself; the push's end takes it back to following.
    Part<Arms>(zombie).target = nullptr;
    zombie->Brain()->SendEvent(CharactersEvents::FINISH_PUSH_AWAY_EVENT);
    // The push broke off an attack, yet the zombie resumes following rather than attacking; a new
    // strike would have to come from a new range check.
    EXPECT_THAT(StateOf(zombie), Optional(State::FOLLOWING_TARGET));
    EXPECT_TRUE(engine.log.Take(LogLevel::Error).empty());
}

TEST_F(EnemyBrainsTest, ARunnerShoutsAndRunsTwoSecondsLaterUnlessItDiesMeanwhile) {
    SpawnPlayer(Vec3(0, 0, 5));
    const auto runner = Spawn("ZOMBIE_FAST");
    const auto doomed = Spawn("ZOMBIE_FAST", Vec3(20, 0, 0));
    StartLevel();
    Sees(runner, player);
    Sees(doomed, player);
    EXPECT_THAT(StateOf(runner), Optional(State::FOLLOWING_TARGET));
    Play(0.1);
    // The state already says following, but during the shout the legs are stopped and have no
    // target. State and movement are therefore checked apart.
    EXPECT_EQ(Part<Legs>(runner).cancels, 1);
    EXPECT_EQ(Part<Legs>(runner).followed, nullptr);

    // The kill falls 0.1 s into the shout, with the run still pending. Had the delayed step
    // outlived the death, the corpse would be at full speed with a target by the end of the next
    // two seconds.
    Damage().DoDamageToCharacter(doomed->Id(), 100);
    Play(2);
    EXPECT_TRUE(Part<Legs>(runner).atMaxSpeed);
    EXPECT_EQ(Part<Legs>(runner).followed, &player->GetTransform(ICharacterPositions::ROOT).Owner());
    EXPECT_FALSE(Part<Legs>(doomed).atMaxSpeed);
    EXPECT_EQ(Part<Legs>(doomed).followed, nullptr);
    // Its detection never reports the target in range, and it never attacks by its state.
    Part<Arms>(runner).target = &player->GetTransform(ICharacterPositions::ROOT).Owner();
    Part<Legs>(player).PlaceAt(Vec3(0, 0, 0.5f), Quat(1, 0, 0, 0));
    Play(0.1);
    EXPECT_THAT(StateOf(runner), Optional(State::FOLLOWING_TARGET));
}

TEST_F(EnemyBrainsTest, ABoomerChasesFromTheStartAndBlowsUpBesideThePlayerHurtingAllAroundButItself) {
    // With radius 3 and damage 25, the player and the neighbour, both 1 unit from the origin, are
    // caught, while the zombie 10 units away is not.
    globals->values = {{"ENEMY_EXPLOSION_RADIUS", 3}, {"ENEMY_EXPLOSION_DAMAGE", 25}, {"ENEMY_EXPLOSION_DURATION", 2}};
    SpawnPlayer(Vec3(0, 0, 5));
    const auto boomer = Spawn("ZOMBIE_STRONG");
    const auto neighbour = Spawn("ZOMBIE_NORMAL", Vec3(1, 0, 0));
    const auto distant = Spawn("ZOMBIE_NORMAL", Vec3(10, 0, 0));
    StartLevel();
    // No sighting was injected: starting the level is enough to make a boomer alert and chasing.
    EXPECT_THAT(StateOf(boomer), Optional(State::FOLLOWING_TARGET));
    EXPECT_TRUE(BrainOf(boomer).IsAlerted());

    Part<Legs>(player).PlaceAt(Vec3(0, 0, 1), Quat(1, 0, 0, 0));
    Play(1.0 / 60);
    // Coming into range kills the boomer by itself, and that death is counted as a kill at once,
    // before any damage is dealt.
    EXPECT_THAT(StateOf(boomer), Optional(State::DEAD));
    EXPECT_EQ(kills, 1);
    // The explosion comes some time after the death: at about 1.4 s the player still has 100, and
    // by about 1.6 s the damage is done.
    Play(1.4);
    EXPECT_EQ(Part<CharacterAttributes>(player).GetAttributeValue(eCharacterAttributeType::CURRENT_HP), 100);
    Play(0.2);
    EXPECT_EQ(Part<CharacterAttributes>(player).GetAttributeValue(eCharacterAttributeType::CURRENT_HP), 75);
    // The blast hurts other enemies as well: the neighbour drops from 30 to 5, while the distant
    // zombie keeps its 30.
    EXPECT_EQ(Part<CharacterAttributes>(neighbour).GetAttributeValue(eCharacterAttributeType::CURRENT_HP), 5);
    EXPECT_EQ(Part<CharacterAttributes>(distant).GetAttributeValue(eCharacterAttributeType::CURRENT_HP), 30);
    EXPECT_EQ(Characters().Find(boomer->Id()), nullptr);
    // The count must still be 1, so neither the explosion nor the boomer's removal may report the
    // kill a second time.
    EXPECT_EQ(kills, 1);
}

TEST_F(EnemyBrainsTest, ASpitterOnlyAlertsItselfWhenItSeesThePlayer) {
    SpawnPlayer();
    const auto spitter = Spawn("SPITTER");
    StartLevel();
    Sees(spitter, player);
    EXPECT_THAT(StateOf(spitter), Optional(State::MOVEMENT));
    EXPECT_TRUE(BrainOf(spitter).IsAlerted());
    // A spitter accepts this event without changing state. The empty error log tells an event that
    // is handled but has no effect from one that is refused.
    spitter->Brain()->SendEvent(CharactersEvents::TARGET_OUTSIDE_RANGE_EVENT);
    EXPECT_THAT(StateOf(spitter), Optional(State::MOVEMENT));
    EXPECT_TRUE(engine.log.Take(LogLevel::Error).empty());
}

TEST_F(EnemyBrainsTest, ARabbitFleesFromThePlayerItSeesThenPatrolsAgainAndPushesNeverMoveIt) {
    SpawnPlayer(Vec3(0, 0, -2));
    const auto rabbit = Spawn("ANIMAL_RABBIT");
    StartLevel();
    Sees(rabbit, player);
    EXPECT_THAT(StateOf(rabbit), Optional(State::ESCAPING));
    ASSERT_TRUE(Part<Legs>(rabbit).destination.has_value());
    // The player is at z = -2, so the flight goes the opposite way, towards positive z. The goal
    // lies 5 units from the origin, not 5 units from the player, which would give z = 3.
    EXPECT_NEAR(Part<Legs>(rabbit).destination->z, 5, 1e-4);

    rabbit->Brain()->SendEvent(CharactersEvents::PUSH_AWAY_EVENT);
    // Being pushed and having a target in range are both accepted without effect. Only the end of
    // a push is refused, so the three events together log a single error.
    rabbit->Brain()->SendEvent(CharactersEvents::TARGET_IN_RANGE_EVENT);
    EXPECT_THAT(StateOf(rabbit), Optional(State::ESCAPING));
    rabbit->Brain()->SendEvent(CharactersEvents::FINISH_PUSH_AWAY_EVENT);
    EXPECT_EQ(engine.log.Take(LogLevel::Error).size(), 1u);

    // The flight lasts 2 to 3 s while the legs still run.
    Play(1.9);
    EXPECT_THAT(StateOf(rabbit), Optional(State::ESCAPING));
    Play(1.2);
    EXPECT_THAT(StateOf(rabbit), Optional(State::MOVEMENT));
    // The detection is cleared along with the flight; the rabbit goes back to patrolling without a
    // remembered target.
    EXPECT_FALSE(BrainOf(rabbit).HasDetectedTarget());

    Damage().DoDamageToCharacter(rabbit->Id(), 100);
    EXPECT_THAT(StateOf(rabbit), Optional(State::DEAD));
    // Five seconds is well past the three after which a zombie is removed, and the rabbit's body
    // must still be registered.
    Play(5);
    EXPECT_NE(Characters().Find(rabbit->Id()), nullptr);
}

TEST_F(EnemyBrainsTest, AnEnemySpawnedLateGoesStraightForThePlayerWhenItsSpawnEnds) {
    SpawnPlayer();
    const auto zombie = Spawn("ZOMBIE_NORMAL");
    // The alert arrives while the zombie is still in its START state. It is kept there, and takes
    // effect only when the started event lets the zombie leave that state.
    BrainOf(zombie).OnTargetDetected(false);
    EXPECT_TRUE(BrainOf(zombie).IsAlerted());
    zombie->Brain()->SendEvent(CharactersEvents::STARTED_EVENT);
    EXPECT_THAT(StateOf(zombie), Optional(State::FOLLOWING_TARGET));
}

TEST_F(EnemyBrainsTest, APatrolPausesThenWalksToGroundAroundWhereItStartedMovingAndPausesAgainOnArrival) {
    engine.LoadScene("- {name: Grid, PathGrid: {size: [21, 21], nodeSize: 1}}", LoadMode::Additive, "Level");
    SpawnPlayer(Vec3(0, 0, -9));
    // The start lies halfway between grid nodes on purpose: a whole-numbered destination then
    // proves that the goal was moved onto a node.
    const auto zombie = Spawn("ZOMBIE_NORMAL", Vec3(2.5f, 0, 2.5f));
    StartLevel();
    Legs& legs = Part<Legs>(zombie);
    // There is no destination at 1.9 s and one at 2.1 s, so the first pause lasts about two
    // seconds.
    Play(1.9);
    EXPECT_FALSE(legs.destination.has_value());
    Play(0.2);
    ASSERT_TRUE(legs.destination.has_value());
    const Vec3 first = *legs.destination;
    // The limit is a patrol radius of 3 plus the shift onto the nearest node. With nodes 1 apart
    // that shift is at most half a cell's diagonal, about 0.707.
    EXPECT_LE(glm::distance(first, Vec3(2.5f, 0, 2.5f)), 3 + 0.71f);
    EXPECT_FLOAT_EQ(first.x, std::round(first.x));
    EXPECT_EQ(legs.moves, 1);

    // Walking, it keeps its destination; once the legs stop it pauses again before the next.
    Play(1);
    EXPECT_EQ(legs.moves, 1);
    // The fake legs do not arrive by themselves, so the test ends the walk by hand. The two-second
    // pause must then run again in full before the second move.
    legs.moving = false;
    Play(1.9);
    EXPECT_EQ(legs.moves, 1);
    Play(0.2);
    EXPECT_EQ(legs.moves, 2);
}

TEST_F(EnemyBrainsTest, ARabbitBlockedStraightAheadTurnsFortyFiveDegreesOneWayThenTheOther) {
    // The obstacles stand where the rabbit would first flee: straight ahead at z = 5, and on the
    // diagonal at (3.54, 3.54). Only the other diagonal is left of the three directions.
    engine.LoadScene(R"(
- {name: Grid, PathGrid: {size: [21, 21], nodeSize: 1}}
- {name: Ahead, layer: Obstacle, Transform: {position: [0, 0, 5]}, BoxCollider: {size: [1, 2, 1]}}
- {name: Left, layer: Obstacle, Transform: {position: [3.54, 0, 3.54]}, BoxCollider: {size: [1, 2, 1]}}
)",
                     LoadMode::Additive, "Level");
    SpawnPlayer(Vec3(0, 0, -2));
    const auto rabbit = Spawn("ANIMAL_RABBIT");
    StartLevel();
    Sees(rabbit, player);
    ASSERT_TRUE(Part<Legs>(rabbit).destination.has_value());
    // The flight keeps its length of 5 when it turns: 5 times the sine of 45 degrees is 3.5355 on
    // both axes, with x negative on the open side.
    EXPECT_NEAR(Part<Legs>(rabbit).destination->x, -3.5355f, 1e-3f);
    EXPECT_NEAR(Part<Legs>(rabbit).destination->z, 3.5355f, 1e-3f);
}

TEST_F(EnemyBrainsTest, ARevivedPlayerPushesAwayEveryoneNearAndTheyComeBackTwoSecondsLater) {
    globals->values = {{"ENEMY_PUSH_AWAY_MAX_DISTANCE", 4}};
    SpawnPlayer(Vec3(0));
    // This zombie stands at exactly the configured distance of 4, so the test also fixes that the
    // limit itself counts as near.
    const auto near = Spawn("ZOMBIE_NORMAL", Vec3(4, 0, 0));
    const auto far = Spawn("ZOMBIE_NORMAL", Vec3(0, 0, 6));
    const auto rabbit = Spawn("ANIMAL_RABBIT", Vec3(1, 0, 1));
    StartLevel();
    Sees(near, player);
    engine.GetContainer().Resolve<ISpecialCharacterUseCases>().PushCharactersAwayFromPlayer();
    Play(1.0 / 60);
    EXPECT_THAT(StateOf(near), Optional(State::PUSHING_AWAY));
    EXPECT_THAT(StateOf(far), Optional(State::MOVEMENT));
    EXPECT_THAT(StateOf(rabbit), Optional(State::MOVEMENT));
    // The rabbit is within reach, so its walk is cut short although its state does not change. The
    // player at the centre and the zombie 6 units away must not be touched.
    EXPECT_EQ(Part<Legs>(rabbit).cancels, 1);
    EXPECT_EQ(Part<Legs>(player).cancels, 0);
    EXPECT_EQ(Part<Legs>(far).cancels, 0);

    // It still counts the player as detected, so it follows again after the push.
    Play(2.1);
    EXPECT_THAT(StateOf(near), Optional(State::FOLLOWING_TARGET));
    // The rabbit refuses the end of a push it never had.
    EXPECT_EQ(engine.log.Take(LogLevel::Error).size(), 1u);
}

TEST_F(EnemyBrainsTest, AKillThatTakesEveryEnemyAwayInsideTheBoomersOwnTickEndsCleanly) {
    // The player is already in range, so the boomer blows up in the very first frame and the
    // handler below runs while that boomer's own update is still on the stack.
    SpawnPlayer(Vec3(0, 0, 1));
    const auto boomer = Spawn("ZOMBIE_STRONG");
    const auto other = Spawn("ZOMBIE_FAST", Vec3(5, 0, 0));
    StartLevel();
    // As when the kill completes the level.
    events->Subscribe(GameplayEvents::ENEMY_KILLED, {Unowned, [this](const std::any&) {
                                                         for (const auto& each : Characters().Characters())
                                                             if (each != player)
                                                                 Characters().Despawn(each->Id());
                                                     }});
    Play(1.0 / 60);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(Characters().Find(boomer->Id()), nullptr);
    EXPECT_EQ(Characters().Find(other->Id()), nullptr);
    // A brain whose character was despawned has left its state machine altogether instead of
    // staying in DEAD.
    EXPECT_EQ(BrainOf(boomer).FsmState(), "No state");
    // Three seconds is longer than the delay before an explosion, so one still pending after the
    // despawn would have had time to go off.
    Play(3);
    EXPECT_EQ(Part<CharacterAttributes>(player).GetAttributeValue(eCharacterAttributeType::CURRENT_HP), 100);
}

TEST_F(EnemyBrainsTest, ARunnerDespawnedDuringItsShoutNeverRuns) {
    SpawnPlayer(Vec3(0, 0, 5));
    const auto runner = Spawn("ZOMBIE_FAST");
    StartLevel();
    Sees(runner, player);
    Play(0.1);
    // The legs are fetched before the despawn and read afterwards, since the character can no
    // longer be looked up by then. The 2.5 s wait outlasts the two-second shout.
    Legs& legs = Part<Legs>(runner);
    Characters().Despawn(runner->Id());
    Play(2.5);
    EXPECT_FALSE(legs.atMaxSpeed);
    EXPECT_EQ(legs.followed, nullptr);
}

TEST_F(EnemyBrainsTest, APushedZombieRecoversOnlyAfterItsBodyHasRestedLongEnoughSinceTheLastPush) {
    // The body has to be added to the template before the spawn, because the spawned zombie gets
    // its parts from there. Without gravity, only the speeds set below move it.
    Rigidbody& templateBody = settings->Characters[1].Templates[0]->Owner().AddComponent<Rigidbody>();
    templateBody.SetUseGravity(false);
    const auto zombie = Spawn("ZOMBIE_NORMAL", Vec3(20, 0, 0));
    Rigidbody& body = Part<Rigidbody>(zombie);
    StartLevel();
    zombie->Brain()->SendEvent(CharactersEvents::PUSH_AWAY_EVENT);
    ASSERT_THAT(StateOf(zombie), Optional(State::PUSHING_AWAY));

    // A body still sliding never ends the push by itself.
    for (int frame = 0; frame < 120; ++frame) {
        // The speed is set again before every frame so that nothing can slow the body to rest. The
        // 120 frames make two seconds, four times the rest that would end a push.
        body.SetVelocity(Vec3(1, 0, 0));
        Play(1.0 / 60);
    }
    EXPECT_THAT(StateOf(zombie), Optional(State::PUSHING_AWAY));

    // At rest it takes more than half a second, counted again from a new push.
    body.SetVelocity(Vec3(0));
    Play(0.4);
    // Without a restart the two waits of 0.4 s would add up to 0.8 s and end the push. Counted
    // from the new push, 0.4 s is too short and 0.6 s is enough.
    zombie->Brain()->SendEvent(CharactersEvents::PUSH_AWAY_EVENT);
    Play(0.4);
    EXPECT_THAT(StateOf(zombie), Optional(State::PUSHING_AWAY));
    Play(0.2);
    // Nothing was detected in this test, so the zombie returns to patrolling rather than to
    // following.
    EXPECT_THAT(StateOf(zombie), Optional(State::MOVEMENT));
    EXPECT_TRUE(engine.log.Take(LogLevel::Error).empty());
}

TEST(BehaviourFactoriesTest, AKindOutsideTheEnumerationIsOutOfRange) {
    Velkaro::Testing::TestEngine engine;
    engine.GetContainer().Bind<MovementBehaviourFactory>();
    auto& factory = engine.GetContainer().Resolve<MovementBehaviourFactory>();
    // A valid kind is tried first, so the exception below can only be about the value and not
    // about a factory that cannot create anything.
    EXPECT_NE(factory.CreateMovementBehaviour(eMovementBehaviour::IDLE), nullptr);
    EXPECT_THAT([&] { factory.CreateMovementBehaviour(static_cast<eMovementBehaviour>(7)); },
                testing::ThrowsMessage<std::out_of_range>(testing::HasSubstr("type: 7")));
}

} // namespace
} // namespace Velkaro::Drovane
