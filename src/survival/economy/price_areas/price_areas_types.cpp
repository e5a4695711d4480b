/*
 * Registers the settings, the level-side types and the module installer of the price areas with
 * the engine's type registry.
 */
#include "engine/reflect/type_registry.h"
#include "survival/economy/price_areas/price_area_behaviour.h"
#include "survival/economy/price_areas/price_areas.h"
#include "survival/types.h"

namespace Velkaro::Drovane {

void RegisterPriceAreasTypes(TypeRegistry& types) {
    types.Add<PriceAreaSettings, PriceAreaBehaviour, TestPriceAreaVisual, SensorToPriceAreaAdapter,
              PriceAreaModuleInstaller>();
}

} // namespace Velkaro::Drovane
