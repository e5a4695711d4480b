#pragma once

#include "engine/fwd.h"

namespace Velkaro::Kelm {

/// The map with its features, cameras, placement ghost and villagers.
void RegisterGridTypes(TypeRegistry& types);

} // namespace Velkaro::Kelm
