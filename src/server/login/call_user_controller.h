/*
 * Declares the account's controller and the narrow interface for those who only need to register
 * or log in. Results come through callbacks, not return values. Changes of nick, avatar, resources
 * and attribution are on the class alone, so code that holds the interface cannot reach them.
 */
#pragma once

#include "engine/container/injected.h"
#include "engine/core/delegate.h"
#include "platform/fwd.h"

#include <string>

namespace Velkaro::Core {

class CallBase;
class CallFactory;
class CallUserRegisterLoginBase;
class IAnalyticsAppsFlyerInfo;
class IAnalyticsProvider;
class IAuthenticationSystem;
class IGameStaticModel;
class IMessageBusGlobalSubscriber;
class UserModel;

class ICallUserController {
public:
    /// Is given the call's `result` and `errorCode`.
    using Failed = Action<int, int>;

    virtual ~ICallUserController() = default;

    virtual void Register(Action<> actionRegisterCompleted, Failed actionRegisterFailed) = 0;
    virtual void Login(Action<> actionLoginCompleted, Failed actionLoginFailed) = 0;
};

/// Composes the account's calls.
class CallUserController : public Object, public ICallUserController {
public:
    static void Describe(Type<CallUserController>& type);

    void Register(Action<> actionRegisterCompleted, Failed actionRegisterFailed) override;
    void Login(Action<> actionLoginCompleted, Failed actionLoginFailed) override;

    // The failure callbacks of these are given the error code.
    void ChangeNick(std::string newNick, Action<> onOk, Action<int> onFail);
    void ChangeAvatar(std::string newAvatar, Action<> onOk, Action<int> onFail);
    void FillWarehouse(std::string resource, Action<> onOk, Action<int> onFail);
    void ConvertResource(std::string resource, int amount, Action<> onOk, Action<int> onFail);
    void ResolveAttribution(Action<> onOk, Action<int> onFail);
    // Takes any call, not just the account's, so code that has filled one itself can get plain
    // callbacks too.
    void DoCallAndSendActions(CallBase& call, Action<> onOk, Action<int> onFail);

    // Goes with the signed-in player's id in a registration, so it has to name the service that
    // gave the id.
    static std::string GetSolcialNetwork() { return "GooglePlay"; }

private:
    // Takes the common base, so that registration and login send the same language and device ids.
    void SetDeviceParameters(CallUserRegisterLoginBase& call) const;
    void LoadUser(CallBase& call, Action<> onOk, Failed onFail);
    // Needs the player model already filled by a successful registration.
    void TrackRegister();
    std::string AppsFlyerId() const;

    Injected<IMessageBusGlobalSubscriber> _dispatcher;
    Injected<CallFactory> _callFactory;
    Injected<IGameStaticModel> _gameData;
    Injected<UserModel> _player;
    Injected<Platform::IDeviceInfo> _deviceInfo;
    // This and the next two may be missing, so test each before use.
    Injected<IAnalyticsProvider> _analyticsController;
    Injected<IAnalyticsAppsFlyerInfo> _appsflyerInfo;
    Injected<IAuthenticationSystem> _authenticationSystem;
};

} // namespace Velkaro::Core
