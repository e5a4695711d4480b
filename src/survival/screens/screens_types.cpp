/*
 * Registers classes of the menus, widgets and the main menu task with the registry it is given, in
 * one function that holds no state of its own. The calls are grouped roughly by feature, and none
 * uses a result of another. A class is named here by its type alone; what it exposes stays in its
 * own Describe, as in WinStreakRewardsMenu or ChapterWidget.
 */
#include "engine/reflect/type_registry.h"
#include "survival/screens/menus/drovane_main_menu.h"
#include "survival/screens/menus/drovane_ui_system.h"
#include "survival/screens/menus/gameplay_menu.h"
#include "survival/screens/menus/header.h"
#include "survival/screens/menus/level_end_menus.h"
#include "survival/screens/menus/pause_menus.h"
#include "survival/screens/menus/popup_menus.h"
#include "survival/screens/menus/second_oportunity_menu.h"
#include "survival/screens/menus/settings_menu.h"
#include "survival/screens/menus/shop_menu.h"
#include "survival/screens/menus/win_streak_rewards_menu.h"
#include "survival/screens/tasks/task_show_main_menu.h"
#include "survival/screens/widgets/chapter_widgets.h"
#include "survival/screens/widgets/drovane_buy_button.h"
#include "survival/screens/widgets/drovane_flying_rewards_service.h"
#include "survival/screens/widgets/experience_widget.h"
#include "survival/screens/widgets/goal_widgets.h"
#include "survival/screens/widgets/inventory_widgets.h"
#include "survival/screens/widgets/joystick_position_behaviour.h"
#include "survival/screens/widgets/markers_widgets.h"
#include "survival/screens/widgets/player_widgets.h"
#include "survival/screens/widgets/second_oportunity_widgets.h"
#include "survival/screens/widgets/task_stat_widgets.h"
#include "survival/screens/widgets/ui_arrow_indicator.h"
#include "survival/types.h"

namespace Velkaro::Drovane {

// Types are passed as template arguments, so a new menu or widget needs its header included above
// as well as its name in one of these lists.
void RegisterScreensTypes(TypeRegistry& types) {
    types.Add<DrovaneUISystem, DrovaneUIInstaller, DrovaneMainMenu, Header, GenericPopupMenu>();
    types.Add<WaitForServerPopupMenu, LevelLoadingMenu, ChapterWidget, TaskShowMainMenu>();
    types.Add<GameplayMenu, PlayerWidget, HealthFeedbackWidget, DrovaneFlyingRewardsService>();
    types.Add<PlayerResourcesWidget, ResourceWidget, ResourceWidgetsPool>();
    // ChapterStageWidgetsPool is listed beside its widget because it is a class of its own, and
    // ChapterWidgetOLD holds a reference to it in a described field.
    types.Add<JoystickPositionBehaviour, ChapterStageWidget, ChapterStageWidgetsPool, ChapterWidgetOLD>();
    types.Add<ConsumableInfoWidget, AirdropInfoWidget>();
    types.Add<GoalsWidget, GoalWidget, GoalWidgetsPool, ExperienceWidget, SettingsMenu>();
    types.Add<TaskStatWidget, TaskStatWidgetsPool, UIArrowIndicator, SecondChanceWidget, YouWillLoseWidget>();
    types.Add<PauseMenu, ExitGameMenu, LevelCompletedMenu, LevelFailedMenu, SecondOportunityMenu>();
    // The reward widget is registered besides its menu, as the menu copies it from a template and
    // the widget has injected and described fields of its own.
    types.Add<WinStreakRewardsMenu, WinStreakRewardWidget, MarkersWidget, MarkerWidget, MarkerWidgetsPool>();
    types.Add<ShopMenu, ShopSettings, MoneyShopWidget, ConsumablesPackShopWidget>();
    types.Add<InfiniteLivesAndConsumablesPackShopWidget, MoneyShopWidgetPool, ConsumablesPackShopWidgetPool>();
    types
        .Add<InfiniteLivesAndConsumablesPackShopWidgetPool, InventoryWidget, ConsumableWidget, ConsumableWidgetsPool>();
    types.Add<DrovaneBuyButton, JoystickHandle>();
}

} // namespace Velkaro::Drovane
