/*
 * Keeps the ids of scary enemies that have detected the player and lets the music follow that
 * list. Bus events add and remove ids, and a routine drops the dead and vanished at a fixed
 * interval; RefreshMood then enters the action mood at once or leaves it after a delay.
 * Cross-fade, fade-in and fade-out share one routine handle, so a new fade first stops the one
 * before it. Level events start, stop and reset the whole.
 */
#include "survival/characters/music/music_mood_service.h"

#include "engine/audio/audio_source.h"
#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "survival/characters/controllers/drovane_character_ports.h"
#include "survival/characters/enemies/enemy_type.h"
#include "survival/world/events/events_service.h"

#include <algorithm>

namespace Velkaro::Drovane {
namespace {

float Clamped01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

} // namespace

void MusicMoodService::Describe(Type<MusicMoodService>& type) {
    type.Field<&MusicMoodService::_calmSong>("calmSong");
    type.Field<&MusicMoodService::_actionSong>("actionSong");
    type.Field<&MusicMoodService::_scareSound>("scareSound");
    type.Field<&MusicMoodService::_fadeInDuration>("fadeInDuration");
    type.Field<&MusicMoodService::_fadeOutDuration>("fadeOutDuration");
    type.Field<&MusicMoodService::_crossFadeDuration>("crossFadeDuration");
    type.Field<&MusicMoodService::_gracePeriodSeconds>("gracePeriodSeconds");
    type.Field<&MusicMoodService::_targetVolume>("targetVolume");
    type.Field<&MusicMoodService::_checkInterval>("checkInterval");
    type.Field<&MusicMoodService::_actionFadeOutDelay>("actionFadeOutDelay");
    type.Inject<&MusicMoodService::_events>();
    type.InjectOptional<&MusicMoodService::_charactersSystem>();
}

void MusicMoodService::OnCreate() {
    SingletonBehaviour::OnCreate();
    _enemies.clear();
    _isOnActionMood = _isInGracePeriod = _isStopped = false;
    if (_calmSong)
        _calmSong->SetVolume(_targetVolume);
    if (_actionSong)
        _actionSong->SetVolume(0);
    // The scare sound's own volume is noted before a fade-out can lower it; StopFade and
    // FadeOutAllRoutine put this value back.
    if (_scareSound)
        _scareVolume = _scareSound->Volume();
    _events->Subscribe(GameplayEvents::LEVEL_START, {this, &MusicMoodService::OnLevelStarted});
    _events->Subscribe(GameplayEvents::LEVEL_COMPLETED, {this, &MusicMoodService::OnLevelCompleted});
    _events->Subscribe(GameplayEvents::LEVEL_FAILED, {this, &MusicMoodService::OnLevelFailed});
    _events->Subscribe(GameplayEvents::LEVEL_UNLOAD_STARTED, {this, &MusicMoodService::OnLevelUnloadStarted});
    _events->Subscribe(GameplayEvents::LEVEL_UNLOADED, {this, &MusicMoodService::OnLevelUnloaded});
    _events->Subscribe(GameplayEvents::PLAYER_DETECTED_BY_ENEMY, {this, &MusicMoodService::OnPlayerDetectedByEnemy});
    _events->Subscribe(GameplayEvents::PLAYER_EXITS_ENEMY_DETECTION,
                       {this, &MusicMoodService::OnPlayerExitsEnemyDetection});
    _events->Subscribe(GameplayEvents::ENEMY_KILLED, {this, &MusicMoodService::OnEnemyKilled});
    _events->Subscribe(GameplayEvents::ENEMY_DESPAWNED, {this, &MusicMoodService::OnEnemyDespawned});
    _checkRoutine = StartRoutine(EnemyCheckLoop());
}

void MusicMoodService::OnDestroy() {
    if (_events)
        _events->UnsubscribeAll(*this);
}

bool MusicMoodService::IsScaryEnemy(const IDrovaneEnemyCharacterController& enemy) {
    return !EnemyUtils::IsAnimal(enemy.EnemyType());
}

// The pointer form of any_cast gives null instead of throwing when the payload is empty or of
// another type. It matches the exact type, so a publisher has to pass an
// IDrovaneEnemyCharacterController* and not a pointer to a derived class.
IDrovaneEnemyCharacterController* MusicMoodService::ScaryEnemyOf(const std::any& payload) {
    auto* const* enemy = std::any_cast<IDrovaneEnemyCharacterController*>(&payload);
    return enemy && *enemy && IsScaryEnemy(**enemy) ? *enemy : nullptr;
}

// Counting.

void MusicMoodService::OnPlayerDetectedByEnemy(const std::any& payload) {
    IDrovaneEnemyCharacterController* enemy = ScaryEnemyOf(payload);
    if (!enemy)
        return;
    if (std::ranges::find(_enemies, enemy->Id()) == _enemies.end())
        _enemies.push_back(enemy->Id());
    RefreshMood();
}

void MusicMoodService::Uncount(const std::any& payload) {
    IDrovaneEnemyCharacterController* enemy = ScaryEnemyOf(payload);
    if (!enemy)
        return;
    // Erasing an id that is already gone does nothing, but RefreshMood still runs and, with the
    // list empty, starts the exit delay anew. With the default delay of 3 s, a kill at 0 s and a
    // despawn at 2 s end the action mood at 5 s.
    std::erase(_enemies, enemy->Id());
    RefreshMood();
}

void MusicMoodService::OnPlayerExitsEnemyDetection(const std::any& payload) {
    Uncount(payload);
}

void MusicMoodService::OnEnemyKilled(const std::any& payload) {
    Uncount(payload);
}

void MusicMoodService::OnEnemyDespawned(const std::any& payload) {
    Uncount(payload);
}

Routine MusicMoodService::EnemyCheckLoop() {
    const float interval = _checkInterval;
    while (true) {
        CleanDeadEnemies();
        co_await Seconds(interval);
    }
}

void MusicMoodService::CleanDeadEnemies() {
    bool removed = false;
    // Walking from the back keeps the indices still to visit valid after an erase: with ids 4, 7,
    // 9 and 7 dead, index 1 goes and index 0 comes next.
    for (std::size_t i = _enemies.size(); i-- > 0;) {
        // An id that cannot be found is dropped like a dead enemy, and without a characters system
        // that holds for every id. An enemy without a brain stays as long as it is found.
        const auto enemy = _charactersSystem ? _charactersSystem->Find(_enemies[i]) : nullptr;
        if (!enemy || (enemy->Brain() && enemy->Brain()->IsDead())) {
            _enemies.erase(_enemies.begin() + static_cast<std::ptrdiff_t>(i));
            removed = true;
        }
    }
    if (removed)
        RefreshMood();
}

// Moods.

void MusicMoodService::RefreshMood() {
    // A won level's music fades out whatever happens after.
    if (_isStopped)
        return;
    // Losing the last enemy only starts a wait. The mood flag stays set meanwhile, so an enemy
    // that returns in time causes neither a new cross-fade nor a scare.
    if (_enemies.empty() && _isOnActionMood) {
        _delayedExitRoutine.Stop();
        _delayedExitRoutine = StartRoutine(DelayedExitActionMood());
    } else if (!_enemies.empty() && !_isOnActionMood) {
        EnterActionMood();
    }
}

Routine MusicMoodService::DelayedExitActionMood() {
    co_await Seconds(_actionFadeOutDelay);
    // The list is checked again because a detection during the wait does not stop this routine.
    if (_enemies.empty())
        ExitActionMood();
}

void MusicMoodService::EnterActionMood() {
    _isOnActionMood = true;
    _delayedExitRoutine.Stop();
    _delayedExitRoutine = {};
    if (!_isInGracePeriod)
        PlayScareStinger();
    StartCrossFade(_calmSong.Get(), _actionSong.Get(), _crossFadeDuration);
}

void MusicMoodService::ExitActionMood() {
    _isOnActionMood = false;
    StartCrossFade(_actionSong.Get(), _calmSong.Get(), _crossFadeDuration);
    // An older grace routine would clear the flag too early, so it is stopped first. With the
    // defaults, an enemy lost at 0 s ends the mood at 3 s and the grace period at 13 s: a
    // detection at 8 s brings the action song without the scare, one at 14 s with it.
    _graceRoutine.Stop();
    _graceRoutine = StartRoutine(GracePeriodRoutine());
}

Routine MusicMoodService::GracePeriodRoutine() {
    _isInGracePeriod = true;
    co_await Seconds(_gracePeriodSeconds);
    _isInGracePeriod = false;
}

void MusicMoodService::PlayScareStinger() {
    if (_scareSound && !_scareSound->IsPlaying())
        _scareSound->Play();
}

// Fades.

void MusicMoodService::StopFade() {
    _fadeRoutine.Stop();
    if (std::exchange(_isFadingOut, false) && _scareSound)
        _scareSound->SetVolume(_scareVolume);
}

void MusicMoodService::StartCrossFade(AudioSource* from, AudioSource* to, float duration) {
    StopFade();
    _fadeRoutine = StartRoutine(CrossFadeRoutine(from, to, duration));
}

Routine MusicMoodService::CrossFadeRoutine(Ref<AudioSource> from, Ref<AudioSource> to, float duration) {
    if (!from || !to)
        co_return;
    if (!to->IsPlaying())
        to->Play();
    // Starting from the current volumes avoids a jump when one fade replaces another. With a
    // target of 1, a song that came in at 0.2 is halfway at 0.2 + 0.8 * 0.5 = 0.6.
    const float fromVolume = from->Volume();
    const float toVolume = to->Volume();
    for (float t = 0; t < duration; t += Time::Delta()) {
        const float k = Clamped01(t / duration);
        from->SetVolume(fromVolume * (1 - k));
        to->SetVolume(toVolume + (_targetVolume - toVolume) * k);
        co_await NextFrame();
        if (!from || !to)
            co_return;
    }
    // The loop ends before k reaches 1, so the final values are set here. A duration of 0 skips
    // the loop, and its division, and comes straight here.
    from->SetVolume(0);
    to->SetVolume(_targetVolume);
    from->Stop();
}

void MusicMoodService::Play() {
    StopFade();
    _isStopped = false;
    const bool playing = (_calmSong && _calmSong->IsPlaying()) || (_actionSong && _actionSong->IsPlaying());
    if (!playing)
        _fadeRoutine = StartRoutine(FadeInRoutine(_calmSong, _fadeInDuration));
}

Routine MusicMoodService::FadeInRoutine(Ref<AudioSource> source, float duration) {
    if (!source)
        co_return;
    source->SetVolume(0);
    source->Play();
    for (float t = 0; t < duration; t += Time::Delta()) {
        source->SetVolume(Clamped01(t / duration) * _targetVolume);
        co_await NextFrame();
        if (!source)
            co_return;
    }
    source->SetVolume(_targetVolume);
}

void MusicMoodService::Stop() {
    // A fade-out under way goes on from the volumes it reached; the scare's own comes back when it ends.
    if (_isFadingOut)
        _fadeRoutine.Stop();
    else
        StopFade();
    // The win's despawns would otherwise bring the calm song back a moment later.
    _isStopped = true;
    // A pending exit would still call ExitActionMood, which does not look at _isStopped, and its
    // cross-fade would replace the fade-out.
    _delayedExitRoutine.Stop();
    _delayedExitRoutine = {};
    _isFadingOut = true;
    _fadeRoutine = StartRoutine(FadeOutAllRoutine(_fadeOutDuration));
}

Routine MusicMoodService::FadeOutAllRoutine(float duration) {
    const std::array<Ref<AudioSource>, 3> sources{_calmSong, _actionSong, _scareSound};
    std::array<float, 3> volumes{};
    // Start volumes are taken once, so the fall stays linear: a song at 0.4 is at 0.2 halfway. An
    // unassigned source gets 0 and is passed over below.
    for (std::size_t i = 0; i < sources.size(); ++i)
        volumes[i] = sources[i] ? sources[i]->Volume() : 0;
    for (float t = 0; t < duration; t += Time::Delta()) {
        const float k = Clamped01(t / duration);
        for (std::size_t i = 0; i < sources.size(); ++i)
            if (sources[i])
                sources[i]->SetVolume(volumes[i] * (1 - k));
        co_await NextFrame();
    }
    for (const Ref<AudioSource>& source : sources)
        if (source) {
            source->SetVolume(0);
            source->Stop();
        }
    _isFadingOut = false;
    // This comes after the source is stopped, so the next scare plays at its own volume and the
    // restored one is not heard now.
    if (_scareSound)
        _scareSound->SetVolume(_scareVolume);
}

void MusicMoodService::ResetSystem() {
    _enemies.clear();
    _isOnActionMood = _isInGracePeriod = _isStopped = false;
    // Fades end before the volumes are set below, or their next step would overwrite them.
    StopFade();
    _graceRoutine.Stop();
    _delayedExitRoutine.Stop();
    if (_actionSong) {
        _actionSong->Stop();
        _actionSong->SetVolume(0);
    }
    if (_calmSong) {
        _calmSong->Stop();
        _calmSong->SetVolume(_targetVolume);
    }
}

// Events.

void MusicMoodService::OnLevelStarted(const std::any&) {
    Play();
}

void MusicMoodService::OnLevelCompleted(const std::any&) {
    Stop();
}

void MusicMoodService::OnLevelFailed(const std::any&) {
    Stop();
}

void MusicMoodService::OnLevelUnloadStarted(const std::any&) {
    ResetSystem();
}

// Nothing is left to do here, as the reset already ran when the unload started.
void MusicMoodService::OnLevelUnloaded(const std::any&) {}

} // namespace Velkaro::Drovane
