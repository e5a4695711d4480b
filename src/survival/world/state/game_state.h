#pragma once

#include "engine/core/enum.h"

namespace Velkaro::Drovane {

/// `INITIALIZATION` until the save has been handed to the systems, then `RUNTIME` for good.
VELKARO_ENUM(EGameState, INITIALIZATION = 0, RUNTIME = 1);

} // namespace Velkaro::Drovane
