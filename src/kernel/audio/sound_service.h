#pragma once

#include "engine/audio/audio_source.h"
#include "engine/container/container.h"
#include "kernel/audio/mixer_volume.h"

namespace Velkaro::Core {

/// The sound effects, and what they play on.
struct SoundSettings {
    static void Describe(Type<SoundSettings>& type);

    std::shared_ptr<AudioMixerGroup> mixer;
    Ref<AudioSource> player;
    std::vector<std::shared_ptr<AudioClip>> clips;
    /// Every clip in this content folder counts as listed after `clips`, the game's own before the shared ones.
    std::string clipsFolder;
};

/// Sound effects by name.
class ISoundService {
public:
    virtual ~ISoundService() = default;

    /// The mute outlasts the run.
    virtual bool IsMuted() const = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    /// Plays over whatever still sounds. An unknown name is logged.
    virtual void PlaySound(std::string_view soundName) = 0;
};

/// Plays all effects on one audio source, also those of the interface's controls.
class SoundService : public Object, public ISoundService, public IInitializable {
public:
    static constexpr std::string_view VOLUME_ATTRIBUTE = "EffectsVolume";

    explicit SoundService(SoundSettings settings);

    void Initialize() override;

    bool IsMuted() const override { return _volume.IsMuted(); }
    void SetMuted(bool muted) override { _volume.SetMuted(muted); }
    float Volume() const override { return _volume.Get(); }
    void SetVolume(float volume) override { _volume.Set(volume); }
    void PlaySound(std::string_view soundName) override;
    /// Goes straight to the mixer, past the mute.
    void SetSoundsVolume(float volume);

private:
    SoundSettings _settings;
    MixerVolume _volume{VOLUME_ATTRIBUTE};
};

} // namespace Velkaro::Core
