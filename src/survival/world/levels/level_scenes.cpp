/*
 * Loads a scene additively beside the running game and unloads it by name, as routines for the
 * caller to await.
 */
#include "survival/world/levels/level_scenes.h"

#include "engine/container/container.h"
#include "engine/core/error.h"
#include "engine/scene/scene.h"

namespace Velkaro::Drovane {

Routine LoadSceneBesideGame(Container& gameContainer, std::string sceneName, bool injectRoots) {
    for (Scene* scene : Scenes::Loaded())
        if (&scene->GetContainer() == &gameContainer)
            Scenes::SetActive(*scene);
    const SceneLoading loading = Scenes::LoadAsync(sceneName, LoadMode::Additive);
    while (!loading.IsDone())
        co_await EndOfFrame();
    Scene* const scene = Scenes::FindLoaded(sceneName);
    // For a level, this throw travels through LoadLevelScene into BuildLevel's catch, which turns
    // it into a failed build.
    if (!scene)
        throw Error("The scene \"{}\" did not load", sceneName);
    if (injectRoots) {
        co_await EndOfFrame();
        // Iterates over a copy, since an injection that adds or removes roots would invalidate the
        // scene's own list.
        for (SceneObject* root : std::vector(scene->Roots()))
            scene->GetContainer().InjectTree(*root);
    }
    Scenes::SetActive(*scene);
    co_await EndOfFrame();
}

Routine UnloadScene(std::string sceneName) {
    if (Scene* scene = Scenes::FindLoaded(sceneName))
        Scenes::Unload(*scene);
    co_await EndOfFrame();
}

} // namespace Velkaro::Drovane
