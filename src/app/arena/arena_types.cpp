/*
 * Registers the arena's components together, so that scenes can name them.
 */
#include "app/arena/arena.h"
#include "app/types.h"
#include "engine/reflect/type_registry.h"

namespace Velkaro::App {

void RegisterArenaTypes(TypeRegistry& types) {
    types.Add<ArenaRunner, ArenaPad, ArenaWall, ArenaTurret, ArenaPickup, ArenaPool>();
}

} // namespace Velkaro::App
