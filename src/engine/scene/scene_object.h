#pragma once

#include "engine/core/ref.h"
#include "engine/core/slabs.h"
#include "engine/reflect/type_info.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velkaro::Engine {

/// What an object keeps when it gets a new parent.
enum class Keep { LocalPose, WorldPose };
/// Whether a search looks at inactive objects too.
enum class Search { ActiveOnly, IncludeInactive };

/// A node of a scene: a name, a transform, components and children.
/// Searches give plain pointers for use on the spot; whoever keeps one keeps a `Ref`.
class SceneObject final : public Object, public Slabs::Allocated {
public:
    /// A new, active object: under `parent` and with its kind of transform, or else in the active scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// The same with another kind of transform.
    static SceneObject& Create(std::string name, SceneObject* parent, const TypeInfo& transformType);

    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    /// Written over the old name, whose room it keeps.
    void SetName(std::string_view name) { _name = name; }
    /// "Root/Child/Name".
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// A name that cameras and rays filter by; "Default" unless set.
    const std::string& Layer() const { return _layer; }
    void SetLayer(std::string layer);
    /// The layer's bit in this run's layer masks.
    std::uint32_t LayerBit() const;

    Scene& GetScene() const { return *_scene; }
    Transform& GetTransform() const { return *_transform; }

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    /// Runs the hooks of this object and of all below it before it returns.
    void SetActive(bool active);

    SceneObject* Parent() const { return _parent; }
    /// In sibling order. Walk a copy if the walk can add, move or destroy children at once.
    const std::vector<SceneObject*>& Children() const { return _children; }
    /// Appends this object to the children of `parent`, or with null to the roots of its scene.
    void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    int SiblingIndex() const;
    /// Clamps.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// Also true of the object itself.
    bool IsInside(const SceneObject& ancestor) const;

    /// By relative path, active or not: "Child/Grandchild", "..", ".", "**/Descendant".
    SceneObject* Find(std::string_view path) const;

    /// Injected and, on an active object, created and enabled before it is returned.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }
    Component& AddComponent(const TypeInfo& type);
    /// The transform comes first.
    const std::vector<Component*>& Components() const { return _components; }

    // `T` is a class, a base or an interface.
    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(FindComponent(&Cast<T>));
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (Component* component : _components)
            if (void* match = Cast<T>(component))
                found.push_back(static_cast<T*>(match));
        return found;
    }
    /// This object first, then depth first.
    template <class T>
    T* GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return static_cast<T*>(FindInChildren(&Cast<T>, search));
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<void*> matches;
        CollectInChildren(&Cast<T>, search, matches);
        std::vector<T*> found;
        for (void* match : matches)
            found.push_back(static_cast<T*>(match));
        return found;
    }
    /// The same without gathering them first: `visit` takes each in turn, and must neither add nor remove objects or
    /// components.
    template <class T, class Visit>
    void ForEachComponentInChildren(Search search, const Visit& visit) const {
        for (Component* component : _components)
            if (void* match = Cast<T>(component))
                visit(*static_cast<T*>(match));
        for (const SceneObject* child : _children)
            if (child->_activeSelf || search == Search::IncludeInactive)
                child->ForEachComponentInChildren<T>(search, visit);
    }
    /// This object first, active or not.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* object = this; object; object = object->_parent)
            if (T* found = object->GetComponent<T>())
                return found;
        return nullptr;
    }
    /// The component that stands here where `original` stands on its own object.
    Component& CounterpartOf(const Component& original) const;

    /// Calls the listed operation on each component that has it. False when none has. One that takes an object gets
    /// `object`.
    bool Send(std::string_view operation, const Json& argument, Object* object = nullptr);

private:
    friend class Component;
    friend class SceneManager;
    friend class SceneBuilder;

    using ComponentCast = void* (*)(Component*);

    template <class T, class Source = Component>
    static void* Cast(Source* component) {
        return dynamic_cast<std::remove_const_t<T>*>(component);
    }

    /// With room for that many components, the transform among them.
    SceneObject(std::string name, Scene& scene, SceneObject* parent, const TypeInfo& transformType,
                std::size_t components = 1);

    void* FindComponent(ComponentCast cast) const;
    void* FindInChildren(ComponentCast cast, Search search) const;
    void CollectInChildren(ComponentCast cast, Search search, std::vector<void*>& found) const;
    Component& Attach(const TypeInfo& type);
    std::vector<SceneObject*>& Siblings() const;
    void Link(SceneObject* parent);
    void Unlink();
    void MoveTo(Scene& scene);
    void RefreshActivity();
    void CollectActivityChanges(std::vector<Component*>& affected);

    std::string _name;
    std::string _tag;
    std::string _layer = "Default";
    /// None until asked for.
    mutable std::uint32_t _layerBit = 0;
    Scene* _scene;
    SceneObject* _parent;
    Transform* _transform = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<Component*> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _building = false;
    bool _destroyed = false;
};

/// A deep copy, named after the original plus "(Clone)", under `parent` or else in the active scene. References inside
/// the original lead into the copy. It is injected from its scene's container before its created hooks.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr, Keep keep = Keep::LocalPose);

/// Destroys an object and all below it at the end of the frame, or at once. Null is harmless.
/// Either way the memory lasts until the end of the frame, so a component may destroy its own object.
void Destroy(const Ref<SceneObject>& object);
void DestroyImmediate(const Ref<SceneObject>& object);
/// After that much scaled time.
void Destroy(const Ref<SceneObject>& object, float delaySeconds);

} // namespace Velkaro::Engine
