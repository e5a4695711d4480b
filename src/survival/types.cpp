/*
 * Fans one registration call out to the layer's module folders. A new folder needs its call here
 * as well as its declaration in the header; without the call its classes stay unregistered, and
 * nothing in this function reports it.
 */
#include "survival/types.h"

namespace Velkaro::Drovane {

void RegisterSurvivalTypes(TypeRegistry& types) {
    RegisterBrainsTypes(types);
    RegisterCharactersTypes(types);
    RegisterComponentsTypes(types);
    RegisterConsumablesTypes(types);
    RegisterDepositsTypes(types);
    RegisterEffectsTypes(types);
    RegisterEnemiesTypes(types);
    RegisterLevelsTypes(types);
    RegisterMapTypes(types);
    RegisterMusicTypes(types);
    RegisterPriceAreasTypes(types);
    RegisterProductsTypes(types);
    RegisterRootTypes(types);
    RegisterScreensTypes(types);
    RegisterRequirementsTypes(types);
    RegisterSensorsTypes(types);
    RegisterTrapsTypes(types);
    RegisterTriggersTypes(types);
    RegisterSharedTypes(types);
    RegisterTurretsTypes(types);
    RegisterWeaponsTypes(types);
}

} // namespace Velkaro::Drovane
