#pragma once

#include "engine/fwd.h"

namespace Velkaro::Kelm {

/// The build menu, the placement menu and the zone menu, with their widgets.
void RegisterBuildingScreenTypes(TypeRegistry& types);

} // namespace Velkaro::Kelm
