#pragma once

#include "engine/fwd.h"

#include <string>

namespace Velkaro::Engine {

/// The caller's stack for a report, innermost first: a line for each frame, as "program(+offset)".
std::string CallStack();

} // namespace Velkaro::Engine
