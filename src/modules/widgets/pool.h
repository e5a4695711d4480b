#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace Velkaro::Prototype {

/// All of `Pool` that does not depend on the class of its elements.
class PoolBase {
public:
    /// The element on an object, or null.
    using ElementFinder = Component* (*)(const SceneObject& object);

    PoolBase(Ref<SceneObject> elementTemplate, Ref<SceneObject> container, int initialSize, ElementFinder findElement);

    /// The first free element, activated; a new one when there is none.
    Component& Spawn();
    /// Hides it under the container. An element that is not the pool's is left alone.
    void Despawn(const Component& element);
    /// Used and free.
    int Size() const { return static_cast<int>(_pooledObjects.size()); }
    /// Destroys every element.
    void Dispose();

    template <class T>
    static Component* FindElement(const SceneObject& object) {
        return object.GetComponent<T>();
    }

private:
    struct PooledObject {
        Ref<Component> poolElement;
        bool isUsed = false;
    };

    void RegisterAllIn(const SceneObject& object);
    PooledObject& Register(Component& element);
    PooledObject& Expand();

    Ref<SceneObject> _template;
    Ref<SceneObject> _container;
    ElementFinder _findElement;
    std::vector<PooledObject> _pooledObjects;
};

/// Keeps objects with a `T` for reuse, and only ever grows. It starts by taking in every `T` under its container.
template <class T>
class Pool : public PoolBase {
public:
    Pool(Ref<SceneObject> elementTemplate, Ref<SceneObject> container, int initialSize)
        : PoolBase(std::move(elementTemplate), std::move(container), initialSize, &FindElement<T>) {}

    T& Spawn() { return static_cast<T&>(PoolBase::Spawn()); }
};

} // namespace Velkaro::Prototype
