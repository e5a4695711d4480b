/*
 * Declares the ways to sign in with a platform behind one interface, the task that uses them and
 * the installer that binds one. The shared base runs the sign-in and reports it, while its
 * subclasses supply the names and the treatment of a failure. The editor's version answers from
 * its own fields. `TaskAuthenticate` knows only the interface and works in two stages, the sign-in
 * and, once the log-in has succeeded, the link.
 */
#pragma once

#include "engine/scene/installer.h"
#include "kernel/tasks/task.h"
#include "platform/fwd.h"
#include "server/login/authentication_system.h"

namespace Velkaro::Core {

class CallBase;
class CallFactory;
class CoreServerSettings;
class IAnalyticsProvider;
class IMessageBusGlobalSubscriber;
class UserModel;
struct LoginOkEvent;

/// What the two stores' sign-ins share.
class PlatformAuthenticationSystem : public Object, public IAuthenticationSystem {
public:
    static void Describe(Type<PlatformAuthenticationSystem>& type);

    void Authenticate(Callback onSucceed, Callback onError) override;
    bool IsAuthenticated() const override;
    // Empty while nobody is signed in, so check `IsAuthenticated` before sending it anywhere.
    std::string GetUserId() const override;

protected:
    explicit PlatformAuthenticationSystem(std::string serviceName) : _serviceName(std::move(serviceName)) {}

    /// Gives the text for the caller.
    virtual std::string OnSignInFailed(const std::string& reason) = 0;

private:
    void OnSignIn(bool succeeded, const std::string& reason);

    Injected<Platform::ISignInService> _signIn;
    Injected<IAnalyticsProvider> _analyticsProvider;
    // Goes only into the analytics event; the server gets `SocialNetworkName` instead.
    std::string _serviceName;
    Callback _onAuthenticationSucceed;
    Callback _onAuthenticationError;
};

class AndroidAuthenticationSystem : public PlatformAuthenticationSystem {
public:
    AndroidAuthenticationSystem() : PlatformAuthenticationSystem("Google Play Game Services") {}

    std::string SocialNetworkName() const override { return "GooglePlay"; }
    /// Stops signing in at start-up. The platform's own session goes on.
    void SignOff() override;

private:
    std::string OnSignInFailed(const std::string& reason) override;
};

class IOsAuthenticationSystem : public PlatformAuthenticationSystem {
public:
    IOsAuthenticationSystem() : PlatformAuthenticationSystem("Game Center") {}

    std::string SocialNetworkName() const override { return "GameCenter"; }
    // The stored success flag stays, so a later start still signs in again once the session has
    // lapsed.
    void SignOff() override {}

private:
    // The caller gets the platform's own reason, and unlike on Android a failure leaves the
    // success flag alone.
    std::string OnSignInFailed(const std::string& reason) override { return reason; }
};

/// Signs in a made-up player, or nobody, without asking any platform.
class EditorAuthenticationSystem : public Object, public IAuthenticationSystem {
public:
    static void Describe(Type<EditorAuthenticationSystem>& type);

    std::string SocialNetworkName() const override { return "Editor"; }
    void Authenticate(Callback onSucceed, Callback onError) override;
    // Both are needed: the first is the setting, the second the state that `SignOff` clears and
    // the next `Authenticate` sets again.
    bool IsAuthenticated() const override { return _forceEditorSocial && _authenticated; }
    std::string GetUserId() const override { return IsAuthenticated() ? _forcedEditorSocialUserId : ""; }
    void SignOff() override { _authenticated = false; }

private:
    std::string _forcedEditorSocialUserId = "editor-test-user";
    // While this is off, `Authenticate` takes the error path.
    bool _forceEditorSocial = false;
    bool _authenticated = false;
};

/// Signs in ahead of the log-in, without holding it up for long, and afterwards links the account to that identity.
class TaskAuthenticate : public Task {
public:
    static void Describe(Type<TaskAuthenticate>& type);

private:
    void DoStart() override;
    Routine PerformTimeout();
    void OnAuthenticateSuccess(const std::string& info);
    void OnAuthenticateFailed(const std::string& info);
    // Subscribed only after a sign-in that came in time; it starts the linking.
    void OnLoginOk(const LoginOkEvent& event);
    void OnCheckLinkFailed(CallBase& check);

    Injected<IAuthenticationSystem> _authenticateSystem;
    Injected<UserModel> _userModel;
    Injected<CallFactory> _callFactory;
    Injected<IMessageBusGlobalSubscriber> _messageBus;
    Injected<CoreServerSettings> _serverSettings;
    // True once the wait has run out with the task still open; sign-in answers are ignored from
    // then on.
    bool _timeout = false;
};

class DIAuthenticationSystemInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Core
