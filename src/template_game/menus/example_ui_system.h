#pragma once

#include "presentation/ui/ui_system.h"

namespace Velkaro::TemplateGame {

class ExampleGachaMenu;
class ExampleNavigationMenu;
class ExampleSalesMenu;

/// The example game's menu stack: a main menu that leads to every example menu, and the navigation menu over it at
/// start and whenever the 1 key is pressed.
class ExampleUISystem final : public Core::UISystem {
public:
    static void Describe(Type<ExampleUISystem>& type);

    void ShowNavigationMenu();
    void ShowGachaMenu();
    void ShowSalesMenu();
    void ShowInventoryMenu();
    void ShowBuildingMenu();
    void ShowLevelMenu();
    void ShowSettingsMenu();

    ExampleGachaMenu& GachaMenu() const { return *_gachaMenu; }

private:
    void InitializeInternal() override;
    void TickInternal(float deltaTime) override;
    void Show(const Ref<Core::Menu>& menu);

    Ref<ExampleNavigationMenu> _navigationMenu;
    Ref<ExampleGachaMenu> _gachaMenu;
    Ref<ExampleSalesMenu> _salesMenu;
    Ref<Core::Menu> _inventoryMenu;
    Ref<Core::Menu> _buildingMenu;
    Ref<Core::Menu> _levelMenu;
    Ref<Core::Menu> _settingsMenu;
};

} // namespace Velkaro::TemplateGame
