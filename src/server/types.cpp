/*
 * Adds the server layer's installers, startup tasks, settings and systems to the type registry it
 * is handed, so that data files can name them. The work is one flat run of calls that keeps no
 * state of its own and reads nothing back from the registry.
 */
#include "server/types.h"

#include "engine/reflect/type_registry.h"
#include "server/analytics/analytics_controller.h"
#include "server/analytics/analytics_tasks.h"
#include "server/analytics/attribution_provider.h"
#include "server/analytics/attribution_system.h"
#include "server/analytics/bi_game_event_module.h"
#include "server/analytics/error_module.h"
#include "server/analytics/funnel_system.h"
#include "server/analytics/tracking_consent.h"
#include "server/calls/call_engine.h"
#include "server/calls/generic_downloader.h"
#include "server/login/login_tasks.h"
#include "server/login/platform_authentication.h"
#include "server/save/save_menu_items.h"
#include "server/server_installers.h"
#include "server/social/progress_goals.h"
#include "server/social/ranking_controller.h"

namespace Velkaro::Core {

// A new class of this layer that a scene, a settings asset or a "$type" must name needs an entry
// here and its header included above, as each type is passed as a template argument.
void RegisterServerTypes(TypeRegistry& types) {
    types.Add<DICoreServerInstaller, DISecurityInstaller, DebugSettings, WebCallJsonEngine, GenericDownloader>();
    types.Add<DICharacterServiceInstaller>();
    types.Add<TaskLoginOrRegister, TaskStopWebCallEngine, TaskSetCrashlyticsUserID, Account::TaskInitControllers>();
    types.Add<SaveMenuItems>();
    // Of the ranking code only the installer is added here. It makes its own `RankingSettings`,
    // which start at 1800 seconds.
    types.Add<DIRankingInstaller, ProgressGoalsModuleInstaller, DIAuthenticationSystemInstaller, TaskAuthenticate>();
    types.Add<DIAnalyticsControllerInstaller, SettingsHack, TestAnalyticsController, TaskInitAnalytics,
              TaskTrackAppLaunch>();
    types.Add<AppsFlyerCallbackReceiver, AppsflyerAttributionSystem, AppsflyerAttributionInstaller>();
    types.Add<TaskAppsflyerAttribution, TaskInitializeAppsflyer, TaskStartAppsflyer>();
    types.Add<BiGameEventModuleInstaller, BiGameEventGameSystem, BiGameEventHacks>();
    types.Add<TaskSetBiGameEventDataProvider, TaskEnableBiGameEventAutoSend, TaskSendBiGameEventSessionStart>();
    types.Add<ErrorModuleInstaller, ErrorCaptureManager, TaskSetUserAsAnonymous, TaskSetUserAsIdentified>();
    types.Add<IdfaInstaller, IdfaConfirmationMenu, TaskIDFATracking, FunnelSystemInstaller>();
}

} // namespace Velkaro::Core
