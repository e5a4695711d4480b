/*
 * Implements the tasks that start, pause, resume and dispose the game and play its music. Most are
 * thin: they make one call on an injected service and complete at once. Handing over the save is
 * the exception, as it runs as a routine and completes only when the load has finished.
 */
#include "survival/world/root/startup_tasks.h"

#include "engine/audio/audio_clip.h"
#include "engine/reflect/type.h"
#include "kernel/audio/music_service.h"
#include "server/save/save_service.h"
#include "survival/world/root/drovane_game_system.h"
#include "survival/world/save/save_model.h"
#include "survival/world/state/game_state.h"

namespace Velkaro::Drovane {

void TaskInitializeGame::Describe(Type<TaskInitializeGame>& type) {
    type.Base<Task>();
    type.Inject<&TaskInitializeGame::_gameSystem>();
}

void TaskInitializeGame::DoStart() {
    // Runs the whole initialisation before returning, so the systems are ready when the next task
    // begins.
    _gameSystem->Initialize();
    Complete();
}

void TaskLoadPersistence::Describe(Type<TaskLoadPersistence>& type) {
    type.Base<Task>();
    type.Inject<&TaskLoadPersistence::_saveService>();
    type.Inject<&TaskLoadPersistence::_loadService>();
    type.Inject<&TaskLoadPersistence::_gameStateSystem>();
}

Routine TaskLoadPersistence::Load() {
    co_await _loadService->Load(_saveService->GetPersistentModel<DrovaneSavePersistentModel>());
    // Must follow the awaited load: `RUNTIME` is what allows the root to save, and an earlier
    // switch could write defaults over the player's save.
    _gameStateSystem->SetGameState(EGameState::RUNTIME);
    Complete();
}

void TaskResumeGame::Describe(Type<TaskResumeGame>& type) {
    type.Base<Task>();
    type.Inject<&TaskResumeGame::_gameSystem>();
}

void TaskResumeGame::DoStart() {
    _gameSystem->Resume();
    Complete();
}

void TaskPlayLoopedSong::Describe(Type<TaskPlayLoopedSong>& type) {
    type.Base<Task>();
    type.Field<&TaskPlayLoopedSong::_song>("song");
    type.Field<&TaskPlayLoopedSong::_continueWithPlaylist>("continueWithPlaylist");
    type.Inject<&TaskPlayLoopedSong::_musicService>();
}

void TaskPlayLoopedSong::DoStart() {
    // The flag is passed inverted: with the default, `_continueWithPlaylist` true, the second
    // argument is false.
    _musicService->PlayMusic(_song, !_continueWithPlaylist);
    Complete();
}

void TaskPlayMusicOneShot::Describe(Type<TaskPlayMusicOneShot>& type) {
    type.Base<Task>();
    type.Field<&TaskPlayMusicOneShot::_splashMusic>("splashMusic");
    type.Inject<&TaskPlayMusicOneShot::_musicService>();
}

void TaskPlayMusicOneShot::DoStart() {
    _musicService->PlayMusicOneShot(_splashMusic, false);
    Complete();
}

void TaskDisposeGame::Describe(Type<TaskDisposeGame>& type) {
    type.Base<Task>();
    type.Inject<&TaskDisposeGame::_gameSystem>();
}

void TaskDisposeGame::DoStart() {
    Task::DoStart();
    // Has no effect when the game was not initialised or is already disposed.
    _gameSystem->Dispose();
}

void TaskPauseGame::Describe(Type<TaskPauseGame>& type) {
    type.Base<Task>();
    type.Inject<&TaskPauseGame::_gameSystem>();
}

void TaskPauseGame::DoStart() {
    Task::DoStart();
    // Game time stands still from here until a resume, so a step that waits on scaled time would
    // not advance.
    _gameSystem->Pause();
}

} // namespace Velkaro::Drovane
