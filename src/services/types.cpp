#include "services/types.h"

#include "engine/reflect/type_registry.h"
#include "services/away/away_service.h"

namespace Velkaro::Core {

void RegisterServicesTypes(TypeRegistry& types) {
    types.Add<AwaySettings, AwayModuleInstaller>();
}

} // namespace Velkaro::Core
