/*
 * Keeps a stock of scene objects so that they are reused instead of being made anew. Take pops an
 * idle object or builds one, then activates it; Release switches it off and puts it back or, when
 * the stock is full, destroys it. The pool tracks only the idle objects, so its cleanup does not
 * reach those that are out. The container and the components system are held as plain pointers and
 * must outlive the last Take that builds a copy.
 */
#pragma once

#include "engine/container/container.h"
#include "engine/core/class_name.h"
#include "engine/core/error.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "survival/world/components/components_system.h"

#include <vector>

namespace Velkaro::Drovane {

/// A component kept in a `PoolBehaviour<T>`, told when its object is made, taken and given back.
class IBehaviourPooleable {
public:
    virtual ~IBehaviourPooleable() = default;

    virtual Engine::SceneObject& GetSceneObject() const = 0;
    virtual void OnCreated() = 0;
    virtual void OnTaken() = 0;
    virtual void OnReturned() = 0;
};

/// Copies of a template under one parent, reused once given back: the one given back last is taken first. Any number
/// may be out at once; past `MaxIdle` idle ones, a returned copy is destroyed.
template <class T>
class PoolBehaviour {
public:
    static constexpr int InitialCapacity = 10;
    static constexpr int MaxIdle = 100;

    PoolBehaviour(Engine::Transform& original, Engine::Transform& parent, Container& container,
                  IComponentsSystem& componentsSystem)
        : _container(&container), _componentsSystem(&componentsSystem), _template(&original), _parent(&parent) {
        // Makes room in the list only; copies are built one at a time when Take finds none idle.
        _idle.reserve(InitialCapacity);
    }
    PoolBehaviour(const PoolBehaviour&) = delete;
    ~PoolBehaviour() { Dispose(); }

    /// Active, and told that it was taken.
    T& Take() {
        Engine::SceneObject* object = nullptr;
        // References that yield no object are dropped on the way: with A and a vanished B on the
        // list, B is popped first and A is returned.
        while (!_idle.empty() && !object) {
            object = _idle.back().Get();
            _idle.pop_back();
        }
        if (!object)
            object = &CreateItem();
        OnTakeFromPool(*object);
        // Dereferenced without a test because CreateItem refuses a template that lacks T.
        return *object->GetComponent<T>();
    }

    void Release(T& element) {
        Engine::SceneObject& object = static_cast<IBehaviourPooleable&>(element).GetSceneObject();
        OnReturnedToPool(object);
        // With 99 idle the copy is kept as the hundredth; with 100 it is destroyed, after it has
        // had its OnReturned.
        if (static_cast<int>(_idle.size()) >= MaxIdle)
            OnDestroyPoolObject(object);
        else
            _idle.emplace_back(&object);
    }

    /// Destroys the idle copies.
    void Dispose() {
        for (const Ref<Engine::SceneObject>& object : _idle)
            Engine::Destroy(object);
        // Emptying the list lets the destructor run Dispose again after an explicit call without
        // destroying anything twice.
        _idle.clear();
    }

    int CountIdle() const { return static_cast<int>(_idle.size()); }

private:
    Engine::SceneObject& CreateItem() {
        Engine::SceneObject& object = Engine::Instantiate(_template->Owner());
        object.SetParent(&_parent->Owner(), Engine::Keep::WorldPose);
        auto* pooleable = object.GetComponent<IBehaviourPooleable>();
        if (!pooleable)
            throw Error("ObjectPool fatal error: looked for {} in the template {}, which does not contain it",
                        "IBehaviourPooleable", _template->Name());
        if (!object.GetComponent<T>())
            throw Error("ObjectPool fatal error: looked for the component {} in the template {}, as the pool's "
                        "definition requires, and the template does not contain it",
                        ClassName(typeid(T)), _template->Name());
        // Injection and component set-up come before OnCreated, so the copy can use its
        // dependencies there; OnTaken follows later, from Take.
        _container->InjectTree(object);
        _componentsSystem->InitializeObjectComponents(object);
        pooleable->OnCreated();
        return object;
    }

    static void OnTakeFromPool(Engine::SceneObject& object) {
        // Switched on before OnTaken, while OnReturned runs before the switch-off, so neither
        // callback meets an object that the pool has turned off.
        object.SetActive(true);
        object.GetComponent<IBehaviourPooleable>()->OnTaken();
    }

    static void OnReturnedToPool(Engine::SceneObject& object) {
        object.GetComponent<IBehaviourPooleable>()->OnReturned();
        object.SetActive(false);
    }

    static void OnDestroyPoolObject(Engine::SceneObject& object) { Engine::Destroy(&object); }

    Container* _container;
    IComponentsSystem* _componentsSystem;
    Ref<Engine::Transform> _template;
    Ref<Engine::Transform> _parent;
    std::vector<Ref<Engine::SceneObject>> _idle;
};

} // namespace Velkaro::Drovane
