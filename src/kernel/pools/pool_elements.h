#pragma once

#include "engine/scene/scene_object.h"

namespace Velkaro::Core {

/// One instance of a pool.
struct PoolElement {
    static void Describe(Type<PoolElement>& type);

    Ref<SceneObject> sceneObject;
    bool isUsed = false;
};

/// The instances of a pool in the order they joined it. One that was destroyed from outside is passed over.
class PoolElements {
public:
    /// Activates the first free instance; null when there is none.
    SceneObject* TakeFree();
    /// These two are false for an object that is not listed.
    bool MarkFree(const SceneObject& object);
    bool Remove(const SceneObject& object);
    void DestroyAll();

    std::vector<PoolElement> list;
};

} // namespace Velkaro::Core
