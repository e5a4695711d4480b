/*
 * Draws a debug page that shows the player and can switch to another one. Services are looked up
 * from the scene's container when the page is enabled or first drawn, then kept as plain pointers
 * until the container is forgotten. Both buttons store a local user id and then announce a restart
 * over the message bus.
 */
#include "app/debug/player_page.h"

#include "app/debug/test_pages.h"
#include "engine/debug_gui/debug_gui.h"
#include "kernel/bus/message_bus.h"
#include "kernel/restart/restart_manager.h"
#include "model/game_static_model.h"
#include "presentation/devtools/game_editor_ui.h"
#include "server/calls/call_engine.h"
#include "server/login/call_user_controller.h"
#include "systems/user/user_controller.h"

namespace Velkaro::App {

std::shared_ptr<PlayerInfoGameEditorMenu> PlayerInfoGameEditorMenu::Instance() {
    static const auto instance = std::make_shared<PlayerInfoGameEditorMenu>();
    return instance;
}

void PlayerInfoGameEditorMenu::Enable() {
    _coreServerScrollViewPos = Vec2(0);
    // Enabling again with a container in hand skips the lookups and only resets the scroll
    // position and the edited id.
    if (!_container) {
        _container.Take();
        _webEngine = _container->TryResolve<Core::IWebCallEngine>();
        _callUserController = _container->TryResolve<Core::ICallUserController>();
        gameStaticModel = _container->TryResolve<Core::IGameStaticModel>();
        _userController = _container->TryResolve<Core::UserController>();
        _userView = _container->TryResolve<Core::UserView>();
        _messageBus = _container->TryResolve<Core::IMessageBusGlobalSubscriber>();
        _player = _container->TryResolve<Core::UserModel>();
    }
    _newLocalUserId = gameStaticModel ? gameStaticModel->LocalUserId() : "";
}

void PlayerInfoGameEditorMenu::Disable() {
    _container.Forget();
    _webEngine = nullptr;
    _callUserController = nullptr;
}

void PlayerInfoGameEditorMenu::DrawEditor() {
    // Covers a draw that comes without a container, as after `Disable`.
    if (!_container)
        Enable();
    BeginPageScrollView(_coreServerScrollViewPos);
    DebugGui::BeginHorizontal();
    if (DebugGui::Button("Register"))
        Register();
    if (DebugGui::Button("Relogin"))
        Relogin();
    DebugGui::EndHorizontal();
    // The field returns its text on each draw. It comes after the buttons, so a click on Relogin
    // uses the text of the draw before.
    _newLocalUserId = Core::GameEditorUI::TextField("LocalUserId", _newLocalUserId);
    DebugGui::Label("ID: " + (_player ? _player->id_user : ""));

    _collapsibleOpen = Core::GameEditorUI::StartCollapse("Resources", _collapsibleOpen);
    if (_collapsibleOpen && gameStaticModel && _userController)
        for (const std::string& id : gameStaticModel->Resources())
            DebugGui::Label(fmt::format("{} {}", id, _userController->GetResourceAmount(id)));
    Core::GameEditorUI::EndCollapse();
    DebugGui::EndScrollView();
}

void PlayerInfoGameEditorMenu::Register() {
    if (!gameStaticModel)
        return;
    gameStaticModel->SetLocalUserId("");
    Restart();
}

void PlayerInfoGameEditorMenu::Relogin() {
    if (!gameStaticModel)
        return;
    // Stored before the restart is announced, so that the next log-in finds it.
    gameStaticModel->SetLocalUserId(_newLocalUserId);
    Restart();
}

// Restarts nothing itself: it only sends the event, and without a bus it does nothing.
void PlayerInfoGameEditorMenu::Restart() {
    if (_messageBus)
        _messageBus->Notify(Core::SyncErrorEvent{});
}

} // namespace Velkaro::App
