#include "engine/physics/physics.h"

#include "engine/physics/collision_body.h"
#include "engine/physics/physics_world.h"
#include "engine/runtime/runtime.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace Velkaro::Engine {
namespace {

/// The stretch of a ray that passes through the bounds, with a little to spare.
std::optional<std::pair<float, float>> StretchInside(const Ray& ray, const Bounds& bounds, float maxDistance) {
    constexpr float spare = 0.05f;
    const Vec3 min = bounds.Min() - spare - ray.origin;
    const Vec3 max = bounds.Max() + spare - ray.origin;
    float enter = 0;
    float leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float speed = ray.direction[axis];
        if (speed == 0 && (min[axis] > 0 || max[axis] < 0))
            return std::nullopt;
        if (speed == 0)
            continue;
        enter = std::max(enter, (speed > 0 ? min : max)[axis] / speed);
        leave = std::min(leave, (speed > 0 ? max : min)[axis] / speed);
    }
    return enter < leave && std::isfinite(leave) ? std::optional(std::pair(enter, leave)) : std::nullopt;
}

btTransform At(const btVector3& position) {
    return btTransform(btQuaternion::getIdentity(), position);
}

} // namespace

std::vector<Collider*> PhysicsWorld::Colliders(const PhysicsFilter& filter) const {
    std::vector<Collider*> found;
    std::ranges::copy_if(_colliders, std::back_inserter(found), [&](const Collider* collider) {
        return (filter.includeTriggers || !collider->IsTrigger()) &&
               (filter.layers.empty() || std::ranges::count(filter.layers, collider->Owner().Layer()) > 0);
    });
    return found;
}

// Bullet wants a segment and is only as exact as that is short, so it gets the stretch around the collider.
std::optional<RaycastHit> PhysicsWorld::Raycast(Collider& collider, const Ray& ray, float maxDistance) {
    CollisionBody& body = CollisionBody::Of(collider);
    const auto stretch = StretchInside(ray, body.bounds, maxDistance);
    if (!stretch)
        return std::nullopt;

    const btVector3 from = ToBullet(ray.PointAt(stretch->first));
    const btVector3 to = ToBullet(ray.PointAt(stretch->second));
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    btCollisionWorld::rayTestSingle(At(from), At(to), &body.object, body.shape.get(), body.object.getWorldTransform(),
                                    result);
    if (!result.hasHit())
        return std::nullopt;
    const float distance = LerpUnclamped(stretch->first, stretch->second, result.m_closestHitFraction);
    return RaycastHit{&collider, ray.PointAt(distance), FromBullet(result.m_hitNormalWorld), distance};
}

bool PhysicsWorld::IsNear(const Collider& collider, Vec3 center, float halfHeight, float radius) {
    const CollisionBody& body = CollisionBody::Of(collider);
    // The distance is measured between the shapes' cores: for a capsule, its axis.
    const btCapsuleShape line(1, 2 * halfHeight);
    btGjkEpaSolver2::sResults result;
    const bool apart = btGjkEpaSolver2::Distance(&line, At(ToBullet(center)), body.shape.get(),
                                                 body.object.getWorldTransform(), btVector3(1, 0, 0), result);
    return !apart || result.distance <= radius + body.shape->getMargin();
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers) {
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, mask, triggers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers triggers) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    std::vector<RaycastHit> hits;
    if (unit.direction == Vec3(0))
        return hits;
    for (Collider* collider :
         Runtime::Get<PhysicsWorld>().Colliders({.includeTriggers = triggers == QueryTriggers::Include}))
        if (mask.Contains(Layers::Bit(collider->Owner().Layer())))
            if (const std::optional<RaycastHit> hit = PhysicsWorld::Raycast(*collider, unit, maxDistance))
                hits.push_back(*hit);
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, const PhysicsFilter& filter) {
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, filter);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, const PhysicsFilter& filter) {
    const Ray unit{ray.origin, Normalized(ray.direction)};
    std::vector<RaycastHit> hits;
    if (unit.direction == Vec3(0))
        return hits;
    for (Collider* collider : Runtime::Get<PhysicsWorld>().Colliders(filter))
        if (const std::optional<RaycastHit> hit = PhysicsWorld::Raycast(*collider, unit, maxDistance))
            hits.push_back(*hit);
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

} // namespace Velkaro::Engine
