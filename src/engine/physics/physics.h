#pragma once

#include "engine/core/math.h"

#include <limits>
#include <optional>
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

/// Which colliders a query sees: `{.layers = {"Gameplay"}}`.
struct PhysicsFilter {
    /// Every layer when empty.
    std::vector<std::string> layers;
    bool includeTriggers = true;
};

/// Queries see each change of a transform or collider at once. A ray misses a collider that it starts inside.
namespace Physics {

inline constexpr float Unlimited = std::numeric_limits<float>::infinity();

/// The nearest hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Unlimited, const PhysicsFilter& filter = {});
/// Nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Unlimited, const PhysicsFilter& filter = {});

} // namespace Physics

} // namespace Velkaro::Engine
