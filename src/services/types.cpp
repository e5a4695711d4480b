/*
 * Adds the types of the services to the type registry, in one list grouped by service.
 */
#include "services/types.h"

#include "engine/reflect/type_registry.h"
#include "services/ads/ad_startup.h"
#include "services/ads/mediation_provider.h"
#include "services/ads/video_ad_system.h"
#include "services/away/away_service.h"
#include "services/help/help_system.h"
#include "services/notifications/local_push.h"
#include "services/purchases/in_app_startup.h"
#include "services/purchases/in_app_system.h"
#include "services/purchases/purchase_system.h"
#include "services/push/messaging_controller.h"
#include "services/review/review_system.h"

namespace Velkaro::Core {

// Classes that the container creates, from an installer's binding or a `Create` call, are not in
// this list: `PurchaseSystem`, `PushRegistration` and `ReviewSystem` are examples, while the
// installers that bind such classes are.
void RegisterServicesTypes(TypeRegistry& types) {
    types.Add<AwaySettings, AwayModuleInstaller>();
    types.Add<VideoAdSystem, AppLovinMaxVideoProvider, DIVideoAdInstaller>();
    types.Add<TaskInitVideoAds, TaskStopVideoAds, TaskPreloadVideoAd, TaskConsentForm>();
    types.Add<NativeInAppSystemStore, InAppSystem, DIInAppInstaller, TaskInitNativeInApps>();
    // `PurchaseShortcuts` has no behaviour, but it is a component that scenes hold, so it is
    // listed too.
    types.Add<PurchasesModuleInstaller, PurchaseShortcuts>();
    types.Add<LocalPushNotificationApi, LocalPushInstaller, UINotificationController>();
    types.Add<FirebaseMessagingController, FirebaseInstaller, TaskInitializeFirebase>();
    types.Add<HelpshiftInstaller, ReviewModuleInstaller>();
}

} // namespace Velkaro::Core
