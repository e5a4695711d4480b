#pragma once

#include "kernel/tasks/task.h"

namespace Velkaro::Core {

class IMessageBusGlobalSubscriber;
class LoginErrorPopup;
class NewVersionPopup;
class SplashScreen;
struct LoginErrorEvent;

/// Shows the splash screen and begins the switch to the game's first scene. It does not wait for the log-in, so it
/// belongs in the boot scene's enter graph. From the moment it is injected it shows a failed log-in in a popup.
class TaskRefreshSplashScreen : public Task {
public:
    static void Describe(Type<TaskRefreshSplashScreen>& type);

    void OnLoginError(const LoginErrorEvent& event);
    void ShowError(int errorCode);
    virtual void ForceUpdate();
    /// For a native alert that stands in for the new-version popup.
    void OnForceUpdateAlertClick(std::string_view text);

private:
    void OnInject() override;
    void DoStart() override;

    Ref<SplashScreen> _splashScreen;
    Ref<NewVersionPopup> _newVersionPopup;
    Ref<LoginErrorPopup> _errorPopup;
    Injected<IMessageBusGlobalSubscriber> _messageBus;
};

/// Hides the splash screen, if there is one, and completes a second later. It ends a game scene's enter graph.
class TaskHideSplashScreen final : public Task {
private:
    void DoStart() override { StartRoutine(HideSplashScreen()); }
    Routine HideSplashScreen();
};

} // namespace Velkaro::Core
