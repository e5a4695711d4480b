/*
 * Enters the behaviour and the installer of the requirements module in the type registry handed to
 * it.
 */
#include "engine/reflect/type_registry.h"
#include "survival/economy/requirements/requirements_system.h"
#include "survival/types.h"

namespace Velkaro::Drovane {

void RegisterRequirementsTypes(TypeRegistry& types) {
    types.Add<RequirementsBehaviour, RequirementsModuleInstaller>();
}

} // namespace Velkaro::Drovane
