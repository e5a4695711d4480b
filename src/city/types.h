#pragma once

#include "engine/fwd.h"

namespace Velkaro::Kelm {

/// Makes this layer's classes known by name to scene files, settings assets and "$type".
void RegisterCityTypes(TypeRegistry& types);

} // namespace Velkaro::Kelm
