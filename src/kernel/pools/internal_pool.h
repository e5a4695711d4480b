#pragma once

#include "engine/container/container.h"
#include "engine/scene/component.h"
#include "kernel/pools/pool_elements.h"

namespace Velkaro::Core {

template <class T>
class IPool : public IDisposable {
public:
    virtual T& Spawn() = 0;
    /// Does nothing with one that is gone, or is not of this pool.
    virtual void Despawn(const Ref<T>& element) = 0;
};

/// A pool that is a member of its user, not a component. Its instances live under `container`, and those that are there
/// already join it.
template <class T>
class InternalPool : public IPool<T> {
public:
    InternalPool(const T& original, SceneObject& container, int initialSize)
        : _template(&original.Owner()), _container(&container) {
        for (T* placed : container.GetComponentsInChildren<T>(Search::IncludeInactive))
            Register(placed->Owner());
        while (Size() < initialSize)
            Expand();
    }

    int Size() const { return static_cast<int>(_pooledObjects.list.size()); }

    T& Spawn() override {
        Ref<SceneObject> object = _pooledObjects.TakeFree();
        if (!object) {
            Expand();
            object = _pooledObjects.TakeFree();
        }
        return *Ref(object->template GetComponent<T>());
    }

    void Despawn(const Ref<T>& element) override {
        if (!element || !_pooledObjects.MarkFree(element->Owner()))
            return;
        if (element->Owner().Parent() != _container.Get())
            element->Owner().SetParent(_container.Get());
        element->Owner().SetActive(false);
    }

    /// Destroys every instance.
    void Dispose() override {
        for (const PoolElement& element : std::vector(_pooledObjects.list))
            if (element.sceneObject)
                element.sceneObject->SetActive(false);
        _pooledObjects.DestroyAll();
    }

private:
    void Expand() { Register(Instantiate(*_template, &*_container)); }

    void Register(SceneObject& object) {
        object.SetActive(false);
        _pooledObjects.list.push_back({&object});
    }

    Ref<SceneObject> _template;
    Ref<SceneObject> _container;
    PoolElements _pooledObjects;
};

} // namespace Velkaro::Core
