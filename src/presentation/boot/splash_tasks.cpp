/*
 * Holds the two tasks that open and close the splash screen. The first shows it and starts the
 * scene switch in one go, and it also listens on the message bus for a failed log-in, which it
 * turns into one of two popups. The second finds the splash by type, as it has no reference to it,
 * and hides it once it is at rest.
 */
#include "presentation/boot/splash_tasks.h"

#include "engine/reflect/type.h"
#include "engine/scene/scene.h"
#include "kernel/bus/message_bus.h"
#include "presentation/boot/login_popups.h"
#include "presentation/boot/splash_screen.h"
#include "rules/error_codes.h"
#include "server/login/login_events.h"

namespace Velkaro::Core {

namespace {

void Present(Menu& menu) {
    // Initialises first, then puts the menu in its hidden state so that Show starts from there,
    // and gives it focus last.
    menu.Initialize();
    menu.HideInstantly();
    menu.Show();
    menu.GainFocus();
}

} // namespace

void TaskRefreshSplashScreen::Describe(Type<TaskRefreshSplashScreen>& type) {
    type.Base<Task>();
    type.Field<&TaskRefreshSplashScreen::_splashScreen>("splashScreen");
    type.Field<&TaskRefreshSplashScreen::_newVersionPopup>("newVersionPopup");
    type.Field<&TaskRefreshSplashScreen::_errorPopup>("errorPopup");
    type.Inject<&TaskRefreshSplashScreen::_messageBus>();
}

void TaskRefreshSplashScreen::OnInject() {
    const Action<const LoginErrorEvent&> handler{this, &TaskRefreshSplashScreen::OnLoginError};
    // Unsubscribing first keeps a single subscription if the task is injected again; otherwise one
    // error would open its popup twice.
    _messageBus->UnSubscribe(handler);
    _messageBus->Subscribe(handler);
}

void TaskRefreshSplashScreen::DoStart() {
    Present(*_splashScreen);
    _splashScreen->OnEnterButtonClick();
    Complete();
}

void TaskRefreshSplashScreen::OnLoginError(const LoginErrorEvent& event) {
    if (event.errorCode == ErrorCodes::ClientVersionRequireUpdate)
        ForceUpdate();
    else if (event.errorCode != ErrorCodes::None)
        ShowError(event.errorCode);
}

void TaskRefreshSplashScreen::ShowError(int errorCode) {
    _errorPopup->SetData(errorCode);
    Present(*_errorPopup);
}

void TaskRefreshSplashScreen::ForceUpdate() {
    Present(*_newVersionPopup);
}

void TaskRefreshSplashScreen::OnForceUpdateAlertClick(std::string_view) {
    _newVersionPopup->OnDownloadButtonClicked();
}

Routine TaskHideSplashScreen::HideSplashScreen() {
    const Ref<SplashScreen> splash = Scenes::FindComponent<SplashScreen>();
    // A quick start gets here while the splash is still coming in, when it would refuse to hide.
    co_await Until([&splash] { return !splash || !splash->IsTransitioning(); });
    // The splash may be missing or may go during the wait, so the reference is tested again here.
    if (splash)
        splash->Hide();
    // Equals the 1 s that the splash takes to hide, so a longer hide there needs a longer wait
    // here.
    co_await Seconds(1);
    Complete();
}

} // namespace Velkaro::Core
