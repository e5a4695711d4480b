#pragma once

#include "engine/fwd.h"

#include <algorithm>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>

namespace Velkaro::Engine {

// y is up, +z forward, +x right. Angles are degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Vec3Int = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 AxisRight{1, 0, 0};
inline constexpr Vec3 AxisUp{0, 1, 0};
inline constexpr Vec3 AxisForward{0, 0, 1};

/// sRGB with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// Reads "#RGB", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> FromHex(std::string_view text);
    /// "RRGGBB", or "RRGGBBAA".
    std::string ToHex(bool withAlpha = false) const;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

/// An upright rectangle, from its lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 center{0};
    Vec3 size{0};

    /// The smallest box around the points; around none, a box of no size at the origin.
    template <std::ranges::forward_range Points>
    static Bounds Around(Points&& points) {
        const auto first = std::ranges::begin(points);
        Vec3 min = first == std::ranges::end(points) ? Vec3(0) : Vec3(*first);
        Vec3 max = min;
        for (const Vec3& point : points) {
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
        return {(min + max) / 2.0f, max - min};
    }

    Vec3 Min() const { return center - size / 2.0f; }
    Vec3 Max() const { return center + size / 2.0f; }
    bool Contains(Vec3 point) const;
    bool Intersects(const Bounds& other) const;
    bool operator==(const Bounds&) const = default;
};

/// The box around a box once it is carried by a matrix.
Bounds Transformed(const Bounds& bounds, const Mat4& matrix);

struct Ray {
    Vec3 origin{0};
    Vec3 direction = AxisForward;

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// The points p with dot(normal, p) + distance = 0.
struct Plane {
    Vec3 normal = AxisUp;
    float distance = 0;

    float DistanceTo(Vec3 point) const { return glm::dot(normal, point) + distance; }
    /// How far along the ray the plane is hit, if it lies ahead.
    std::optional<float> Raycast(const Ray& ray) const;
};

/// NaN gives 0.
inline float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}
/// Unlike `std::clamp`, harmless when the limits cross: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
    return value < min ? min : value > max ? max : value;
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
Color LerpUnclamped(const Color& from, const Color& to, float t);
Quat LerpUnclamped(const Quat& from, const Quat& to, float t);
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
bool Approximately(float a, float b);

/// Rounds half to even.
double Round(double value);
// Conversions to integers saturate, and NaN gives 0.
int ToInt(double value);
std::int64_t ToInt64(double value);
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// Zero for a vector shorter than 1e-5.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
/// The angle between two directions; 0 when either is zero.
float Angle(Vec3 from, Vec3 to);

/// Rolls about z, then pitches about x, then yaws about y.
Quat FromEuler(Vec3 degrees);
/// Each angle from 0 up to 360.
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z to `forward`; no rotation for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = AxisUp);
Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale);

/// `Compose` written into a matrix in place. A matrix that is handed back through the stack in small stores and then
/// copied in wide loads stalls the processor for longer than working it out takes.
inline void ComposeInto(Mat4& matrix, const Vec3& position, const Quat& rotation, const Vec3& scale) {
    // Everything is read before anything is written: the matrix may lie next to what it is made of.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec4 x(axes[0] * scale.x, 0), y(axes[1] * scale.y, 0), z(axes[2] * scale.z, 0), w(position, 1);
    matrix[0] = x;
    matrix[1] = y;
    matrix[2] = z;
    matrix[3] = w;
}

} // namespace Velkaro::Engine

template <>
struct std::hash<Velkaro::Engine::Vec2Int> {
    std::size_t operator()(const Velkaro::Engine::Vec2Int& cell) const {
        return static_cast<std::size_t>(cell.x) * 73856093u ^ static_cast<std::size_t>(cell.y) * 19349663u;
    }
};
