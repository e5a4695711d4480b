#pragma once

#include "engine/fwd.h"

namespace Velkaro::DevServer {

/// Makes this layer's classes known by name to scene files, settings assets and "$type".
void RegisterDevServerTypes(TypeRegistry& types);

} // namespace Velkaro::DevServer
