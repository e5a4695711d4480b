#pragma once

#include "engine/scene/scene.h"

namespace Velkaro::Core {

struct SceneModel;

/// Loading that keeps a scene model's `loadProgress` up to date. A load that fails is logged, and counts as done.
namespace SceneLoad {

Routine LoadScene(std::shared_ptr<SceneModel> scene);
Routine LoadSceneAsync(std::shared_ptr<SceneModel> scene, LoadMode mode);

} // namespace SceneLoad

/// The container of the scene that `TaskSetSceneContext` ran in last, for code that nobody injects.
namespace InjectionSystem {

/// None once that scene is gone.
Ref<Container> GetContainer();
void UpdateContext(const Scene* sceneContext);

} // namespace InjectionSystem

} // namespace Velkaro::Core
