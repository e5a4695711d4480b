/*
 * Registers the generator of building reminders, the one type listed here, with the registry.
 */
#include "city/types.h"

#include "city/simulation/analytics/building_notifications.h"
#include "engine/reflect/type_registry.h"

namespace Velkaro::Kelm {

void RegisterAnalyticsTypes(TypeRegistry& types) {
    types.Add<KelmLocalPushNotificationGenerator>();
}

} // namespace Velkaro::Kelm
