/*
 * Draws three collapsible groups of purchase buttons, each under a label with the last result of
 * the system that it buys through. Enable takes the services from the active scene's container,
 * and DrawEditor calls it again once that scene is gone. A button starts a purchase with an empty
 * callback, so the outcome reaches the page when a later draw asks the system for its last result.
 */
#include "app/debug/store_page.h"

#include "app/debug/test_pages.h"
#include "engine/debug_gui/debug_gui.h"
#include "model/game_static_model.h"
#include "model/records/store_records.h"
#include "presentation/devtools/game_editor_ui.h"
#include "systems/store/store_systems.h"

namespace Velkaro::App {

using Core::PURCHASE_RESULT;

namespace {

/// What each group's label says of its last purchase.
struct StatusTexts {
    // The constants below fill these by position, so a change of order here must be made there
    // too.
    std::string_view error, inProcess, success, canceled;
};

constexpr StatusTexts NativeTexts{"Native InApp error", "Native InApp in process", "Native InApp success",
                                  "Native InApp canceled"};
constexpr StatusTexts InAppTexts{"InApp error", "InApp in process", "InApp success", "InApp canceled"};
constexpr StatusTexts InGameTexts{"InGame error", "InGame in process", "InGame success", "InGame canceled"};

/// A result that none of the texts names gets no label.
void StatusLabel(PURCHASE_RESULT result, const StatusTexts& texts) {
    switch (result) {
    case PURCHASE_RESULT::ERROR: return DebugGui::Label(texts.error);
    case PURCHASE_RESULT::IN_PROCESS: return DebugGui::Label(texts.inProcess);
    case PURCHASE_RESULT::SUCCESS: return DebugGui::Label(texts.success);
    case PURCHASE_RESULT::CANCEL: return DebugGui::Label(texts.canceled);
    default: return;
    }
}

} // namespace

std::shared_ptr<InAppGameEditorMenu> InAppGameEditorMenu::Instance() {
    static const auto instance = std::make_shared<InAppGameEditorMenu>();
    return instance;
}

void InAppGameEditorMenu::Enable() {
    // While the container is still held, the pointers looked up with it stay as they are.
    if (!_container) {
        _container.Take();
        _kernel = _container->TryResolve<Core::Kernel>();
        _nativeInAppSystem = _container->TryResolve<Core::INativeInAppSystem>();
        _inAppSystem = _container->TryResolve<Core::IInAppSystem>();
        _inGameSystem = _container->TryResolve<Core::IInGameSystem>();
    }
    // Runs on every Enable, whether or not the services were looked up again. DrawEditor comes
    // here after a scene change as well, which closes the groups and scrolls back to the top.
    _skusCollapsibleOpen = false;
    _inAppsCollapsibleOpen = false;
    _inGamesCollapsibleOpen = false;
    _inAppServerScrollViewPos = Vec2(0);
}

void InAppGameEditorMenu::Disable() {
    // Forgotten together with the pointers below, so that the next Enable takes the container anew
    // and looks all of them up.
    _container.Forget();
    _kernel = nullptr;
    _nativeInAppSystem = nullptr;
    _inAppSystem = nullptr;
    _inGameSystem = nullptr;
}

void InAppGameEditorMenu::DrawEditor() {
    if (!_container)
        Enable();
    BeginPageScrollView(_inAppServerScrollViewPos);
    // The returned state is stored before it is tested, so a group that has just been opened is
    // filled in this same draw.
    _skusCollapsibleOpen = Core::GameEditorUI::StartCollapse("Skus", _skusCollapsibleOpen);
    if (_skusCollapsibleOpen)
        DrawSkus();
    // Called for a closed group as well, so that it pairs with each StartCollapse.
    Core::GameEditorUI::EndCollapse();
    _inAppsCollapsibleOpen = Core::GameEditorUI::StartCollapse("InApps", _inAppsCollapsibleOpen);
    if (_inAppsCollapsibleOpen)
        DrawInApps();
    Core::GameEditorUI::EndCollapse();
    _inGamesCollapsibleOpen = Core::GameEditorUI::StartCollapse("InGames", _inGamesCollapsibleOpen);
    if (_inGamesCollapsibleOpen)
        DrawInGames();
    Core::GameEditorUI::EndCollapse();
    DebugGui::EndScrollView();
}

void InAppGameEditorMenu::DrawSkus() {
    if (!_nativeInAppSystem)
        return;
    // One label serves the whole group, because the result is asked of the system and not of a
    // single product. It is drawn before the buttons, so a press can show here on the next draw at
    // the earliest.
    StatusLabel(_nativeInAppSystem->LastPurchaseResult(), NativeTexts);
    for (const std::string& sku : _nativeInAppSystem->Skus())
        if (DebugGui::Button(sku))
            _nativeInAppSystem->Purchase(sku, {this, [](PURCHASE_RESULT) {}});
}

void InAppGameEditorMenu::DrawInApps() {
    if (!_inAppSystem)
        return;
    StatusLabel(_inAppSystem->LastPurchaseResult(), InAppTexts);
    // Looked up on each draw instead of being kept, so Disable has no pointer to clear for it.
    const Core::IGameStaticModel* staticModel = _container->TryResolve<Core::IGameStaticModel>();
    if (!staticModel)
        return;
    // An entry may hold no model, and that test must come first because the button's text reads
    // the model. A code of "gems" with the id 7 gives the button "gems(7)".
    for (const auto& [id, inApp] : staticModel->Tables().inApps)
        if (inApp && DebugGui::Button(fmt::format("{}({})", inApp->code, inApp->id))) {
            _currentInApp = inApp;
            _inAppSystem->Purchase(inApp, "STANDARD", Core::OnPurchase{this, [](PURCHASE_RESULT) {}});
        }
}

void InAppGameEditorMenu::DrawInGames() {
    if (!_inGameSystem)
        return;
    StatusLabel(_inGameSystem->LastPurchaseResult(), InGameTexts);
    const Core::IGameStaticModel* staticModel = _container->TryResolve<Core::IGameStaticModel>();
    if (!staticModel)
        return;
    // Empty entries are skipped here too, before their code and id are read for the button.
    for (const auto& [id, inGame] : staticModel->Tables().inGames)
        if (inGame && DebugGui::Button(fmt::format("{}({})", inGame->code, inGame->id))) {
            _currentInGame = inGame;
            _inGameSystem->Purchase(inGame, "Editor", {this, [](PURCHASE_RESULT) {}});
        }
}

} // namespace Velkaro::App
