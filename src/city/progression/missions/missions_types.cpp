/*
 * Adds the missions component to the type registry that the caller passes in.
 */
#include "city/types.h"

#include "city/progression/missions/missions_hacks.h"
#include "engine/reflect/type_registry.h"

namespace Velkaro::Kelm {

void RegisterMissionsTypes(TypeRegistry& types) {
    types.Add<MissionsHacks>();
}

} // namespace Velkaro::Kelm
