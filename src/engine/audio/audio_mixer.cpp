/*
 * Runs every voice on two clocks: Update counts its time from the frames on the main thread, and
 * Mix moves its cursor by samples on the device's thread. Steer carries the source's settings into
 * the voice's output, from which AddVoice fades and sums the sound. The mutex guards the output of
 * each voice in the list, and the list itself whenever it changes. A voice that stopped or ran out
 * leaves the list in Update, at once without a device, otherwise when its output is finished.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/pose.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace Velkaro::Engine {
namespace {

constexpr int BufferSamples = 1024;
constexpr float MaxPitch = 8;

/// Leaves ordinary levels alone, and bends a pile of sounds under full scale instead of cutting it.
float Limit(float sample) {
    // A sample of 1.0 exceeds the knee by 0.3 and comes out as 0.7 + 0.3 * tanh(1), about 0.93.
    // The slope at the knee is 1, so the curve sets in without a corner.
    constexpr float knee = 0.7f;
    const float excess = std::abs(sample) - knee;
    return excess <= 0 ? sample : std::copysign(knee + (1 - knee) * std::tanh(excess / (1 - knee)), sample);
}

void AddVoice(std::span<Vec2> buffer, Voice::Output& output, const std::vector<StereoSample>& samples) {
    const auto at = [&](std::size_t index) { return Vec2(samples[index].left, samples[index].right) / 32768.0f; };
    const auto count = static_cast<double>(samples.size());
    const Vec2 wanted = output.paused || output.stopping ? Vec2(0) : output.gain;
    // Spreads a change of gain over the whole buffer, as a jump would click. A pause or stop is
    // simply a ramp to 0.
    const Vec2 ramp = (wanted - output.currentGain) / static_cast<float>(buffer.size());
    for (Vec2& sum : buffer) {
        if (output.cursor >= count && !output.loops)
            break;
        // Keeps the overshoot, so that a loop stays in time: a cursor of 1000.5 in 1000 samples
        // goes on at 0.5, not at 0.
        if (output.cursor >= count)
            output.cursor = std::fmod(output.cursor, count);
        const auto index = static_cast<std::size_t>(output.cursor);
        const auto between = static_cast<float>(output.cursor - static_cast<double>(index));
        output.currentGain += ramp;
        // The modulo keeps the last sample's neighbour in range, and in a loop that neighbour is
        // the right one.
        sum += LerpUnclamped(at(index), at((index + 1) % samples.size()), between) * output.currentGain;
        output.cursor += output.pitch;
    }
    // Set outright, because the summed steps may miss it by a rounding error, and Mix skips a
    // paused voice only at exactly 0.
    output.currentGain = wanted;
    // One buffer is enough for a stopping voice, since the ramp has just brought it to silence.
    output.finished = output.stopping || (output.cursor >= count && !output.loops);
}

#ifdef __linux__
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA prints a dozen lines of complaint on the console, where SDL's one error says it all.
/// The library stays loaded, as it keeps the handler.
void QuietenAlsa() {
    using ErrorHandler = decltype(&IgnoreAlsaError);
    void* alsa = SDL_LoadObject("libasound.so.2");
    if (!alsa)
        return;
    if (const auto setHandler =
            reinterpret_cast<int (*)(ErrorHandler)>(SDL_LoadFunction(alsa, "snd_lib_error_set_handler")))
        setHandler(&IgnoreAlsaError);
}
#endif

} // namespace

AudioMixer::AudioMixer() {
    // This step runs while the game is suspended too.
    Runtime::Current().On(Phase::Layout).Add({this, &AudioMixer::Update});
    Runtime::Current().pauseChanged.Add({this, &AudioMixer::OnPause});
}

AudioMixer::~AudioMixer() {
    if (!_hasDevice)
        return;
    // The hook holds a bare pointer to this mixer, so it goes before anything else is torn down.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioMixer::OpenDevice() {
    if (_hasDevice)
        return true;
#ifdef __linux__
    QuietenAlsa();
#endif
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The final 0 allows no change of format, so the hook can rely on getting pairs of 32-bit
    // floats.
    if (!started || Mix_OpenAudioDevice(SampleRate, AUDIO_F32SYS, 2, BufferSamples, nullptr, 0) != 0) {
        Log::Message("No sound device ({}); playing in silence", SDL_GetError());
        if (started)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }

    _hasDevice = true;
    // Voices started in silence may have no samples yet, and their cursors never moved. Each joins
    // in at the time that the frames have counted.
    for (const std::shared_ptr<Voice>& voice : _voices) {
        voice->samples->Prepare();
        Seek(*voice, voice->time);
    }
    // The library's own channels know no pitch, so the voices are summed here.
    Mix_HookMusic(
        [](void* mixer, Uint8* stream, int bytes) {
            static_cast<AudioMixer*>(mixer)->Mix({reinterpret_cast<Vec2*>(stream), bytes / sizeof(Vec2)});
        },
        this);
    return true;
}

std::shared_ptr<Voice> AudioMixer::Start(const AudioClip& clip, Voice settings) {
    const auto voice = std::make_shared<Voice>(std::move(settings));
    voice->samples = clip.Samples();
    if (_hasDevice)
        voice->samples->Prepare();
    // Seek takes the mutex, which is not recursive, so it must stay outside the lock below. Steer
    // needs no lock here, as the device's thread cannot see the voice before it is in the list.
    Seek(*voice, voice->time);
    Steer(*voice);
    // From the very start there is nothing to fade in, and a ramp would blunt the attack.
    if (voice->time == 0)
        voice->output.currentGain = voice->output.gain;
    {
        const std::lock_guard lock(_mutex);
        _voices.push_back(voice);
    }
    clipStarted.Emit(clip);
    return voice;
}

void AudioMixer::Seek(Voice& voice, double seconds) {
    const std::lock_guard lock(_mutex);
    voice.time = seconds;
    voice.output.cursor = seconds * SampleRate;
}

// Only marks the voices. The next Update passes the mark on to the output, which fades before the
// voice is dropped.
void AudioMixer::StopAll(const AudioSource& source) {
    for (const std::shared_ptr<Voice>& voice : _voices)
        if (voice->source == &source)
            voice->stopped = true;
}

bool AudioMixer::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(_voices, [&](const std::shared_ptr<Voice>& voice) {
        return voice->source == &source && voice->playing && !voice->stopped;
    });
}

void AudioMixer::Update() {
    // The frame after a pause is as long as the pause, during which nothing played.
    const float delta = std::exchange(_wasPaused, false) ? 0 : Time::UnscaledDelta();
    const std::lock_guard lock(_mutex);
    for (const std::shared_ptr<Voice>& voice : _voices) {
        Steer(*voice);
        if (voice->output.paused || !voice->playing)
            continue;
        const double length = voice->samples->GetScore().Seconds();
        voice->time += delta * voice->output.pitch;
        if (voice->output.loops)
            voice->time = std::fmod(voice->time, length);
        voice->playing = voice->time < length;
    }
    // The device lags a little behind the frames, and is left to finish.
    std::erase_if(_voices, [this](const std::shared_ptr<Voice>& voice) {
        return (voice->stopped || !voice->playing) && (!_hasDevice || voice->output.finished);
    });
}

// Going into a pause and coming out of it are treated alike: Steer asks the runtime for the state,
// and the next Update counts no time.
void AudioMixer::OnPause(bool) {
    _wasPaused = true;
    const std::lock_guard lock(_mutex);
    for (const std::shared_ptr<Voice>& voice : _voices)
        Steer(*voice);
}

void AudioMixer::Steer(Voice& voice) const {
    Voice::Output& output = voice.output;
    // Once stopped, a voice stays stopped, and one whose source is gone counts as stopped too. The
    // other settings keep their last values during the fade.
    output.stopping = voice.stopped = voice.stopped || !voice.source;
    if (voice.stopped)
        return;
    const AudioSource& source = *voice.source;
    const float pitch = voice.oneShotPitch.value_or(source._pitch);
    const float level = Clamp01(source._volume * voice.volume) * (source._group ? source._group->Gain() : 1);
    // Bounds the pitch to 0 to 8: 12 becomes 8, and -1 becomes 0, which holds the voice in place.
    output.pitch = Clamp01(pitch / MaxPitch) * MaxPitch;
    output.gain = Placement(source) * level;
    // A voice whose time has run out must not loop again if the source is set to loop just then,
    // or its output would never finish.
    output.loops = source._loop && !voice.oneShotPitch && voice.playing;
    output.paused = source._paused || Runtime::Current().IsPaused() || Runtime::Current().IsSuspended();
}

Vec2 AudioMixer::Placement(const AudioSource& source) const {
    if (source._range <= 0 || listeners.empty() || !listeners.back())
        return Vec2(1);
    const Transform& ear = listeners.back()->GetTransform();
    // With a range of 10, a source 5 to the right has a nearness of 0.5 and a side of 0.5. That
    // gives 0.5 * 0.25 = 0.125 on the left and 0.25 on the right.
    const Vec3 offset = (PositionOf(source.GetTransform()) - PositionOf(ear)) / source._range;
    const float nearness = Clamp01(1 - glm::length(offset));
    const float side = glm::dot(offset, RightOf(ear));
    return Vec2(Clamp01(1 - side), Clamp01(1 + side)) * nearness * nearness;
}

void AudioMixer::Mix(std::span<Vec2> buffer) {
    std::ranges::fill(buffer, Vec2(0));
    const std::lock_guard lock(_mutex);
    for (const std::shared_ptr<Voice>& voice : _voices) {
        Voice::Output& output = voice->output;
        const std::vector<StereoSample>* samples = voice->samples->Ready();
        // A stopped voice that has no samples yet, or went silent in a pause, does not reach
        // AddVoice. It is marked as finished below, or Update would keep it forever.
        if (samples && !output.finished && !(output.paused && output.currentGain == Vec2(0)))
            AddVoice(buffer, output, *samples);
        else if (output.stopping)
            output.finished = true;
    }
    for (Vec2& sample : buffer)
        sample = {Limit(sample.x), Limit(sample.y)};
}

} // namespace Velkaro::Engine
