#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <utility>

namespace Velkaro::Engine {

/// A small generator that gives the same sequence for a seed on every platform. Not for secrets.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : _state(seed) {}

    std::uint64_t NextBits();
    /// From 0 up to, not including, 1.
    double NextDouble();
    float Value();
    /// From `min` up to, not including, `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    /// From `min` up to and including `max`, for bounds that are both meant to come up.
    float RangeInclusive(float min, float max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i)
            std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    std::uint64_t _state;
};

} // namespace Velkaro::Engine
