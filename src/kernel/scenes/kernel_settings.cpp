/*
 * Describes the scene list and finds entries in it. The searches skip null entries and return the
 * first match, so a second scene with the same id or name is never found. They return the listed
 * model itself, not a copy, so load progress written through one pointer shows through all of
 * them.
 */
#include "kernel/scenes/kernel_settings.h"

#include "engine/reflect/type.h"
#include "engine/scene/scene.h"
#include "kernel/scenes/scene_controller.h"

namespace Velkaro::Core {

// `loadProgress` is not among the fields, as it is the state of a running load and not a setting.
void SceneModel::Describe(Type<SceneModel>& type) {
    type.Field<&SceneModel::sceneName>("sceneName");
    type.Field<&SceneModel::id>("id");
    type.Field<&SceneModel::sceneControllerName>("sceneControllerName");
    type.Field<&SceneModel::loadType>("loadType");
}

SceneController* SceneModel::GetSceneController() const {
    const SceneObject* object = sceneControllerName.empty() ? nullptr : Scenes::FindObject(sceneControllerName);
    return object ? object->GetComponent<SceneController>() : nullptr;
}

void KernelSettings::Describe(Type<KernelSettings>& type) {
    type.Field<&KernelSettings::scenes>("scenes");
    type.Field<&KernelSettings::initialSceneId>("initialSceneId");
    type.Field<&KernelSettings::defaultLoadingScreenName>("defaultLoadingScreenName");
    type.Field<&KernelSettings::maxMinimizedDuration>("maxMinimizedDuration");
    type.Field<&KernelSettings::maxInactivityDuration>("maxInactivityDuration");
    type.Field<&KernelSettings::blockCallOnInvalidSession>("blockCallOnInvalidSession");
    type.Field<&KernelSettings::forcedLanguage>("forcedLanguage");
}

std::shared_ptr<SceneModel> KernelSettings::GetSceneById(int id) const {
    const auto found = std::ranges::find_if(scenes, [&](const auto& scene) { return scene && scene->id == id; });
    return found == scenes.end() ? nullptr : *found;
}

std::shared_ptr<SceneModel> KernelSettings::GetSceneByName(std::string_view sceneName) const {
    const auto found =
        std::ranges::find_if(scenes, [&](const auto& scene) { return scene && scene->sceneName == sceneName; });
    return found == scenes.end() ? nullptr : *found;
}

int KernelSettings::GetSceneIndexById(int id) const {
    const std::shared_ptr<SceneModel> scene = GetSceneById(id);
    // For scenes with the ids 7, 3 and 5, id 5 gives 2. An unknown id gives 0, just as id 7 does,
    // so callers who must tell them apart should ask `GetSceneById` first.
    return scene ? static_cast<int>(std::ranges::find(scenes, scene) - scenes.begin()) : 0;
}

} // namespace Velkaro::Core
