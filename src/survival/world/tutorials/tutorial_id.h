#pragma once

#include "engine/core/enum.h"

namespace Velkaro::Drovane {

/// The first level's tutorials; their names are what the save keeps.
VELKARO_ENUM(eTutorial, Movement = 0, KillRabbit = 1, Cut = 2);

} // namespace Velkaro::Drovane
