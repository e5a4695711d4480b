/*
 * Lends out components and takes them back by hiding their objects, so that they can be used
 * again. The constructor fills the list from the container first and then from the template. Spawn
 * marks an entry as used, and Despawn frees it for a later Spawn. Entries leave the list only in
 * Dispose.
 */
#include "modules/widgets/pool.h"

#include "engine/core/error.h"

#include <algorithm>

namespace Velkaro::Prototype {

PoolBase::PoolBase(Ref<SceneObject> elementTemplate, Ref<SceneObject> container, int initialSize,
                   ElementFinder findElement)
    : _template(std::move(elementTemplate)), _container(std::move(container)), _findElement(findElement) {
    RegisterAllIn(*_container);
    // Elements found under the container count towards the size: with an initialSize of 3 and two
    // found, one copy is made; with five found, none.
    while (Size() < initialSize)
        Expand();
}

Component& PoolBase::Spawn() {
    const auto available = std::ranges::find(_pooledObjects, false, &PooledObject::isUsed);
    PooledObject& entry = available != _pooledObjects.end() && available->poolElement ? *available : Expand();
    entry.isUsed = true;
    Component& element = *entry.poolElement;
    element.Owner().SetActive(true);
    return element;
}

void PoolBase::Despawn(const Component& element) {
    const auto entry = std::ranges::find_if(_pooledObjects,
                                            [&](const PooledObject& pooled) { return pooled.poolElement == &element; });
    if (entry == _pooledObjects.end())
        return;
    entry->isUsed = false;
    // Setting the same parent again would send the element to the end of its list.
    if (_container != element.Owner().Parent())
        element.Owner().SetParent(&*_container);
    element.Owner().SetActive(false);
}

void PoolBase::Dispose() {
    // The list is emptied first, so a Despawn set off by the destruction finds no entry and does
    // nothing.
    for (const PooledObject& entry : std::exchange(_pooledObjects, {})) {
        if (!entry.poolElement)
            continue;
        SceneObject& object = entry.poolElement->Owner();
        object.SetActive(false);
        object.SetParent(nullptr);
        Destroy(&object);
    }
}

void PoolBase::RegisterAllIn(const SceneObject& object) {
    if (Component* element = _findElement(object))
        Register(*element);
    for (const SceneObject* child : std::vector(object.Children()))
        RegisterAllIn(*child);
}

PoolBase::PooledObject& PoolBase::Register(Component& element) {
    element.Owner().SetActive(false);
    // The reference points into the vector and holds only until the next Register, which may
    // reallocate.
    return _pooledObjects.emplace_back(PooledObject{&element});
}

PoolBase::PooledObject& PoolBase::Expand() {
    // Checked before copying, so a wrong template leaves no stray object in the container.
    if (!_findElement(*_template))
        throw Error("The template {} lacks the component that the pool on {} holds", _template->Name(),
                    _container->Path());
    return Register(*_findElement(Instantiate(*_template, &*_container)));
}

} // namespace Velkaro::Prototype
