/*
 * Adds the region view and the developer's unlock component to the type registry.
 */
#include "city/types.h"

#include "city/simulation/regions/region_view.h"
#include "engine/reflect/type_registry.h"

namespace Velkaro::Kelm {

void RegisterRegionsTypes(TypeRegistry& types) {
    types.Add<RegionView, RegionsHacks>();
}

} // namespace Velkaro::Kelm
