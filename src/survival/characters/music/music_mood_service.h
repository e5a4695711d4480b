#pragma once

#include "engine/routine/routine.h"
#include "kernel/singletons/singleton_behaviour.h"

#include <any>
#include <vector>

namespace Velkaro::Engine {
class AudioSource;
}

namespace Velkaro::Drovane {

class EventsService;
class ICharactersSystem;
class IDrovaneEnemyCharacterController;

/// The music of a running level: a calm song while no zombie is after the player and an action song while one is,
/// cross-faded, with a scare sound when the action starts unless it comes back within a grace period; a fade-in at
/// the level's start and a fade-out when it is won. Everything it knows comes from the event bus, in game time.
class MusicMoodService : public Core::SingletonBehaviour<MusicMoodService> {
public:
    static void Describe(Type<MusicMoodService>& type);

    /// Animals do not scare.
    static bool IsScaryEnemy(const IDrovaneEnemyCharacterController& enemy);

    void CleanDeadEnemies();
    void RefreshMood();
    void EnterActionMood();
    void ExitActionMood();
    void PlayScareStinger();
    void StartCrossFade(Engine::AudioSource* from, Engine::AudioSource* to, float duration);
    /// Fades the calm song in unless a song still plays.
    void Play();
    /// Fades everything out; the mood holds still until the next `Play` or `ResetSystem`.
    void Stop();
    /// Silent and calm, counting nobody.
    void ResetSystem();

    void OnLevelStarted(const std::any& payload);
    void OnLevelCompleted(const std::any& payload);
    void OnLevelFailed(const std::any& payload);
    void OnLevelUnloadStarted(const std::any& payload);
    void OnLevelUnloaded(const std::any& payload);
    void OnPlayerDetectedByEnemy(const std::any& payload);
    void OnPlayerExitsEnemyDetection(const std::any& payload);
    void OnEnemyKilled(const std::any& payload);
    void OnEnemyDespawned(const std::any& payload);

    bool IsOnActionMood() const { return _isOnActionMood; }
    bool IsInGracePeriod() const { return _isInGracePeriod; }
    /// The ids of the enemies that saw the player and still count.
    const std::vector<int>& Enemies() const { return _enemies; }

protected:
    void OnCreate() override;
    /// The bus outlives the level's scene.
    void OnDestroy() override;

private:
    Routine EnemyCheckLoop();
    Routine DelayedExitActionMood();
    Routine CrossFadeRoutine(Ref<Engine::AudioSource> from, Ref<Engine::AudioSource> to, float duration);
    Routine GracePeriodRoutine();
    Routine FadeInRoutine(Ref<Engine::AudioSource> source, float duration);
    Routine FadeOutAllRoutine(float duration);
    /// A fade-out that is cut short still gives the scare sound its volume back.
    void StopFade();
    void Uncount(const std::any& payload);
    static IDrovaneEnemyCharacterController* ScaryEnemyOf(const std::any& payload);

    Ref<Engine::AudioSource> _calmSong;
    Ref<Engine::AudioSource> _actionSong;
    Ref<Engine::AudioSource> _scareSound;
    float _fadeInDuration = 2;
    float _fadeOutDuration = 3;
    float _crossFadeDuration = 2;
    float _gracePeriodSeconds = 10;
    float _targetVolume = 1;
    float _checkInterval = 1;
    float _actionFadeOutDelay = 3;
    Injected<EventsService> _events;
    Injected<ICharactersSystem> _charactersSystem;

    std::vector<int> _enemies;
    bool _isOnActionMood = false;
    bool _isInGracePeriod = false;
    /// Between a won level's fade-out and the next start or reset.
    bool _isStopped = false;
    bool _isFadingOut = false;
    float _scareVolume = 1;
    RoutineHandle _fadeRoutine;
    RoutineHandle _graceRoutine;
    RoutineHandle _checkRoutine;
    RoutineHandle _delayedExitRoutine;
};

} // namespace Velkaro::Drovane
