/*
 * Keeps a list of scene objects that are either in use or parked, inactive, under a common parent
 * at a set position. `Fill` prepares the list, `ProvideObject` takes from it and grows it when
 * nothing is free, and `FreeObject` puts an object back. `ObjectPool` adds a guard, so that
 * filling happens once.
 */
#include "kernel/pools/object_pool.h"

#include "engine/reflect/type.h"
#include "engine/scene/pose.h"

namespace Velkaro::Core {

void ParkingPool::Describe(Type<ParkingPool>& type) {
    type.Field<&ParkingPool::_pooledPosition>("pooledPosition");
    type.Field<&ParkingPool::_initialElements>("initialElements");
    type.Field<&ParkingPool::_pooledParent>("pooledParent");
    type.Field<&ParkingPool::_template>("template");
    type.Property<&ParkingPool::Elements, &ParkingPool::SetElements>("pooledElements");
}

void ParkingPool::FreeAll() {
    for (const PoolElement& element : std::vector(Elements()))
        if (element.sceneObject)
            FreeObject(*element.sceneObject);
}

void ParkingPool::Fill(bool deactivate) {
    // A copy, as the hooks of an object that is deactivated or moved may change the list.
    for (const PoolElement& element : std::vector(Elements())) {
        if (!element.sceneObject)
            continue;
        _elements.MarkFree(*element.sceneObject);
        if (deactivate)
            element.sceneObject->SetActive(false);
        Park(*element.sceneObject);
    }
    // Placed elements count: with two of them and `_initialElements` at 5, three are made. If
    // there are already enough, none is.
    while (std::ssize(Elements()) < _initialElements)
        ExpandByOne();
}

SceneObject& ParkingPool::ProvideObject() {
    if (SceneObject* free = _elements.TakeFree())
        return *free;
    ExpandByOne();
    return *Ref(_elements.TakeFree());
}

bool ParkingPool::FreeObject(SceneObject& object) {
    // An object that the list refuses is neither moved nor deactivated.
    if (!_elements.MarkFree(object))
        return false;
    if (_reparentOnFree)
        Park(object);
    object.SetActive(false);
    return true;
}

void ParkingPool::RegisterObject(SceneObject& object) {
    _elements.list.push_back({&object});
    Park(object);
    object.SetActive(false);
}

bool ParkingPool::UnregisterObject(SceneObject& object) {
    // Leaves the list before it is destroyed, so that it cannot be handed out again.
    if (!_elements.Remove(object))
        return false;
    Destroy(&object);
    return true;
}

SceneObject& ParkingPool::ExpandByOne() {
    SceneObject& object = Instantiate(*_template, _pooledParent.Get());
    RegisterObject(object);
    return object;
}

void ParkingPool::Park(SceneObject& object) const {
    if (object.Parent() != _pooledParent.Get())
        object.SetParent(_pooledParent.Get());
    // Comes after the change of parent, so that the position holds whatever that did to the pose.
    SetPositionOf(object.GetTransform(), _pooledPosition);
}

void ObjectPool::Describe(Type<ObjectPool>& type) {
    type.Base<ParkingPool>();
    type.Field<&ObjectPool::_reparentOnFree>("reparentOnFree");
}

void ObjectPool::Initialize() {
    // The flag is set before filling, so a call from the hook of a new instance does not fill
    // again.
    if (!std::exchange(_isInitialized, true))
        Fill(true);
}

} // namespace Velkaro::Core
