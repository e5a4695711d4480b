/*
 * Puts the controller, brain, navigator and animations of a villager into the given type registry
 * in one call.
 */
#include "city/types.h"

#include "city/simulation/villagers/villager_animations.h"
#include "city/simulation/villagers/villager_brain.h"
#include "city/simulation/villagers/villager_controller.h"
#include "city/simulation/villagers/villager_navigator.h"
#include "engine/reflect/type_registry.h"

namespace Velkaro::Kelm {

void RegisterVillagersTypes(TypeRegistry& types) {
    types.Add<VillagerController, VillagerBrain, VillagerNavigator, VillagerAnimations>();
}

} // namespace Velkaro::Kelm
