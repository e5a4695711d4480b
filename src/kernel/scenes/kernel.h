#pragma once

#include "engine/container/container.h"
#include "engine/scene/component.h"
#include "kernel/scenes/kernel_settings.h"

namespace Velkaro::Core {

class TaskManager;

/// What covers a scene switch. Once it has finished showing, it calls `Kernel::MarksLoadingScreenAsShown`.
class ILoadingScreen {
public:
    virtual ~ILoadingScreen() = default;

    virtual bool IsScreenVisible() const = 0;
    virtual void ShowScreen() = 0;
    virtual void HideScreen() = 0;
    /// From 0 to 1.
    virtual void SetProgress(float progress) = 0;
};

/// The shell of the app: runs the boot graph, enters the first scene, and switches main scenes on request.
class Kernel : public Component, public IInitializable {
public:
    static constexpr int FRAME_RATE = 60;

    static void Describe(Type<Kernel>& type);

    /// Boots in the active scene, or in the first one to be loaded.
    void Initialize() override;
    /// Runs the boot graph, and then the current scene's enter graph.
    void StartTasks();
    /// Stops the boot graph and the current scene's graphs.
    void StopTasks();

    /// Runs the exit graph, loads the scene unless it is loaded, and runs its enter graph. It is refused while another
    /// switch has not reached its enter graph. An additive scene without a controller is only loaded, at any time.
    void EnterScene(const std::shared_ptr<SceneModel>& newScene, Ref<ILoadingScreen> loadingScreen = nullptr);
    void EnterScene(int sceneId, Ref<ILoadingScreen> loadingScreen = nullptr);
    /// Gives up any switch, and enters the previous scene.
    void RestartScene();
    void MarksLoadingScreenAsShown() { _hasLoadingScreenFinishedShowing = true; }

    KernelSettings& Settings() const { return *_settings; }
    const std::shared_ptr<SceneModel>& CurrentScene() const { return _currentScene; }
    const std::shared_ptr<SceneModel>& PreviousScene() const { return _previousScene; }
    bool ChangingMainScene() const { return _changingMainScene; }
    bool EnterMainSceneLocked() const { return _enterMainSceneLocked; }

private:
    void BootIn(Scene& scene);
    Routine StartTasksAndWait();
    Routine ExitAndEnterScene(std::shared_ptr<SceneModel> newScene, Ref<ILoadingScreen> loadingScreen);
    Routine LoadShowingProgress(std::shared_ptr<SceneModel> scene, Ref<ILoadingScreen> loadingScreen);

    Injected<KernelSettings> _settings;
    Ref<TaskManager> _tasks;

    std::shared_ptr<SceneModel> _currentScene;
    std::shared_ptr<SceneModel> _previousScene;
    RoutineHandle _startTasksAndWaitRoutine;
    RoutineHandle _exitAndEnterSceneRoutine;
    int _switchesBegun = 0;
    bool _changingMainScene = false;
    bool _enterMainSceneLocked = false;
    bool _hasLoadingScreenFinishedShowing = false;
};

} // namespace Velkaro::Core
