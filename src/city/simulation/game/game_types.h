#pragma once

#include "engine/fwd.h"

namespace Velkaro::Kelm {

/// The root with its installers, tasks and settings, and the helpers that scenes place.
void RegisterGameTypes(TypeRegistry& types);

} // namespace Velkaro::Kelm
