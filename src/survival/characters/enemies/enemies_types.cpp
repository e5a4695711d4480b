/*
 * Adds the spawner settings and the enemies' installer to the type registry.
 */
#include "engine/reflect/type_registry.h"
#include "survival/characters/enemies/enemies.h"
#include "survival/types.h"

namespace Velkaro::Drovane {

void RegisterEnemiesTypes(TypeRegistry& types) {
    types.Add<EnemiesSpawnerSettings, EnemiesInstaller>();
}

} // namespace Velkaro::Drovane
