/*
 * Keeps a tree of objects, each owning its children and components through plain pointers, and
 * turns changes to the tree into hook calls. Joining and leaving a parent or the scene's roots go
 * through `Link` and `Unlink`, which keep the transform's parent in step with the object's. Each
 * object stores its activity combined with that of everything above it, so a new parent or flag
 * ends in `RefreshActivity`. Creation, copying and destruction are handed to the `SceneManager`.
 */
#include "engine/scene/scene_object.h"

#include "engine/container/container.h"
#include "engine/core/error.h"
#include "engine/core/known_cast.h"
#include "engine/core/log.h"
#include "engine/core/scratch_list.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/render/render_world.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"

#include <algorithm>
#include <cstdint>
#include <typeinfo>

namespace Velkaro::Engine {

namespace {

using Scratch = ScratchList<Component*>;

/// A search's cast of a component, remembered for each class of component.
void* CastOf(void* (*cast)(Component*), Component* component) {
    return KnownCast(reinterpret_cast<std::uintptr_t>(cast), component, typeid(*component),
                     [cast](void* object) { return cast(static_cast<Component*>(object)); });
}

// The `Ref` is taken by value so that the coroutine holds its own while it waits; the caller's may
// be gone by then.
Routine DestroyAfter(Ref<SceneObject> object, float seconds) {
    co_await Seconds(seconds);
    Destroy(object);
}

} // namespace

SceneObject::SceneObject(std::string name, Scene& scene, SceneObject* parent, const TypeInfo& transformType,
                         std::size_t components)
    : _name(std::move(name)), _scene(&scene), _parent(nullptr) {
    _components.reserve(components);
    _transform = &dynamic_cast<Transform&>(Attach(transformType));
    // `Attach` hands each component the object's `_transform`, which is still null while the
    // transform itself is being attached, so it gets its own address here.
    _transform->_transform = _transform;
    Link(parent);
}

SceneObject::~SceneObject() {
    EndLifetime();
    for (SceneObject* child : _children)
        delete child;
    // Backwards, so that the transform, attached first, is deleted after the components that point
    // to it.
    for (; !_components.empty(); _components.pop_back())
        delete _components.back();
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    return Create(std::move(name), parent, parent ? parent->GetTransform().GetType() : TypeOf<Transform>());
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent, const TypeInfo& transformType) {
    return Runtime::Get<SceneManager>().CreateObject(std::move(name), parent, transformType);
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) == active)
        return;
    if (_parent)
        _parent->_transform->OnChildrenChanged();
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // Flags for the whole subtree are settled before the first `Refresh`, and the walk over
    // `_children` is over before a hook can change them.
    Scratch affected;
    CollectActivityChanges(*affected);
    for (Component* component : *affected)
        component->Refresh();
}

void SceneObject::CollectActivityChanges(std::vector<Component*>& affected) {
    const bool surroundingsActive = _parent ? _parent->_activeInHierarchy : !_scene->_holdsTemplates;
    const bool active = _activeSelf && surroundingsActive && !_building && !_destroyed;
    // An unchanged result ends the walk, since those below inherit nothing new: a child switched
    // off by itself stays untouched when its parent is switched on.
    if (std::exchange(_activeInHierarchy, active) == active)
        return;
    affected.insert(affected.end(), _components.begin(), _components.end());
    for (SceneObject* child : _children)
        child->CollectActivityChanges(affected);
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : _scene->_roots;
}

void SceneObject::Link(SceneObject* parent) {
    // Set first, as `Siblings` picks the list by `_parent`: the parent's children, or the scene's
    // roots for null.
    _parent = parent;
    _transform->_parent = parent ? parent->_transform : nullptr;
    Siblings().push_back(this);
    _transform->Linked();
    _transform->Invalidate();
    _transform->OnParentChanged();
    if (parent)
        parent->_transform->OnChildrenChanged();
}

void SceneObject::Unlink() {
    // Both steps read the old links: `Siblings` needs `_parent`, and `Unlinked` walks up from the
    // transform's parent to lower the counts of hearers above.
    std::erase(Siblings(), this);
    _transform->Unlinked();
    _transform->_parent = nullptr;
    if (SceneObject* parent = std::exchange(_parent, nullptr))
        parent->_transform->OnChildrenChanged();
}

void SceneObject::MoveTo(Scene& scene) {
    if (std::exchange(_scene, &scene) == &scene)
        return;
    for (SceneObject* child : _children)
        child->MoveTo(scene);
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (_destroyed || parent == _parent)
        return;
    if (parent && parent->IsInside(*this))
        throw Error("{} cannot be put inside itself", Path());
    if (parent && parent->_destroyed) {
        DestroyImmediate(this);
        return;
    }

    // Read before `Unlink`, after which the transform has no parent and these would give local
    // values.
    const Vec3 position = _transform->Position();
    const Quat rotation = _transform->Rotation();
    const Vec3 scale = _transform->WorldScale();
    Unlink();
    // After `Unlink`, because a root is erased from the list of the scene it still names.
    if (parent)
        MoveTo(*parent->_scene);
    Link(parent);

    if (keep == Keep::WorldPose) {
        const Vec3 inherited = parent ? parent->_transform->WorldScale() : Vec3(1);
        _transform->SetPosition(position);
        _transform->SetRotation(rotation);
        // World scale is the product of the scales up the tree, so world scale 2 under a parent of
        // 4 becomes a local 0.5. If any inherited axis is 0, nothing is divided and the local
        // scale stays as it was.
        if (inherited.x != 0 && inherited.y != 0 && inherited.z != 0)
            _transform->SetLocalScale(scale / inherited);
    }
    RefreshActivity();
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (_destroyed)
        return;
    std::vector<SceneObject*>& siblings = Siblings();
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index] == this)
        return;
    // `index` is the place after the move: moving A to 2 in A, B, C, D leaves B, C, D, then gives
    // B, C, A, D. The clamp keeps it within the shortened list.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + index, this);
    if (_parent)
        _parent->_transform->OnChildrenChanged();
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

Component& SceneObject::Attach(const TypeInfo& type) {
    if (!type.create || !type.asObject)
        throw Error("{} cannot be made as a component", type.qualifiedName);
    // Owned here until it is in the list, so a failed cast or a throwing `push_back` frees it.
    std::unique_ptr<Object> made(type.asObject(type.create()));
    auto* component = dynamic_cast<Component*>(made.get());
    if (!component)
        throw Error("{} is not a component", type.qualifiedName);
    component->_owner = this;
    component->_transform = _transform;
    component->_type = &type;
    _components.push_back(component);
    made.release();
    return *component;
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    if (type.IsA(TypeOf<Transform>()))
        throw Error("{} has a transform already", Path());
    Component& component = Attach(type);
    // Injected before `Refresh`, which can run hooks that use what was injected. Objects in a
    // template scene get nothing injected.
    if (!_scene->_holdsTemplates)
        Guarded([&] { _scene->GetContainer().Inject(component.AsInstance()); });
    component.Refresh();
    return component;
}

void* SceneObject::FindComponent(ComponentCast cast) const {
    for (Component* component : _components)
        if (void* match = CastOf(cast, component))
            return match;
    return nullptr;
}

// The object asked is searched even when it is inactive; of those below it, the ones that are active themselves.
void* SceneObject::FindInChildren(ComponentCast cast, Search search) const {
    if (void* match = FindComponent(cast))
        return match;
    for (const SceneObject* child : _children)
        if (child->_activeSelf || search == Search::IncludeInactive)
            if (void* match = child->FindInChildren(cast, search))
                return match;
    return nullptr;
}

void SceneObject::CollectInChildren(ComponentCast cast, Search search, std::vector<void*>& found) const {
    for (Component* component : _components)
        if (void* match = CastOf(cast, component))
            found.push_back(match);
    for (const SceneObject* child : _children)
        if (child->_activeSelf || search == Search::IncludeInactive)
            child->CollectInChildren(cast, search, found);
}

Component& SceneObject::CounterpartOf(const Component& original) const {
    const auto sameClass = [&](const Component* component) { return component->_type == original._type; };
    // Counts the components of exactly this class before the original, then skips as many here.
    // For the second of its class the count is 1: the first match lowers it to 0, the next is
    // returned.
    const std::vector<Component*>& originals = original.Owner()._components;
    auto toSkip = std::count_if(originals.begin(), std::ranges::find(originals, &original), sameClass);
    for (Component* component : _components)
        if (sameClass(component) && toSkip-- == 0)
            return *component;
    throw Error("{} has no {}", Path(), original.GetType().name);
}

bool SceneObject::Send(std::string_view operation, const Json& argument, Object* object) {
    bool received = false;
    // A copy, because an operation can add or remove components; those added meanwhile miss this
    // call, and those destroyed meanwhile are skipped.
    Scratch components;
    components->assign(_components.begin(), _components.end());
    for (Component* component : *components) {
        if (component->_destroyed || !HasOperation(component->GetType(), operation))
            continue;
        received = true;
        Guarded([&] { CallOperation(component->AsInstance(), operation, argument, object); });
    }
    return received;
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent, Keep keep) {
    return Runtime::Get<SceneManager>().Instantiate(original, parent, keep);
}

void SceneObject::SetLayer(std::string layer) {
    _layer = std::move(layer);
    // Zero means not looked up yet. It is reset before physics and rendering are told, so that a
    // `LayerBit` read from there gives the new layer's bit.
    _layerBit = 0;
    PhysicsWorld::Relayered(*this);
    RenderWorld::Relayered(*this);
}

std::uint32_t SceneObject::LayerBit() const {
    if (_layerBit == 0)
        _layerBit = Layers::Bit(_layer);
    return _layerBit;
}

// Physics lets go of it at once, so that queries in the same frame no longer find it.
void Destroy(const Ref<SceneObject>& object) {
    if (!object)
        return;
    // Only queued: the object keeps its parent, children and activity until the manager works
    // through its list.
    Runtime::Get<SceneManager>().DestroyLater(object);
    Runtime::Get<PhysicsWorld>().TakeOut(*object);
}

void Destroy(const Ref<SceneObject>& object, float delaySeconds) {
    if (object)
        StartRoutine(*object, DestroyAfter(object, delaySeconds));
}

void DestroyImmediate(const Ref<SceneObject>& object) {
    if (object)
        Runtime::Get<SceneManager>().DestroyNow(*object);
}

} // namespace Velkaro::Engine
