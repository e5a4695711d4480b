/*
 * Works out colours, boxes, planes, rotations and number conversions, as functions that keep no
 * state. Directions of no length and rays parallel to a plane get a plain answer in place of a
 * division by zero. The integer conversions all end in `Saturate`, and `AngleAxis` and
 * `LookRotation` rely on `Normalized` giving exactly zero for a vector too short to have a
 * direction.
 */
#include "engine/core/math.h"

#include "engine/core/lanes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace Velkaro::Engine {

namespace {

constexpr float shortestVector = 1e-5f;

template <class Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value))
        return 0;
    // Casting a double that does not fit is undefined, so the ends are tested first. Equality
    // counts because the largest 64-bit integer becomes 2^63 as a double, one more than fits.
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    return static_cast<Integer>(value);
}

// Takes angles from -180 to 180: -90 becomes 270. A rounding error just below zero, such as
// -0.00005, becomes 0 and not almost 360.
float WrapDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

} // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6 && text.size() != 8)
        return std::nullopt;

    // "#F80" has one digit a channel: 15 / 15, 8 / 15 and 0 / 15. Alpha stays 1 unless it is
    // given.
    const std::size_t digits = text.size() == 3 ? 1 : 2;
    float channels[] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // Parsing stops at the first character that is no hex digit, so "1G" ends early and is
        // refused.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits)
            return std::nullopt;
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex(bool withAlpha) const {
    // 0.5 gives 127.5, which rounds to the even 128, written "80".
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a)).substr(0, withAlpha ? 8 : 6);
}

// In lanes, with the sums of `matrix * Vec4(center, 1)` and of the sizes in their order.
Bounds Transformed(const Bounds& bounds, const Mat4& matrix) {
    const Lanes a = ToLanes(matrix[0]), b = ToLanes(matrix[1]), c = ToLanes(matrix[2]), d = ToLanes(matrix[3]);
    const Vec3 center = bounds.center, size = bounds.size;
    const Lanes carriedCenter = (a * center.x + b * center.y) + (c * center.z + d * 1.0f);
    // Absolute values let the sizes add up whichever way an axis points: a quarter turn about y
    // makes (2, 1, 4) into (4, 1, 2).
    const Lanes carriedSize = ((Lanes{} + Abs(a) * size.x) + Abs(b) * size.y) + Abs(c) * size.z;
    Bounds carried;
    Store(carriedCenter, carried.center);
    Store(carriedSize, carried.size);
    return carried;
}

bool Bounds::Contains(Vec3 point) const {
    // The point is a box of no size, and touching counts, so points on the faces are inside.
    return Intersects({point, Vec3(0)});
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(Min(), other.Max())) && glm::all(glm::lessThanEqual(other.Min(), Max()));
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = glm::dot(normal, ray.direction);
    if (std::abs(approach) < 1e-7f)
        return std::nullopt;
    // In multiples of the direction's length: from (0, 10, 0) along (0, -2, 0), the plane y = 0 is
    // hit at -10 / -2 = 5.
    const float along = -DistanceTo(ray.origin) / approach;
    return along >= 0 ? std::optional(along) : std::nullopt;
}

Color LerpUnclamped(const Color& from, const Color& to, float t) {
    return {LerpUnclamped(from.r, to.r, t), LerpUnclamped(from.g, to.g, t), LerpUnclamped(from.b, to.b, t),
            LerpUnclamped(from.a, to.a, t)};
}

Quat LerpUnclamped(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

float InverseLerp(float from, float to, float value) {
    // The limits may run downwards: from 10 to 0, the value 2.5 lies at 0.75.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // A negative step moves away and fails the first test even at distance 0; the second then
    // prevents 0 / 0.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

bool Approximately(float a, float b) {
    // The tolerance grows with the numbers: 0.001 around 1000, but next to nothing around 0.
    return std::abs(b - a) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

double Round(double value) {
    return std::nearbyint(value);
}

int ToInt(double value) {
    return Saturate<int>(value);
}

std::int64_t ToInt64(double value) {
    return Saturate<std::int64_t>(value);
}

int RoundToInt(double value) {
    return ToInt(Round(value));
}

int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

Vec2 Normalized(Vec2 vector) {
    return Normalized(Vec3(vector, 0));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    // A NaN length fails the comparison too and gives zero.
    return length >= shortestVector ? vector / length : Vec3(0);
}

float Angle(Vec3 from, Vec3 to) {
    // Both arguments carry the product of the two lengths, so neither vector has to be normalized.
    // Adding 0 turns a dot product of -0 into +0; with -0, `atan2` would answer 180 degrees for a
    // zero vector.
    return glm::degrees(std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to) + 0.0f));
}

// The axes are whole already, which spares animated rotations three square roots.
Quat FromEuler(Vec3 degrees) {
    // The rightmost factor turns first. `ToEuler` takes the angles apart in this same order, so
    // the two must change together.
    return glm::angleAxis(glm::radians(degrees.y), AxisUp) * glm::angleAxis(glm::radians(degrees.x), AxisRight) *
           glm::angleAxis(glm::radians(degrees.z), AxisForward);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    // The cosine of the pitch, never negative, so pitch stays within 90 degrees of level: a pitch
    // of 120 comes back as 60, with yaw and roll each turned by 180.
    const float level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = std::atan2(-axes[2].y, level);
    // Looking straight up or down, yaw and roll turn about one axis: call it all yaw.
    if (level < 1e-4f)
        return {WrapDegrees(pitch), WrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    // `level` scales both arguments of these two calls and cancels out, which is why it must not
    // be near 0 here.
    return {WrapDegrees(pitch), WrapDegrees(std::atan2(axes[2].x, axes[2].z)),
            WrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3(0) ? Quat(1, 0, 0, 0) : glm::angleAxis(glm::radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0))
        return {1, 0, 0, 0};
    // Zero when `up` is zero or lies along `forward`. The world's up then stands in, or
    // `AxisRight` when `forward` is almost vertical and that would fail as well.
    Vec3 right = Normalized(glm::cross(up, forward));
    if (right == Vec3(0))
        right = std::abs(forward.y) > 0.999f ? AxisRight : Normalized(glm::cross(AxisUp, forward));
    // The columns are where x, y and z end up. Looking straight up with +x as right, y goes to (0,
    // 0, -1).
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale) {
    // Needs no starting value: all four columns are written.
    Mat4 matrix;
    ComposeInto(matrix, position, rotation, scale);
    return matrix;
}

} // namespace Velkaro::Engine
