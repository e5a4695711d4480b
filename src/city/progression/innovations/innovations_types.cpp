/*
 * Adds InnovationsHacks to the type registry, which makes the developer commands known to it.
 */
#include "city/types.h"

#include "city/progression/innovations/innovations_hacks.h"
#include "engine/reflect/type_registry.h"

namespace Velkaro::Kelm {

void RegisterInnovationsTypes(TypeRegistry& types) {
    types.Add<InnovationsHacks>();
}

} // namespace Velkaro::Kelm
