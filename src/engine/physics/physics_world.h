#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace Velkaro::Engine {

/// The enabled colliders, and the tests on them. Only the engine itself includes this.
class PhysicsWorld : public Object {
public:
    void Add(Collider& collider) { _colliders.push_back(&collider); }
    void Remove(Collider& collider) { std::erase(_colliders, &collider); }

    /// In the order they were enabled.
    std::vector<Collider*> Colliders(const PhysicsFilter& filter) const;

    /// `ray` has a direction of length 1.
    static std::optional<RaycastHit> Raycast(Collider& collider, const Ray& ray, float maxDistance);
    /// Whether the collider comes within `radius` of the upright line that reaches `halfHeight` from `center` both
    /// ways.
    static bool IsNear(const Collider& collider, Vec3 center, float halfHeight, float radius);

private:
    std::vector<Collider*> _colliders;
};

} // namespace Velkaro::Engine
