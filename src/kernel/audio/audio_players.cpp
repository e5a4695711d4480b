/*
 * Starts sound from scene components and from a task. The two music starters only pass a request
 * to the music service, which does the fading and queueing; the random player runs its own routine
 * on its audio source, from enabling or an explicit start until it is disabled or stopped.
 */
#include "kernel/audio/audio_players.h"

#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "kernel/audio/music_service.h"
#include "kernel/utils/array_utils.h"

namespace Velkaro::Core {

void PlayMusic::Describe(Type<PlayMusic>& type) {
    type.Inject<&PlayMusic::_musicService>();
    type.Field<&PlayMusic::_useCustomSong>("useCustomSong");
    type.Field<&PlayMusic::_song>("song");
}

void PlayMusic::OnFirstFrame() {
    if (_useCustomSong)
        _musicService->PlayMusicOneShot(_song, false);
    else
        _musicService->PlayMusic();
}

void TaskStartMusic::Describe(Type<TaskStartMusic>& type) {
    type.Base<Task>();
    type.Inject<&TaskStartMusic::_musicService>();
}

void TaskStartMusic::DoStart() {
    _musicService->PlayMusic();
    // Completes at once, without waiting for the song or its fade.
    Complete();
}

void RandomSoundPlayer::Describe(Type<RandomSoundPlayer>& type) {
    type.Field<&RandomSoundPlayer::_clips>("clips");
    type.Field<&RandomSoundPlayer::_delayRange>("delayRange");
    type.Field<&RandomSoundPlayer::_playOnStart>("playOnStart");
    type.Field<&RandomSoundPlayer::_loop>("loop");
    type.Field<&RandomSoundPlayer::_randomizePitch>("randomizePitch");
    type.Field<&RandomSoundPlayer::_pitchRange>("pitchRange");
}

void RandomSoundPlayer::OnEnable() {
    if (_playOnStart)
        StartPlaying();
}

void RandomSoundPlayer::StartPlaying() {
    // A second call while the routine runs does nothing, so two routines never overlap their
    // clips.
    if (!_playRoutine.IsRunning())
        _playRoutine = StartRoutine(PlayNowAndThen());
}

Routine RandomSoundPlayer::PlayNowAndThen() {
    while (_loop) {
        // The wait comes first, so even the first clip is delayed, and a new delay is drawn for
        // each round.
        co_await Seconds(Random().Range(_delayRange.x, _delayRange.y));
        // A null clip skips this round only; the loop goes on to the next wait.
        if (const std::shared_ptr<AudioClip> clip = ArrayUtils::GetRandom(_clips)) {
            _source->SetPitch(_randomizePitch ? Random().Range(_pitchRange.x, _pitchRange.y) : 1);
            _source->PlayOneShot(clip);
        }
    }
}

} // namespace Velkaro::Core
