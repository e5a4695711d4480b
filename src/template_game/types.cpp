/*
 * Hands the template game's component, menu, system and installer classes to the type registry in
 * one call, so that data can refer to them by name. A new class that scene files or settings are
 * to name has to be added to a list here, and its header included above.
 */
#include "template_game/types.h"

#include "engine/reflect/type_registry.h"
#include "template_game/buildings/city_building_menu.h"
#include "template_game/gacha/example_gacha_menu.h"
#include "template_game/game/example_gameplay_system.h"
#include "template_game/game_data_installer.h"
#include "template_game/inventory/inventory_menu.h"
#include "template_game/levels/level_menu.h"
#include "template_game/menus/example_navigation_menu.h"
#include "template_game/menus/example_ui_system.h"
#include "template_game/menus/template_menus.h"
#include "template_game/sales/example_sales_menu.h"
#include "template_game/scene/scene_components.h"
#include "template_game/services/example_services.h"

namespace Velkaro::TemplateGame {

void RegisterTemplateGameTypes(TypeRegistry& types) {
    types.Add<DIGameDataInstaller>();
    types.Add<ExampleGameplaySystem, TaskStartExmapleGameplay, ExampleUISystem, ExampleNavigationMenu>();
    types.Add<ExampleMainMenu, MainMenu, SettingsMenu, GameTemplateMenu>();
    // The Android and iOS achievement containers have no entry, because the installer binds them
    // directly in C++ and they have no Describe method.
    types.Add<TestNotificationGenerator, DiAchievementSystemInstallerExampe>();
    types.Add<SetWelcomeMsg, Rotate, CameraImageEffect>();
    types.Add<ExampleSalesMenu, SaleButton>();
    types.Add<ExampleGachaMenu, IconGachaView, CharacterGachaView>();
    types.Add<InventoryMenu, InventoryWidget, InventorySlotWidget, InventoryItemWidget, ItemInfoWidget>();
    types.Add<RemoveItemSlotWidget, CityBuildingMenu, BuildingCellView, LevelMenu, LevelCellView>();
}

} // namespace Velkaro::TemplateGame
