/*
 * Enters four deposit types in the type registry with a single call; a further type would join the
 * same list.
 */
#include "engine/reflect/type_registry.h"
#include "survival/economy/deposits/deposits_system.h"
#include "survival/economy/deposits/spawnable_deposit.h"
#include "survival/types.h"

namespace Velkaro::Drovane {

void RegisterDepositsTypes(TypeRegistry& types) {
    types.Add<DepositVisualDataGridStack, SpawnableGenericDepositBehaviour, GenericDepositToPlayerSensorAdapter,
              SpawnableDepositPoint>();
}

} // namespace Velkaro::Drovane
