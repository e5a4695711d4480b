/*
 * Boots the app and moves it from one main scene to the next, in routines that wait for task
 * graphs, loads and the loading screen. Booting finds the model of the active scene, runs the boot
 * graph and then the scene's enter graph. A switch runs the old scene's exit graph, loads the new
 * scene and runs its enter graph. Both share `_currentScene`, and controllers are looked up afresh
 * at each step, since they come and go with their scenes. `_enterMainSceneLocked` covers a switch
 * up to its enter graph, `_changingMainScene` covers all of it.
 */
#include "kernel/scenes/kernel.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/runtime/runtime.h"
#include "kernel/scenes/scene_controller.h"
#include "kernel/scenes/scene_load.h"
#include "kernel/tasks/task_manager.h"

namespace Velkaro::Core {

namespace {

SceneController* ControllerOf(const std::shared_ptr<SceneModel>& scene) {
    return scene ? scene->GetSceneController() : nullptr;
}

} // namespace

void Kernel::Describe(Type<Kernel>& type) {
    type.Inject<&Kernel::_settings>();
    type.Field<&Kernel::_tasks>("tasks");
}

void Kernel::Initialize() {
    Runtime::Current().SetTargetFrameRate(FRAME_RATE);
    // The project's container is built before any scene is loaded.
    if (&Scenes::Active() == &Scenes::Project())
        Scenes::SceneLoaded().Add({this, &Kernel::BootIn});
    else
        BootIn(Scenes::Active());
}

void Kernel::BootIn(Scene& scene) {
    // Only the first scene to load boots the kernel; without this, each later load would run the
    // boot graph again.
    Scenes::SceneLoaded().RemoveAllOf(*this);
    _currentScene = _settings->GetSceneByName(scene.Name());
    if (!_currentScene)
        Log::Warning("The initial scene isn't defined in KernelSettings. Add it to fix the error.");
    StartTasks();
}

void Kernel::StartTasks() {
    Log::Message("#Kernel# Kernel initialized. Start tasks can now be started.");
    _startTasksAndWaitRoutine = StartRoutine(StartTasksAndWait());
}

Routine Kernel::StartTasksAndWait() {
    Log::Message("#Kernel# Starting kernel initial tasks.");
    _tasks->StartTasks();
    co_await Until([this] { return _tasks->BootCompleted(); });

    if (SceneController* controller = ControllerOf(_currentScene))
        controller->Enter();
    else
        Log::Warning("Unable to enter current scene from kernel: {}",
                     _currentScene ? _currentScene->sceneName + " has no controller" : "there is no current scene");
}

void Kernel::StopTasks() {
    // Stopped first, so that the end of the boot graph can't enter the scene any more.
    _startTasksAndWaitRoutine.Stop();
    if (_tasks)
        _tasks->StopTasks();
    if (SceneController* controller = ControllerOf(_currentScene))
        controller->StopTasks();
}

void Kernel::EnterScene(int sceneId, Ref<ILoadingScreen> loadingScreen) {
    if (const std::shared_ptr<SceneModel> scene = _settings->GetSceneById(sceneId))
        EnterScene(scene, std::move(loadingScreen));
    else
        Log::Error("The scene doesn't exist, id: {}", sceneId);
}

void Kernel::EnterScene(const std::shared_ptr<SceneModel>& newScene, Ref<ILoadingScreen> loadingScreen) {
    if (!newScene) {
        Log::Error("EnterScene ignored, no scene was given");
        return;
    }
    // Such a load leaves the lock and `_currentScene` alone, so it can run beside a switch.
    if (newScene->sceneControllerName.empty() && newScene->IsAdditive()) {
        StartRoutine(SceneLoad::LoadScene(newScene));
        return;
    }
    if (_enterMainSceneLocked) {
        Log::Error("EnterScene ignored, already changing scene");
        return;
    }

    // An earlier switch that has released the lock may still be waiting for its enter graph. Left
    // running, it would later clear `_changingMainScene` and hide the loading screen in the middle
    // of the new switch.
    _exitAndEnterSceneRoutine.Stop();
    // Say switch 1 calls `EnterScene` from within `StartRoutine`. Switch 2 raises the count to 2
    // and stores its handle; back in the outer call, 1 differs from 2, so routine 1 is stopped and
    // the handle of 2 is kept.
    const int thisSwitch = ++_switchesBegun;
    const RoutineHandle routine = StartRoutine(ExitAndEnterScene(newScene, std::move(loadingScreen)));
    // The new scene's enter graph may have begun another switch before this one had a handle to be stopped by.
    if (thisSwitch == _switchesBegun)
        _exitAndEnterSceneRoutine = routine;
    else
        routine.Stop();
}

void Kernel::RestartScene() {
    _exitAndEnterSceneRoutine.Stop();
    // A stopped routine never reaches the lines that reset these flags, and with the lock still
    // set `EnterScene` would refuse.
    _changingMainScene = false;
    _enterMainSceneLocked = false;
    EnterScene(_previousScene);
}

Routine Kernel::ExitAndEnterScene(std::shared_ptr<SceneModel> newScene, Ref<ILoadingScreen> loadingScreen) {
    _previousScene = std::exchange(_currentScene, newScene);
    _changingMainScene = true;
    _enterMainSceneLocked = true;
    if (_previousScene)
        _previousScene->loadProgress = 0;

    if (loadingScreen && !loadingScreen->IsScreenVisible()) {
        loadingScreen->ShowScreen();
        co_await Until([this] { return _hasLoadingScreenFinishedShowing; });
    }
    // The exit graph has to finish before the load, because a replacing load takes the old scene
    // and its controller away.
    if (SceneController* leaving = ControllerOf(_previousScene))
        co_await leaving->ExitAndWait();
    Assets::ReleaseUnused();

    if (!Scenes::FindLoaded(newScene->sceneName)) {
        if (loadingScreen)
            co_await LoadShowingProgress(newScene, loadingScreen);
        else
            co_await SceneLoad::LoadScene(newScene);
    }

    // Released before the enter graph runs, so that a task in that graph can itself begin the next
    // switch.
    _enterMainSceneLocked = false;
    if (newScene->id != _settings->initialSceneId) {
        if (SceneController* entering = ControllerOf(newScene))
            co_await entering->EnterAndWait();
    }

    if (loadingScreen)
        loadingScreen->HideScreen();
    _hasLoadingScreenFinishedShowing = false;
    newScene->loadProgress = 0;
    _changingMainScene = false;
}

Routine Kernel::LoadShowingProgress(std::shared_ptr<SceneModel> scene, Ref<ILoadingScreen> loadingScreen) {
    // Started beside this loop instead of awaited, so that the progress can be passed on at each
    // frame. `LoadScene` sets it to 1 at its end even when the load failed, which lets the loop
    // finish.
    StartRoutine(SceneLoad::LoadScene(scene));
    while (true) {
        // The screen may go with the scene that is being replaced.
        if (loadingScreen)
            loadingScreen->SetProgress(scene->loadProgress);
        if (scene->loadProgress >= 1)
            co_return;
        co_await NextFrame();
    }
}

} // namespace Velkaro::Core
