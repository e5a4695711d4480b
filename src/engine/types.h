#pragma once

#include "engine/fwd.h"

namespace Velkaro::Engine {

/// Makes this layer's classes known by name to scene files, settings assets and "$type".
void RegisterEngineTypes(TypeRegistry& types);

} // namespace Velkaro::Engine
