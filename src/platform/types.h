#pragma once

#include "engine/fwd.h"

namespace Velkaro::Platform {

/// Makes this layer's classes known by name to scene files, settings assets and "$type".
void RegisterPlatformTypes(TypeRegistry& types);

} // namespace Velkaro::Platform
