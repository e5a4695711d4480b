#include "systems/types.h"

#include "engine/reflect/type_registry.h"
#include "systems/clans/clan_system.h"
#include "systems/combat_log/combat_log.h"

namespace Velkaro::Core {

void RegisterSystemsTypes(TypeRegistry& types) {
    types.Add<DiClanSystemInstaller, DiCombatLogInstaller>();
}

} // namespace Velkaro::Core
