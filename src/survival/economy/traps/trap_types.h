#pragma once

#include "engine/core/enum.h"

namespace Velkaro::Drovane {

/// There is no trap of value 0.
VELKARO_ENUM(eTrap, JAW = 1, SPIKES = 2, EXPLOSIVE_MINE = 3);
/// What a trap does when it fires, in the order its record lists them.
VELKARO_ENUM(eTrapActivationStrategy, DAMAGE = 0, AREA_DAMAGE = 1, SLOW_DOWN = 2);

} // namespace Velkaro::Drovane
