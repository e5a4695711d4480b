#pragma once

#include "engine/audio/audio_source.h"
#include "engine/container/container.h"
#include "engine/tween/tween.h"
#include "kernel/audio/mixer_volume.h"

#include <queue>

namespace Velkaro::Core {

/// The playlist, and what it plays on.
struct MusicSettings {
    static void Describe(Type<MusicSettings>& type);

    std::shared_ptr<AudioMixerGroup> mixer;
    Ref<AudioSource> player;
    std::vector<std::shared_ptr<AudioClip>> songs;
};

/// Background music. A song that plays fades out before the next begins; fades ignore the time scale.
class IMusicService {
public:
    using Song = std::shared_ptr<AudioClip>;

    virtual ~IMusicService() = default;

    /// The mute outlasts the run.
    virtual bool IsMuted() const = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;

    /// Goes on to the next song: the queued ones first, then the playlist in order.
    virtual void PlayMusic() = 0;
    /// With `stopPlaylist` the queue is emptied and the song loops; without, the playlist follows it.
    virtual void PlayMusic(const Song& song, bool stopPlaylist) = 0;
    /// Does not fade in, and with `stopPlaylist` silence follows.
    virtual void PlayMusicOneShot(const Song& song, bool stopPlaylist) = 0;
    virtual void EnqueueNextSong(const Song& song) = 0;
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    /// Keeps the queue, and the place in the playlist.
    virtual void StopMusic() = 0;
};

/// Plays the music on one audio source, from a random place in the playlist.
class MusicService : public Object, public IMusicService, public IInitializable {
public:
    static constexpr std::string_view VOLUME_ATTRIBUTE = "MusicVolume";

    explicit MusicService(MusicSettings settings);

    void Initialize() override;

    bool IsMuted() const override { return _volume.IsMuted(); }
    void SetMuted(bool muted) override { _volume.SetMuted(muted); }
    float Volume() const override { return _volume.Get(); }
    void SetVolume(float volume) override { _volume.Set(volume); }

    void PlayMusic() override { PlayMusic(TakeNextSong(), false); }
    void PlayMusic(const Song& song, bool stopPlaylist) override;
    void PlayMusicOneShot(const Song& song, bool stopPlaylist) override;
    void EnqueueNextSong(const Song& song) override;
    void PauseMusic() override;
    void ResumeMusic() override;
    void StopMusic() override;

private:
    enum class Afterwards { NextSong, Repeat, Silence };

    Song TakeNextSong();
    void Play(const Song& song, Afterwards afterwards);
    /// Cancels whatever was to come next.
    void DropPlans();
    Sequence NewSequence() const;
    Tween Fade(float from, float to);

    MusicSettings _settings;
    MixerVolume _volume{VOLUME_ATTRIBUTE};
    /// The playlist's song that was played last.
    int _songIndex;
    std::queue<Song> _songsQueue;
    Sequence _fadeSequence;
    Sequence _loopSequence;
};

} // namespace Velkaro::Core
