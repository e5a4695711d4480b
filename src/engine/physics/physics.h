#pragma once

#include "engine/core/math.h"
#include "engine/physics/layers.h"

#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Velkaro::Engine {

class Collider;

/// For use on the spot.
struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// A body that began to touch another, told to both.
struct Collision {
    /// The other's.
    Collider* collider = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
    Vec3 relativeVelocity{0};
};

enum class QueryTriggers { Include, Ignore };

/// Queries run on the one physics world of the run, through its broadphase, and see each change of a transform or
/// collider at once. A ray misses a collider that it starts inside. Disabled colliders are never found.
namespace Physics {

inline constexpr float Unlimited = std::numeric_limits<float>::infinity();

/// The nearest hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Unlimited,
                                  LayerMask mask = LayerMask::Everything(),
                                  QueryTriggers triggers = QueryTriggers::Include);
/// Nearest first, and at one distance in the order they were enabled.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Unlimited,
                                   LayerMask mask = LayerMask::Everything(),
                                   QueryTriggers triggers = QueryTriggers::Include);

/// The nearest hit on that collider alone, as the ray through every layer would find it there; none while it is
/// disabled or a trigger.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, Collider& collider);

/// Brings the world up to date with every change so far, as each query does first: for a caller that would have
/// asked a query at this point and found out without one.
void SyncTransforms();

/// The colliders that touch or lie within the sphere, in the order they were enabled, into a fixed buffer: how many
/// were written, never more than the buffer holds.
int OverlapSphere(Vec3 center, float radius, LayerMask mask, std::span<Collider*> buffer,
                  QueryTriggers triggers = QueryTriggers::Include);
/// The same into a list that grows; the list is cleared first.
void OverlapSphere(Vec3 center, float radius, LayerMask mask, std::vector<Collider*>& found,
                   QueryTriggers triggers = QueryTriggers::Include);

/// Of the bodies that use gravity, in units per second squared.
Vec3 Gravity();
void SetGravity(Vec3 gravity);

} // namespace Physics

} // namespace Velkaro::Engine
