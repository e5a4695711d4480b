/*
 * Waits on the message bus for a log-in or a token request, subscribes to the push service at the
 * first that succeeds, and forwards tokens to the server. What the server last accepted is kept in
 * the preferences, so the comparison also works after a restart. It is written only once the
 * server has answered.
 */
#include "services/push/push_registration.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/storage/preferences.h"
#include "kernel/bus/message_bus.h"
#include "kernel/locale/culture.h"
#include "kernel/settings/game_settings.h"
#include "server/calls/call_factory.h"
#include "server/catalogue/account_calls.h"
#include "server/login/login_events.h"

namespace Velkaro::Core {

void PushRegistration::Describe(Type<PushRegistration>& type) {
    type.Inject<&PushRegistration::_push>();
    type.Inject<&PushRegistration::_gameSettings>();
    type.Inject<&PushRegistration::_callFactory>();
    type.Inject<&PushRegistration::_messageBus>();
}

// A template, so that one body can handle both event types; the content of the event is not used.
template <class Event>
void PushRegistration::InitializePushManager(const Event&) {
    if (_initialized)
        return;
    try {
        _push->Subscribe({this, &PushRegistration::OnTokenReceived}, {this, &PushRegistration::OnMessageReceived});
        // Set after `Subscribe`, so that a throw there leaves the next event free to try again,
        // and before `started`, so that a throw from a handler, caught here too, does not lead to
        // a second subscription.
        _initialized = true;
        started.Emit();
    } catch (const std::exception& error) {
        Log::Error("{} Error while initializing firebase service: {}", _logTag, error.what());
    }
}

void PushRegistration::StartAtLogin() {
    // Unsubscribing first keeps a repeated call from adding a second handler for each event.
    StopWaitingForLogin();
    _messageBus->Subscribe<LoginOkEvent>({this, &PushRegistration::InitializePushManager<LoginOkEvent>});
    _messageBus->Subscribe<EventRequestToken>({this, &PushRegistration::InitializePushManager<EventRequestToken>});
}

void PushRegistration::StopWaitingForLogin() {
    _messageBus->UnSubscribe<LoginOkEvent>({this, &PushRegistration::InitializePushManager<LoginOkEvent>});
    _messageBus->UnSubscribe<EventRequestToken>({this, &PushRegistration::InitializePushManager<EventRequestToken>});
}

void PushRegistration::OnTokenReceived(const std::string& token) {
    Log::Message("{} Received Registration Token", _logTag);
    // If token A was accepted under version 1.5, A is skipped under 1.5 but sent again under 1.6,
    // and a token B is sent under either. Without a stored version the default of -1 forces a
    // send.
    if (Preferences::GetString(LAST_TOKEN_KEY) != token ||
        Preferences::GetFloat(LAST_TOKEN_VERSION, -1) != _gameSettings->APP_VERSION)
        SendTokenToServer(token);
}

void PushRegistration::SendTokenToServer(const std::string& token) {
    const auto call = _callFactory->Create<CallUserUpdateToken>();
    call->SetLanguage(LanguageUtil::GetDeviceLanguage());
    call->SetToken(token);
    // Captures the token by value, because the reference may be gone when the answer comes.
    const auto remember = [this, token](CallBase&) {
        Preferences::SetFloat(LAST_TOKEN_VERSION, _gameSettings->APP_VERSION);
        Preferences::SetString(LAST_TOKEN_KEY, token);
    };
    // A failure drops the stored token, so the next one received is sent even if it is the one
    // accepted before.
    call->Call({this, remember}, {this, [](CallBase&) { Preferences::DeleteKey(LAST_TOKEN_KEY); }});
}

void PushRegistration::OnMessageReceived(const Platform::PushMessage& message) {
    Log::Message("{} Received a new message from: {}", _logTag, message.from);
}

} // namespace Velkaro::Core
