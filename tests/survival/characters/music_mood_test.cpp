/*
 * Runs the music mood service in a loaded scene with a calm song, an action song and a scare
 * sound, and listens to what it does with them. Tests publish level and enemy events through a
 * real events service, let engine time pass, then read the mood, the list of enemies and the
 * volumes of the sources. The fake enemies live in a map that the service reaches through the
 * characters system, and a flag on the enemy decides whether its brain reports it dead. Most
 * checks depend on elapsed time, because songs fade rather than switch.
 */
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/runtime/time.h"
#include "survival/characters/music/music_mood_service.h"
#include "survival/types.h"
#include "survival/world/events/events_service.h"
#include "tests/engine/support/test_engine.h"
#include "tests/survival/world/support/world_fakes.h"

#include <gmock/gmock.h>
#include <map>

namespace Velkaro::Drovane {
namespace {

using testing::NiceMock;
using testing::Return;

// Is both a mocked character and an enemy controller, so one object can be found by id and also
// sent as an event's payload. The brain reads the dead flag when it is asked, so a test can change
// the answer at any moment.
struct Enemy : NiceMock<Fakes::MockCharacter>, IDrovaneEnemyCharacterController {
    Enemy(int id, eEnemyType type) : type(type) {
        ON_CALL(*this, Id()).WillByDefault(Return(id));
        ON_CALL(*this, Brain()).WillByDefault(Return(&brain));
        ON_CALL(brain, IsDead()).WillByDefault([this] { return dead; });
    }
    const IDrovaneEnemyStaticModel* EnemyStaticModel() const override { return nullptr; }
    eEnemyType EnemyType() const override { return type; }

    eEnemyType type;
    bool dead = false;
    NiceMock<Fakes::MockBrain> brain;
};

struct Characters : Fakes::FakeCharacters {
    using FakeCharacters::FakeCharacters;
    // An unknown id gives null. A killed enemy stays in the map, so it is still found and its
    // brain is what tells that it is dead.
    std::shared_ptr<ICharacterController> Find(int id) const override {
        const auto found = living.find(id);
        return found == living.end() ? nullptr : found->second;
    }
    std::map<int, std::shared_ptr<ICharacterController>> living;
};

struct MusicMoodTest : testing::Test {
    MusicMoodTest() {
        // Services and clips are registered before the scene is loaded, because the scene creates
        // the music service and refers to the clips by name.
        engine.GetContainer().BindInstance(events);
        engine.GetContainer().BindInstance(characters).As<ICharactersSystem>();
        for (const char* name : {"calm", "action"})
            Assets::Mount(std::string(name) + ".yaml",
                          "loop: true\ntracks: [{instrument: {sustain: 1}, notes: 'C4:8'}]");
        Assets::Mount("scare.yaml", "tracks: [{instrument: {sustain: 1}, notes: 'C4:1'}]");
        engine.LoadScene(R"(
- name: Music
  MusicMoodService: {calmSong: Calm, actionSong: Action, scareSound: Scare}
  children:
    - {name: Calm, AudioSource: {clip: calm, loop: true}}
    - {name: Action, AudioSource: {clip: action, loop: true}}
    - {name: Scare, AudioSource: {clip: scare, volume: 0.8}}
)");
        engine.Step();
    }

    MusicMoodService& Music() { return engine.Find<MusicMoodService>("Music"); }
    AudioSource& Source(const char* name) { return engine.Find<AudioSource>(name); }
    std::shared_ptr<Enemy> Spawn(int id, eEnemyType type = eEnemyType::ZOMBIE_NORMAL) {
        auto enemy = std::make_shared<Enemy>(id, type);
        characters->living[id] = enemy;
        return enemy;
    }
    void Publish(const std::string& event, const std::shared_ptr<Enemy>& enemy) {
        // The cast decides the type stored in the payload. A std::any gives its value back only
        // for the exact type, so a plain Enemy pointer would not be recognised as an enemy
        // controller.
        events->Publish(event, static_cast<IDrovaneEnemyCharacterController*>(enemy.get()));
    }
    void Detect(const std::shared_ptr<Enemy>& enemy) { Publish(GameplayEvents::PLAYER_DETECTED_BY_ENEMY, enemy); }
    void Kill(const std::shared_ptr<Enemy>& enemy) {
        // The flag is set before the event goes out, so a handler that asks the brain already sees
        // a dead enemy.
        enemy->dead = true;
        Publish(GameplayEvents::ENEMY_KILLED, enemy);
    }
    void StartLevel() {
        events->Publish(GameplayEvents::LEVEL_START);
        // The run is slightly longer than the two-second fade, so tests begin with the calm song
        // at full volume.
        engine.Run(2.1);
    }

    Velkaro::Testing::TestEngine engine{{&RegisterMusicTypes}};
    Fakes::Journal journal;
    std::shared_ptr<EventsService> events = std::make_shared<EventsService>();
    // The characters are built from the journal, so the journal has to be declared above them:
    // members are initialised in order of declaration.
    std::shared_ptr<Characters> characters = std::make_shared<Characters>(journal);
};

TEST_F(MusicMoodTest, TheFirstZombieScaresAndBringsTheChaseAndTheLastOnesDeathTheCalmWithoutASecondScare) {
    StartLevel();
    EXPECT_TRUE(Source("Calm").IsPlaying());
    EXPECT_FLOAT_EQ(Source("Calm").Volume(), 1);
    const auto zombie = Spawn(1);
    const auto rabbit = Spawn(2, eEnemyType::ANIMAL_RABBIT);

    // An animal that sees the player does not bring the chase; only the zombie after it does.
    Detect(rabbit);
    EXPECT_FALSE(Music().IsOnActionMood());
    Detect(zombie);
    EXPECT_TRUE(Music().IsOnActionMood());
    EXPECT_TRUE(Source("Scare").IsPlaying());
    engine.Run(1);
    // One second is the middle of a two-second crossfade, so both songs are at about half volume.
    // By 2.1 s the calm song has stopped.
    EXPECT_NEAR(Source("Calm").Volume(), 0.5f, 0.05f);
    EXPECT_NEAR(Source("Action").Volume(), 0.5f, 0.05f);
    engine.Run(1.1);
    EXPECT_FALSE(Source("Calm").IsPlaying());
    EXPECT_FLOAT_EQ(Source("Action").Volume(), 1);

    Kill(zombie);
    // The action mood outlasts the last death by about three seconds: it still holds at 2.9 s and
    // has ended at 3.1 s. Only then does the crossfade back begin.
    engine.Run(2.9);
    EXPECT_TRUE(Music().IsOnActionMood());
    engine.Run(0.2);
    EXPECT_FALSE(Music().IsOnActionMood());
    engine.Run(2.1);
    EXPECT_TRUE(Source("Calm").IsPlaying());
    EXPECT_FALSE(Source("Action").IsPlaying());

    // Within the grace period the chase comes back without a scare.
    Source("Scare").Stop();
    Detect(Spawn(3));
    EXPECT_TRUE(Music().IsOnActionMood());
    EXPECT_FALSE(Source("Scare").IsPlaying());
}

TEST_F(MusicMoodTest, AZombieThatDiesUnannouncedIsDroppedAtTheNextCheck) {
    StartLevel();
    const auto zombie = Spawn(1);
    Detect(zombie);
    engine.Run(5);
    EXPECT_TRUE(Music().IsOnActionMood());
    // Only the flag changes and no event is published, so the service has to notice by asking the
    // brain. It does so within about a second, and the usual wait before the calm follows.
    zombie->dead = true;
    engine.Run(1.05);
    EXPECT_TRUE(Music().Enemies().empty());
    engine.Run(3);
    EXPECT_FALSE(Music().IsOnActionMood());
}

TEST_F(MusicMoodTest, AWinFadesEverythingOutForGoodAndGivesTheScareItsVolumeBack) {
    StartLevel();
    const auto zombie = Spawn(1);
    Detect(zombie);
    engine.Run(0.5);
    const float start = Source("Action").Volume();
    Music().Stop();
    // The win's despawns leave the list empty: no calm song comes back.
    Publish(GameplayEvents::ENEMY_DESPAWNED, zombie);
    engine.Run(1.5);
    // Half the volume is left after 1.5 s, so this fade lasts three seconds, longer than the
    // crossfade between moods.
    EXPECT_NEAR(Source("Action").Volume(), start / 2, 0.03f);
    // A second stop fades on from where the first had come, the scare too.
    const float scare = Source("Scare").Volume();
    // The scare must already be quieter than its own 0.8, or the check after the second stop could
    // not tell a continued fade from a jump back up.
    ASSERT_LT(scare, 0.8f);
    Music().Stop();
    engine.Step();
    EXPECT_LE(Source("Scare").Volume(), scare);
    engine.Run(1.6);
    // The first fade would have ended 1.5 s after the second stop. Sound remaining after 1.6 s
    // shows that the second stop began a new three-second fade from the volume reached.
    EXPECT_GT(Source("Action").Volume(), 0);
    engine.Run(1.5);
    EXPECT_FALSE(Source("Calm").IsPlaying());
    EXPECT_FALSE(Source("Action").IsPlaying());
    EXPECT_FALSE(Source("Scare").IsPlaying());
    // The source ends up silent but with its own volume restored, ready for the next scare.
    EXPECT_FLOAT_EQ(Source("Scare").Volume(), 0.8f);
    engine.Run(10);
    EXPECT_FALSE(Source("Calm").IsPlaying());

    // The next level starts calm, and its first zombie scares at the scare's own volume.
    events->Publish(GameplayEvents::LEVEL_UNLOAD_STARTED);
    StartLevel();
    EXPECT_TRUE(Source("Calm").IsPlaying());
    Detect(Spawn(4));
    EXPECT_TRUE(Source("Scare").IsPlaying());
    EXPECT_FLOAT_EQ(Source("Scare").Volume(), 0.8f);
}

TEST_F(MusicMoodTest, ALostLevelPlaysOnUntilTheUnloadCutsTheSongs) {
    StartLevel();
    Detect(Spawn(1));
    engine.Run(3);
    ASSERT_TRUE(Source("Action").IsPlaying());
    events->Publish(GameplayEvents::LEVEL_UNLOAD_STARTED);
    EXPECT_FALSE(Source("Action").IsPlaying());
    EXPECT_FALSE(Source("Calm").IsPlaying());
    EXPECT_FALSE(Music().IsOnActionMood());
    EXPECT_TRUE(Music().Enemies().empty());
    // The cut also puts the volumes back to their starting values, calm at 1 and action at 0,
    // although neither song is playing.
    EXPECT_FLOAT_EQ(Source("Calm").Volume(), 1);
    EXPECT_FLOAT_EQ(Source("Action").Volume(), 0);
}

TEST_F(MusicMoodTest, AStartDuringTheLastFadeOutStopsItWhereItIsWithoutFadingIn) {
    StartLevel();
    Music().Stop();
    engine.Run(1.5);
    const float reached = Source("Calm").Volume();
    StartLevel();
    EXPECT_TRUE(Source("Calm").IsPlaying());
    // The first fade-out was half done when the level started. After another 2.1 s a fade-in would
    // have brought the song to 1, but the volume has stayed where it was.
    EXPECT_NEAR(Source("Calm").Volume(), reached, 0.02f);
}

} // namespace
} // namespace Velkaro::Drovane
