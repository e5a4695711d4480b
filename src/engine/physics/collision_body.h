#pragma once

#include "engine/physics/collider.h"

#include <btBulletCollisionCommon.h>

namespace Velkaro::Engine {

inline btVector3 ToBullet(const Vec3& vector) {
    return {vector.x, vector.y, vector.z};
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

/// A collider as Bullet sees it.
struct CollisionBody {
    /// Brought up to date with the collider and its transform.
    static CollisionBody& Of(const Collider& collider);

    Collider::Shape measures{};
    std::unique_ptr<btConvexShape> shape;
    btCollisionObject object;
    Bounds bounds;
    /// Of the transform; none when the collider itself has changed.
    std::optional<std::uint32_t> version;

private:
    void MakeShape();
};

} // namespace Velkaro::Engine
