/*
 * Builds one pending notification for each zone with a running build, reading the zones of the
 * current game when asked. Each carries a title with the zone's name and the build time still
 * left.
 */
#include "city/simulation/analytics/building_notifications.h"

#include "city/screens/kit/localization_utils.h"
#include "city/simulation/game/game_system.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/text/pattern.h"

namespace Velkaro::Kelm {

void KelmLocalPushNotificationGenerator::Describe(Type<KelmLocalPushNotificationGenerator>& type) {
    type.Base<LocalPushNotificationGenerator>();
    type.Inject<&KelmLocalPushNotificationGenerator::_gameSystem>();
}

std::vector<Core::PendingNotification> KelmLocalPushNotificationGenerator::GenerateNotifications() {
    std::vector<Core::PendingNotification> notifications;
    const Ref<GameSystem> game = _gameSystem.Get();
    // There may be no game to read. The list is then empty, just as when no zone is building.
    if (!game)
        return notifications;

    for (const KelmZoneController* zone : game->zonesSystem->KelmZones()) {
        const KelmZoneModel& model = zone->KelmModel();
        if (!model.IsBuilding())
            continue;
        const std::string title = FormatPattern(Localization::Get(BUILDING_NOTIFICATION_TILE, LOC_SHEET),
                                                LocalizationUtils::GetZoneName(model.TemplateId()));
        const std::string description = Localization::Get(BUILDING_NOTIFICATION_DESC, LOC_SHEET);
        // The one description fills two arguments. The time left is taken now, so the list has to
        // be generated anew once builds start, finish or are sped up.
        notifications.emplace_back(title, description, description, "Building Finished", model.RemainingBuildingTime());
    }
    return notifications;
}

} // namespace Velkaro::Kelm
