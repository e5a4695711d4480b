#pragma once

#include "engine/container/injected.h"
#include "engine/core/signal.h"
#include "platform/push.h"

namespace Velkaro::Core {

class CallFactory;
class GameSettings;
class IMessageBusGlobalSubscriber;

/// Registers with the push service after the log-in, and gives the server each token that it lacks: a new one, or the
/// old one under a new version of the app. All of that ends with this object.
class PushRegistration : public Object {
public:
    // Preferences: what the server last accepted.
    static constexpr std::string_view LAST_TOKEN_KEY = "last_token";
    static constexpr std::string_view LAST_TOKEN_VERSION = "last_token_version";

    static void Describe(Type<PushRegistration>& type);
    explicit PushRegistration(std::string logTag) : _logTag(std::move(logTag)) {}

    /// Also starts on an `EventRequestToken`. A start that fails is tried again at the next of either.
    void StartAtLogin();
    void StopWaitingForLogin();

    Signal<> started;

private:
    template <class Event>
    void InitializePushManager(const Event&);
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const Platform::PushMessage& message);
    void SendTokenToServer(const std::string& token);

    Injected<Platform::IPushService> _push;
    Injected<GameSettings> _gameSettings;
    Injected<CallFactory> _callFactory;
    Injected<IMessageBusGlobalSubscriber> _messageBus;
    std::string _logTag;
    bool _initialized = false;
};

} // namespace Velkaro::Core
