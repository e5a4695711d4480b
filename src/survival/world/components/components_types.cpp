/*
 * Adds the installers of the components and game state modules and the level set-up task to the
 * type registry.
 */
#include "engine/reflect/type_registry.h"
#include "survival/types.h"
#include "survival/world/components/components_module.h"
#include "survival/world/state/game_state_system.h"

namespace Velkaro::Drovane {

void RegisterComponentsTypes(TypeRegistry& types) {
    types.Add<ComponentsSystemModuleInstaller, GameStateSystemModuleInstaller, TaskInitializeLevelComponents>();
}

} // namespace Velkaro::Drovane
