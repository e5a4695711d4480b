#pragma once

#include "engine/fwd.h"

namespace Velkaro::Kelm {

/// Makes this layer's classes known by name to scene files, settings assets and "$type".
void RegisterCityTypes(TypeRegistry& types);

// Each feature folder names its own classes, in the `<folder>_types.cpp` beside them; `RegisterCityTypes` calls them
// all.
void RegisterAnalyticsTypes(TypeRegistry& types);
void RegisterBuildersTypes(TypeRegistry& types);
void RegisterEffectsTypes(TypeRegistry& types);
void RegisterFeaturesTypes(TypeRegistry& types);
void RegisterGameTypes(TypeRegistry& types);
void RegisterGridTypes(TypeRegistry& types);
void RegisterImprovementsTypes(TypeRegistry& types);
void RegisterPlacementTypes(TypeRegistry& types);
void RegisterRegionsTypes(TypeRegistry& types);
void RegisterSelectionTypes(TypeRegistry& types);
void RegisterVillagersTypes(TypeRegistry& types);
void RegisterZonesTypes(TypeRegistry& types);
void RegisterInnovationsTypes(TypeRegistry& types);
void RegisterMissionsTypes(TypeRegistry& types);
void RegisterNavigationTypes(TypeRegistry& types);
void RegisterTutorialsTypes(TypeRegistry& types);
void RegisterBuildScreenTypes(TypeRegistry& types);
void RegisterHudScreenTypes(TypeRegistry& types);
void RegisterInnovationsScreenTypes(TypeRegistry& types);
void RegisterKitScreenTypes(TypeRegistry& types);
void RegisterMissionsScreenTypes(TypeRegistry& types);
void RegisterPlacementScreenTypes(TypeRegistry& types);
void RegisterPopupsScreenTypes(TypeRegistry& types);
void RegisterQuestsScreenTypes(TypeRegistry& types);
void RegisterRewardsScreenTypes(TypeRegistry& types);
void RegisterVipsScreenTypes(TypeRegistry& types);
void RegisterZoneScreenTypes(TypeRegistry& types);

} // namespace Velkaro::Kelm
