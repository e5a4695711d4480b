/*
 * Fills the container with what the server connection needs: settings, clock, scheduler, web
 * engine, signer, call factory and the call types. Two parts, the web engine and the downloader,
 * are components taken from the installer's own object, while the container is given the classes
 * of the others. The remaining installers add the character call and the debug settings.
 */
#include "server/server_installers.h"

#include "engine/reflect/type.h"
#include "kernel/security/security_signer.h"
#include "kernel/settings/core_server_settings.h"
#include "model/user_model.h"
#include "server/calls/call_echo.h"
#include "server/calls/call_events_handler.h"
#include "server/calls/call_factory.h"
#include "server/calls/call_scheduler.h"
#include "server/calls/generic_downloader.h"
#include "server/catalogue/account_calls.h"
#include "server/catalogue/item_calls.h"
#include "server/catalogue/prize_calls.h"
#include "server/catalogue/progress_goal_calls.h"
#include "server/catalogue/purchase_calls.h"
#include "server/catalogue/quest_calls.h"
#include "server/catalogue/social_calls.h"
#include "server/catalogue/user_calls.h"
#include "server/clock/server_time_controller.h"
#include "server/login/call_user_controller.h"
#include "server/login/login_calls.h"
#include "server/social/ranking_controller.h"

namespace Velkaro::Core {

void DICoreServerInstaller::Describe(Type<DICoreServerInstaller>& type) {
    type.Field<&DICoreServerInstaller::_settings>("settings");
    type.Field<&DICoreServerInstaller::_bindUserModel>("BindUserModel");
}

void DICoreServerInstaller::InstallBindings(Container& container) {
    // Has no default and is used on the next line, so the installer's data must supply it.
    container.BindInstance(_settings);
    _settings->ClearDecryptedData();
    container.Bind<ServerTimeController>().As<ITimeProvider>();
    container.Bind<WebCallDefaultScheduler>().As<IWebCallScheduler>();
    container.BindInstance(Ref(GetComponent<WebCallJsonEngine>())).As<IWebCallEngine>();
    container.Bind<WebCallJsonEngineEventsHandler>().As<IWebCallEngineEventsHandler>().Eager();
    container.Bind<CallSecuritySigner>().As<ISecuritySigner>();
    container.BindInstance(Ref(GetComponent<GenericDownloader>())).As<IGenericDownloader>();
    container.Bind<CallFactory>().Eager();
    container.Bind<CallUserController>().As<ICallUserController>();
    // When this is off, `UserModel` and `ITutorialState` get no binding here, and the systems that
    // inject the user model, such as `ProgressGoalsSystem`, need one from elsewhere.
    if (_bindUserModel)
        container.Bind<UserModel>().As<ITutorialState>();

    // These lists cover the calls that other systems create through `CallFactory`:
    // `RankingController` uses `CallRefreshRanking`, and `ProgressGoalsSystem` uses the four in
    // the last list.
    BindCalls<CallEcho, CallUserRegister, CallUserLogin, CallGameDataRefresh>(container);
    BindCalls<CallUpdateNick, CallChangeAvatar, CallUserFillWarehouse, CallUserConvertResource, CallResolveAttribution>(
        container);
    BindCalls<CallUserUpdateToken, CallUpdateLink, CallCheckLink, CallRefreshRanking, CallProgressSet>(container);
    BindCalls<CallAssignClientSideABTest, CallForceABTest, CallSetCampaign, CallAddMessage, CallGetHistory>(container);
    BindCalls<CallInApp, CallInGame, CallPurchaseSale, CallRefreshSales>(container);
    BindCalls<CallQuestsClaim, CallQuestsRefresh, CallInBoxRefresh, CallInBoxClaim, CallInBoxDelete>(container);
    BindCalls<CallStartOpen, CallOpenInstantly, CallFinishOpen, CallFinishOpenFree, CallFinishOpenInstantly,
              CallSpinLaunch>(container);
    BindCalls<CallAdViewed, CallNoAdsConverted, CallProgressGoalReached, CallEventGoalCompleted>(container);
}

void DICharacterServiceInstaller::InstallBindings(Container& container) {
    // Transient, so each request gets its own object. A call gathers the parameters of one
    // request, and a shared one would carry them into the next.
    container.Bind<CallCharacterEvolve>().Transient();
    BindCalls<CallCharacterEvolve>(container);
}

void DebugSettings::Describe(Type<DebugSettings>& type) {
    type.Field<&DebugSettings::_webCallEngineSettings>("WebCallEngineSettings");
    type.Field<&DebugSettings::_assertionSystem>("AssertionSystem");
}

void DebugSettings::InstallBindings(Container& container) {
    // Both settings are created with the installer, so there are default ones to bind even when
    // its data gives none.
    container.BindInstance(_webCallEngineSettings);
    container.BindInstance(_assertionSystem);
}

} // namespace Velkaro::Core
