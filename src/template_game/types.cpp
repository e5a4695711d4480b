#include "template_game/types.h"

#include "engine/reflect/type_registry.h"

namespace Velkaro::TemplateGame {

void RegisterTemplateGameTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace Velkaro::TemplateGame
