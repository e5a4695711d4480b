#pragma once

#include "engine/core/math.h"

#include <cstring>

namespace Velkaro::Engine {

/// Four floats that the processor adds and multiplies at once. Each lane goes through the very operations that a float
/// of its own would, so that what is worked out in lanes is the same to the last bit; glm's vectors are worked out a
/// member at a time wherever the compiler does not see the pattern.
using Lanes = float __attribute__((vector_size(16)));
using LaneBits = std::int32_t __attribute__((vector_size(16)));

inline Lanes ToLanes(const Vec4& value) {
    Lanes lanes;
    std::memcpy(&lanes, &value.x, sizeof lanes);
    return lanes;
}

inline void Store(const Lanes& lanes, Vec4& to) {
    std::memcpy(&to.x, &lanes, sizeof lanes);
}

/// Only the first three lanes are written.
inline void Store(const Lanes& lanes, Vec3& to) {
    std::memcpy(&to.x, &lanes, 2 * sizeof(float));
    to.z = lanes[2];
}

/// `glm::abs` of each lane, signs of zero and of NaN included.
inline Lanes Abs(const Lanes& lanes) {
    return lanes >= 0 ? lanes : -lanes;
}

/// `parent * Compose(position, rotation, scale)` written into a matrix in place, to the last bit: each column sums its
/// terms as glm's product of two matrices does, ((a x + b y) + c z) + d w, where w is 0 for an axis (the parent's last
/// column times 0 still goes in, for its signs of zero) and 1 for the position.
inline void ComposeInto(Mat4& matrix, const Mat4& parent, const Vec3& position, const Quat& rotation,
                        const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Lanes a = ToLanes(parent[0]), b = ToLanes(parent[1]), c = ToLanes(parent[2]), d = ToLanes(parent[3]);
    const Lanes noPosition = d * 0.0f;
    const auto axis = [&](int i) {
        const Vec3 column = axes[i] * scale[i];
        return ((a * column.x + b * column.y) + c * column.z) + noPosition;
    };
    const Lanes x = axis(0), y = axis(1), z = axis(2);
    const Lanes w = ((a * position.x + b * position.y) + c * position.z) + d;
    Store(x, matrix[0]);
    Store(y, matrix[1]);
    Store(z, matrix[2]);
    Store(w, matrix[3]);
}

} // namespace Velkaro::Engine
