/*
 * Adds the listed trap types and the module installer to the type registry in a single call.
 */
#include "engine/reflect/type_registry.h"
#include "survival/economy/traps/trap_behaviours.h"
#include "survival/economy/traps/traps_system.h"
#include "survival/types.h"

namespace Velkaro::Drovane {

void RegisterTrapsTypes(TypeRegistry& types) {
    types.Add<TrapAnimations, SpawnableTrapBehaviour, CharacterToTrapSensorAdapter, TrapsSpawnSettings, TrapsHacks,
              TrapsModuleInstaller>();
}

} // namespace Velkaro::Drovane
