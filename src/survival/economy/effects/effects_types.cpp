/*
 * Adds the developer component and the module's installer to the type registry by type.
 */
#include "engine/reflect/type_registry.h"
#include "survival/economy/effects/effects_module.h"
#include "survival/types.h"

namespace Velkaro::Drovane {

void RegisterEffectsTypes(TypeRegistry& types) {
    types.Add<EffectsHacks, EffectsModuleInstaller>();
}

} // namespace Velkaro::Drovane
