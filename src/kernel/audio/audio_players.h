#pragma once

#include "engine/audio/audio_source.h"
#include "kernel/tasks/task.h"

namespace Velkaro::Core {

class IMusicService;

/// Starts the playlist at its first frame, or a song of its own that the playlist then follows.
class PlayMusic : public Component {
public:
    static void Describe(Type<PlayMusic>& type);

private:
    void OnFirstFrame() override;

    Injected<IMusicService> _musicService;
    bool _useCustomSong = false;
    std::shared_ptr<AudioClip> _song;
};

/// Starts the playlist.
class TaskStartMusic : public Task {
public:
    static void Describe(Type<TaskStartMusic>& type);

private:
    void DoStart() override;

    Injected<IMusicService> _musicService;
};

/// Ambience: random clips at random intervals, on the audio source of its own object.
class RandomSoundPlayer : public Component {
public:
    static void Describe(Type<RandomSoundPlayer>& type);

    void StartPlaying();
    void StopPlaying() { _playRoutine.Stop(); }

private:
    void OnCreate() override { _source = GetComponent<AudioSource>(); }
    void OnEnable() override;
    void OnDisable() override { StopPlaying(); }
    Routine PlayNowAndThen();

    std::vector<std::shared_ptr<AudioClip>> _clips;
    /// The least and the most seconds between two clips.
    Vec2 _delayRange{2, 5};
    bool _playOnStart = true;
    bool _loop = true;
    bool _randomizePitch = false;
    Vec2 _pitchRange{0.9f, 1.1f};

    Ref<AudioSource> _source;
    RoutineHandle _playRoutine;
};

} // namespace Velkaro::Core
