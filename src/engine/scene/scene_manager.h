#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

#include <deque>
#include <span>
#include <unordered_map>

namespace Velkaro::Engine {

/// Owns the scenes, calls their components frame by frame, and destroys them. Game code uses `Scenes` instead.
class SceneManager : public Object {
public:
    SceneManager();
    ~SceneManager() override;

    void OpenProject(std::string_view path);
    const std::vector<std::string>& ListedScenes() const { return _listed; }
    /// -1 when the project lists no such scene.
    int IndexOf(std::string_view nameOrPath) const;

    Scene& Load(std::string_view name, LoadMode mode);
    SceneLoading LoadAsync(std::string_view name, LoadMode mode);
    void Unload(Scene& scene);
    /// The project's scene goes last, and an empty one takes its place.
    void UnloadAll();

    const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return _scenes; }
    Scene& Project() const { return *_scenes.front(); }
    Scene& Active() const { return _active ? *_active : Project(); }
    void SetActive(Scene& scene) { _active = &scene; }
    void KeepAcrossLoads(SceneObject& object);

    SceneObject* TryLoadTemplate(std::string_view path);
    SceneObject& CreateObject(std::string name, SceneObject* parent, const TypeInfo& transformType);
    SceneObject& Instantiate(const SceneObject& original, SceneObject* parent, Keep keep);
    /// The two halves of `Instantiate`, between which the copy can be placed before any hook of it runs.
    SceneObject& CopyAsleep(const SceneObject& original, SceneObject* parent);
    void WakeCopy(SceneObject& copy);

    void DestroyLater(const Ref<SceneObject>& object) { _doomedObjects.push_back(object); }
    void DestroyLater(const Ref<Component>& component) { _doomedComponents.push_back(component); }
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);

    /// Puts a component that has just been enabled in line for its frame hooks.
    void Schedule(Component& component);

    void AdvanceLoads();
    void RunFirstFrames();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void FinishFrame();

    void SendFocus(bool hasFocus);
    void SendPause(bool paused);
    void SendQuit();

    Signal<Scene&> sceneLoaded;
    Signal<Scene&> sceneUnloading;

private:
    struct PendingLoad {
        std::string name;
        LoadMode mode;
        std::shared_ptr<float> progress;
        std::unique_ptr<Scene> built;
    };

    std::unique_ptr<Scene> Build(std::string_view name);
    Scene& Enter(std::unique_ptr<Scene> scene, LoadMode mode, bool freeOldScenes);
    void Wake(Scene& scene, const std::vector<SceneObject*>& roots);
    void FinishOldestLoad(bool freeOldScenes);

    void RunDestroyHooks(std::span<SceneObject* const> roots);
    void RunDestroyHook(Component& component);
    void Bury(SceneObject& object);
    void FreeBuried();

    /// The hook is known here, so that each component costs one call of its own, and no more.
    template <void (Component::*Method)()>
    void RunHook(std::vector<Component*>& list, Component::Hook hook);
    template <class Send>
    void Broadcast(Send send);

    std::vector<std::string> _listed;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Ref<Scene> _active;
    std::deque<PendingLoad> _loads;

    std::unique_ptr<Scene> _templateScene;
    std::unordered_map<std::string, Ref<SceneObject>> _templates;

    std::vector<Component*> _awaitingFirstFrame;
    std::vector<Component*> _updating;
    std::vector<Component*> _fixedUpdating;
    std::vector<Component*> _lateUpdating;

    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<std::unique_ptr<Object>> _buried;
    std::vector<std::unique_ptr<Scene>> _buriedScenes;
};

} // namespace Velkaro::Engine
