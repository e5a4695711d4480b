/*
 * Plays short scores written as text and checks the pitch, timing and loudness that come out. Clip
 * mounts a score under a fresh path and loads it; the tests then hand the clip to Synthesize, to
 * an AudioSource, or to SDL's disk driver, whose output file is read back as samples. The test
 * that opens a device has to choose its driver before opening it.
 */
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synthesizer.h"
#include "engine/core/error.h"
#include "engine/storage/files.h"
#include "tests/engine/support/test_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Testing {
namespace {

struct AudioTest : testing::Test {
    AudioTest() { engine.Step(); }

    std::shared_ptr<AudioClip> Clip(const std::string& notes) {
        const std::string path = fmt::format("clip{}", ++clips);
        Assets::Mount(path + ".yaml", "tracks: [{instrument: {sustain: 1, release: 0}, notes: '" + notes + "'}]");
        return Assets::Load<AudioClip>(path);
    }

    // Declared before the engine, so it is destroyed after it.
    TempFolder folder;
    TestEngine engine;
    // Numbers the paths, so that a second clip in the same test does not land on the first one's.
    int clips = 0;
};

TEST_F(AudioTest, NotesComeAtTheirPitchAndTime) {
    const std::vector<StereoSample> samples = Synthesize(Clip("A4 - A#5:0.5")->Samples()->GetScore());
    ASSERT_EQ(samples.size(), SampleRate * 5u / 2);
    // Counts the rising zero crossings in a range of samples, one for each full cycle of the wave.
    const auto cycles = [&](int from, int to) {
        int count = 0;
        for (int i = from + 1; i < to; ++i)
            count += samples[i - 1].left < 0 && samples[i].left >= 0;
        return count;
    };
    EXPECT_NEAR(cycles(0, SampleRate), 440, 1);
    EXPECT_EQ(cycles(SampleRate, 2 * SampleRate), 0);
    // The last note lasts half a second, so only half of its 932.3 cycles fit.
    EXPECT_NEAR(cycles(2 * SampleRate, SampleRate * 5 / 2), 932.3 / 2, 2);
    EXPECT_NEAR(std::ranges::max(samples, {}, &StereoSample::left).left, INT16_MAX / 2, 50);
}

TEST_F(AudioTest, ABadScoreNamesItsFile) {
    for (const char* bad : {"H4", "C", "C4:0", "C4+", "", "C4:9999"})
        EXPECT_THAT([&] { Clip(bad); }, testing::ThrowsMessage<ParseError>(testing::HasSubstr("clip"))) << bad;
}

TEST_F(AudioTest, WithoutADeviceSoundsStillTakeTheirTime) {
    AudioSource& source = engine.Add<AudioSource>();
    source.SetClip(Clip("C4:2"));
    source.SetPitch(2);
    source.Play();
    Time::SetScale(0);
    engine.Run(0.5);
    source.Pause();
    // Three paused seconds must add nothing: the position stays at 0.5 s times pitch 2, which is
    // 1.
    engine.Run(3);
    EXPECT_NEAR(source.PlaybackTime(), 1, 0.05);
    source.Resume();
    // The shot takes 3 / 2 = 1.5 s and outlasts the clip's remaining 0.5 s, so IsPlaying must hold
    // at 1.4 s and fail at 1.6 s.
    source.PlayOneShot(Clip("C4:3"));
    engine.Run(1.4);
    EXPECT_TRUE(source.IsPlaying());
    engine.Run(0.2);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    source.Play();
    engine.Run(5);
    EXPECT_TRUE(source.IsPlaying());
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, TheDeviceHearsOverlappingShotsThroughTheirGroup) {
    const std::filesystem::path recording = folder.Path() / "out.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    ASSERT_TRUE(Audio::OpenDevice());
    unsetenv("SDL_AUDIODRIVER");

    AudioSource& source = engine.Add<AudioSource>();
    source.SetGroup(Assets::Load<AudioMixerGroup>("audio/groups/effects"));
    Audio::SetMixerParameter("EffectsVolume", -20);
    const std::shared_ptr<AudioClip> clip = Clip("A4:5");
    source.PlayOneShot(clip);
    source.PlayOneShot(Clip("E5:5"));

    // One shot alone peaks at 0.05.
    float peak = 0;
    // The recording grows while the test runs, so it is read again every 20 ms, for about ten
    // seconds at most.
    for (int tries = 0; tries < 500 && peak < 0.09f; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const std::string bytes = Files::Read(recording);
        // The extra zero keeps max defined while the file is still empty.
        std::vector<float> samples(bytes.size() / sizeof(float) + 1);
        std::memcpy(samples.data(), bytes.data(), bytes.size() / sizeof(float) * sizeof(float));
        peak = std::ranges::max(samples);
    }
    EXPECT_NEAR(peak, 0.095f, 0.006f);
}

TEST_F(AudioTest, EverySharedClipLoads) {
    for (const char* kind : {"audio/sounds", "audio/music"}) {
        const std::vector<std::string> paths = Assets::List(kind, ".yaml");
        EXPECT_FALSE(paths.empty());
        for (const std::string& path : paths)
            EXPECT_GT(Assets::Load<AudioClip>(path)->Length(), 0) << path;
    }
}

} // namespace
} // namespace Velkaro::Testing
