#include "app/debug/game_editor_register.h"

#include "app/debug/player_page.h"
#include "app/debug/server_page.h"
#include "app/debug/store_page.h"
#include "app/debug/test_pages.h"
#include "engine/reflect/type.h"

namespace Velkaro::App {

void GameEditorRegister::Describe(Type<GameEditorRegister>&) {}

void GameEditorRegister::OnFirstFrame() {
    const Ref<Core::GameEditor> overlay = Core::GameEditor::Instance();
    if (!overlay)
        return;
    overlay->RegisterMenu(TestUIGameEditorMenu::Instance());
    overlay->RegisterMenu(TestUIGameEditorMenu2::Instance());
    overlay->RegisterMenu(CoreServerGameEditorMenu::Instance());
    overlay->RegisterMenu(InAppGameEditorMenu::Instance());
    overlay->RegisterMenu(PlayerInfoGameEditorMenu::Instance());
}

} // namespace Velkaro::App
