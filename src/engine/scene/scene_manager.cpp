/*
 * Keeps the loaded scenes, with the project scene in slot 0, and leads their objects from building
 * to freeing. SceneBuilder makes objects asleep; Wake or WakeCopy injects and activates them, and
 * Schedule enters components in the per-frame lists that RunHook walks. Destruction has two
 * stages: hooks run and lifetimes end first, while the memory stays in the buried lists until
 * FreeBuried, so that code still on the stack does not lose its object. FinishFrame works off the
 * doomed objects and then frees what is buried.
 */
#include "engine/scene/scene_manager.h"

#include "engine/assets/assets.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/scratch_list.h"
#include "engine/scene/installer.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/transform.h"

#include <algorithm>

namespace Velkaro::Engine {

namespace {

std::string_view LastSegment(std::string_view path) {
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so "Cave" stays whole while
    // "levels/Cave" gives "Cave".
    return path.substr(path.rfind('/') + 1);
}

std::string LocateYaml(std::string_view path, std::string_view what) {
    std::optional<std::string> file = Assets::Locate(path, ".yaml");
    if (!file)
        throw Error("There is no {} \"{}\"", what, path);
    return std::move(*file);
}

/// Into a list that keeps its room, as objects are destroyed many times a frame.
void ComponentsBelow(std::span<SceneObject* const> roots, std::vector<Component*>& components) {
    for (const SceneObject* root : roots)
        root->ForEachComponentInChildren<Component>(Search::IncludeInactive,
                                                    [&components](Component& each) { components.push_back(&each); });
}

void CollectInstallers(const SceneObject& object, std::vector<Installer*>& installers) {
    // An object that is switched off hides its whole subtree, so installers below it do not count
    // either.
    if (!object.IsActiveSelf())
        return;
    std::ranges::copy_if(object.GetComponents<Installer>(), std::back_inserter(installers), &Installer::IsEnabled);
    for (const SceneObject* child : object.Children())
        CollectInstallers(*child, installers);
}

} // namespace

// The template scene is kept outside the scene list, so Update does not tick it and loads do not
// unload it.
SceneManager::SceneManager() : _templateScene(std::make_unique<Scene>("Templates", -1, nullptr)) {
    _templateScene->_holdsTemplates = true;
    _scenes.push_back(std::make_unique<Scene>("Project", -1, nullptr));
}

SceneManager::~SceneManager() = default;

void SceneManager::OpenProject(std::string_view path) {
    const std::string file = LocateYaml(path, "project");
    // Built aside, so that a file that cannot be read leaves the project scene and the list of
    // scenes as they were.
    Scene staging("Project", -1, nullptr);
    _listed = SceneBuilder(staging).BuildProject(file);

    const std::vector<SceneObject*> roots = std::exchange(staging._roots, {});
    for (SceneObject* root : roots) {
        root->MoveTo(Project());
        Project()._roots.push_back(root);
    }
    // Wakes just the new roots, as the project may already hold objects that are awake.
    Wake(Project(), roots);
}

// Accepts a full path or its last segment; if several listed scenes match, the first one wins.
// Gives -1 for a scene that is not listed, which Build then takes as a path of its own.
int SceneManager::IndexOf(std::string_view nameOrPath) const {
    const auto listed = std::ranges::find_if(
        _listed, [&](std::string_view path) { return path == nameOrPath || LastSegment(path) == nameOrPath; });
    return listed == _listed.end() ? -1 : static_cast<int>(listed - _listed.begin());
}

std::unique_ptr<Scene> SceneManager::Build(std::string_view name) {
    const int index = IndexOf(name);
    const std::string_view path = index < 0 ? name : _listed[index];
    auto scene = std::make_unique<Scene>(std::string(LastSegment(path)), index, nullptr);
    SceneBuilder(*scene).BuildScene(LocateYaml(path, "scene"));
    return scene;
}

Scene& SceneManager::Load(std::string_view name, LoadMode mode) {
    // Loads asked for earlier enter first, so the order of the requests is kept. Passing false
    // leaves replaced scenes buried, because the caller may be a hook in one of them.
    while (!_loads.empty())
        FinishOldestLoad(false);
    // Build runs before Enter unloads anything, so a scene that fails to build leaves the current
    // ones in place.
    return Enter(Build(name), mode, false);
}

SceneLoading SceneManager::LoadAsync(std::string_view name, LoadMode mode) {
    return SceneLoading(_loads.emplace_back(std::string(name), mode, std::make_shared<float>(0)).progress);
}

// Takes one step per call for the oldest load: one call builds it and sets its progress to 0.9,
// the next enters it and sets 1. Two queued loads thus take four calls. A failed build also sets 1
// and leaves the queue, so that nobody waits for it forever.
void SceneManager::AdvanceLoads() {
    if (_loads.empty())
        return;
    PendingLoad& load = _loads.front();
    if (load.built) {
        FinishOldestLoad(true);
        return;
    }
    Guarded([&] { load.built = Build(load.name); });
    *load.progress = load.built ? 0.9f : 1;
    if (!load.built)
        _loads.pop_front();
}

void SceneManager::FinishOldestLoad(bool freeOldScenes) {
    // Taken off the queue before Enter, whose hooks may call Load; that would otherwise find this
    // same entry and finish it again.
    PendingLoad load = std::move(_loads.front());
    _loads.pop_front();
    Guarded([&] { Enter(load.built ? std::move(load.built) : Build(load.name), load.mode, freeOldScenes); });
    *load.progress = 1;
}

// The old scenes can be freed at once only when none of their code can be on the stack.
Scene& SceneManager::Enter(std::unique_ptr<Scene> built, LoadMode mode, bool freeOldScenes) {
    if (mode == LoadMode::Replace) {
        // Slot 0, the project, stays. The size is read anew each time because one Unload can take
        // dependent scenes with it.
        while (_scenes.size() > 1)
            Unload(*_scenes.back());
        if (freeOldScenes)
            FreeBuried();
    }

    // Read after the unloads, so that the parent is not a container just closed, and before the
    // new scene can become active, so that it is not its own parent.
    built->_parentContainer = &Active().GetContainer();
    built->_container = std::make_unique<Container>(built->_parentContainer);
    Scene& scene = *_scenes.emplace_back(std::move(built));
    if (!_active || _active == &Project())
        _active = &scene;
    // Wake gets a copy of the roots, since hooks may add or remove some while it runs.
    Wake(scene, std::vector(scene._roots));
    sceneLoaded.ForEach([&](const auto& listener) { Guarded([&] { listener(scene); }); });
    return scene;
}

// The order matters: installers fill the container before it creates or injects anything, and
// components are injected before their first hook.
void SceneManager::Wake(Scene& scene, const std::vector<SceneObject*>& roots) {
    Container& container = scene.GetContainer();
    std::vector<Installer*> installers;
    for (const SceneObject* root : roots)
        CollectInstallers(*root, installers);
    for (Installer* installer : installers)
        Guarded([&] { installer->InstallBindings(container); });

    container.CreateEager();
    {
        ScratchList<Component*> components;
        ComponentsBelow(roots, *components);
        container.InjectComponents(*components);
    }

    // The whole scene is active before its first hook, which may look for any object of it.
    std::vector<Component*> woken;
    for (SceneObject* root : roots) {
        root->_building = false;
        root->CollectActivityChanges(woken);
    }
    for (Component* component : woken)
        component->Refresh();
    container.Initialize();
}

void SceneManager::Unload(Scene& scene) {
    const auto standsOnIt = [&](const auto& other) { return other->_parentContainer == &scene.GetContainer(); };
    // Scenes whose containers stand on this one go first. If Cave was loaded while Town was
    // active, unloading Town unloads Cave before it. The search restarts each time because the
    // inner call changes the list.
    for (auto child = _scenes.end(); (child = std::ranges::find_if(_scenes, standsOnIt)) != _scenes.end();)
        Unload(**child);

    // It stays loaded while its hooks run, since they may look things up in it; `_parentContainer` no longer counts.
    scene._parentContainer = nullptr;
    sceneUnloading.ForEach([&](const auto& listener) { Guarded([&] { listener(scene); }); });
    RunDestroyHooks(std::vector(scene._roots));
    scene.GetContainer().Dispose();
    // Hooks and Dispose may have made new objects in this scene, and this second round reaches
    // them. Components from the first round are not called again, as RunDestroyHook has cleared
    // their flag.
    RunDestroyHooks(std::vector(scene._roots));
    while (!scene._roots.empty())
        Bury(*scene._roots.back());
    scene.GetContainer().Close();
    scene.EndLifetime();

    const auto slot = std::ranges::find(_scenes, &scene, &std::unique_ptr<Scene>::get);
    // A hook above may have unloaded this same scene, in which case the inner call has already
    // taken its slot.
    if (slot == _scenes.end())
        return;
    _buriedScenes.push_back(std::move(*slot));
    _scenes.erase(slot);
    // Keeps slot 0 filled when the project itself was unloaded, as UnloadAll does last.
    if (_scenes.empty())
        _scenes.push_back(std::make_unique<Scene>("Project", -1, nullptr));
    if (!_active && _scenes.size() > 1)
        _active = _scenes[1].get();
}

void SceneManager::UnloadAll() {
    _loads.clear();
    while (_scenes.size() > 1)
        Unload(*_scenes.back());
    Unload(Project());
}

void SceneManager::KeepAcrossLoads(SceneObject& object) {
    object.SetParent(nullptr);
    if (object._destroyed || object._scene == &Project())
        return;
    // MoveTo does not touch the lists of roots, so the object leaves the old scene's list before
    // the move and joins the project's after it.
    object.Unlink();
    object.MoveTo(Project());
    object.Link(nullptr);
}

SceneObject* SceneManager::TryLoadTemplate(std::string_view path) {
    const std::optional<std::string> file = Assets::Locate(path, ".yaml");
    if (!file)
        return nullptr;
    // Keyed by the located file, not by the path asked for, so different paths to one file share a
    // template.
    Ref<SceneObject>& cached = _templates[*file];
    if (cached)
        return cached.Get();

    // Known before its members are read, so that templates may refer to each other.
    SceneBuilder builder(*_templateScene);
    cached = &builder.PlaceTemplate(*file);
    try {
        builder.ReadMembers();
    } catch (...) {
        // Burying ends the template's lifetime and so empties the cached reference; the next
        // request reads the file again.
        Bury(*cached);
        throw;
    }
    return cached.Get();
}

SceneObject& SceneManager::CreateObject(std::string name, SceneObject* parent, const TypeInfo& transformType) {
    auto& object = *new SceneObject(std::move(name), parent ? parent->GetScene() : Active(), parent, transformType);
    object.RefreshActivity();
    return object;
}

SceneObject& SceneManager::Instantiate(const SceneObject& original, SceneObject* parent, Keep keep) {
    SceneObject& copy = CopyAsleep(original, parent);
    // Set while the copy is still asleep, so that its first hooks already find it in place.
    if (keep == Keep::WorldPose) {
        copy.GetTransform().SetPosition(original.GetTransform().Position());
        copy.GetTransform().SetRotation(original.GetTransform().Rotation());
    }
    WakeCopy(copy);
    return copy;
}

// A copy of "Lamp" is named "Lamp(Clone)". It must go through WakeCopy before its hooks can run;
// until then the caller may still change it.
SceneObject& SceneManager::CopyAsleep(const SceneObject& original, SceneObject* parent) {
    return SceneBuilder(parent ? parent->GetScene() : Active()).Copy(original, parent, "(Clone)");
}

void SceneManager::WakeCopy(SceneObject& copy) {
    // Injection comes before the copy is activated. A copy placed among the templates gets none.
    if (!copy.GetScene()._holdsTemplates)
        copy.GetScene().GetContainer().InjectTree(copy);
    copy._building = false;
    copy.RefreshActivity();
}

void SceneManager::DestroyNow(SceneObject& object) {
    if (object._destroyed)
        return;
    SceneObject* const root = &object;
    RunDestroyHooks({&root, 1});
    Bury(object);
}

void SceneManager::DestroyNow(Component& component) {
    if (&component == &component.GetTransform())
        throw Error("A transform goes only with its object, {}", component.Owner().Path());
    if (component._destroyed || component.Owner()._destroyed)
        return;
    component._destroyed = true;
    component.Refresh();
    RunDestroyHook(component);
    // OnDestroy may have destroyed the whole object, which ends this component's lifetime too.
    // Going on would bury the component a second time.
    if (!component.GetLifetime().IsAlive())
        return;
    std::erase(component.Owner()._components, &component);
    component.EndLifetime();
    _buried.emplace_back(&component);
}

// Everything is disabled before anything is destroyed, and every reference still works throughout.
void SceneManager::RunDestroyHooks(std::span<SceneObject* const> roots) {
    ScratchList<Component*> gathered;
    ComponentsBelow(roots, *gathered);
    const std::vector<Component*>& components = *gathered;
    // Objects are marked through their components. None is missed, since an object has at least
    // its transform, which cannot be destroyed separately.
    for (Component* component : components) {
        component->_destroyed = true;
        component->Owner()._destroyed = true;
        component->Owner()._activeInHierarchy = false;
    }
    for (Component* component : components)
        component->Refresh();
    for (Component* component : components)
        RunDestroyHook(*component);
}

void SceneManager::RunDestroyHook(Component& component) {
    // The flag is cleared before the call, so OnDestroy runs at most once even if it leads back
    // here, and not at all for a component that was not created.
    if (std::exchange(component._created, false))
        Guarded([&] { component.OnDestroy(); });
}

void SceneManager::Bury(SceneObject& object) {
    if (!object.GetLifetime().IsAlive())
        return;
    object.Unlink();
    ScratchList<Component*> components;
    SceneObject* const root = &object;
    ComponentsBelow({&root, 1}, *components);
    for (Component* component : *components) {
        component->_destroyed = component->Owner()._destroyed = true;
        component->EndLifetime();
        component->Owner().EndLifetime();
    }
    // Just the topmost object is entered, as its children still hang below it.
    _buried.emplace_back(&object);
}

void SceneManager::FreeBuried() {
    if (_buried.empty() && _buriedScenes.empty())
        return;
    // These lists hold plain pointers, so destroyed components must leave them before their memory
    // goes. This must not happen while RunHook walks one of them by index.
    for (auto* list : {&_awaitingFirstFrame, &_updating, &_fixedUpdating, &_lateUpdating})
        std::erase_if(*list, [](const Component* component) { return component->_destroyed; });
    // A destructor may bury more; that waits for the next time.
    auto scenes = std::exchange(_buriedScenes, {});
    // The old list dies at the end of this statement, so buried objects are freed before the
    // buried scenes.
    std::exchange(_buried, {});
    for (std::unique_ptr<Scene>& scene : scenes)
        scene.reset();
}

void SceneManager::Schedule(Component& component) {
    // RunFirstFrames calls Schedule again once the component has started, and then it joins the
    // lists below.
    if (!component._started) {
        _awaitingFirstFrame.push_back(&component);
        return;
    }
    const auto join = [&](std::vector<Component*>& list, Component::Hook hook) {
        // True if the component has the hook and is not yet in that list. With hook 2, hooks 3 and
        // listed 1, 3 & 2 & ~1 is 2, so it joins; listed becomes 3 and a second try gives 0.
        if (component._hooks & hook & ~component._listed) {
            component._listed |= hook;
            list.push_back(&component);
        }
    };
    join(_updating, Component::Update);
    join(_fixedUpdating, Component::FixedUpdate);
    join(_lateUpdating, Component::LateUpdate);
}

void SceneManager::RunFirstFrames() {
    // Walked by index because a first frame may add components, which then get their turn in this
    // same pass.
    for (std::size_t i = 0; i < _awaitingFirstFrame.size(); ++i) {
        Component& component = *_awaitingFirstFrame[i];
        // A component that is not running is skipped before its flag is set, so its first frame
        // waits until it is scheduled again. A duplicate entry finds the flag set and is skipped.
        if (!component._running || std::exchange(component._started, true))
            continue;
        Guarded([&] { component.OnFirstFrame(); });
        if (component._running)
            Schedule(component);
    }
    _awaitingFirstFrame.clear();
}

template <void (Component::*Method)()>
void SceneManager::RunHook(std::vector<Component*>& list, Component::Hook hook) {
    RunFirstFrames();
    const auto wants = [hook](const Component& component) { return component._running && component._hooks & hook; };
    bool anyLeaves = false;
    // The count is fixed beforehand, so components that join during the pass wait for the next
    // one.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component& component = *list[i];
        if (wants(component))
            Guarded([&] { (component.*Method)(); });
        // Tested again after the call, since the hook may have switched its own component off.
        // Entries are removed after the loop to keep the indices valid.
        anyLeaves |= !wants(component);
    }
    if (!anyLeaves)
        return;
    std::erase_if(list, [&](Component* component) {
        // Without clearing this bit, Schedule would take the component as still listed and not add
        // it again.
        if (!wants(*component))
            component->_listed &= ~hook;
        return !wants(*component);
    });
}

void SceneManager::FixedUpdate() {
    RunHook<&Component::OnFixedUpdate>(_fixedUpdating, Component::FixedUpdate);
}

void SceneManager::Update() {
    // Walked by index, as a tick may load or unload scenes.
    for (std::size_t i = 0; i < _scenes.size(); ++i)
        _scenes[i]->GetContainer().Tick();
    RunHook<&Component::OnUpdate>(_updating, Component::Update);
}

void SceneManager::LateUpdate() {
    RunHook<&Component::OnLateUpdate>(_lateUpdating, Component::LateUpdate);
}

void SceneManager::FinishFrame() {
    // Destroy hooks may doom more objects, so this repeats until both queues are empty. Each queue
    // is swapped out first, and references that something else has already destroyed are skipped.
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {}))
            if (component)
                Guarded([&] { DestroyNow(*component); });
        for (const Ref<SceneObject>& object : std::exchange(_doomedObjects, {}))
            if (object)
                DestroyNow(*object);
    }
    FreeBuried();
}

template <class Send>
void SceneManager::Broadcast(Send send) {
    // Tested just before each send, as an earlier receiver may have destroyed or deactivated a
    // later one. A disabled component on an active object still receives the message.
    for (Component* component : Scenes::FindComponents<Component>())
        if (component->_created && component->Owner().IsActiveInHierarchy())
            Guarded([&] { send(*component); });
}

void SceneManager::SendFocus(bool hasFocus) {
    Broadcast([&](Component& component) { component.OnFocus(hasFocus); });
}

void SceneManager::SendPause(bool paused) {
    Broadcast([&](Component& component) { component.OnPause(paused); });
}

void SceneManager::SendQuit() {
    Broadcast([](Component& component) { component.OnQuit(); });
}

} // namespace Velkaro::Engine
