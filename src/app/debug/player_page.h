#pragma once

#include "app/debug/scene_services.h"
#include "kernel/fwd.h"
#include "model/fwd.h"
#include "presentation/devtools/game_editor.h"
#include "server/fwd.h"
#include "systems/fwd.h"

namespace Velkaro::App {

/// The player's id and resources; starts again as a new player, or as another one.
class PlayerInfoGameEditorMenu final : public Core::IGameEditorMenu {
public:
    static std::shared_ptr<PlayerInfoGameEditorMenu> Instance();

    std::string Name() const override { return "Player"; }
    void Enable() override;
    void Disable() override;
    void DrawEditor() override;

    /// The next log-in registers a new player. Both restart the app.
    void Register();
    /// The next log-in is as the edited id.
    void Relogin();
    void SetNewLocalUserId(std::string id) { _newLocalUserId = std::move(id); }

private:
    void Restart();

    Vec2 _coreServerScrollViewPos{0};
    SceneServices _container;
    Core::IWebCallEngine* _webEngine = nullptr;
    Core::ICallUserController* _callUserController = nullptr;
    Core::UserModel* _player = nullptr;
    Core::IGameStaticModel* gameStaticModel = nullptr;
    Core::UserController* _userController = nullptr;
    Core::UserView* _userView = nullptr;
    Core::IMessageBusGlobalSubscriber* _messageBus = nullptr;
    bool _collapsibleOpen = false;
    std::string _newLocalUserId;
};

} // namespace Velkaro::App
