/*
 * Answers the `Scenes` functions from the run's one `SceneManager`, and gives a `Scene` its
 * container and the ownership of its roots. Searches go through the manager's loaded scenes in
 * their order. Loading, unloading and the choice of the active scene are passed on to the manager,
 * some of them after a check of the arguments here.
 */
#include "engine/scene/scene.h"

#include "engine/container/container.h"
#include "engine/core/error.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object_path.h"
#include "engine/scene/scene_manager.h"

#include <algorithm>

namespace Velkaro::Engine {

namespace {

SceneManager& Manager() {
    return Runtime::Get<SceneManager>();
}

/// Depth first, until `visit` gives true.
template <class Visit>
SceneObject* Walk(const std::vector<SceneObject*>& objects, Search search, const Visit& visit) {
    // Goes over the live child lists, so `visit` must not add, remove or move objects.
    for (SceneObject* object : objects) {
        // Skips the whole subtree, since nothing below an inactive object is active in the
        // hierarchy.
        if (search == Search::ActiveOnly && !object->IsActiveInHierarchy())
            continue;
        if (visit(*object))
            return object;
        if (SceneObject* found = Walk(object->Children(), search, visit))
            return found;
    }
    return nullptr;
}

template <class Matches>
Scene* FindScene(Matches matches) {
    // The project's scene is passed over, so `Unload` by name cannot reach it.
    for (const std::unique_ptr<Scene>& scene : Manager().LoadedScenes())
        if (scene.get() != &Manager().Project() && matches(*scene))
            return scene.get();
    return nullptr;
}

} // namespace

Scene::Scene(std::string name, int index, Container* parent)
    : _name(std::move(name)), _index(index), _parentContainer(parent), _container(std::make_unique<Container>(parent)) {
}

// The body runs before the members are destroyed, so `_container` still exists while the roots are
// deleted.
Scene::~Scene() {
    for (SceneObject* root : _roots)
        delete root;
}

SceneObject* Scene::Find(std::string_view path) const {
    return FindAmong(_roots, path);
}

Scene& Scenes::Load(std::string_view name, LoadMode mode) {
    return Manager().Load(name, mode);
}

Scene& Scenes::Load(int index, LoadMode mode) {
    const std::vector<std::string>& listed = Manager().ListedScenes();
    // With three scenes listed, 0 to 2 pass, while -1 and 3 throw.
    if (index < 0 || index >= std::ssize(listed))
        throw Error("The project lists no scene {}", index);
    return Load(listed[index], mode);
}

SceneLoading Scenes::LoadAsync(std::string_view name, LoadMode mode) {
    return Manager().LoadAsync(name, mode);
}

void Scenes::Unload(Scene& scene) {
    if (&scene == &Project())
        throw Error("The project's scene cannot be unloaded");
    if (std::ranges::none_of(Manager().LoadedScenes(), [&](const auto& loaded) { return loaded.get() == &scene; }))
        throw Error("The scene {} is not loaded", scene.Name());
    Manager().Unload(scene);
}

void Scenes::Unload(std::string_view name) {
    Scene* scene = FindLoaded(name);
    if (!scene)
        throw Error("No scene \"{}\" is loaded", name);
    Manager().Unload(*scene);
}

bool Scenes::IsListed(std::string_view name) {
    // A name with a slash is a path and gives false without asking the manager.
    return name.find('/') == std::string_view::npos && Manager().IndexOf(name) >= 0;
}

Scene* Scenes::FindLoaded(std::string_view name) {
    // Compares only what follows the last slash: "levels/Harbour" becomes "Harbour". Without a
    // slash `rfind` gives `npos`, and adding 1 wraps round to 0, which keeps the whole name.
    return FindScene([&](const Scene& scene) { return scene.Name() == name.substr(name.rfind('/') + 1); });
}

Scene* Scenes::FindLoaded(int index) {
    // Scenes outside the project's list have the index -1, so a negative request must not match
    // them.
    return FindScene([&](const Scene& scene) { return index >= 0 && scene.Index() == index; });
}

std::vector<Scene*> Scenes::Loaded() {
    std::vector<Scene*> scenes;
    for (const std::unique_ptr<Scene>& scene : Manager().LoadedScenes())
        scenes.push_back(scene.get());
    return scenes;
}

Signal<Scene&>& Scenes::SceneLoaded() {
    return Manager().sceneLoaded;
}

Signal<Scene&>& Scenes::SceneUnloading() {
    return Manager().sceneUnloading;
}

Scene& Scenes::Active() {
    return Manager().Active();
}

void Scenes::SetActive(Scene& scene) {
    Manager().SetActive(scene);
}

Scene& Scenes::Project() {
    return Manager().Project();
}

void Scenes::KeepAcrossLoads(SceneObject& object) {
    Manager().KeepAcrossLoads(object);
}

SceneObject* Scenes::FindObject(std::string_view nameOrPath, Search search) {
    const auto matches = [&](const SceneObject& object) { return PathEndsWith(object, nameOrPath); };
    for (const std::unique_ptr<Scene>& scene : Manager().LoadedScenes())
        if (SceneObject* found = Walk(scene->Roots(), search, matches))
            return found;
    return nullptr;
}

std::vector<SceneObject*> Scenes::FindWithTag(std::string_view tag) {
    std::vector<SceneObject*> found;
    for (const std::unique_ptr<Scene>& scene : Manager().LoadedScenes()) {
        Walk(scene->Roots(), Search::ActiveOnly, [&](SceneObject& object) {
            if (object.Tag() == tag)
                found.push_back(&object);
            // Never ends the walk, so every match is gathered instead of the first alone.
            return false;
        });
    }
    return found;
}

} // namespace Velkaro::Engine
