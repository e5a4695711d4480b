/*
 * Moves one audio source from song to song with two tween sequences: one holds the fade and the
 * switch, the other waits out the song and asks for the next. Each accepted play request drops
 * both before planning anew, so an old plan cannot cut in on the new song.
 */
#include "kernel/audio/music_service.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/runtime/time.h"

namespace Velkaro::Core {

namespace {

constexpr float FadeSeconds = 1;

} // namespace

void MusicSettings::Describe(Type<MusicSettings>& type) {
    type.Field<&MusicSettings::mixer>("mixer");
    type.Field<&MusicSettings::player>("player");
    type.Field<&MusicSettings::songs>("songs");
}

// The song count is read from the member, since the parameter has already been moved from; this
// relies on _settings being declared before _songIndex.
MusicService::MusicService(MusicSettings settings)
    : _settings(std::move(settings)), _songIndex(Random().Range(0, static_cast<int>(_settings.songs.size()))) {}

void MusicService::Initialize() {
    if (_settings.mixer)
        _settings.player->SetGroup(_settings.mixer);
    _volume.ApplySaved();
}

void MusicService::PlayMusic(const Song& song, bool stopPlaylist) {
    // Tested before anything is dropped, so a null song, as an empty playlist gives, leaves the
    // current music and its plans alone.
    if (!song)
        return;
    DropPlans();
    if (stopPlaylist)
        _songsQueue = {};

    const Afterwards afterwards = stopPlaylist ? Afterwards::Repeat : Afterwards::NextSong;
    if (!_settings.player->IsPlaying()) {
        Play(song, afterwards);
        return;
    }
    Log::Message("#Audio# Music is already playing. Crossfading to play {}", song->Name());
    _fadeSequence = NewSequence()
                        .Append(Fade(1, 0))
                        .AppendCallback({this, [this, song, afterwards] { Play(song, afterwards); }})
                        .Append(Fade(0, 1));
}

void MusicService::PlayMusicOneShot(const Song& song, bool stopPlaylist) {
    if (!song)
        return;
    DropPlans();
    if (stopPlaylist)
        _songsQueue = {};

    const Afterwards afterwards = stopPlaylist ? Afterwards::Silence : Afterwards::NextSong;
    _fadeSequence = NewSequence();
    // With nothing playing there is no fade, and the sequence holds just the callback that starts
    // the song.
    if (_settings.player->IsPlaying())
        _fadeSequence.Append(Fade(1, 0));
    _fadeSequence.AppendCallback({this, [this, song, afterwards] { Play(song, afterwards); }});
}

void MusicService::EnqueueNextSong(const Song& song) {
    if (song)
        _songsQueue.push(song);
}

void MusicService::PauseMusic() {
    _settings.player->Pause();
    _fadeSequence.Pause();
    // The wait for the next song must stop too, or it would run out while the paused song still
    // had time left.
    _loopSequence.Pause();
}

void MusicService::ResumeMusic() {
    _settings.player->Resume();
    _fadeSequence.Resume();
    _loopSequence.Resume();
}

void MusicService::StopMusic() {
    _settings.player->Stop();
    DropPlans();
}

IMusicService::Song MusicService::TakeNextSong() {
    if (!_songsQueue.empty()) {
        Song queued = std::move(_songsQueue.front());
        _songsQueue.pop();
        return queued;
    }
    if (_settings.songs.empty())
        return nullptr;
    // Steps on before reading and wraps at the end: with three songs, index 2 goes to 0. Queued
    // songs leave the index as it is.
    _songIndex = (_songIndex + 1) % static_cast<int>(_settings.songs.size());
    return _settings.songs[_songIndex];
}

void MusicService::Play(const Song& song, Afterwards afterwards) {
    Log::Message("#Audio# Playing {}", song->Name());
    AudioSource& player = *_settings.player;
    player.Stop();
    player.SetClip(song);
    player.SetLoop(afterwards == Afterwards::Repeat);
    player.Play();
    // A fade out leaves the volume at 0, and a one-shot has no fade in to raise it. While muted,
    // the volume stays at 0 regardless.
    SetVolume(1);

    if (afterwards == Afterwards::NextSong)
        _loopSequence = NewSequence().AppendInterval(song->Length()).AppendCallback({this, [this] { PlayMusic(); }});
}

void MusicService::DropPlans() {
    _fadeSequence.Kill();
    _loopSequence.Kill();
}

Sequence MusicService::NewSequence() const {
    return Tweens::NewSequence().SetUnscaled().SetTarget(*this);
}

Tween MusicService::Fade(float from, float to) {
    return Tweens::Value(*this, from, to, FadeSeconds, [this](float volume) { SetVolume(volume); });
}

} // namespace Velkaro::Core
