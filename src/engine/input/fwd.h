#pragma once

// The input's classes, for headers that only name them.

#include "engine/fwd.h"

namespace Velkaro::Engine {

struct Gesture;

} // namespace Velkaro::Engine
