#pragma once

#include "engine/core/ref.h"
#include "engine/routine/routine.h"

#include <functional>
#include <string>

namespace Velkaro::Engine {
class Scene;
class SceneObject;
} // namespace Velkaro::Engine

namespace Velkaro::Drovane {

/// A scene component that needs set-up once the container has filled it and the game is `RUNTIME`.
class IComponentInitializable {
public:
    virtual ~IComponentInitializable() = default;

    virtual void InitializeComponent() = 0;
};

/// Sets up the components of objects as they come into a level: children before their parent, earlier siblings first,
/// inactive ones too. Nothing is set up while the game state is `INITIALIZATION`.
class IComponentsSystem {
public:
    virtual ~IComponentsSystem() = default;

    virtual void InitializeObjectComponents(Engine::SceneObject& object) = 0;
    virtual void InitializeCurrentSceneComponents() = 0;
    virtual void InitializeAllCurrentScenesComponents() = 0;
    virtual void InitializeSceneComponents(Engine::Scene& scene) = 0;
    /// A copy without a parent, at the template's own pose, injected and set up.
    virtual Engine::Ref<Engine::SceneObject> InstantiateTemplate(Engine::SceneObject& original) = 0;
    /// Taken from the global pool under that id, at the origin, injected and set up again at every take.
    virtual Engine::Ref<Engine::SceneObject> InstantiateTemplateWithPool(Engine::SceneObject& original,
                                                                         const std::string& uniqueId) = 0;
    virtual void DespawnTemplateWithPool(const std::string& uniqueId) = 0;
    /// Loads the scene additively and sets up its components.
    virtual Engine::Routine LoadScene(std::string sceneName, std::function<void()> onLoaded) = 0;
};

} // namespace Velkaro::Drovane
