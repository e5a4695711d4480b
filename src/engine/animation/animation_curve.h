#pragma once

#include "engine/core/math.h"

#include <optional>
#include <vector>

namespace Velkaro::Engine {

template <class T>
class Type;

/// A number over time, smooth through its keys and flat before the first and after the last.
class AnimationCurve {
public:
    struct Key {
        static void Describe(Type<Key>& type);

        float time = 0;
        float value = 0;
        /// Slopes at the key, from the left and to the right; left out, the slope between its neighbours.
        std::optional<float> inTangent;
        std::optional<float> outTangent;
    };

    static void Describe(Type<AnimationCurve>& type);

    AnimationCurve() = default;
    /// Keys in any order.
    explicit AnimationCurve(std::vector<Key> keys);
    /// A straight line between two keys.
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }

private:
    void Sort();
    float InSlope(std::size_t key) const;
    float OutSlope(std::size_t key) const;
    float AutoSlope(std::size_t key) const;

    std::vector<Key> _keys;
};

} // namespace Velkaro::Engine
