#pragma once

// The device services's classes, for headers that only name them.

#include "engine/fwd.h"

namespace Velkaro::Core {

class IAwaySimulationResult;
class IHelpSystem;
class VideoAdSystem;

} // namespace Velkaro::Core
