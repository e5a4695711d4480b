#pragma once

#include "engine/core/math.h"

#include <vector>

namespace Velkaro::Engine {

/// A convex body as a stack of rings that have the same number of corners. The first and the last ring are its caps.
using Solid = std::vector<std::vector<Vec3>>;

/// Each of these stands on the origin and fills a box of that size.
namespace Solids {

/// `taper` scales the top in x and z.
Solid Box(Vec3 size, float bevel, Vec2 taper);
Solid Prism(Vec3 size, int sides, float bevel, Vec2 taper);
Solid Sphere(Vec3 size, int sides, bool dome);
/// The ridge runs along x; a `hip` of 1 shortens it to a point.
Solid HipRoof(Vec3 size, float hip);
/// One half of a gabled roof: that over +z for a `side` of 1, the other for -1.
Solid RoofSlab(Vec3 size, float side);
/// The wall under the two slabs, which overhang it.
Solid Gable(Vec3 size);

} // namespace Solids

} // namespace Velkaro::Engine
