/*
 * Sets up the components of scene objects, whether they come with a loaded scene, as a copy of a
 * template or out of a pool; copies and pooled objects are injected first. These paths meet in
 * InitializeObjectComponents(), which checks the game state before InitializeTree() does the walk.
 * TaskInitializeLevelComponents takes the same path for the latest level scene and throws when
 * there is none.
 */
#include "survival/world/components/components_module.h"

#include "engine/core/error.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene.h"
#include "kernel/pools/global_pool_system.h"
#include "survival/world/levels/levels_ports.h"
#include "survival/world/state/game_state.h"

namespace Velkaro::Drovane {

void ComponentsSystem::Describe(Type<ComponentsSystem>& type) {
    type.Inject<&ComponentsSystem::_container>();
    type.Inject<&ComponentsSystem::_gameStateSystem>();
    type.InjectOptional<&ComponentsSystem::_poolSystem>();
}

void ComponentsSystem::InitializeObjectComponents(Engine::SceneObject& object) {
    // The state is read once per object passed in, not per component: a walk that has begun does
    // not look at it again.
    if (_gameStateSystem->GetGameState() == EGameState::INITIALIZATION)
        return;
    InitializeTree(object);
}

void ComponentsSystem::InitializeTree(Engine::SceneObject& object) {
    // Copies: a component's set-up may add children or components.
    const std::vector<Engine::SceneObject*> children = object.Children();
    for (Engine::SceneObject* child : children)
        InitializeTree(*child);
    // Fetched after the children are done, so a component that their set-up adds to this object is
    // included.
    for (IComponentInitializable* component : object.GetComponents<IComponentInitializable>())
        component->InitializeComponent();
}

void ComponentsSystem::InitializeCurrentSceneComponents() {
    InitializeSceneComponents(Engine::Scenes::Active());
}

void ComponentsSystem::InitializeAllCurrentScenesComponents() {
    for (Engine::Scene* scene : Engine::Scenes::Loaded())
        InitializeSceneComponents(*scene);
}

void ComponentsSystem::InitializeSceneComponents(Engine::Scene& scene) {
    const std::vector<Engine::SceneObject*> roots = scene.Roots();
    for (Engine::SceneObject* root : roots)
        InitializeObjectComponents(*root);
}

Engine::Ref<Engine::SceneObject> ComponentsSystem::InstantiateTemplate(Engine::SceneObject& original) {
    Engine::SceneObject& copy = Engine::Instantiate(original, nullptr, Engine::Keep::WorldPose);
    // Injection comes first, as InitializeComponent() may use what the container fills in.
    _container->InjectTree(copy);
    InitializeObjectComponents(copy);
    return &copy;
}

Engine::Ref<Engine::SceneObject> ComponentsSystem::InstantiateTemplateWithPool(Engine::SceneObject& original,
                                                                               const std::string& uniqueId) {
    // An empty result from the pool is handed on as null, without injection or set-up.
    const Engine::Ref<Engine::SceneObject> taken = _poolSystem->Spawn(&original, uniqueId);
    if (!taken)
        return nullptr;
    _container->InjectTree(*taken);
    InitializeObjectComponents(*taken);
    return taken;
}

void ComponentsSystem::DespawnTemplateWithPool(const std::string& uniqueId) {
    _poolSystem->Despawn(uniqueId);
}

// Both arguments are taken by value: the coroutine goes on after the await, when a caller's
// temporaries may be gone.
Engine::Routine ComponentsSystem::LoadScene(std::string sceneName, std::function<void()> onLoaded) {
    co_await Engine::Scenes::LoadAsync(sceneName, Engine::LoadMode::Additive);
    // A scene that is not found under that name is not set up, but onLoaded still runs.
    if (Engine::Scene* scene = Engine::Scenes::FindLoaded(sceneName))
        InitializeSceneComponents(*scene);
    if (onLoaded)
        onLoaded();
}

void TaskInitializeLevelComponents::Describe(Type<TaskInitializeLevelComponents>& type) {
    type.Base<Task>();
    type.Inject<&TaskInitializeLevelComponents::_componentsSystem>();
    type.Inject<&TaskInitializeLevelComponents::_levelsSystem>();
}

void TaskInitializeLevelComponents::DoStart() {
    const std::string& sceneName = _levelsSystem->LastLevelLoadedSceneName();
    // An empty name is treated like a scene that is not loaded: both end in the error below, and
    // the task does not complete.
    Engine::Scene* scene = sceneName.empty() ? nullptr : Engine::Scenes::FindLoaded(sceneName);
    if (!scene)
        throw Error("No level scene is loaded whose components could be set up");
    _componentsSystem->InitializeSceneComponents(*scene);
    Complete();
}

void ComponentsSystemDomainInstaller::InstallBindings(Container& container) {
    container.Bind<ComponentsSystem>().As<IComponentsSystem>();
}

void ComponentsSystemModuleInstaller::InstallBindings(Container& container) {
    ComponentsSystemDomainInstaller().InstallBindings(container);
    ComponentsSystemServicesInstaller().InstallBindings(container);
    ComponentsSystemUseCasesInstaller().InstallBindings(container);
}

} // namespace Velkaro::Drovane
