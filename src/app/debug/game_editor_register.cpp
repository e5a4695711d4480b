/*
 * Hands the debug menus to the injected developer overlay on the component's first frame. Each
 * menu is a shared instance, so its state is not tied to this component.
 */
#include "app/debug/game_editor_register.h"

#include "app/debug/player_page.h"
#include "app/debug/server_page.h"
#include "app/debug/store_page.h"
#include "app/debug/test_pages.h"
#include "engine/reflect/type.h"
#include "presentation/devtools/game_editor.h"

namespace Velkaro::App {

void GameEditorRegister::Describe(Type<GameEditorRegister>& type) {
    type.Inject<&GameEditorRegister::_overlay>();
}

void GameEditorRegister::OnFirstFrame() {
    // The overlay may be absent, and then no page is registered.
    if (!_overlay)
        return;
    _overlay->RegisterMenu(TestUIGameEditorMenu::Instance());
    _overlay->RegisterMenu(TestUIGameEditorMenu2::Instance());
    _overlay->RegisterMenu(CoreServerGameEditorMenu::Instance());
    _overlay->RegisterMenu(InAppGameEditorMenu::Instance());
    _overlay->RegisterMenu(PlayerInfoGameEditorMenu::Instance());
}

} // namespace Velkaro::App
