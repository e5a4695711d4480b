#pragma once

#include "engine/scene/installer.h"
#include "engine/ui/fwd.h"
#include "kernel/tasks/task.h"
#include "server/calls/call_base.h"

namespace Velkaro::Core {

/// Asks whether to show a note of our own ahead of the platform's question on advertising tracking.
struct CallAdvertisingTrackingRequest : CallBase {
    static void Describe(Type<CallAdvertisingTrackingRequest>& type);
    CallAdvertisingTrackingRequest() : CallBase("Config/AdvertisingTrackingRequest") {}

    bool showPrevious = false;
    bool isEnabled = false;
};

/// That note, with its one button. It outlives scene loads.
class IdfaConfirmationMenu : public Component {
public:
    static void Describe(Type<IdfaConfirmationMenu>& type);
    /// What an `Injected<IdfaConfirmationMenu>` gives, whoever asks: the one that was created last.
    static Resolved FindIn(Container& asker);

    void Show();
    void Hide();
    void SetText(std::string text);
    void SetCallback(Action<> callback) { _callback = std::move(callback); }
    void OnButtonClicked() { _callback(); }

private:
    void OnCreate() override;

    Ref<Engine::Button> _button;
    Ref<Label> _text;
    Ref<SceneObject> _background;
    Ref<SceneObject> _content;
    Action<> _callback;
};

/// Lets everyone pass: no platform that we ship on asks the question.
class IdfaSystem {
public:
    static void Describe(Type<IdfaSystem>& type);

    bool ShouldShowMenu() const { return false; }
    void ShowMenu(bool /*showPrevious*/, const Action<>& callback) { callback(); }
    void OnMenuOk();

private:
    Action<> _callback;
    Injected<IdfaConfirmationMenu> _menu;
};

/// Holds the question's place in a start-up graph, and completes at once.
class TaskIDFATracking : public Task {};

class IdfaInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Core
