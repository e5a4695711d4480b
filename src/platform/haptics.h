#pragma once

#include "engine/core/enum.h"

namespace Velkaro::Platform {

/// The numbers are the device's own.
VELKARO_ENUM(HapticFeedback, LONG_PRESS = 0, VIRTUAL_KEY = 1, CONTEXT_CLICK = 6);

class IHapticsService {
public:
    virtual ~IHapticsService() = default;

    virtual void Play(HapticFeedback feedback) = 0;
};

} // namespace Velkaro::Platform
