#pragma once

#include "engine/fwd.h"

namespace Velkaro::Core {

/// Makes this layer's classes known by name to scene files, settings assets and "$type".
void RegisterServerTypes(TypeRegistry& types);

} // namespace Velkaro::Core
