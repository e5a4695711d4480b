#include "city/simulation/zones/zones_types.h"

#include "city/simulation/builders/builders_hacks.h"
#include "city/simulation/zones/kelm_zone_view.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "city/simulation/zones/queue_controller.h"
#include "city/simulation/zones/zone_auto_build.h"
#include "city/simulation/zones/zone_rank_mesh.h"
#include "city/simulation/zones/zones_hacks.h"
#include "engine/reflect/type_registry.h"

namespace Velkaro::Kelm {

void RegisterZonesTypes(TypeRegistry& types) {
    types.Add<ZoneController, ZoneView, Slot, ZoneRankMesh, ZonesModuleInstaller>();
    types.Add<KelmZoneController, KelmZoneView, KelmZonePersistentModel, ZoneAutoBuild, KelmZonesModuleInstaller>();
    types.Add<QueueController, QueueView, QueueWorldWidget, EntryController>();
    types.Add<ZonesHacks, BuildingsHacks, BuildersHacks>();
}

} // namespace Velkaro::Kelm
