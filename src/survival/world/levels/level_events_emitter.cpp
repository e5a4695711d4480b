/*
 * Carries a level's load, unload, win and loss out to the camp, screens, music, characters,
 * economy, save and analytics. The load and unload callbacks bracket the scene work, and the
 * after-load one clears the outcome flags that the win and loss callbacks share. A win runs
 * CompleteLevel at once unless a defeat is pending; then it is only remembered, until
 * OnLevelContinued applies it or OnLevelExitOnFailure drops it.
 */
#include "survival/world/levels/level_events_emitter.h"

#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "kernel/analytics/analytics_provider.h"
#include "kernel/audio/music_service.h"
#include "kernel/components/app_components.h"
#include "modules/resources/resources_system.h"
#include "server/analytics/bi_game_event_system.h"
#include "server/analytics/bi_game_event_use_cases.h"
#include "server/save/save_service.h"
#include "survival/characters/camera/player_camera_controller.h"
#include "survival/characters/controllers/drovane_characters.h"
#include "survival/characters/enemies/enemies.h"
#include "survival/characters/framework/character_ports.h"
#include "survival/characters/music/music_mood_service.h"
#include "survival/economy/consumables/consumables_use_cases.h"
#include "survival/economy/money_cache/money_cache.h"
#include "survival/world/camp/camp_ports.h"
#include "survival/world/components/components_system.h"
#include "survival/world/events/events_service.h"
#include "survival/world/goals/goals_ports.h"
#include "survival/world/lives/lives_ports.h"
#include "survival/world/ports/survival_screens.h"
#include "survival/world/streak/streak_ports.h"

#include <fmt/format.h>

namespace Velkaro::Drovane {

using Self = LevelEventsEmitter;

// Members bound with plain Inject are dereferenced below without a test. Those bound with
// InjectOptional may be empty, so new code that uses one has to test it first.
void LevelEventsEmitter::Describe(Type<LevelEventsEmitter>& type) {
    type.Inject<&Self::_saveService>();
    type.Inject<&Self::_levelSystem>();
    type.Inject<&Self::_componentsSystem>();
    type.InjectOptional<&Self::_charactersSystem>();
    type.InjectOptional<&Self::_enemiesUseCases>();
    type.InjectOptional<&Self::_camera>();
    type.InjectOptional<&Self::_musicMood>();
    type.InjectOptional<&Self::_consumablesUseCases>();
    type.InjectOptional<&Self::_goalsService>();
    type.InjectOptional<&Self::_uiSystem>();
    type.InjectOptional<&Self::_resourcesSystem>();
    type.InjectOptional<&Self::_streakSystem>();
    type.InjectOptional<&Self::_moneyCacheSystem>();
    type.Inject<&Self::_musicService>();
    type.Inject<&Self::_campSystem>();
    type.InjectOptional<&Self::_livesSystem>();
    type.Inject<&Self::_biGameEventUseCases>();
    type.Inject<&Self::_biGameEventSystem>();
    type.Inject<&Self::_analyticsProvider>();
    type.InjectOptional<&Self::_routineExecutor>(ROUTINE_EXECUTOR_ID);
    type.Inject<&Self::_events>();
}

// The routine is moved into whichever branch runs: the shared executor when one is bound,
// otherwise this object itself.
void LevelEventsEmitter::StartRoutine(Routine routine) {
    if (_routineExecutor)
        _routineExecutor->StartRoutine(std::move(routine));
    else
        Engine::StartRoutine(*this, std::move(routine));
}

void LevelEventsEmitter::OnBeforeLoadingLevelScene(const std::string&) {
    // Started and not awaited, so the camp's unload can overlap the level scene's load, which
    // BuildLevel begins right after this call.
    StartRoutine(_campSystem->UnloadCamp());
    if (_uiSystem) {
        _uiSystem->HideMainMenu();
        _uiSystem->EnableJoystick();
    }
}

void LevelEventsEmitter::OnAfterLoadingLevelScene(const std::string& sceneName) {
    // A _hasWon left over from the previous level would make both OnLevelCompleted and
    // OnLevelFailed return at once, and the new level could never end.
    _hasWon = _isDefeatPending = _isWinPending = false;
    if (Scene* scene = Scenes::FindLoaded(sceneName))
        _componentsSystem->InitializeSceneComponents(*scene);
    if (_goalsService) {
        _goalsService->SetGoalsGroup(_goalsService->FindGoalsGroup());
        _goalsService->StartGoalsTimer();
        _goalsService->StartTrackingGoals();
    }
    if (PlayerCameraController* camera = _camera.Get())
        camera->FocusCameraOnPlayer();
    if (_consumablesUseCases)
        _consumablesUseCases->ConsumeStartLevelConsumables();
    if (_uiSystem) {
        _uiSystem->RefreshGameplayMenu();
        _uiSystem->ShowMenu(eSurvivalMenu::Gameplay);
    }
    _musicService->StopMusic();
    SendDesignEvent("START", _levelSystem->CurrentLevel());
}

void LevelEventsEmitter::OnBeforeUnloadinglevelScene(const std::string&) {
    if (PlayerCameraController* camera = _camera.Get())
        camera->UnfocusCamera();
    // Resources whose model is not global last for one level: they go back to 0 however the level
    // ended, while global ones keep their amount.
    if (_resourcesSystem)
        for (const auto& resource : _resourcesSystem->Resources())
            if (!resource->StaticModel().IsGlobal())
                resource->Set(0);
    if (_uiSystem)
        _uiSystem->DisableJoystick();
    // Not awaited either: LEVEL_UNLOAD_STARTED goes out without waiting for the camp to be there.
    StartRoutine(_campSystem->LoadCamp());
    _events->Publish(GameplayEvents::LEVEL_UNLOAD_STARTED);
}

void LevelEventsEmitter::OnAfterUnloadinglevelScene(const std::string&) {
    _musicService->PlayMusic();
    if (_uiSystem)
        _uiSystem->ShowMainMenu();
    _events->Publish(GameplayEvents::LEVEL_UNLOADED);
}

// A repeated call after the win does nothing; without that test a second report would raise the
// level twice, from 5 to 7, and the streak with it.
void LevelEventsEmitter::OnLevelCompleted() {
    if (_hasWon)
        return;
    // The defeat is under way: the win counts if the player pays to go on.
    if (_isDefeatPending) {
        _isWinPending = true;
        return;
    }
    CompleteLevel();
}

void LevelEventsEmitter::SetPlayerInteraction(bool enabled) const {
    if (!_charactersSystem)
        return;
    // The cast gives null both when there is no player and when the character lacks this
    // interface; either way nothing happens.
    if (auto* player = dynamic_cast<IDrovaneCharacterController*>(_charactersSystem->GetPlayerCharacter().get()))
        player->SetCharactersInteraction(enabled);
}

void LevelEventsEmitter::DespawnEnemies() const {
    if (!_charactersSystem || !_enemiesUseCases)
        return;
    const auto enemies = _charactersSystem->Find(
        [](const ICharacterController& character) { return dynamic_cast<const EnemyCharacter*>(&character); });
    // The cast to a reference would throw on another type, but the predicate above has let only
    // EnemyCharacter through.
    for (const std::shared_ptr<ICharacterController>& enemy : enemies)
        _enemiesUseCases->DespawnEnemy(dynamic_cast<EnemyCharacter&>(*enemy));
}

// Reached from OnLevelCompleted, or from OnLevelContinued for a win held back by a defeat. The
// flag goes up first, so a failure raised by any later step is already ignored.
void LevelEventsEmitter::CompleteLevel() {
    _hasWon = true;
    DespawnEnemies();
    SetPlayerInteraction(false);
    if (MusicMoodService* music = _musicMood.Get())
        music->Stop();
    // Has to come before Save, so that the next level is what gets saved: a win on level 5 is
    // stored as 6.
    _levelSystem->IncreaseLevel();
    if (_streakSystem)
        _streakSystem->Increase();
    _saveService->Save();
    StartRoutine(SendLevelCompletedEvents());
    SendDesignEvent("COMPLETED", _levelSystem->CurrentLevel());
    // The delay sits on the hiding: the gameplay menu stays for 2 seconds, and the completion menu
    // comes only once the hiding has finished.
    if (_uiSystem)
        _uiSystem->HideMenu(eSurvivalMenu::Gameplay)
            .SetDelay(LEVEL_COMPLETE_DELAY)
            .OnComplete({this, [this] { _uiSystem->ShowMenu(eSurvivalMenu::LevelCompleted); }});
}

void LevelEventsEmitter::OnLevelFailed(bool hasRanOutOfTime) {
    // An explosion or a poison that ends the player after the win changes nothing.
    if (_hasWon)
        return;
    // Read twice later: by the second chance screen, and by OnLevelExitOnFailure to choose the
    // reason it reports.
    _hasRanOutOfTime = hasRanOutOfTime;
    _isDefeatPending = true;
    SetPlayerInteraction(false);
    // Runs for a time-out as well as for a death: in both cases the player stops moving and the
    // brain receives "IsDead".
    if (_charactersSystem)
        if (const auto player = _charactersSystem->GetPlayerCharacter()) {
            if (ICharacterNavigator* navigator = player->Navigator())
                navigator->CancelMove();
            if (ICharacterBrain* brain = player->Brain())
                brain->SendEvent("IsDead");
        }

    const auto scale = [](float value) { Time::SetScale(value); };
    // Time slows to 0.2 over 1 second, the zoom is set, 3 seconds pass, and time returns to 1 over
    // another second, so the menus start to change after about 5 seconds. SetUnscaled keeps those
    // lengths in real time; on the slowed clock the 3 second wait alone would take 15.
    Tweens::NewSequence()
        .Append(Tweens::To(*this, &Time::Scale, scale, 0.2f, 1))
        .AppendCallback({this,
                         [this] {
                             if (PlayerCameraController* camera = _camera.Get())
                                 camera->SetZoom(0);
                         }})
        .AppendInterval(LEVEL_DEFEAT_DELAY)
        .Append(Tweens::To(*this, &Time::Scale, scale, 1.0f, 1))
        .AppendCallback({this,
                         [this] {
                             // Tested only here, so without screens the slow motion still plays
                             // and time still returns to normal.
                             if (!_uiSystem)
                                 return;
                             _uiSystem->HideMenu(eSurvivalMenu::Gameplay)
                                 .OnComplete({this, [this] {
                                                  // Set before the menu is shown, so that the screen
                                                  // already knows the cause when it appears.
                                                  _uiSystem->SetSecondOportunityRanOutOfTime(_hasRanOutOfTime);
                                                  _uiSystem->ShowMenu(eSurvivalMenu::SecondOportunity);
                                              }});
                         }})
        .SetUnscaled();
}

void LevelEventsEmitter::OnLevelContinued() {
    _isDefeatPending = false;
    // The exchange reads and clears the held win in one step, so it is applied once. Example: the
    // player dies, the goals are met during the slow motion, and paying to continue completes the
    // level here.
    if (std::exchange(_isWinPending, false))
        CompleteLevel();
}

void LevelEventsEmitter::OnLevelExitOnFailure() {
    // A win held back during the defeat is lost here: the level number stays as it was and the
    // streak is reset.
    _isDefeatPending = _isWinPending = false;
    if (_moneyCacheSystem)
        _moneyCacheSystem->ClearCache();
    if (_streakSystem)
        _streakSystem->Reset();
    if (_livesSystem && !_livesSystem->HasInfiniteLives())
        _livesSystem->ConsumeLife();
    const std::string reason = _hasRanOutOfTime ? "FAILED_TIME_OUT" : "FAILED_DEATH";
    SendDesignEvent(reason, _levelSystem->CurrentLevel());
    StartRoutine(SendEndGameEvents(reason));
}

// The number is padded to four digits: level 7 is sent as "Level 0007", and 12345 keeps all five.
void LevelEventsEmitter::SendDesignEvent(const std::string& name, int level) const {
    _analyticsProvider->SendEvent(Core::DesignEvent(name, {}, {"Progress", fmt::format("Level {:04}", level)}));
}

Routine LevelEventsEmitter::SendLevelCompletedEvents() {
    co_await EndOfFrame();
    _biGameEventUseCases->EnqueueGoalEvent();
    _biGameEventSystem->ForceSendEvents();
}

// The reason is taken by value because the routine outlives its caller: a reference to the
// caller's local string would dangle after the first wait.
Routine LevelEventsEmitter::SendEndGameEvents(std::string reason) {
    co_await EndOfFrame();
    // Doubled braces are fmt's escape for single ones, so FAILED_DEATH gives
    // {"end_reason":"FAILED_DEATH"}. The reason is inserted unescaped and must hold no quotes or
    // backslashes.
    _biGameEventUseCases->EnqueueCustomEvent("end_game", {fmt::format(R"({{"end_reason":"{}"}})", reason)}, {});
    _biGameEventSystem->ForceSendEvents();
}

} // namespace Velkaro::Drovane
