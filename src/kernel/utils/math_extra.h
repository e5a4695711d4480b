#pragma once

#include "engine/core/math.h"
#include "engine/render/fwd.h"

#include <array>
#include <span>
#include <vector>

namespace Velkaro::Core::MathExtra {

/// Where the ray's line crosses the height `normal.y * distance`: the plane is taken as level. The ray must not be.
Vec3 GetPointInPlane(const Ray& ray, const Plane& plane);
Vec3 GetPointInPlane(const Camera& camera, Vec2 screenPoint, const Plane& plane);

/// Degrees from the main camera's right, negative for a direction that points down.
float Angle2D(const Vec3& direction);
float Angle2D(const Vec3& from, const Vec3& to);
/// The point of `cameraTo`, at depth 0, that lies on the screen where `cameraFrom` sees `position`.
Vec3 CameraPos2Camera(const Camera& cameraFrom, const Vec3& position, const Camera& cameraTo);

/// An arc that is `height` above the straight line at time 0.5; the other one a quarter of that.
Vec3 Parabola(const Vec3& start, const Vec3& end, float height, float time);
Vec3 SemiParabola(const Vec3& start, const Vec3& end, float height, float time);
/// The launch angle in degrees; 0 when there is none.
float BallisticPath(const Vec3& start, const Vec3& end, float speed);

/// From 0 to 1.
float GetTimeLeftPercentage(double start, double end, double current);
float GetTimeLapsedPercentage(double start, double end, double current);

/// The point of the segment from `a` to `b` that is nearest to `point`.
Vec3 PuntoCercanoEnLinea(const Vec3& a, const Vec3& b, const Vec3& point);
/// `nuevo`, or a full turn more or less: whichever is nearest to `actual`.
float AnguloMasCercano(float actual, float nuevo);

/// Sprites that stand lower are drawn later.
int GetSortingOrder(float positionY);
int GetSortingOrderBase(const Vec3& position, float heightSprite);

/// The points for a win and for a loss, which add up to 20.
std::array<int, 2> EloCalculator(int localPlayerElo, int opponentElo);

/// In either winding; zero for a polygon without area.
Vec2 GetCentroid(std::span<const Vec2> polygon);
bool PolyContainsPoint(std::span<const Vec2> polygon, Vec2 point);
/// None for lines that are parallel or pass each other.
std::optional<Vec3> LineToLineIntersection(const Vec3& pointA, const Vec3& directionA, const Vec3& pointB,
                                           const Vec3& directionB);

/// From the middle outwards, below before above, both ends included.
std::vector<int> NumbersFromCenterToEdge(int start, int end);

} // namespace Velkaro::Core::MathExtra
