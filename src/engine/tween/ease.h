#pragma once

#include "engine/core/enum.h"

namespace Velkaro::Engine {

// `Flash` goes there and back at an even pace, one leg for each flash.
VELKARO_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
             InBack, OutBack, InOutBack, OutElastic, OutBounce, Flash);

inline constexpr float DefaultOvershoot = 1.70158f;

/// How far a change has come at `time`, from 0 to 1. `amount` is a back ease's overshoot, or the number of flashes.
float Evaluate(Ease ease, float time, float amount = DefaultOvershoot);

} // namespace Velkaro::Engine
