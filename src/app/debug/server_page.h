/*
 * Declares one shared page that keeps borrowed service pointers beside the holder that tells
 * whether their scene is still loaded.
 */
#pragma once

#include "app/debug/scene_services.h"
#include "presentation/devtools/game_editor.h"
#include "server/fwd.h"

namespace Velkaro::App {

/// Sends an echo to the game server, and shows whether it came back.
class CoreServerGameEditorMenu final : public Object, public Core::IGameEditorMenu {
public:
    static std::shared_ptr<CoreServerGameEditorMenu> Instance();

    std::string Name() const override { return "CoreServer"; }
    void Enable() override;
    void Disable() override;
    void DrawEditor() override;

    const std::string& EchoText() const { return _echoText; }
    void SendEcho();

private:
    Vec2 _coreServerScrollViewPos{0};
    SceneServices _container;
    // Borrowed, not owned: null until Enable looks it up, and again after Disable. The same goes
    // for `_callFactory`.
    Core::IWebCallEngine* _webEngine = nullptr;
    std::shared_ptr<Core::CallEcho> _callEcho;
    Core::CallFactory* _callFactory = nullptr;
    std::string _echoText;
};

} // namespace Velkaro::App
