/*
 * Adds PlaceholderController, a scene component, to the type registry.
 */
#include "city/types.h"

#include "city/simulation/placement/placeholder_controller.h"
#include "engine/reflect/type_registry.h"

namespace Velkaro::Kelm {

void RegisterPlacementTypes(TypeRegistry& types) {
    types.Add<PlaceholderController>();
}

} // namespace Velkaro::Kelm
