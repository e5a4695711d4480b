/*
 * Builds the account's calls, sends them and turns their outcome into plain callbacks.
 * Registration and login share the device parameters and go through `LoadUser`, which also
 * announces the loaded user on the bus. The other methods set their parameters and go through
 * `DoCallAndSendActions`, which hands on the error code alone. Analytics, AppsFlyer and the
 * sign-in are optional, so their uses test for them first.
 */
#include "server/login/call_user_controller.h"

#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "kernel/analytics/analytics_provider.h"
#include "kernel/bus/message_bus.h"
#include "model/game_static_model.h"
#include "model/user_model.h"
#include "platform/device_info.h"
#include "server/analytics/analytics_apps_flyer_info.h"
#include "server/calls/call_factory.h"
#include "server/catalogue/user_calls.h"
#include "server/login/authentication_system.h"
#include "server/login/login_calls.h"
#include "server/login/login_events.h"

namespace Velkaro::Core {

void CallUserController::Describe(Type<CallUserController>& type) {
    type.Inject<&CallUserController::_dispatcher>();
    type.Inject<&CallUserController::_callFactory>();
    type.Inject<&CallUserController::_gameData>();
    type.Inject<&CallUserController::_player>();
    type.Inject<&CallUserController::_deviceInfo>();
    // The controller works without these three: events are skipped, the AppsFlyer id is empty, and
    // a registration names no social network.
    type.InjectOptional<&CallUserController::_analyticsController>();
    type.InjectOptional<&CallUserController::_appsflyerInfo>();
    type.InjectOptional<&CallUserController::_authenticationSystem>();
}

void CallUserController::Register(Action<> actionRegisterCompleted, Failed actionRegisterFailed) {
    // Goes out before the call exists, so it counts attempts, including those that fail.
    if (_analyticsController)
        _analyticsController->SendEventToAppsflyer(DesignEvent("TRY_REGISTER"));

    const auto call = _callFactory->Create<CallUserRegister>();
    SetDeviceParameters(*call);
    call->SetAppsflyerId(AppsFlyerId());
    // The id and the network go together or not at all. A player who is not signed in registers
    // without them.
    if (_authenticationSystem && _authenticationSystem->IsAuthenticated()) {
        call->SetSocialNetworkId(_authenticationSystem->GetUserId());
        call->SetSocialNetwork(GetSolcialNetwork());
    }

    // Tracking waits for success because it reads the player's id and resources, which a new
    // player has only after the reply. It comes before the caller's callback, so it sees the
    // starting amounts before that callback can change them.
    const auto registered = [this, actionRegisterCompleted] {
        TrackRegister();
        actionRegisterCompleted();
    };
    LoadUser(*call, {this, registered}, std::move(actionRegisterFailed));
}

void CallUserController::Login(Action<> actionLoginCompleted, Failed actionLoginFailed) {
    // No user id is set here: `CallUserLogin` takes the stored one by itself when it is injected.
    const auto call = _callFactory->Create<CallUserLogin>();
    SetDeviceParameters(*call);
    LoadUser(*call, std::move(actionLoginCompleted), std::move(actionLoginFailed));
}

void CallUserController::SetDeviceParameters(CallUserRegisterLoginBase& call) const {
    const std::string& language = Localization::Language();
    // Cuts off the region: `pt_BR` goes as `pt`. Without an underscore `find` gives `npos`, and
    // `substr` then keeps the whole name.
    call.SetLang(language.substr(0, language.find('_')));
    call.SetIDFA(_deviceInfo->GetIDFA());
    call.SetIDFV(_deviceInfo->DeviceUniqueIdentifier());
}

void CallUserController::LoadUser(CallBase& call, Action<> onOk, Failed onFail) {
    // The caller's callback runs before the event, so whatever it sets up is there for the event's
    // subscribers. For a registration that includes the tracking. A failure posts no event.
    const auto loaded = [this, onOk](CallBase&) {
        onOk();
        _dispatcher->Notify(EventUserLoaded{});
    };
    call.Call({this, loaded}, {this, [onFail](CallBase& failed) { onFail(failed.result, failed.errorCode); }});
}

void CallUserController::TrackRegister() {
    if (!_analyticsController)
        return;
    for (const std::string& resource : _gameData->Resources()) {
        // Resources at zero are left out: a start with 100 of one and 0 of another sends one
        // event.
        if (const int amount = _player->ResourceAmount(resource); amount > 0)
            _analyticsController->SendEvent(
                ResourceEvent(ResourceEvent::EType::Addition, "START", "START", static_cast<float>(amount), resource));
    }
    // Comes before the completion event, so that the provider has been given the id by then.
    _analyticsController->SetUserId(_player->id_user);
    _analyticsController->SendEvent(CompleteRegistrationEvent());
}

// Gives an empty string when there is no AppsFlyer info; the callers set the parameter all the
// same.
std::string CallUserController::AppsFlyerId() const {
    return _appsflyerInfo ? _appsflyerInfo->GetAppsFlyerId() : std::string();
}

void CallUserController::ChangeNick(std::string newNick, Action<> onOk, Action<int> onFail) {
    const auto call = _callFactory->Create<CallUpdateNick>();
    call->SetNick(std::move(newNick));
    DoCallAndSendActions(*call, std::move(onOk), std::move(onFail));
}

void CallUserController::ChangeAvatar(std::string newAvatar, Action<> onOk, Action<int> onFail) {
    const auto call = _callFactory->Create<CallChangeAvatar>();
    call->SetAvatar(std::move(newAvatar));
    // Reports the change only after the server has accepted it, then tells the caller.
    const auto changed = [this, onOk] {
        if (_analyticsController)
            _analyticsController->SendEvent(DesignEvent("PLAYER:AVATAR_CHANGE"));
        onOk();
    };
    DoCallAndSendActions(*call, {this, changed}, std::move(onFail));
}

void CallUserController::FillWarehouse(std::string resource, Action<> onOk, Action<int> onFail) {
    const auto call = _callFactory->Create<CallUserFillWarehouse>();
    call->SetResource(std::move(resource));
    DoCallAndSendActions(*call, std::move(onOk), std::move(onFail));
}

void CallUserController::ConvertResource(std::string resource, int amount, Action<> onOk, Action<int> onFail) {
    const auto call = _callFactory->Create<CallUserConvertResource>();
    call->SetResource(std::move(resource));
    call->SetAmount(amount);
    DoCallAndSendActions(*call, std::move(onOk), std::move(onFail));
}

void CallUserController::ResolveAttribution(Action<> onOk, Action<int> onFail) {
    const auto call = _callFactory->Create<CallResolveAttribution>();
    call->SetAppsflyerId(AppsFlyerId());
    DoCallAndSendActions(*call, std::move(onOk), std::move(onFail));
}

void CallUserController::DoCallAndSendActions(CallBase& call, Action<> onOk, Action<int> onFail) {
    // The lambdas hold copies of the actions, since they can run after this method has returned.
    // `result` is dropped on failure; a caller that needs it has to go through `LoadUser`.
    call.Call({this, [onOk](CallBase&) { onOk(); }}, {this, [onFail](CallBase& failed) { onFail(failed.errorCode); }});
}

} // namespace Velkaro::Core
