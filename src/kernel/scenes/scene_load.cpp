/*
 * Loads a scene at once or over several frames, as its model says, and writes the progress into
 * that shared model for others to poll. It also holds the one container reference behind
 * `InjectionSystem`.
 */
#include "kernel/scenes/scene_load.h"

#include "engine/container/container.h"
#include "engine/core/log.h"
#include "kernel/scenes/kernel_settings.h"

namespace Velkaro::Core {

namespace {

Ref<Container> contextContainer;

} // namespace

Routine SceneLoad::LoadScene(std::shared_ptr<SceneModel> scene) {
    const LoadMode mode = scene->IsAdditive() ? LoadMode::Additive : LoadMode::Replace;
    scene->loadProgress = 0;
    if (scene->IsAsync())
        co_await LoadSceneAsync(scene, mode);
    else
        Guarded([&] { Scenes::Load(scene->sceneName, mode); });
    // Reached on both paths, and after a failed load too: `Kernel::LoadShowingProgress` loops
    // until it sees 1.
    scene->loadProgress = 1;
}

Routine SceneLoad::LoadSceneAsync(std::shared_ptr<SceneModel> scene, LoadMode mode) {
    const SceneLoading loading = Scenes::LoadAsync(scene->sceneName, mode);
    while (!loading.IsDone()) {
        co_await NextFrame();
        scene->loadProgress = loading.Progress();
    }
}

Ref<Container> InjectionSystem::GetContainer() {
    return contextContainer;
}

void InjectionSystem::UpdateContext(const Scene* sceneContext) {
    contextContainer = sceneContext ? &sceneContext->GetContainer() : nullptr;
}

} // namespace Velkaro::Core
