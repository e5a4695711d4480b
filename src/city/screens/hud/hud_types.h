#pragma once

#include "engine/fwd.h"

namespace Velkaro::Kelm {

/// The menu stack, the heads-up display, the pop-ups and the widgets that the screens share.
void RegisterHudTypes(TypeRegistry& types);
void RegisterInnovationTypes(TypeRegistry& types);

} // namespace Velkaro::Kelm
