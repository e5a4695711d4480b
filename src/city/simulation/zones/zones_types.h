/*
 * Declares the zones folder's registration step for the type registry.
 */
#pragma once

#include "engine/fwd.h"

namespace Velkaro::Kelm {

void RegisterZonesTypes(TypeRegistry& types);

} // namespace Velkaro::Kelm
