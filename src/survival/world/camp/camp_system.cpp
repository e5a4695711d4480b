/*
 * Loads a second scene next to the game's, shows its decorations for the current level and puts
 * its cameras on the world camera's stack; unloading takes the cameras off again before the scene
 * goes. TaskLoadCamp awaits CampSystem, which drives its injected services in a fixed order:
 * scene, then visuals, then cameras. The cameras are not remembered between loading and unloading:
 * both look them up again by the camp scene's name.
 */
#include "survival/world/camp/camp_system.h"

#include "engine/core/call_stack.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/render/camera_rig.h"
#include "engine/scene/scene.h"
#include "survival/world/levels/level_scenes.h"
#include "survival/world/levels/levels_ports.h"

namespace Velkaro::Drovane {
namespace {

const std::string CampSceneName(CampConstants::CAMP_SCENE_NAME);

/// The stack of the world camera: the first outside the camp.
CameraStack* WorldCameraStack() {
    // Scenes and their roots are searched in order and the first stack wins. The camp is skipped
    // by name, or a stack inside it could be taken for the world's.
    for (const Scene* scene : Scenes::Loaded())
        if (scene->Name() != CampSceneName)
            for (const SceneObject* root : scene->Roots())
                if (CameraStack* stack = root->GetComponentInChildren<CameraStack>())
                    return stack;
    return nullptr;
}

std::vector<Camera*> CampCameras() {
    std::vector<Camera*> cameras;
    // With the camp not loaded the list stays empty. A camera counts when it sits on a root object
    // itself, not on a child.
    if (const Scene* camp = Scenes::FindLoaded(CampSceneName))
        for (const SceneObject* root : camp->Roots())
            if (Camera* camera = root->GetComponent<Camera>())
                cameras.push_back(camera);
    return cameras;
}

} // namespace

void CampVisual::Describe(Type<CampVisual>& type) {
    type.Field<&CampVisual::_minLevel>("minLevel");
    type.Field<&CampVisual::_hasMaxLevel>("hasMaxLevel");
    type.Field<&CampVisual::_maxLevel>("maxLevel");
}

void CampVisual::Refresh(int level) {
    // Without a maximum the upper test is skipped: with minLevel 3 and maxLevel 5, level 6 hides
    // the object if hasMaxLevel is set and shows it if not.
    Owner().SetActive(level >= _minLevel && (!_hasMaxLevel || level <= _maxLevel));
}

void CampVisuals::OnCreate() {
    _campVisuals.clear();
    // Inactive ones have to be found too, since Refresh() hides a decoration by deactivating its
    // object.
    for (CampVisual* visual : Owner().GetComponentsInChildren<CampVisual>(Search::IncludeInactive))
        _campVisuals.emplace_back(visual);
}

void CampVisuals::RefreshVisuals(int currentLevel) {
    for (const Ref<CampVisual>& visual : _campVisuals)
        if (visual)
            visual->Refresh(currentLevel);
}

void CampVisualsUseCases::RefreshVisuals(int currentLevel) {
    CampVisuals* visuals = Scenes::FindComponent<CampVisuals>(Search::IncludeInactive);
    if (!visuals)
        return Log::Error("Not possible to get CampVisuals");
    visuals->RefreshVisuals(currentLevel);
}

void CampSystem::Describe(Type<CampSystem>& type) {
    type.Inject<&CampSystem::_visualsUseCases>();
    type.Inject<&CampSystem::_sceneService>();
    type.Inject<&CampSystem::_levelsService>();
    type.Inject<&CampSystem::_eventsEmitter>();
}

Routine CampSystem::LoadCamp() {
    try {
        _eventsEmitter->OnBeforeLoadingCampScene();
        co_await _sceneService->LoadCampScene();
        // Comes after the await because the visuals are looked up in the scene just loaded.
        _visualsUseCases->RefreshVisuals(_levelsService->CurrentLevel());
        _eventsEmitter->OnAfterLoadingCampScene();
    } catch (const std::exception& error) {
        Log::Exception(error);
        Log::Error("Error loading camp.\n Message: {}\nStack : {}", error.what(), CallStack());
    }
}

Routine CampSystem::UnloadCamp() {
    try {
        // Work that needs the camp's objects belongs before the await: the cameras are found
        // through the loaded scene and must leave the stack while it is still there.
        _eventsEmitter->OnBeforeUnloadingCampScene();
        co_await _sceneService->UnloadCampScene();
        _eventsEmitter->OnAfterUnloadingCampScene();
    } catch (const std::exception& error) {
        Log::Exception(error);
        Log::Error("Error unloading camp.\n Message: {}\nStack : {}", error.what(), CallStack());
    }
}

void CampSceneService::Describe(Type<CampSceneService>& type) {
    type.Inject<&CampSceneService::_container>();
}

Routine CampSceneService::LoadCampScene() {
    co_await LoadSceneBesideGame(*_container, CampSceneName, false);
}

Routine CampSceneService::UnloadCampScene() {
    co_await UnloadScene(CampSceneName);
}

void CampLevelsService::Describe(Type<CampLevelsService>& type) {
    type.Inject<&CampLevelsService::_levelsSystem>();
}

int CampLevelsService::CurrentLevel() const {
    return _levelsSystem->CurrentLevel();
}

void CampEventsEmitter::OnAfterLoadingCampScene() {
    CameraStack* stack = WorldCameraStack();
    for (Camera* camera : CampCameras()) {
        // Tested inside the loop, so a camp without cameras loads even when there is no world
        // camera.
        if (!stack)
            throw Error("The camp's camera {} finds no world camera to draw over", camera->Name());
        // Each camera goes in at index 1 and pushes the earlier ones back: stack [a, b] with camp
        // cameras c and d ends as [a, d, c, b].
        stack->Insert(1, *camera);
    }
}

void CampEventsEmitter::OnBeforeUnloadingCampScene() {
    // Without a world camera there is no stack to clear, and unlike in loading this is no error.
    if (CameraStack* stack = WorldCameraStack())
        for (Camera* camera : CampCameras())
            stack->Remove(*camera);
}

void TaskLoadCamp::Describe(Type<TaskLoadCamp>& type) {
    type.Base<Task>();
    type.Inject<&TaskLoadCamp::_campSystem>();
}

Routine TaskLoadCamp::Load() {
    co_await _campSystem->LoadCamp();
    // Reached after a failed load too, since LoadCamp() logs its exceptions instead of passing
    // them on.
    Complete();
}

void CampModuleInstaller::InstallBindings(Container& container) {
    container.Bind<CampSystem>().As<ICampSystem>();
    container.Bind<CampSceneService>().As<ICampSceneService>();
    container.Bind<CampLevelsService>().As<ICampLevelsService>();
    container.Bind<CampEventsEmitter>().As<ICampEventsEmitter>();
    container.Bind<CampVisualsUseCases>();
}

} // namespace Velkaro::Drovane
