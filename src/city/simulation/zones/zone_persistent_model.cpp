/*
 * Ties the members of the saved zone records to their names in the save, so a string here has to
 * stay as it is even if its member is renamed.
 */
#include "city/simulation/zones/zone_persistent_model.h"

#include "engine/reflect/type.h"

namespace Velkaro::Kelm {

void ZonePersistentModel::Describe(Type<ZonePersistentModel>& type) {
    type.Field<&ZonePersistentModel::id>("id");
    type.Field<&ZonePersistentModel::templateId>("templateId");
    type.Field<&ZonePersistentModel::uniqueId>("uniqueId");
    type.Field<&ZonePersistentModel::level>("level");
    type.Field<&ZonePersistentModel::buildingProduction>("buildingProduction");
    type.Field<&ZonePersistentModel::instanceIndex>("instanceIndex");
}

void KelmZonePersistentModel::Describe(Type<KelmZonePersistentModel>& type) {
    // The map of zones holds pointers to the base record, so this name tells a city zone's record
    // from a plain one. It is independent of the C++ namespace.
    type.WireName("Velkaro.Kelm.Modules.Zones.Domain.Runtime.KelmZonePersistentModel");
    type.Base<ZonePersistentModel>();
    type.Field<&KelmZonePersistentModel::cellIndex_x>("cellIndex_x");
    type.Field<&KelmZonePersistentModel::cellIndex_y>("cellIndex_y");
    type.Field<&KelmZonePersistentModel::prosperityToClaim>("prosperityToClaim");
}

void ZoneSystemPersistentModel::Describe(Type<ZoneSystemPersistentModel>& type) {
    type.Field<&ZoneSystemPersistentModel::zonesPerCell>("zonesPerCell");
}

} // namespace Velkaro::Kelm
