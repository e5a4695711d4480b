/*
 * Registers the flying rewards service with the type registry it is given.
 */
#include "city/types.h"

#include "city/screens/rewards/flying_rewards_service.h"
#include "engine/reflect/type_registry.h"

namespace Velkaro::Kelm {

void RegisterRewardsScreenTypes(TypeRegistry& types) {
    types.Add<FlyingRewardsService>();
}

} // namespace Velkaro::Kelm
