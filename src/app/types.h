#pragma once

#include "engine/fwd.h"

namespace Velkaro::App {

/// Makes this layer's classes known by name to scene files, settings assets and "$type".
void RegisterAppTypes(TypeRegistry& types);
void RegisterArenaTypes(TypeRegistry& types);

} // namespace Velkaro::App
