/*
 * Registers the classes of the zones folder, among them controllers, views, module installers and
 * the saved zone model, in one step of `RegisterCityTypes`.
 */
#include "city/types.h"

#include "city/simulation/zones/kelm_zone_controller.h"
#include "city/simulation/zones/kelm_zone_view.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "city/simulation/zones/queue_controller.h"
#include "city/simulation/zones/zone_auto_build.h"
#include "city/simulation/zones/zone_controller.h"
#include "city/simulation/zones/zone_persistent_model.h"
#include "city/simulation/zones/zone_rank_mesh.h"
#include "city/simulation/zones/zone_slot_controller.h"
#include "city/simulation/zones/zone_view.h"
#include "city/simulation/zones/zones_hacks.h"
#include "city/simulation/zones/zones_system.h"
#include "engine/reflect/type_registry.h"

namespace Velkaro::Kelm {

// A class of this folder that has to be found by name needs an entry here. Leaving one out still
// compiles, and shows only when a file names the class.
void RegisterZonesTypes(TypeRegistry& types) {
    types.Add<ZoneController, ZoneView, Slot, ZoneRankMesh, ZonesModuleInstaller, KelmZoneController, KelmZoneView>();
    types.Add<KelmZonePersistentModel, ZoneAutoBuild, KelmZonesModuleInstaller, QueueController, QueueView>();
    types.Add<QueueWorldWidget, EntryController, ZonesHacks>();
}

} // namespace Velkaro::Kelm
