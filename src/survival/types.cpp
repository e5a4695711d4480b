#include "survival/types.h"

namespace Velkaro::Drovane {

void RegisterSurvivalTypes(TypeRegistry& types) {
    RegisterCharactersTypes(types);
    RegisterComponentsTypes(types);
    RegisterEffectsTypes(types);
    RegisterLevelsTypes(types);
    RegisterMapTypes(types);
    RegisterRootTypes(types);
    RegisterScreensTypes(types);
    RegisterSensorsTypes(types);
    RegisterSharedTypes(types);
}

} // namespace Velkaro::Drovane
