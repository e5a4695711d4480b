/*
 * Adds this folder's two developer components to the type registry; BuildersSystem is not among
 * them.
 */
#include "city/types.h"

#include "city/simulation/builders/builders_hacks.h"
#include "engine/reflect/type_registry.h"

namespace Velkaro::Kelm {

void RegisterBuildersTypes(TypeRegistry& types) {
    types.Add<BuildingsHacks, BuildersHacks>();
}

} // namespace Velkaro::Kelm
