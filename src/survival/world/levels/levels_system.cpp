/*
 * Takes a level from the loading screen into play and back to the main menu, and binds the
 * services that do it. LoadLevel relies on BuildLevel, and on TakeDownLevel when the build fails;
 * UnloadLevel uses TakeDownLevel too. The recorded scene name tells whether there is a level to
 * leave: LoadLevel builds only while it is empty, and UnloadLevel takes down only while it is set.
 * The level counts as in play once _isLevelLoaded and _canPlay are both true.
 */
#include "survival/world/levels/levels_system.h"

#include "engine/core/call_stack.h"
#include "engine/core/log.h"
#include "engine/navigation/path_grid.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "survival/world/chapters/chapters.h"
#include "survival/world/events/events_service.h"
#include "survival/world/levels/level_events_emitter.h"
#include "survival/world/levels/level_scenes.h"
#include "survival/world/ports/survival_screens.h"
#include "survival/world/spawning/level_spawning.h"
#include "survival/world/streak/streak_ports.h"

namespace Velkaro::Drovane {

void LevelsPersistentModel::Describe(Type<LevelsPersistentModel>& type) {
    type.Field<&LevelsPersistentModel::level>("level");
}

void LevelsSystem::Describe(Type<LevelsSystem>& type) {
    type.Inject<&LevelsSystem::_eventsEmitter>();
    type.Inject<&LevelsSystem::_pathfindingService>();
    type.Inject<&LevelsSystem::_scenesService>();
    type.Inject<&LevelsSystem::_gridService>();
    type.Inject<&LevelsSystem::_spawnService>();
    type.InjectOptional<&LevelsSystem::_uiSystem>();
    type.Inject<&LevelsSystem::_chaptersRepository>();
    type.Inject<&LevelsSystem::_streakSystem>();
    type.Inject<&LevelsSystem::_events>();
}

// Puts the level back to 1, so LoadPersistentModel has to come after this call or the saved level
// is lost.
void LevelsSystem::Initialize() {
    _pathfindingService->Initialize();
    _isLevelLoaded = false;
    _currentLevel = INITIAL_LEVEL;
    _staticModel = _chaptersRepository->GetChaptersStaticModel();
}

void LevelsSystem::Dispose() {
    if (_isLevelLoaded)
        _pathfindingService->Dispose();
    _isLevelLoaded = false;
}

void LevelsSystem::Tick(float deltaTime) {
    if (_isLevelLoaded)
        _pathfindingService->Tick(deltaTime);
}

void LevelsSystem::LoadPersistentModel(const LevelsPersistentModel* model) {
    _currentLevel = model ? model->level : INITIAL_LEVEL;
}

// BuildLevel starts the count at 1 and the price is the count times 10: the first continue costs
// 10, and this increment makes the next one 20.
void LevelsSystem::ContinueLevel() {
    ++_currentContinueTries;
    _eventsEmitter->OnLevelContinued();
}

// Polls once a frame until the sequence ends, so the awaiting routine changes scenes only behind a
// fully shown screen. Without screens it returns at once.
Routine LevelsSystem::ShowLoadingScreen() {
    if (!_uiSystem)
        co_return;
    const Sequence shown = _uiSystem->ShowMenuOutsideStack(eSurvivalMenu::LevelLoading);
    while (shown.IsActive())
        co_await NextFrame();
}

Routine LevelsSystem::HideLoadingScreen() {
    if (!_uiSystem)
        co_return;
    const Sequence hidden = _uiSystem->HideMenuOutsideStack(eSurvivalMenu::LevelLoading);
    while (hidden.IsActive())
        co_await NextFrame();
}

Routine LevelsSystem::LoadLevel(int levelNumber) {
    // Lowered before the first wait, because BuildLevel sets _isLevelLoaded while the loading
    // screen is still up; this flag alone keeps IsInGameplay false until the end.
    _canPlay = false;
    co_await ShowLoadingScreen();
    if (!_lastLevelLoadedSceneName.empty())
        co_return;
    const bool built = co_await BuildLevel(levelNumber);
    if (!built) {
        // Half a level can be neither played nor left: it goes, and the player is back at the main menu. A load that
        // fails at once finds the main menu still on its way out, deaf to the take-down's call, so it is called again.
        co_await TakeDownLevel();
        co_await HideLoadingScreen();
        if (_uiSystem)
            _uiSystem->ShowMainMenu();
        _events->Publish(GameplayEvents::MAIN_MENU_ENTERED);
        co_return;
    }
    co_await HideLoadingScreen();
    co_await ShowStreakRewards();
    // Set before the event, so that whoever hears LEVEL_START already finds IsInGameplay true.
    _canPlay = true;
    _events->Publish(GameplayEvents::LEVEL_START);
}

// Errors derived from std::exception end as false. C++ allows no co_await inside a catch block, so
// the take-down, which has to wait, is left to LoadLevel.
RoutineOf<bool> LevelsSystem::BuildLevel(int levelNumber) {
    try {
        const std::string sceneName(TEMPLATE_SCENE_LEVEL_NAME);
        _eventsEmitter->OnBeforeLoadingLevelScene(sceneName);
        co_await _scenesService->LoadLevelScene(sceneName);
        // Recorded only once the scene is in. A throw in a later step leaves the name set, and
        // TakeDownLevel then uses and clears it.
        _lastLevelLoadedSceneName = sceneName;
        _gridService->Instantiate(levelNumber);
        co_await EndOfFrame();
        // The scan reads the map as it stands, so it follows Instantiate, with a frame between
        // them for the new objects.
        _pathfindingService->Scan();
        co_await EndOfFrame();
        // The spawn service places its objects on this event, so it comes after the scan and
        // before OnAfterLoadingLevelScene, which points the camera at the player.
        _events->Publish(GameplayEvents::LEVEL_LOADED);
        _isLevelLoaded = true;
        _currentContinueTries = 1;
        _eventsEmitter->OnAfterLoadingLevelScene(sceneName);
        _events->Publish(GameplayEvents::LEVEL_READY);
        // A letter is made the first time it is drawn, at a few milliseconds each: the texts that the level's
        // objects hold, shown or not yet, are made now rather than in the middle of a fight.
        for (const Engine::Label* label : Scenes::FindComponents<Engine::Label>(Engine::Search::IncludeInactive))
            label->PrepareGlyphs();
        co_return true;
    } catch (const std::exception& error) {
        Log::Exception(error);
        Log::Error("Error loading level {}.\n Message: {}\nStack : {}", levelNumber, error.what(), CallStack());
    }
    co_return false;
}

// With no rewards to give, no menu is touched. Otherwise showing, rewarding and hiding are awaited
// in turn, which holds LEVEL_START back until the menu is gone.
Routine LevelsSystem::ShowStreakRewards() {
    if (!_uiSystem || _streakSystem->GetCurrentRewards().rewardsIds.empty())
        co_return;
    const Sequence shown = _uiSystem->ShowMenu(eSurvivalMenu::WinStreakRewards);
    co_await shown;
    co_await _uiSystem->ShowWinStreakRewards();
    const Sequence hidden = _uiSystem->HideMenu(eSurvivalMenu::WinStreakRewards);
    co_await hidden;
}

Routine LevelsSystem::UnloadLevel() {
    _canPlay = false;
    co_await ShowLoadingScreen();
    if (_lastLevelLoadedSceneName.empty())
        co_return;
    co_await TakeDownLevel();
    co_await HideLoadingScreen();
    _events->Publish(GameplayEvents::MAIN_MENU_ENTERED);
}

RoutineOf<bool> LevelsSystem::TakeDownLevel() {
    // A load that failed early has recorded no scene: what it built is taken down all the same.
    const std::string sceneName =
        _lastLevelLoadedSceneName.empty() ? std::string(TEMPLATE_SCENE_LEVEL_NAME) : _lastLevelLoadedSceneName;
    try {
        _eventsEmitter->OnBeforeUnloadinglevelScene(sceneName);
        _gridService->DespawnMapInPlay();
        _spawnService->Despawn();
        // Gives the despawned map and characters a frame to go before their scene is unloaded.
        co_await EndOfFrame();
        _isLevelLoaded = false;
        // After a failed load the scene may not exist. Only the unload is skipped then; the calls
        // around it still bring back the camp, the music and the main menu.
        if (Scenes::FindLoaded(sceneName))
            co_await _scenesService->UnloadLevelScene(sceneName);
        // The local name is a copy, so it survives this clearing for the call below. The empty
        // record is what lets the next LoadLevel build.
        _lastLevelLoadedSceneName.clear();
        _eventsEmitter->OnAfterUnloadinglevelScene(sceneName);
        co_return true;
    } catch (const std::exception& error) {
        Log::Exception(error);
        Log::Error("Error unloading level {}.\n Message: {}\nStack : {}", sceneName, error.what(), CallStack());
    }
    co_return false;
}

void LevelsScenesService::Describe(Type<LevelsScenesService>& type) {
    type.Inject<&LevelsScenesService::_container>();
}

Routine LevelsScenesService::LoadLevelScene(std::string sceneName) {
    // The injected container identifies the game scene, which is made active before the load
    // starts; true asks for the level's roots to be injected again.
    co_await LoadSceneBesideGame(*_container, sceneName, true);
}

Routine LevelsScenesService::UnloadLevelScene(std::string sceneName) {
    co_await UnloadScene(sceneName);
}

// Relies on the level scene being the active one, as LoadSceneBesideGame leaves it. A scene
// without a grid is passed over.
void LevelsPathfindingService::Scan() {
    if (PathGrid* grid = PathGrid::Of(Scenes::Active().GetContainer()))
        grid->Scan();
}

void LevelCharactersReferences::Describe(Type<LevelCharactersReferences>& type) {
    type.Field<&LevelCharactersReferences::playerSpawnPoint>("playerSpawnPoint");
}

// Each class is bound under its interface, the type by which the members above ask for it.
void LevelsModuleInstaller::InstallBindings(Container& container) {
    container.Bind<LevelsSystem>().As<ILevelsSystem>();
    container.Bind<LevelEventsEmitter>().As<ILevelEventsEmitter>();
    container.Bind<ChaptersRepository>().As<IChaptersRepository>();
    container.Bind<LevelsPathfindingService>().As<ILevelsPathfindingService>();
    container.Bind<LevelsScenesService>().As<ILevelsScenesService>();
    container.Bind<LevelsGridService>().As<ILevelsGridService>();
    // Made with the levels, so that it hears the first level's load.
    container.Bind<LevelsSpawnService>().As<ILevelsSpawnService>().Eager();
}

} // namespace Velkaro::Drovane
