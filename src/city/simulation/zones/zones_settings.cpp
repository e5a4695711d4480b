/*
 * Loads the zone settings asset and picks the scene object that stands for a zone template,
 * matching on the `ZoneController` that each listed object carries.
 */
#include "city/simulation/zones/zones_settings.h"

#include "city/simulation/zones/zone_controller.h"
#include "engine/reflect/type.h"

namespace Velkaro::Kelm {

void ZonesSettings::Describe(Type<ZonesSettings>& type) {
    type.Field<&ZonesSettings::levelUpIndicatorTemplate>("levelUpIndicatorTemplate");
    type.Field<&ZonesSettings::tierUpIndicatorTemplate>("tierUpIndicatorTemplate");
    type.Field<&ZonesSettings::newBuild>("newBuild");
    type.Field<&ZonesSettings::zones>("zones");
    type.Field<&ZonesSettings::anyZone>("anyZone");
}

const ZonesSettings& ZonesSettings::Require() {
    return *Assets::Load<ZonesSettings>(GetRuntimeAssetPath());
}

Ref<SceneObject> ZonesSettings::GetZone(std::string_view templateId) const {
    for (const Ref<SceneObject>& zone : zones) {
        // An entry without a controller is passed over. If two entries share a template id, the
        // earlier one wins.
        const ZoneController* controller = zone->GetComponent<ZoneController>();
        if (controller && controller->TemplateId() == templateId)
            return zone;
    }
    // Returned as it is set, also for an unknown id.
    return anyZone;
}

} // namespace Velkaro::Kelm
