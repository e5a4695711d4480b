#pragma once

#include "engine/fwd.h"

namespace Velkaro::Kelm {

/// The components of quests, shortcuts, visitors, tutorials and missions, with their screens.
void RegisterProgressionTypes(TypeRegistry& types);

} // namespace Velkaro::Kelm
