/*
 * Declares the class that sets up scene components, the task that runs it on a level scene, and
 * the installers that bind it. The module installer runs three smaller ones, of which the domain
 * one holds the binding. The task asks for the interface, not the class.
 */
#pragma once

#include "engine/scene/installer.h"
#include "kernel/tasks/task.h"
#include "survival/world/components/components_system.h"

namespace Velkaro::Core {
class GlobalPoolSystem;
}

namespace Velkaro::Drovane {

class IGameStateSystem;
class ILevelsSystem;

class ComponentsSystem final : public IComponentsSystem {
public:
    static void Describe(Type<ComponentsSystem>& type);

    void InitializeObjectComponents(Engine::SceneObject& object) override;
    void InitializeCurrentSceneComponents() override;
    void InitializeAllCurrentScenesComponents() override;
    void InitializeSceneComponents(Engine::Scene& scene) override;
    Engine::Ref<Engine::SceneObject> InstantiateTemplate(Engine::SceneObject& original) override;
    Engine::Ref<Engine::SceneObject> InstantiateTemplateWithPool(Engine::SceneObject& original,
                                                                 const std::string& uniqueId) override;
    void DespawnTemplateWithPool(const std::string& uniqueId) override;
    Engine::Routine LoadScene(std::string sceneName, std::function<void()> onLoaded) override;

private:
    // Recurses without looking at the game state; InitializeObjectComponents() has done that for
    // the whole tree.
    void InitializeTree(Engine::SceneObject& object);

    // Fills copies and pooled objects before their components are set up.
    Injected<Container> _container;
    Injected<IGameStateSystem> _gameStateSystem;
    // Used by the two methods that work with the pool; the others do without it.
    Injected<Core::GlobalPoolSystem> _poolSystem;
};

/// Sets up the components of the level scene that was loaded last.
class TaskInitializeLevelComponents final : public Core::Task {
public:
    static void Describe(Type<TaskInitializeLevelComponents>& type);

private:
    void DoStart() override;

    // Held by interface, so the task relies on the binding made by
    // ComponentsSystemDomainInstaller.
    Injected<IComponentsSystem> _componentsSystem;
    Injected<ILevelsSystem> _levelsSystem;
};

class ComponentsSystemDomainInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

// Binds nothing itself, but ComponentsSystemModuleInstaller runs it, so a binding added here takes
// effect there.
class ComponentsSystemServicesInstaller final : public Installer {
public:
    void InstallBindings(Container&) override {}
};

class ComponentsSystemUseCasesInstaller final : public Installer {
public:
    void InstallBindings(Container&) override {}
};

class ComponentsSystemModuleInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Drovane
