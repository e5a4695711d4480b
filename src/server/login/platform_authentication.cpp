/*
 * Signs the player in with the platform's service and, after the game's own log-in, ties the
 * account to that identity on the server. `TaskAuthenticate` decides whether to ask at all, runs a
 * timeout beside the sign-in and completes on whichever ends first. A sign-in that comes in time
 * leaves a subscription to `LoginOkEvent`, so the linking goes on after the task has completed.
 * Two stored flags carry over between starts: one for a sign-in that succeeded, one for a player
 * who has already been asked.
 */
#include "server/login/platform_authentication.h"

#include "engine/reflect/type.h"
#include "kernel/analytics/analytics_events.h"
#include "kernel/analytics/analytics_provider.h"
#include "kernel/bus/message_bus.h"
#include "kernel/settings/core_server_settings.h"
#include "kernel/utils/preferences_x.h"
#include "model/user_model.h"
#include "platform/sign_in.h"
#include "rules/error_codes.h"
#include "server/calls/call_factory.h"
#include "server/catalogue/account_calls.h"
#include "server/login/login_events.h"

namespace Velkaro::Core {

namespace {

constexpr const char* hasBeenAuthenticated = "HasBeenAuthenticated";
constexpr const char* hasTriedAuthentication = "HasTriedAuthentication";
constexpr float SOCIAL_AUTH_TIMEOUT_SECONDS = 5;

} // namespace

void PlatformAuthenticationSystem::Describe(Type<PlatformAuthenticationSystem>& type) {
    type.Inject<&PlatformAuthenticationSystem::_signIn>();
    type.Inject<&PlatformAuthenticationSystem::_analyticsProvider>();
}

// The callbacks are kept in fields, so only one sign-in may be under way: a second call before the
// answer would replace the first caller's pair.
void PlatformAuthenticationSystem::Authenticate(Callback onSucceed, Callback onError) {
    _onAuthenticationSucceed = std::move(onSucceed);
    _onAuthenticationError = std::move(onError);
    _signIn->SignIn({this, &PlatformAuthenticationSystem::OnSignIn});
}

bool PlatformAuthenticationSystem::IsAuthenticated() const {
    return _signIn->IsSignedIn();
}

std::string PlatformAuthenticationSystem::GetUserId() const {
    return IsAuthenticated() ? _signIn->PlayerId() : "";
}

// On success the answer is the player's id, on failure the text the subclass gives. The subclass
// may also change the stored flag at that point, as Android's does.
void PlatformAuthenticationSystem::OnSignIn(bool succeeded, const std::string& reason) {
    if (succeeded)
        PreferencesX::SetBool(hasBeenAuthenticated, true);
    const std::string answer = succeeded ? GetUserId() : OnSignInFailed(reason);
    _analyticsProvider->SendEvent(
        DesignEvent(succeeded ? "Success" : "Fail", {}, {"Social", _serviceName, "Authentication"}));
    (succeeded ? _onAuthenticationSucceed : _onAuthenticationError)(answer);
}

void AndroidAuthenticationSystem::SignOff() {
    PreferencesX::SetBool(hasBeenAuthenticated, false);
}

// Clearing the success flag makes `TaskAuthenticate` go by the other flag, so a player who was
// asked before is left alone at later starts. The caller gets an empty text instead of the reason.
std::string AndroidAuthenticationSystem::OnSignInFailed(const std::string&) {
    SignOff();
    return {};
}

void EditorAuthenticationSystem::Describe(Type<EditorAuthenticationSystem>& type) {
    type.Field<&EditorAuthenticationSystem::_forcedEditorSocialUserId>("forcedEditorSocialUserId");
    type.Field<&EditorAuthenticationSystem::_forceEditorSocial>("forceEditorSocial");
}

// Unlike the platform's sign-in, this one calls back before it returns.
void EditorAuthenticationSystem::Authenticate(Callback onSucceed, Callback onError) {
    _authenticated = _forceEditorSocial;
    if (!_authenticated)
        return onError("Force user social is false, so authentication error");
    PreferencesX::SetBool(hasBeenAuthenticated, true);
    onSucceed(_forcedEditorSocialUserId);
}

void TaskAuthenticate::Describe(Type<TaskAuthenticate>& type) {
    type.Base<Task>();
    type.Inject<&TaskAuthenticate::_authenticateSystem>();
    type.Inject<&TaskAuthenticate::_userModel>();
    type.Inject<&TaskAuthenticate::_callFactory>();
    type.Inject<&TaskAuthenticate::_messageBus>();
    type.Inject<&TaskAuthenticate::_serverSettings>();
}

// A player who has never signed in is asked once an install; one who has is signed in again whenever that has lapsed.
void TaskAuthenticate::DoStart() {
    if (_serverSettings->AvoidSocialLinking())
        return Complete();
    // A past success with a lapsed session skips this block and signs in at once. Otherwise the
    // second flag decides: if it is set, the task completes without asking; if not, it is set and
    // the sign-in goes ahead.
    if (!PreferencesX::GetBool(hasBeenAuthenticated) || _authenticateSystem->IsAuthenticated()) {
        if (PreferencesX::GetBool(hasTriedAuthentication))
            return Complete();
        // Stored before the sign-in starts, so an attempt that fails or runs out of time still
        // counts as the one time.
        PreferencesX::SetBool(hasTriedAuthentication, true);
    }
    StartRoutine(PerformTimeout());
    _authenticateSystem->Authenticate({this, &TaskAuthenticate::OnAuthenticateSuccess},
                                      {this, &TaskAuthenticate::OnAuthenticateFailed});
}

Routine TaskAuthenticate::PerformTimeout() {
    _timeout = false;
    co_await Seconds(SOCIAL_AUTH_TIMEOUT_SECONDS);
    if (IsCompleted())
        co_return;
    // Set before completing, so that a sign-in answer coming later neither completes the task
    // again nor subscribes to the log-in.
    _timeout = true;
    Complete();
}

void TaskAuthenticate::OnAuthenticateSuccess(const std::string&) {
    if (_timeout)
        return;
    // Subscribing comes before `Complete`, which may let the log-in go ahead; in the other order
    // its event could be missed.
    _messageBus->Subscribe<LoginOkEvent>({this, &TaskAuthenticate::OnLoginOk});
    Complete();
}

void TaskAuthenticate::OnAuthenticateFailed(const std::string&) {
    if (!_timeout)
        Complete();
}

void TaskAuthenticate::OnLoginOk(const LoginOkEvent&) {
    // One sign-in leads to one link check at most, even if a later log-in posts the event again.
    _messageBus->UnSubscribe<LoginOkEvent>({this, &TaskAuthenticate::OnLoginOk});
    if (_userModel->IsUserModelLinked() || !_authenticateSystem->IsAuthenticated())
        return;
    const auto check = _callFactory->Create<CallCheckLink>();
    check->SetId(_authenticateSystem->GetUserId());
    // Only a failure needs a handler, as a check that succeeds leaves no link to create.
    check->Call({}, {this, &TaskAuthenticate::OnCheckLinkFailed});
}

void TaskAuthenticate::OnCheckLinkFailed(CallBase& check) {
    // Other errors, such as a lost connection, do not tell whether a link exists, so no link is
    // created on them.
    if (check.errorCode != ErrorCodes::SocialNetworkLinkDoesNotExist)
        return;
    const auto update = _callFactory->Create<CallUpdateLink>();
    update->SetIdUser(_userModel->id_user);
    update->SetId(_authenticateSystem->GetUserId());
    update->SetSocialNetwork(_authenticateSystem->SocialNetworkName());
    update->Call();
}

void DIAuthenticationSystemInstaller::InstallBindings(Container& container) {
    container.Bind<AndroidAuthenticationSystem>().As<IAuthenticationSystem>();
}

} // namespace Velkaro::Core
