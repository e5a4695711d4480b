/*
 * Registers the turret, its animation components and the spawning cheat with the type registry in
 * one call.
 */
#include "engine/reflect/type_registry.h"
#include "survival/characters/turrets/turrets.h"
#include "survival/types.h"

namespace Velkaro::Drovane {

void RegisterTurretsTypes(TypeRegistry& types) {
    types.Add<TurretBehaviour, TurretAnimations, TurretAnimationEvents, TurretsHacks>();
}

} // namespace Velkaro::Drovane
