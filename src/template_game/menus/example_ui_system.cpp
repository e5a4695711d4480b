/*
 * Holds the example game's menus and shows one on request from a registered operation, another
 * class or the 1 key. The Show methods all end in the inherited ShowMenu, which takes a menu by
 * reference and so needs one that exists. The navigation, gacha and sales menus are passed
 * straight on and must be set, while the other four are optional and go through Show.
 * InitializeInternal prepares the three required menus before it shows the first one.
 */
#include "template_game/menus/example_ui_system.h"

#include "engine/input/input.h"
#include "engine/reflect/type.h"
#include "template_game/gacha/example_gacha_menu.h"
#include "template_game/menus/example_navigation_menu.h"
#include "template_game/sales/example_sales_menu.h"

namespace Velkaro::TemplateGame {

void ExampleUISystem::Describe(Type<ExampleUISystem>& type) {
    type.Base<Core::UISystem>();
    // The strings are the members' outside names and stand apart from the C++ names, so data that
    // uses one must change along with it.
    type.Field<&ExampleUISystem::_navigationMenu>("navigationMenu");
    type.Field<&ExampleUISystem::_gachaMenu>("gachaMenu");
    type.Field<&ExampleUISystem::_salesMenu>("salesMenu");
    type.Field<&ExampleUISystem::_inventoryMenu>("inventoryMenu");
    type.Field<&ExampleUISystem::_buildingMenu>("buildingMenu");
    type.Field<&ExampleUISystem::_levelMenu>("levelMenu");
    type.Field<&ExampleUISystem::_settingsMenu>("settingsMenu");
    type.Operation<&ExampleUISystem::ShowNavigationMenu>("ShowNavigationMenu");
    type.Operation<&ExampleUISystem::ShowGachaMenu>("ShowGachaMenu");
    type.Operation<&ExampleUISystem::ShowSalesMenu>("ShowSalesMenu");
    type.Operation<&ExampleUISystem::ShowInventoryMenu>("ShowInventoryMenu");
    type.Operation<&ExampleUISystem::ShowBuildingMenu>("ShowBuildingMenu");
    type.Operation<&ExampleUISystem::ShowLevelMenu>("ShowLevelMenu");
    type.Operation<&ExampleUISystem::ShowSettingsMenu>("ShowSettingsMenu");
}

void ExampleUISystem::InitializeInternal() {
    _navigationMenu->Initialize();
    _gachaMenu->Initialize();
    _salesMenu->Initialize();
    // The main menu goes first so that the navigation menu ends up over it.
    ShowMainMenu();
    // Puts the navigation menu into its hidden state without an animation, so that the call below
    // brings it in from there.
    _navigationMenu->HideInstantly();
    ShowMenu(*_navigationMenu);
}

void ExampleUISystem::TickInternal(float) {
    if (Input::WasKeyPressed(Key::Digit1))
        ShowNavigationMenu();
}

void ExampleUISystem::ShowNavigationMenu() {
    ShowMenu(*_navigationMenu);
}

void ExampleUISystem::ShowGachaMenu() {
    ShowMenu(*_gachaMenu);
}

void ExampleUISystem::ShowSalesMenu() {
    ShowMenu(*_salesMenu);
}

void ExampleUISystem::ShowInventoryMenu() {
    Show(_inventoryMenu);
}

void ExampleUISystem::ShowBuildingMenu() {
    Show(_buildingMenu);
}

void ExampleUISystem::ShowLevelMenu() {
    Show(_levelMenu);
}

void ExampleUISystem::ShowSettingsMenu() {
    Show(_settingsMenu);
}

// An empty reference makes the request do nothing, so a scene may leave out a menu that it does
// not have.
void ExampleUISystem::Show(const Ref<Core::Menu>& menu) {
    if (menu)
        ShowMenu(*menu);
}

} // namespace Velkaro::TemplateGame
