#pragma once

#include "engine/core/math.h"
#include "kernel/singletons/singleton_behaviour.h"

#include <deque>

namespace Velkaro::Core {

/// The scene's pool for short-lived things of any template, which callers spawn and despawn by an id of their choosing.
/// The instances live under a root called "GameplayPools" in this component's scene, and are injected from there.
class GlobalPoolSystem : public SingletonBehaviour<GlobalPoolSystem> {
public:
    /// The pose is in the world. A missing template is logged, and gives none.
    Ref<SceneObject> Spawn(const Ref<SceneObject>& original, std::string_view uniqueID, const Vec3& position = Vec3(0),
                           const Quat& rotation = Quat(1, 0, 0, 0));
    /// The first instance in use under that id goes back at once, and is free from the end of the frame.
    void Despawn(std::string_view uniqueID);
    /// Takes every instance back.
    void Dispose() override;

private:
    struct PooledObject {
        enum class State { Free, Used, Returning };

        Ref<SceneObject> sceneObject;
        std::string uniqueID;
        State state = State::Used;
    };

    // Deques, because return routines and the hooks of instances refer to entries while others are added.
    struct TemplatePool {
        Ref<SceneObject> original;
        Ref<SceneObject> parent;
        std::deque<PooledObject> objects;
        /// The hash of each entry's latest id, in the order of the entries: a despawn looks through these, eight to a
        /// line of the cache, rather than through the entries, which take a line each.
        std::vector<std::size_t> idHashes;
    };

    TemplatePool& PoolOf(SceneObject& original);
    SceneObject& GetPoolsParent();
    /// The index of the first free entry, or the number of entries.
    static std::size_t FindFree(TemplatePool& pool);
    void Return(const TemplatePool& pool, PooledObject& pooled);
    static Routine FreeAtEndOfFrame(PooledObject* pooled);

    std::deque<TemplatePool> _pools;
    Ref<SceneObject> _root;
};

} // namespace Velkaro::Core
