#include "survival/types.h"

namespace Velkaro::Drovane {

void RegisterSurvivalTypes(TypeRegistry& types) {
    RegisterComponentsTypes(types);
    RegisterSharedTypes(types);
}

} // namespace Velkaro::Drovane
