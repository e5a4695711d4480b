#pragma once

#include "engine/fwd.h"

#include <cmath>

namespace Velkaro::Engine {

/// One step of a critically damped spring, which closes most of the gap in `smoothSeconds` at any frame rate.
/// The caller keeps `velocity` from one step to the next.
template <class T>
T SmoothDamp(const T& current, const T& goal, T& velocity, float smoothSeconds, float deltaSeconds) {
    const float stiffness = 2 / std::fmax(smoothSeconds, 0.0001f);
    const float decay = std::exp(-stiffness * deltaSeconds);
    const T gap = current - goal;
    const T drift = (velocity + gap * stiffness) * deltaSeconds;
    velocity = (velocity - drift * stiffness) * decay;
    return goal + (gap + drift) * decay;
}

} // namespace Velkaro::Engine
