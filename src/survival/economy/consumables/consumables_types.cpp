/*
 * Registers the consumables' reflected types with the registry passed in, through a single call
 * whose template arguments are the full list of them.
 */
#include "engine/reflect/type_registry.h"
#include "survival/economy/consumables/consumable_pickups.h"
#include "survival/economy/consumables/consumables_settings.h"
#include "survival/economy/consumables/consumables_use_cases.h"
#include "survival/types.h"

namespace Velkaro::Drovane {

void RegisterConsumablesTypes(TypeRegistry& types) {
    types.Add<ConsumablesSettings, Consumable3D, ConsumableCollector, ConsumablesSpawner, ConsumablesHacks,
              ConsumablesInstaller>();
}

} // namespace Velkaro::Drovane
