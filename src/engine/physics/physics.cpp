/*
 * Passes queries and gravity on to the one `PhysicsWorld` that the runtime holds. Rays are given a
 * direction of length 1 on the way, so that distances along them are in world units. The world
 * answers a sphere query with a list of its own that its next sphere query overwrites, so both
 * forms here copy it out at once.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"
#include "engine/runtime/runtime.h"

#include <algorithm>

namespace Velkaro::Engine {

// The length of the direction does not stretch the reach: a direction of length 2 with a
// `maxDistance` of 10 still ends 10 units away.
std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers) {
    return Runtime::Get<PhysicsWorld>().Raycast({ray.origin, Normalized(ray.direction)}, maxDistance, mask, triggers);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, Collider& collider) {
    return Runtime::Get<PhysicsWorld>().Raycast({ray.origin, Normalized(ray.direction)}, maxDistance, collider);
}

void Physics::SyncTransforms() {
    Runtime::Get<PhysicsWorld>().SyncTransforms();
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers) {
    std::vector<RaycastHit> hits;
    Runtime::Get<PhysicsWorld>().RaycastAll({ray.origin, Normalized(ray.direction)}, maxDistance, mask, triggers, hits);
    return hits;
}

int Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask, std::span<Collider*> buffer,
                           QueryTriggers triggers) {
    const std::vector<Collider*>& found = Runtime::Get<PhysicsWorld>().OverlapSphere(center, radius, mask, triggers);
    // With 7 found and room for 4, the 4 enabled first are written and 4 is returned, so a full
    // buffer may mean that there were more.
    const std::size_t count = std::min(found.size(), buffer.size());
    std::copy_n(found.begin(), count, buffer.begin());
    return static_cast<int>(count);
}

void Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask, std::vector<Collider*>& found,
                            QueryTriggers triggers) {
    const std::vector<Collider*>& all = Runtime::Get<PhysicsWorld>().OverlapSphere(center, radius, mask, triggers);
    found.assign(all.begin(), all.end());
}

Vec3 Physics::Gravity() {
    return Runtime::Get<PhysicsWorld>().Gravity();
}

// The world keeps the value even before it holds anything, and wakes the bodies it applies to, so
// that sleeping ones feel the change.
void Physics::SetGravity(Vec3 gravity) {
    Runtime::Get<PhysicsWorld>().SetGravity(gravity);
}

} // namespace Velkaro::Engine
