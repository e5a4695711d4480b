/*
 * Tracks which pooled instances are handed out, by a flag on each list entry. Taking, returning
 * and removing each search the list from the front.
 */
#include "kernel/pools/pool_elements.h"

#include "engine/reflect/type.h"

namespace Velkaro::Core {

void PoolElement::Describe(Type<PoolElement>& type) {
    type.Field<&PoolElement::sceneObject>("sceneObject");
}

SceneObject* PoolElements::TakeFree() {
    const auto free =
        std::ranges::find_if(list, [](const PoolElement& element) { return !element.isUsed && element.sceneObject; });
    if (free == list.end())
        return nullptr;
    // Set before activation, so that a hook that takes another instance during `SetActive` isn't
    // given this same one.
    free->isUsed = true;
    // Its hooks may use the pool, and move the list.
    SceneObject* object = free->sceneObject.Get();
    object->SetActive(true);
    return object;
}

bool PoolElements::MarkFree(const SceneObject& object) {
    const auto found =
        std::ranges::find_if(list, [&](const PoolElement& element) { return element.sceneObject == &object; });
    if (found != list.end())
        found->isUsed = false;
    return found != list.end();
}

bool PoolElements::Remove(const SceneObject& object) {
    return std::erase_if(list, [&](const PoolElement& element) { return element.sceneObject == &object; }) > 0;
}

void PoolElements::DestroyAll() {
    // The list is emptied before the first `Destroy`, so code that runs during destruction finds
    // no instances and can't upset this loop.
    for (const PoolElement& element : std::exchange(list, {}))
        Destroy(element.sceneObject);
}

} // namespace Velkaro::Core
