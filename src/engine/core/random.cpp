#include "engine/core/random.h"

#include <cmath>

namespace Velkaro::Engine {

// SplitMix64: the standard distributions differ between libraries, and a seed must mean the same run everywhere.
std::uint64_t RandomSource::NextBits() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

double RandomSource::NextDouble() {
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

float RandomSource::Value() {
    return static_cast<float>(NextBits() >> 40) * 0x1p-24f;
}

int RandomSource::Range(int min, int max) {
    if (max <= min)
        return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % count));
}

float RandomSource::Range(float min, float max) {
    return min + (max - min) * Value();
}

// 24 bits over 2^24 - 1 steps reach 1 exactly, and the lerp gives both bounds exactly.
float RandomSource::RangeInclusive(float min, float max) {
    const float step = static_cast<float>(NextBits() >> 40) / 0xFFFFFF;
    return std::lerp(min, max, step);
}

Vec2 RandomSource::InsideUnitCircle() {
    for (;;)
        if (const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)}; glm::dot(point, point) <= 1)
            return point;
}

Vec3 RandomSource::InsideUnitSphere() {
    for (;;)
        if (const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)}; glm::dot(point, point) <= 1)
            return point;
}

} // namespace Velkaro::Engine
