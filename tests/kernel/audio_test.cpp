/*
 * Plays short clips through the music and sound services and watches the order in which they
 * start, the volume during fades and the mixer levels. A listener appends the name of each
 * starting clip to one string, which the tests compare or clear. Open builds the scene and fetches
 * the services, and has to run again after a relaunch.
 */
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "kernel/audio/music_service.h"
#include "tests/kernel/support/kernel_engine.h"

namespace Velkaro::Core {

namespace {

using namespace Testing;
using testing::ElementsAre;

struct Jukebox : testing::Test {
    Jukebox() { Open(); }

    void Open() {
        for (const char* name : {"a", "b", "c", "jingle", "effects/coin"})
            Assets::Mount(std::string(name) + ".yaml", "tracks: [{instrument: {}, step: 1, notes: 'C4:5'}]");
        Audio::ClipStarted().Add({Unowned, [this](const AudioClip& clip) { started += clip.Name(); }});
        Container& scene = engine
                               .LoadScene(R"(
- name: Music
  AudioSource: {}
  AudioInstaller:
    musicSettings: {player: ., songs: [a, b, c]}
    soundSettings: {player: Effects, clipsFolder: effects}
  children: [{name: Effects, AudioSource: {}}]
)")
                               .GetContainer();
        music = &scene.Resolve<IMusicService>();
        sounds = &scene.Resolve<ISoundService>();
        jingle = Assets::Load<AudioClip>("jingle");
    }

    // Declared before the engine and so destroyed after it, which keeps the string alive for the
    // listener as long as the engine exists.
    std::string started;
    KernelEngine engine;
    IMusicService* music = nullptr;
    ISoundService* sounds = nullptr;
    IMusicService::Song jingle;
};

TEST_F(Jukebox, PlaysTheQueueAndThenThePlaylistInOrderWhileGameTimeStands) {
    Time::SetScale(0);
    music->EnqueueNextSong(jingle);
    music->PlayMusic();
    ASSERT_TRUE(engine.RunUntil([&] { return started.size() == 10; }, 40));
    // The jingle's 6 letters and 4 songs make the 10 awaited. The playlist may begin at any song
    // but goes round in order from there.
    EXPECT_THAT(started, testing::AnyOf("jingleabca", "jinglebcab", "jinglecabc"));
}

TEST_F(Jukebox, FadesOutAndInOnUnscaledTime) {
    Time::SetScale(0);
    music->PlayMusic();
    started.clear();
    music->PlayMusic(jingle, true);
    engine.Run(0.9);
    // The old song fades for about a second before the jingle starts, so at 0.9 seconds the volume
    // is low and nothing new has begun.
    EXPECT_LT(music->Volume(), 0.2f);
    EXPECT_EQ(started, "");
    engine.Run(0.2);
    EXPECT_LT(music->Volume(), 0.5f);
    engine.Run(20);
    EXPECT_EQ(music->Volume(), 1);
    // The jingle is still playing after 20 seconds but was reported once: its repeats do not count
    // as starts.
    EXPECT_EQ(started, "jingle");
    EXPECT_TRUE(engine.Find<AudioSource>("Music").IsPlaying());
}

TEST_F(Jukebox, AStopOrAnotherRequestCancelsTheFade) {
    for (const bool stop : {true, false}) {
        music->PlayMusic();
        // The second call begins a fade to another song, and half a second later it is
        // interrupted. The song it was leading to must not start afterwards.
        music->PlayMusic();
        engine.Run(0.5);
        started.clear();
        stop ? music->StopMusic() : music->PlayMusicOneShot(jingle, true);
        engine.Run(20);
        EXPECT_EQ(started, stop ? "" : "jingle");
        // A one-shot ends without going back to the playlist, so the source is silent in both
        // rounds.
        EXPECT_FALSE(engine.Find<AudioSource>("Music").IsPlaying());
    }
}

TEST_F(Jukebox, PlaysEffectsByTheirExactName) {
    sounds->PlaySound("coin");
    // Names are case-sensitive, and a miss is logged instead of thrown.
    sounds->PlaySound("Coin");
    EXPECT_EQ(started, "coin");
    EXPECT_THAT(engine.log.Take(LogLevel::Error),
                ElementsAre("#Audio# No audio clip with name Coin found in sound settings. Ignoring play operation."));
}

TEST_F(Jukebox, BothMutesSurviveARelaunch) {
    music->SetMuted(true);
    sounds->SetMuted(true);
    engine.Relaunch();
    Open();
    // Music is playing when the levels are read, so the stored mute must hold against a fresh
    // start.
    music->PlayMusic();
    EXPECT_NEAR(Audio::MixerParameter("MusicVolume"), -138.16, 0.01);
    EXPECT_NEAR(Audio::MixerParameter("EffectsVolume"), -138.16, 0.01);

    music->SetMuted(false);
    EXPECT_NEAR(Audio::MixerParameter("MusicVolume"), 0, 0.01);
    EXPECT_TRUE(sounds->IsMuted());
}

} // namespace

} // namespace Velkaro::Core
