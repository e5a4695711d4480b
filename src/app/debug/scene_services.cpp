/*
 * Records the active scene beside its container, since a raw container pointer cannot tell when it
 * dangles.
 */
#include "app/debug/scene_services.h"

namespace Velkaro::App {

void SceneServices::Take() {
    Scene& scene = Scenes::Active();
    _scene = &scene;
    _container = &scene.GetContainer();
}

void SceneServices::Forget() {
    _scene = nullptr;
    _container = nullptr;
}

} // namespace Velkaro::App
