/*
 * Builds convex bodies as stacks of rings by scaling flat outlines. The upright shapes lay their
 * outline down as horizontal rings from the bottom up, while slab and gable stretch theirs between
 * two ends along x. A body takes all its rings from one outline, so corners of the same index
 * belong together from ring to ring.
 */
#include "engine/render/solids.h"

#include <numbers>

namespace Velkaro::Engine::Solids {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
/// The thickness of a roof's edge, as a share of its height.
constexpr float EaveShare = 0.17f;

using Outline = std::vector<Vec2>;

Outline Polygon(int sides) {
    // Four sides make an upright square; any other number has a corner towards +z.
    const float start = sides == 4 ? Pi / 4 : 0;
    Outline outline;
    for (int corner = 0; corner < sides; ++corner) {
        const float angle = start + 2 * Pi * static_cast<float>(corner) / static_cast<float>(sides);
        outline.emplace_back(std::sin(angle) / 2, std::cos(angle) / 2);
    }
    return outline;
}

/// Of size 1, with its corners cut by that share.
Outline Square(Vec2 cut = Vec2(0)) {
    if (cut == Vec2(0))
        return {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    // A cut of 0.1 gives 0.4 here, and two points 0.1 away from each former corner replace it,
    // eight in all.
    const Vec2 in = 0.5f - cut;
    return {{-in.x, -0.5f}, {in.x, -0.5f}, {0.5f, -in.y}, {0.5f, in.y},
            {in.x, 0.5f},   {-in.x, 0.5f}, {-0.5f, in.y}, {-0.5f, -in.y}};
}

std::vector<Vec3> Ring(const Outline& outline, Vec2 size, float y) {
    std::vector<Vec3> ring;
    for (const Vec2& corner : outline)
        ring.emplace_back(corner.x * size.x, y, corner.y * size.y);
    return ring;
}

// Below half of the shortest side, so that insets from opposite sides never meet: a side of 1
// allows 0.49 and keeps 0.02. A negative bevel becomes 0.
float Limited(float bevel, Vec3 size) {
    return Clamp(bevel, 0.0f, 0.49f * std::min({size.x, size.y, size.z}));
}

Solid Extrude(const Outline& outline, Vec3 size, float bevel, Vec2 taper) {
    const auto ringAt = [&](float y, float inset) {
        const Vec2 extent = Vec2(size.x, size.z) * LerpUnclamped(Vec2(1), taper, y / size.y);
        // A narrow top shrinks to a point here instead of turning inside out: an extent of 0.1
        // with an inset of 0.1 would come to -0.1.
        return Ring(outline, glm::max(extent - 2 * inset, 0.0f), y);
    };
    if (bevel == 0)
        return {ringAt(0, 0), ringAt(size.y, 0)};
    return {ringAt(0, bevel), ringAt(bevel, 0), ringAt(size.y - bevel, 0), ringAt(size.y, bevel)};
}

/// The outline gives z and y.
Solid ExtrudeAlongX(const Outline& outline, float length) {
    Solid solid(2);
    for (const Vec2& corner : outline) {
        solid[0].emplace_back(-length / 2, corner.y, corner.x);
        solid[1].emplace_back(length / 2, corner.y, corner.x);
    }
    return solid;
}

} // namespace

Solid Box(Vec3 size, float bevel, Vec2 taper) {
    bevel = Limited(bevel, size);
    // The cut is a share of each side, so that scaling makes it equally long in both: a bevel of
    // 0.1 on 2 by 1 gives 0.05 and 0.1.
    return Extrude(Square(bevel / Vec2(size.x, size.z)), size, bevel, taper);
}

Solid Prism(Vec3 size, int sides, float bevel, Vec2 taper) {
    return Extrude(Polygon(sides), size, Limited(bevel, size), taper);
}

Solid Sphere(Vec3 size, int sides, bool dome) {
    const Outline outline = Polygon(sides);
    const int bands = std::max(2, dome ? (sides + 3) / 4 : sides / 2 + 1);
    const float lowest = dome ? 0 : -Pi / 2;
    Solid solid;
    for (int band = 0; band <= bands; ++band) {
        const float latitude = LerpUnclamped(lowest, Pi / 2, static_cast<float>(band) / static_cast<float>(bands));
        // A pole keeps all its corners in one point, as the rings must match in number. The first
        // ring of a dome is its full equator.
        const bool isPole = band == bands || (band == 0 && !dome);
        const float height = InverseLerp(std::sin(lowest), 1, std::sin(latitude));
        solid.push_back(Ring(outline, Vec2(size.x, size.z) * (isPole ? 0 : std::cos(latitude)), height * size.y));
    }
    return solid;
}

Solid HipRoof(Vec3 size, float hip) {
    const Outline outline = Square();
    const Vec2 base(size.x, size.z);
    return {Ring(outline, base, 0), Ring(outline, base, size.y * EaveShare * 0.7f),
            Ring(outline, {size.x * (1 - Clamp01(hip)), 0}, size.y)};
}

Solid RoofSlab(Vec3 size, float side) {
    const float edge = side * size.z / 2;
    const float thickness = size.y * EaveShare;
    return ExtrudeAlongX({{0, size.y}, {edge, thickness}, {edge, 0}, {0, size.y - thickness}}, size.x);
}

Solid Gable(Vec3 size) {
    constexpr float wallShare = 0.8f;
    // The wall follows the underside of the slabs. At a height of 1 that falls from 0.83 in the
    // middle to 0 at the edge, so at 0.8 of the way out the foot is 0.166 high.
    const float peak = size.y * (1 - EaveShare);
    const float foot = peak * (1 - wallShare);
    const float reach = size.z / 2 * wallShare;
    return ExtrudeAlongX({{-reach, 0}, {-reach, foot}, {0, peak}, {reach, foot}, {reach, 0}},
                         std::max(size.x - size.z * (1 - wallShare), size.x / 2));
}

} // namespace Velkaro::Engine::Solids
