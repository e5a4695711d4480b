#pragma once

#include "engine/core/signal.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene_object.h"

namespace Velkaro::Engine {

/// A loaded tree of objects with its container. The container's parent is the project's, or for an additive scene
/// that of the scene that was active when it loaded.
class Scene final : public Object {
public:
    Scene(std::string name, int index, Container* parent);
    ~Scene() override;

    const std::string& Name() const { return _name; }
    /// Its place in the project's list of scenes; -1 when it has none.
    int Index() const { return _index; }
    Container& GetContainer() const { return *_container; }
    const std::vector<SceneObject*>& Roots() const { return _roots; }
    /// By path from the roots, active or not.
    SceneObject* Find(std::string_view path) const;

private:
    friend class SceneObject;
    friend class SceneBuilder;
    friend class SceneManager;

    std::string _name;
    int _index;
    Container* _parentContainer;
    std::unique_ptr<Container> _container;
    std::vector<SceneObject*> _roots;
    bool _holdsTemplates = false;
};

enum class LoadMode { Replace, Additive };

/// A load that takes a few frames. Awaitable.
class SceneLoading {
public:
    explicit SceneLoading(std::shared_ptr<const float> progress) : _progress(std::move(progress)) {}

    float Progress() const { return *_progress; }
    /// Also after a load that failed, which has been logged.
    bool IsDone() const { return *_progress >= 1; }
    Wait operator co_await() const {
        return Until([this] { return IsDone(); });
    }

private:
    std::shared_ptr<const float> _progress;
};

/// The loaded scenes. A scene is named by its entry in the project's list (the last part of its path), or by its path.
namespace Scenes {

/// Loads at once, after any load that is still waiting. Bad content throws, and leaves the loaded scenes as they were.
Scene& Load(std::string_view name, LoadMode mode = LoadMode::Replace);
Scene& Load(int index, LoadMode mode = LoadMode::Replace);
SceneLoading LoadAsync(std::string_view name, LoadMode mode = LoadMode::Replace);
/// Takes the additive scenes that stand on it along. A scene that is not loaded, or the project's, is an `Error`.
void Unload(Scene& scene);
/// The first loaded scene of that name or path.
void Unload(std::string_view name);

/// Whether the project lists a scene of this name.
bool IsListed(std::string_view name);
Scene* FindLoaded(std::string_view name);
Scene* FindLoaded(int index);
/// In the order of loading, with the project's own scene first.
std::vector<Scene*> Loaded();
Signal<Scene&>& SceneLoaded();
/// Just before the scene's objects are destroyed.
Signal<Scene&>& SceneUnloading();

/// Where new objects go. The project's scene while no other is loaded.
Scene& Active();
void SetActive(Scene& scene);
/// Holds the project's objects and container, and is never unloaded.
Scene& Project();
/// Makes an object a root of the project's scene.
void KeepAcrossLoads(SceneObject& object);

/// The first active object with this name, or whose path ends like this; a leading "/" starts at the roots.
SceneObject* FindObject(std::string_view nameOrPath, Search search = Search::ActiveOnly);
std::vector<SceneObject*> FindWithTag(std::string_view tag);

template <class T>
T* FindComponent(Search search = Search::ActiveOnly) {
    for (const Scene* scene : Loaded())
        for (const SceneObject* root : scene->Roots())
            if (root->IsActiveSelf() || search == Search::IncludeInactive)
                if (T* found = root->GetComponentInChildren<T>(search))
                    return found;
    return nullptr;
}

template <class T>
std::vector<T*> FindComponents(Search search = Search::ActiveOnly) {
    std::vector<T*> found;
    for (const Scene* scene : Loaded())
        for (const SceneObject* root : scene->Roots())
            if (root->IsActiveSelf() || search == Search::IncludeInactive)
                for (T* component : root->GetComponentsInChildren<T>(search))
                    found.push_back(component);
    return found;
}

} // namespace Scenes

} // namespace Velkaro::Engine
