/*
 * Fills the anonymous call with the local user id and the AppsFlyer id, which identify the player
 * while there is no session.
 */
#include "server/analytics/bi_event_calls.h"

#include "engine/reflect/type.h"
#include "model/game_static_model.h"
#include "server/analytics/analytics_apps_flyer_info.h"

namespace Velkaro::Core {

void CallSendAnonimousEvents::Describe(Type<CallSendAnonimousEvents>& type) {
    type.Base<CallBase>();
    type.Inject<&CallSendAnonimousEvents::_appsFlyerInfo>();
}

// The constructor would be too early, as `_appsFlyerInfo` is not injected by then.
void CallSendAnonimousEvents::OnInject() {
    AddParameter("user_id", _gameData->LocalUserId());
    AddParameter("appsflyer_id", _appsFlyerInfo->GetAppsFlyerId());
}

} // namespace Velkaro::Core
