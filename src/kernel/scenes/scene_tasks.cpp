/*
 * Lets task graphs start and stop the kernel, switch and unload scenes, and set the scene context.
 * Tasks that need the kernel get it by injection through `KernelTask`. Some complete as soon as
 * they have made their call, while entering the initial scene and unloading a loaded one go on in
 * a routine and complete at its end.
 */
#include "kernel/scenes/scene_tasks.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "kernel/scenes/kernel.h"
#include "kernel/scenes/scene_load.h"

namespace Velkaro::Core {

void KernelTask::Describe(Type<KernelTask>& type) {
    type.Base<Task>();
    type.Inject<&KernelTask::_kernel>();
}

Kernel& KernelTask::GetKernel() const {
    return *_kernel;
}

void TaskStartKernel::DoStart() {
    GetKernel().StartTasks();
    Complete();
}

void TaskStopKernel::DoStart() {
    GetKernel().StopTasks();
    Complete();
}

Routine TaskEnterInitialScene::EnterWhenIdle() {
    Kernel& kernel = GetKernel();
    const auto idle = [this] { return !GetKernel().ChangingMainScene(); };
    // `EnterScene` refuses while a switch holds the lock, so a running one is let finish first.
    // The second wait delays completion until the new switch has ended.
    co_await Until(idle);
    kernel.EnterScene(kernel.Settings().initialSceneId);
    co_await Until(idle);
    Complete();
}

void TaskEnterScene::Describe(Type<TaskEnterScene>& type) {
    type.Base<KernelTask>();
    type.Field<&TaskEnterScene::_sceneId>("sceneId");
    type.Field<&TaskEnterScene::_sceneName>("sceneName");
}

void TaskEnterScene::DoStart() {
    Kernel& kernel = GetKernel();
    // The name wins over the id. A name that the settings don't list gives null, which
    // `EnterScene` logs and ignores.
    if (_sceneName.empty())
        kernel.EnterScene(_sceneId);
    else
        kernel.EnterScene(kernel.Settings().GetSceneByName(_sceneName));
    Complete();
}

void TaskUnloadScene::Describe(Type<TaskUnloadScene>& type) {
    type.Base<Task>();
    type.Field<&TaskUnloadScene::_sceneName>("sceneName");
}

void TaskUnloadScene::DoStart() {
    if (Scenes::FindLoaded(_sceneName))
        StartRoutine(UnloadNextFrame());
    else
        Complete();
}

Routine TaskUnloadScene::UnloadNextFrame() {
    co_await NextFrame();
    // Looked up again, as the scene may have been unloaded during the frame's wait.
    if (Scene* scene = Scenes::FindLoaded(_sceneName))
        Scenes::Unload(*scene);
    // The project's, as this task may have gone with the scene.
    Engine::StartRoutine(Scenes::Project(), CleanMemory());
    Complete();
}

Routine TaskUnloadScene::CleanMemory() {
    // Destroyed objects hold on to their assets until the frame is over.
    co_await NextFrame();
    Assets::ReleaseUnused();
}

void TaskSetSceneContext::Describe(Type<TaskSetSceneContext>& type) {
    type.Base<Task>();
    type.Field<&TaskSetSceneContext::_sceneBuildIndex>("sceneBuildIndex");
}

void TaskSetSceneContext::DoStart() {
    // The context is the scene that holds this task, while the active scene is chosen by index, so
    // the two can differ. The context changes even when no scene with that index is loaded.
    InjectionSystem::UpdateContext(&Owner().GetScene());
    if (Scene* scene = Scenes::FindLoaded(_sceneBuildIndex))
        Scenes::SetActive(*scene);
    else
        Log::Error("#Kernel# No scene with the index {} is loaded.", _sceneBuildIndex);
    Complete();
}

} // namespace Velkaro::Core
