/*
 * Registers the four zombie brains and the rabbit brain; BaseBrain is absent because it is
 * abstract and cannot be instantiated.
 */
#include "engine/reflect/type_registry.h"
#include "survival/characters/brains/animal_rabbit_brain.h"
#include "survival/characters/brains/zombie_brains.h"
#include "survival/types.h"

namespace Velkaro::Drovane {

void RegisterBrainsTypes(TypeRegistry& types) {
    types.Add<ZombieNormalBrain, ZombieRunnerBrain, ZombieBoomerBrain, ZombieSpitterBrain, AnimalRabbitBrain>();
}

} // namespace Velkaro::Drovane
