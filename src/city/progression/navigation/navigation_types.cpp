/*
 * Adds the navigation component to the type registry that the caller passes in.
 */
#include "city/types.h"

#include "city/progression/navigation/navigation_hacks.h"
#include "engine/reflect/type_registry.h"

namespace Velkaro::Kelm {

void RegisterNavigationTypes(TypeRegistry& types) {
    types.Add<NavigationHacks>();
}

} // namespace Velkaro::Kelm
