#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/synthesizer.h"
#include "engine/core/signal.h"

#include <map>
#include <mutex>
#include <span>

namespace Velkaro::Engine {

/// One playing of a clip. The game sees only its time, which the frames count, so it is the same with or without a
/// device.
struct Voice {
    /// What the device's thread works with, under the mixer's lock.
    struct Output {
        double cursor = 0;
        float pitch = 1;
        /// Left and right: what is wanted, and where the ramp towards that has got to.
        Vec2 gain{0};
        Vec2 currentGain{0};
        bool loops = false;
        bool paused = false;
        bool stopping = false;
        bool finished = false;
    };

    Ref<AudioSource> source;
    std::shared_ptr<ClipSamples> samples;
    float volume = 1;
    /// Set for a one-shot; the source's own clip follows the source's pitch.
    std::optional<float> oneShotPitch;
    double time = 0;
    bool playing = true;
    bool stopped = false;
    Output output;
};

/// Times the voices, and sums them for the device if there is one. Only the audio code itself includes this.
class AudioMixer : public Object {
public:
    AudioMixer();
    ~AudioMixer() override;

    bool OpenDevice();
    bool HasDevice() const { return _hasDevice; }

    std::shared_ptr<Voice> Start(const AudioClip& clip, Voice voice);
    void Seek(Voice& voice, double seconds);
    void StopAll(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

    std::map<std::string, float, std::less<>> parameters;
    std::vector<Ref<AudioListener>> listeners;
    Signal<const AudioClip&> clipStarted;

private:
    void Update();
    void OnPause(bool paused);
    void Steer(Voice& voice) const;
    Vec2 Placement(const AudioSource& source) const;
    /// On the device's thread.
    void Mix(std::span<Vec2> buffer);

    std::mutex _mutex;
    /// Only the main thread changes the list, so it alone may read it without the lock.
    std::vector<std::shared_ptr<Voice>> _voices;
    bool _hasDevice = false;
    bool _wasPaused = false;
};

} // namespace Velkaro::Engine
