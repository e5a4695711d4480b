#include "template_game/types.h"

#include "engine/reflect/type_registry.h"
#include "template_game/game_data_installer.h"

namespace Velkaro::TemplateGame {

void RegisterTemplateGameTypes(TypeRegistry& types) {
    types.Add<DIGameDataInstaller>();
}

} // namespace Velkaro::TemplateGame
