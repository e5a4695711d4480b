/*
 * Declares the store page's state: the scene's services, which groups are open, and the product
 * last chosen in two of them.
 */
#pragma once

#include "app/debug/scene_services.h"
#include "kernel/fwd.h"
#include "model/fwd.h"
#include "presentation/devtools/game_editor.h"
#include "systems/fwd.h"

namespace Velkaro::App {

/// Buys any product of the store, any store product of the game data and any soft-currency offer.
class InAppGameEditorMenu final : public Object, public Core::IGameEditorMenu {
public:
    static std::shared_ptr<InAppGameEditorMenu> Instance();

    std::string Name() const override { return "InApp"; }
    void Enable() override;
    void Disable() override;
    void DrawEditor() override;

private:
    void DrawSkus();
    void DrawInApps();
    void DrawInGames();

    Vec2 _inAppServerScrollViewPos{0};
    // The four pointers below are looked up together with it, and belong to the scene that it
    // holds.
    SceneServices _container;
    Core::Kernel* _kernel = nullptr;
    Core::INativeInAppSystem* _nativeInAppSystem = nullptr;
    Core::IInAppSystem* _inAppSystem = nullptr;
    Core::IInGameSystem* _inGameSystem = nullptr;
    // The three flags carry the open groups from one draw to the next, until Enable closes them.
    bool _skusCollapsibleOpen = false;
    bool _inAppsCollapsibleOpen = false;
    bool _inGamesCollapsibleOpen = false;
    // The entry whose button was pressed last, set just before its purchase starts. Disable leaves
    // it in place.
    std::shared_ptr<Core::InAppStaticModel> _currentInApp;
    std::shared_ptr<Core::InGameStaticModel> _currentInGame;
};

} // namespace Velkaro::App
