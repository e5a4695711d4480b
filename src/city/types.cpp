#include "city/types.h"

#include "city/progression/progression_types.h"
#include "city/screens/build/building_screen_types.h"
#include "city/screens/hud/hud_types.h"
#include "city/simulation/game/game_types.h"
#include "city/simulation/grid/grid_types.h"
#include "city/simulation/zones/zones_types.h"

namespace Velkaro::Kelm {

void RegisterCityTypes(TypeRegistry& types) {
    RegisterGameTypes(types);
    RegisterGridTypes(types);
    RegisterZonesTypes(types);
    RegisterProgressionTypes(types);
    RegisterHudTypes(types);
    RegisterInnovationTypes(types);
    RegisterBuildingScreenTypes(types);
}

} // namespace Velkaro::Kelm
