#pragma once

#include "engine/fwd.h"

namespace Velkaro::TemplateGame {

/// Makes this layer's classes known by name to scene files, settings assets and "$type".
void RegisterTemplateGameTypes(TypeRegistry& types);

} // namespace Velkaro::TemplateGame
