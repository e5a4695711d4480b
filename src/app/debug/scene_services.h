#pragma once

#include "engine/container/container.h"
#include "engine/scene/scene.h"

namespace Velkaro::App {

/// The container of the scene that was active when it was taken. It reads as none once that scene is gone, so that a
/// page left open across a restart resolves its services anew instead of following the old ones.
class SceneServices {
public:
    /// Whether a container is held, and its scene still loaded.
    explicit operator bool() const { return _scene && _container; }
    Container* operator->() const { return _container; }

    void Take();
    void Forget();

private:
    Ref<Scene> _scene;
    Container* _container = nullptr;
};

} // namespace Velkaro::App
