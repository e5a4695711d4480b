/*
 * Lends out instances from one pool for each template, made when that template is first spawned.
 * `Spawn` reuses a free entry or adds one, and `Despawn` finds the entry by its id. An entry goes
 * from used to returning to free, and the last step waits for the end of the frame. Entries are
 * not erased, so their indices and addresses hold while routines wait.
 */
#include "kernel/pools/global_pool_system.h"

#include "engine/core/log.h"
#include "engine/scene/transform.h"

namespace Velkaro::Core {

Ref<SceneObject> GlobalPoolSystem::Spawn(const Ref<SceneObject>& original, std::string_view uniqueID,
                                         const Vec3& position, const Quat& rotation) {
    if (!original) {
        Log::Error("ObjectPoolManager: Prefab invalid!");
        return nullptr;
    }

    TemplatePool& pool = PoolOf(*original);
    // With three entries and none free this is 3, which is past the end and asks for a new
    // instance.
    const std::size_t index = FindFree(pool);
    const bool free = index < pool.objects.size();
    const Ref<SceneObject> object = free ? pool.objects[index].sceneObject : &Instantiate(*original, pool.parent.Get());
    // A free entry keeps the room of its last id. A new instance's hooks may have spawned others of the pool meanwhile.
    PooledObject& entry = free ? pool.objects[index] : pool.objects.emplace_back();
    pool.idHashes.resize(pool.objects.size());
    entry.sceneObject = object;
    entry.uniqueID = uniqueID;
    entry.state = PooledObject::State::Used;
    // A new entry's place is the last, not `index`: if that was 3 and a hook spawned one
    // meanwhile, the other has 3 and this one 4.
    pool.idHashes[free ? index : pool.objects.size() - 1] = std::hash<std::string_view>()(uniqueID);

    object->GetTransform().SetPosition(position);
    object->GetTransform().SetRotation(rotation);
    // Only a reused instance was deactivated. It wakes after it is posed, so its hooks see the new
    // position.
    if (free)
        object->SetActive(true);
    return object;
}

void GlobalPoolSystem::Despawn(std::string_view uniqueID) {
    const std::size_t hash = std::hash<std::string_view>()(uniqueID);
    for (TemplatePool& pool : _pools) {
        for (std::size_t index = 0; index < pool.idHashes.size(); ++index) {
            if (pool.idHashes[index] != hash)
                continue;
            // The hash only narrows the search. Freed entries keep their old hashes, and two ids
            // can share one, so state and id decide.
            if (PooledObject& pooled = pool.objects[index];
                pooled.state == PooledObject::State::Used && pooled.uniqueID == uniqueID) {
                Return(pool, pooled);
                return;
            }
        }
    }
}

void GlobalPoolSystem::Dispose() {
    SingletonBehaviour::Dispose();
    // By index: an instance's hooks may spawn another.
    for (std::size_t i = 0; i < _pools.size(); ++i)
        for (std::size_t j = 0; j < _pools[i].objects.size(); ++j)
            if (_pools[i].objects[j].state == PooledObject::State::Used)
                Return(_pools[i], _pools[i].objects[j]);
}

GlobalPoolSystem::TemplatePool& GlobalPoolSystem::PoolOf(SceneObject& original) {
    const auto found =
        std::ranges::find_if(_pools, [&](const TemplatePool& pool) { return pool.original == &original; });
    if (found != _pools.end())
        return *found;
    _pools.push_back({&original, &SceneObject::Create(original.Name() + " Pool", &GetPoolsParent()), {}});
    return _pools.back();
}

SceneObject& GlobalPoolSystem::GetPoolsParent() {
    if (!_root) {
        // Made as a child and then let go, it lands in this scene whichever is active.
        _root = &SceneObject::Create("GameplayPools", &Owner(), TypeOf<Transform>());
        _root->SetParent(nullptr, Keep::LocalPose);
    }
    return *_root;
}

std::size_t GlobalPoolSystem::FindFree(TemplatePool& pool) {
    std::size_t index = 0;
    for (PooledObject& pooled : pool.objects) {
        if (!pooled.sceneObject)
            Log::Error("ObjectPoolManager: Object in pool is null for prefab {} at index {}. This should not happen.",
                       pool.original->Name(), index);
        else if (pooled.state == PooledObject::State::Free)
            return index;
        // Entries whose object is gone count too, so that the result is an index into `objects`.
        ++index;
    }
    return index;
}

void GlobalPoolSystem::Return(const TemplatePool& pool, PooledObject& pooled) {
    // In this state the entry can be neither spawned nor despawned again. If its object is gone it
    // stays so, and is not handed out any more.
    pooled.state = PooledObject::State::Returning;
    if (!pooled.sceneObject || !pool.parent)
        return;
    pooled.sceneObject->SetParent(pool.parent.Get(), Keep::LocalPose);
    // Not the member function, which would need this object to be active.
    Engine::StartRoutine(*this, FreeAtEndOfFrame(&pooled));
}

Routine GlobalPoolSystem::FreeAtEndOfFrame(PooledObject* pooled) {
    co_await EndOfFrame();
    // The object may have been destroyed during the wait.
    if (pooled->sceneObject)
        pooled->sceneObject->SetActive(false);
    // Set after the deactivation, so that a spawn from the instance's hooks cannot take this entry
    // halfway.
    pooled->state = PooledObject::State::Free;
}

} // namespace Velkaro::Core
