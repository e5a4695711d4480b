#pragma once

#include "engine/fwd.h"

namespace Velkaro::Drovane {

/// Makes this layer's classes known by name to scene files, settings assets and "$type".
void RegisterSurvivalTypes(TypeRegistry& types);

// Each module folder names its own classes, in the `<folder>_types.cpp` beside them; `RegisterSurvivalTypes` calls
// them all.
void RegisterBrainsTypes(TypeRegistry& types);
void RegisterCharactersTypes(TypeRegistry& types);
void RegisterComponentsTypes(TypeRegistry& types);
void RegisterConsumablesTypes(TypeRegistry& types);
void RegisterDepositsTypes(TypeRegistry& types);
void RegisterEffectsTypes(TypeRegistry& types);
void RegisterEnemiesTypes(TypeRegistry& types);
void RegisterLevelsTypes(TypeRegistry& types);
void RegisterMapTypes(TypeRegistry& types);
void RegisterMusicTypes(TypeRegistry& types);
void RegisterPriceAreasTypes(TypeRegistry& types);
void RegisterProductsTypes(TypeRegistry& types);
void RegisterRootTypes(TypeRegistry& types);
void RegisterScreensTypes(TypeRegistry& types);
void RegisterRequirementsTypes(TypeRegistry& types);
void RegisterSensorsTypes(TypeRegistry& types);
void RegisterTrapsTypes(TypeRegistry& types);
void RegisterTriggersTypes(TypeRegistry& types);
void RegisterSharedTypes(TypeRegistry& types);
void RegisterTurretsTypes(TypeRegistry& types);
void RegisterWeaponsTypes(TypeRegistry& types);

} // namespace Velkaro::Drovane
