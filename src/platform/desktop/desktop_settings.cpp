/*
 * Maps each switch of the simulated services to the name it has in the settings asset, and loads
 * that asset on request.
 */
#include "platform/desktop/desktop_settings.h"

#include "engine/assets/assets.h"
#include "engine/reflect/type.h"

namespace Velkaro::Platform {

void DesktopSettings::Describe(Type<DesktopSettings>& type) {
    type.Field<&DesktopSettings::adSeconds>("adSeconds");
    type.Field<&DesktopSettings::consentRequired>("consentRequired");
    type.Field<&DesktopSettings::failAdLoads>("failAdLoads");
    type.Field<&DesktopSettings::failAdDisplay>("failAdDisplay");
    type.Field<&DesktopSettings::failConsentUpdate>("failConsentUpdate");
    type.Field<&DesktopSettings::failStoreStart>("failStoreStart");
    // Stays empty unless a reason is set; an empty value lets a purchase go on to the sheet.
    type.Field<&DesktopSettings::failPurchases>("failPurchases");
    type.Field<&DesktopSettings::damageReceipts>("damageReceipts");
    type.Field<&DesktopSettings::failPush>("failPush");
    type.Field<&DesktopSettings::failReview>("failReview");
    type.Field<&DesktopSettings::failAchievements>("failAchievements");
}

// DesktopStore calls this each time it needs a switch and keeps no copy.
std::shared_ptr<DesktopSettings> DesktopSettings::Get() {
    return Assets::Load<DesktopSettings>("settings/desktop");
}

} // namespace Velkaro::Platform
