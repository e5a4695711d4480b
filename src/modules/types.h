#pragma once

#include "engine/fwd.h"

namespace Velkaro::Prototype {

/// Makes this layer's classes known by name to scene files, settings assets and "$type".
void RegisterModulesTypes(TypeRegistry& types);

} // namespace Velkaro::Prototype
