/*
 * Adds the types of the game's systems to the registry in one place, most of them installers. A
 * new system's installer needs its header included above and an entry in the list.
 */
#include "systems/types.h"

#include "engine/reflect/type_registry.h"
#include "systems/buildings/building_system.h"
#include "systems/buildings/buildings_events_dispatcher.h"
#include "systems/chests/chest_system.h"
#include "systems/clans/clan_system.h"
#include "systems/combat_log/combat_log.h"
#include "systems/friends/friends_system.h"
#include "systems/inbox/inbox_system.h"
#include "systems/items/item_system.h"
#include "systems/quests/quests_system.h"
#include "systems/sales/sales_system.h"
#include "systems/seasons/season_system.h"
#include "systems/spins/gacha_spin_system.h"
#include "systems/user/user_controller.h"
#include "systems/warehouses/task_init_warehouses.h"
#include "systems/warehouses/warehouse_installers.h"

namespace Velkaro::Core {

void RegisterSystemsTypes(TypeRegistry& types) {
    types.Add<DiClanSystemInstaller, DiCombatLogInstaller>();
    types.Add<DIWarehousesInstaller, DICharacterInstaller, DIPlayerInstaller, TaskInitWarehouses>();
    // The qualifier matters: without it, DIWarehousesInstaller would name the class already added
    // on the line above.
    types.Add<BaseGame::DIFactoriesInstaller, BaseGame::DIWarehousesInstaller>();
    types.Add<DIBuildingInstaller, DIBuildingServiceInstaller, DIBuildingsEventsDispatcher>();
    types.Add<DIItemInstaller, DIItemServiceInstaller, DIInventoryServiceInstaller>();
    // GachaSpinSystem has no entry of its own, as DIGachaInstaller binds it directly in code.
    types.Add<DIChestInstaller, DIGachaInstaller, DISalesInstaller, DIFriendSystemInstaller, DIInboxSystemInstaller>();
    // UserController and UserView are listed beside their installer, whose described fields refer
    // to both.
    types.Add<DIQuestsSystemInstaller, DISeasonsInstaller, UserController, UserView, DIUserControllerInstaller>();
}

} // namespace Velkaro::Core
