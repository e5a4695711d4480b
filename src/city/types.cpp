/*
 * Gathers the registration of the whole city layer in one call, passing the same registry to each
 * feature folder and then to each screen folder.
 */
#include "city/types.h"

namespace Velkaro::Kelm {

void RegisterCityTypes(TypeRegistry& types) {
    // A new folder needs a declaration in `city/types.h` and a call here. Without the call the
    // build still succeeds, but the folder's classes stay unknown to the registry.
    RegisterAnalyticsTypes(types);
    RegisterBuildersTypes(types);
    RegisterEffectsTypes(types);
    RegisterFeaturesTypes(types);
    RegisterGameTypes(types);
    RegisterGridTypes(types);
    RegisterImprovementsTypes(types);
    RegisterPlacementTypes(types);
    RegisterRegionsTypes(types);
    RegisterSelectionTypes(types);
    RegisterVillagersTypes(types);
    RegisterZonesTypes(types);
    RegisterInnovationsTypes(types);
    RegisterMissionsTypes(types);
    RegisterNavigationTypes(types);
    RegisterTutorialsTypes(types);
    RegisterBuildScreenTypes(types);
    RegisterHudScreenTypes(types);
    RegisterInnovationsScreenTypes(types);
    RegisterKitScreenTypes(types);
    RegisterMissionsScreenTypes(types);
    RegisterPlacementScreenTypes(types);
    RegisterPopupsScreenTypes(types);
    RegisterQuestsScreenTypes(types);
    RegisterRewardsScreenTypes(types);
    RegisterVipsScreenTypes(types);
    RegisterZoneScreenTypes(types);
}

} // namespace Velkaro::Kelm
