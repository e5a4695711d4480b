#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace Velkaro::Engine {

class AudioMixerGroup;
struct Voice;

/// Plays its clip, and any number of one-shots over it, in real time. Disabling it stops them all.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    /// Another clip stops the one that plays.
    void SetClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioMixerGroup>& Group() const { return _group; }
    void SetGroup(std::shared_ptr<AudioMixerGroup> group) { _group = std::move(group); }
    bool Loops() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool PlaysOnEnable() const { return _playOnEnable; }
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume; }
    /// Speed and pitch in one.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }

    /// Seconds into the clip. Set while stopped, it is where the next `Play` starts.
    float PlaybackTime() const;
    void SetPlaybackTime(float seconds);

    /// Starts the clip anew, or goes on after a pause.
    void Play();
    /// Keeps the pitch that the source has now.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume = 1);
    void Stop();
    void Pause() { _paused = true; }
    void Resume() { _paused = false; }
    /// The clip or a one-shot; false while paused.
    bool IsPlaying() const;

private:
    friend class AudioMixer;

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void StopClip();

    std::shared_ptr<AudioClip> _clip;
    std::shared_ptr<AudioMixerGroup> _group;
    bool _loop = false;
    bool _playOnEnable = false;
    float _volume = 1;
    float _pitch = 1;
    /// How far from the listener it fades to nothing; 0 for a sound that has no place.
    float _range = 0;

    std::weak_ptr<Voice> _voice;
    float _startTime = 0;
    bool _paused = false;
};

/// Where sources with a range are heard from: the one enabled last.
class AudioListener : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Velkaro::Engine
