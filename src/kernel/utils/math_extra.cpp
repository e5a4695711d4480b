/*
 * Answers geometry, timing, sorting and rating questions, and keeps no state between calls. The
 * camera form of GetPointInPlane turns a screen point into a ray for the ray form, and Parabola is
 * SemiParabola with its height scaled. Angle2D also depends on the main camera, so its answer
 * changes when that turns.
 */
#include "kernel/utils/math_extra.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/pose.h"

#include <cmath>
#include <numeric>

namespace Velkaro::Core::MathExtra {

namespace {

constexpr float GravityY = -9.81f;

} // namespace

Vec3 GetPointInPlane(const Ray& ray, const Plane& plane) {
    // Scaling the direction by height / direction.y makes its y equal to height, so subtracting it
    // lands on the plane. From (0, 10, 0) along (1, -2, 0) to level 0 the result is (5, 0, 0).
    const float height = ray.origin.y - plane.normal.y * plane.distance;
    const Vec3& direction = ray.direction;
    return ray.origin - Vec3(height * direction.x / direction.y, height, height * direction.z / direction.y);
}

Vec3 GetPointInPlane(const Camera& camera, Vec2 screenPoint, const Plane& plane) {
    return GetPointInPlane(camera.ScreenPointToRay(screenPoint), plane);
}

float Angle2D(const Vec3& direction) {
    const float angle = Angle(direction, RightOf(Ref(Camera::Main())->GetTransform()));
    return direction.y < 0 ? -angle : angle;
}

float Angle2D(const Vec3& from, const Vec3& to) {
    return Angle2D(to - from);
}

Vec3 CameraPos2Camera(const Camera& cameraFrom, const Vec3& position, const Camera& cameraTo) {
    return cameraTo.ScreenToWorldPoint(Vec3(Vec2(cameraFrom.WorldToScreenPoint(position)), 0));
}

Vec3 Parabola(const Vec3& start, const Vec3& end, float height, float time) {
    return SemiParabola(start, end, 4 * height, time);
}

Vec3 SemiParabola(const Vec3& start, const Vec3& end, float height, float time) {
    return LerpUnclamped(start, end, time) + AxisUp * (height * (time - time * time));
}

float BallisticPath(const Vec3& start, const Vec3& end, float speed) {
    const Vec3 way = end - start;
    const float reach = std::hypot(way.x, way.z);
    const float speedSquared = speed * speed;
    const float root = speedSquared * speedSquared - GravityY * (GravityY * reach * reach + 2 * way.y * speedSquared);
    if (root < 0) {
        Log::Message("No Solution");
        return 0;
    }
    return glm::degrees(std::atan((speedSquared + std::sqrt(root)) / (GravityY * reach)));
}

float GetTimeLeftPercentage(double start, double end, double current) {
    // Subtracting in double keeps the seconds of large timestamps, which a float would round away;
    // only the ratio is narrowed. From 100 to 200, a current time of 175 leaves 0.25. The two ends
    // must differ.
    return Clamp01(static_cast<float>((end - current) / (end - start)));
}

float GetTimeLapsedPercentage(double start, double end, double current) {
    return Clamp01(static_cast<float>((current - start) / (end - start)));
}

Vec3 PuntoCercanoEnLinea(const Vec3& a, const Vec3& b, const Vec3& point) {
    return Lerp(a, b, glm::dot(point - a, b - a) / glm::dot(b - a, b - a));
}

float AnguloMasCercano(float actual, float nuevo) {
    // With actual at 350 and nuevo at 10 the candidates are 10, -350 and 370, and 370 wins at 20
    // degrees away. The result may thus lie outside 0 to 360.
    return std::ranges::min({nuevo, nuevo - 360, nuevo + 360}, {},
                            [&](float angle) { return std::abs(angle - actual); });
}

int GetSortingOrder(float positionY) {
    return ToInt(10000.0 - ToInt(100 * positionY));
}

int GetSortingOrderBase(const Vec3& position, float heightSprite) {
    return GetSortingOrder(position.y - heightSprite);
}

std::array<int, 2> EloCalculator(int localPlayerElo, int opponentElo) {
    constexpr int Stake = 20;
    const double expected = 1 / (1 + std::pow(10.0, (double(opponentElo) - localPlayerElo) / 400));
    int win = FloorToInt((1 - expected) * Stake);
    int loss = FloorToInt(expected * Stake);
    // Rounding both shares down can lose one point. For 1200 against 1000 they are 4.8 and 15.2,
    // floored to 4 and 15; the local player is rated higher, so win gets the point: 5 and 15.
    if (win + loss < Stake)
        ++(opponentElo < localPlayerElo ? win : loss);
    return {win, loss};
}

Vec2 GetCentroid(std::span<const Vec2> polygon) {
    float doubleArea = 0;
    Vec2 sum{0};
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        const float cross = from.x * to.y - to.x * from.y;
        doubleArea += cross;
        sum += (from + to) * cross;
    }
    // Reversing the winding flips the sign of both sums, which cancels here. A square of side 2
    // with a corner at the origin gives 24 / (3 * 8) = 1 on each axis.
    return std::abs(doubleArea / 2) < 1e-7f ? Vec2(0) : sum / (3 * doubleArea);
}

bool PolyContainsPoint(std::span<const Vec2> polygon, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        // An end exactly at point.y counts as below, so a corner that two edges share is not
        // crossed twice. The first test also keeps the divisor from being zero.
        if ((from.y > point.y) != (to.y > point.y) &&
            point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y))
            inside = !inside;
    }
    return inside;
}

std::optional<Vec3> LineToLineIntersection(const Vec3& pointA, const Vec3& directionA, const Vec3& pointB,
                                           const Vec3& directionB) {
    constexpr float Tolerance = 1e-4f;
    const Vec3 offset = pointB - pointA;
    const Vec3 normal = glm::cross(directionA, directionB);
    const float normalSquared = glm::dot(normal, normal);
    if (std::abs(glm::dot(offset, normal)) >= Tolerance || normalSquared <= Tolerance)
        return std::nullopt;
    return pointA + directionA * (glm::dot(glm::cross(offset, directionB), normal) / normalSquared);
}

std::vector<int> NumbersFromCenterToEdge(int start, int end) {
    std::vector<int> numbers(std::max(0, end - start + 1));
    std::iota(numbers.begin(), numbers.end(), start);
    // A stable sort leaves equal distances in ascending order: 1 to 5 gives 3, 2, 4, 1, 5. With an
    // even count the midpoint rounds towards start, so 1 to 4 gives 2, 1, 3, 4.
    std::ranges::stable_sort(numbers, {},
                             [middle = std::midpoint(start, end)](int number) { return std::abs(number - middle); });
    return numbers;
}

} // namespace Velkaro::Core::MathExtra
