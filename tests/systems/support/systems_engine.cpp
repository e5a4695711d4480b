/*
 * Boots the small game that the system tests share. The constructor logs in on GameData and
 * NewPlayer, then Start loads the scene of installers, waits for the warehouses to fill and starts
 * the building system. The test installer puts a store, a funnel system and rankings made for
 * tests behind the interfaces that the systems ask for. Restart repeats the boot on a new log-in,
 * and Settle waits for the replies to what a test has sent.
 */
#include "tests/systems/support/systems_engine.h"

#include "engine/reflect/type.h"
#include "engine/reflect/type_registry.h"
#include "model/statistics/statistics_system.h"
#include "server/analytics/funnel_system.h"
#include "server/catalogue/quest_calls.h"
#include "systems/buildings/building_system.h"
#include "systems/types.h"
#include "systems/warehouses/task_init_warehouses.h"

namespace Velkaro::Testing {
namespace {

// Entries point at each other by id, so an id has to change everywhere at once. The spin names the
// gacha wheel, whose prize draws on the category planks, which holds wood, with force_qty 2: a
// spin gives two wood. The sku of starter matches the product of InstantStore. Arrays go by
// position: a building's first entries belong to its first construction, so a new MINE costs 100
// gold, and each premium_conversion_range entry pairs with a premium_conversion_value, so 100 gold
// cost 10 gems. Tests expect balances worked out from these amounts.
constexpr const char* GameData = R"({
  "resources": {
    "gold": {"id": "gold", "initial": 1000, "min_warehouse_capacity": 2000, "premium_conversion_range": [1, 100],
      "premium_conversion_value": [1, 10]},
    "gems": {"id": "gems", "premium": true, "initial": 100},
    "workers": {"id": "workers", "is_worker": true, "initial": 2},
    "time": {"id": "time", "premium_conversion_range": [1, 60, 600], "premium_conversion_value": [1, 5, 20]}
  },
  "buildings": {
    "MAIN_BUILDING": {"id": "MAIN_BUILDING", "name": "Keep", "worker_required": "none",
      "build_resource_1": ["gold", "gold", "gold"], "build_cost_1": [0, 200, 400],
      "build_resource_2": ["none", "none", "none"], "build_cost_2": [0, 0, 0],
      "build_duration": [0, 60, 120], "experience_reward": [5, 10, 20],
      "main_building_requeriment": [0, 0, 0], "max_per_main_building_level": [1, 1, 1],
      "resource_produced": ["none", "none", "none"], "resource_production": [0, 0, 0],
      "resource_storage": [0, 0, 0], "boost_cost": [0, 0, 0], "boost_duration": 0, "boost_factor": 1},
    "MINE": {"id": "MINE", "name": "Mine", "worker_required": "workers",
      "build_resource_1": ["gold", "gold", "gold"], "build_cost_1": [100, 150, 300],
      "build_resource_2": ["none", "gems", "none"], "build_cost_2": [0, 2, 0],
      "build_duration": [30, 90, 300], "experience_reward": [3, 6, 9],
      "main_building_requeriment": [0, 0, 1], "max_per_main_building_level": [3, 4, 5],
      "resource_produced": ["gold", "gold", "gold"], "resource_production": [3600, 7200, 10800],
      "resource_storage": [500, 1000, 1500], "boost_cost": [5, 5, 5], "boost_duration": 600, "boost_factor": 2,
      "produce_when_full": true}
  },
  "characters": {"hero": {"id": "hero", "name": "Hero", "max_level": 10, "hp": [10, 100]}},
  "items": {
    "wood": {"id": "wood", "type": "CRAFTING", "categories": ["CRAFTING"], "crafting_materials": ["none"]},
    "sword": {"id": "sword", "type": "ITEM", "categories": ["WEAPON"], "crafting_materials": ["wood"],
      "crafting_amount": [3], "crafting_currency": "gold", "crafting_cost": 50}
  },
  "inventories": {
    "bag": {"id": "bag", "size": [4], "slot_groups": ["ALL"]},
    "chest_box": {"id": "chest_box", "size": [2], "slot_groups": ["ALL"]}
  },
  "chests": {"wooden": {"id": "wooden", "gacha": "wooden", "time_to_open": 120}},
  "spins": {"wheel": {"id": "wheel", "active": true, "start_date": 0, "end_date": 2000000000, "gacha": "wheel",
    "resource": "gems", "amount": 10}},
  "inApps": {"starter": {"id": "starter", "sku": "velkaro.starter", "resource1": "gems", "amount1": 40,
    "pseudoprice": 2}},
  "quests": {"first_mine": {"id": "first_mine", "reward_resource": ["gold"], "reward_amount": [75],
    "goal_check": ["CHECK_BUILDING_LEVEL"], "goal_context": ["GLOBAL"], "goal_parameter": ["MINE"],
    "goal_value": [1]}},
  "questGroups": {"daily": {"id": "daily", "start_date": 0, "end_date": 2000000000, "quests": ["first_mine"]}},
  "gacha": {
    "categories": {"coins": [{"type": "RESOURCES", "json": "gold"}], "planks": [{"type": "ITEMS", "json": "wood"}]},
    "gachas": {
      "wooden": [{"id": "only", "weight": 1, "prizes": [{"category": "coins", "qty": 1, "force_qty": "30"}]}],
      "wheel": [{"id": "only", "weight": 1, "prizes": [{"category": "planks", "qty": 1, "force_qty": "2"}]}]
    }
  }
})";

// The state of a fresh account. Items and inventories refer to each other from both sides: w1
// names the bag, and a slot of the bag names w1. No buildings are listed. message_count stands
// beside the messages and has to be kept in step with them.
constexpr const char* NewPlayer = R"({
  "player": {"nick": "Builder", "resources": {"gold": 1000, "gems": 100, "workers": 2}},
  "dynamicData": {
    "characters": {"MAIN_PLAYER": {"id": "MAIN_PLAYER", "templateId": "hero", "xp": 0}},
    "items": {
      "w1": {"id": "w1", "templateId": "wood", "quantity": 5, "inventory": "bag"},
      "w2": {"id": "w2", "templateId": "wood", "quantity": 4, "inventory": "box"}
    },
    "inventories": {
      "bag": {"id": "bag", "templateId": "bag", "slots": [{"position": 0, "itemId": "w1"}]},
      "box": {"id": "box", "templateId": "chest_box", "slots": [{"position": 1, "itemId": "w2"}]}
    },
    "playerChests": {
      "c1": {"id": "c1", "templateId": "wooden"},
      "c2": {"id": "c2", "templateId": "wooden"}
    },
    "sales": {"s1": {"id": "s1", "in_app": "starter", "start_time": 0, "end_time": 2000000000}},
    "quests": {"q1": {"id": "q1", "template_id": "first_mine", "is_completed": true}},
    "questGroups": {"g1": {"id": "g1", "template_id": "daily", "start_date": 0, "end_date": 2000000000,
      "quests": ["q1"]}},
    "inbox": {"messages": {"m1": {"id": "m1", "type": "REWARDS",
      "body": {"loot": [{"type": "RESOURCES", "json": "gems", "value": 25}]}}}, "message_count": 1}
  }
})";

// Paths tie the objects together: /Restarts and /User must match the names of objects in this
// scene, and Start looks up Boot by its name. The installers bind the systems that Get resolves
// later.
constexpr const char* SystemsScene = R"(
- name: Restarts
  RestartManager: {}
- name: Systems
  SystemsTestInstaller: {restartManager: /Restarts}
  DIStatisticsSystemInstaller: {}
  DIWarehousesInstaller: {}
  DICharacterInstaller: {}
  DIPlayerInstaller: {}
  DIBuildingServiceInstaller: {}
  DIBuildingInstaller: {}
  DIInventoryServiceInstaller: {}
  DIItemServiceInstaller: {}
  DIItemInstaller: {}
  DIChestInstaller: {}
  DIGachaInstaller: {}
  DISalesInstaller: {}
  DIQuestsSystemInstaller: {}
  DISeasonsInstaller: {}
  DIInboxSystemInstaller: {}
  DIFriendSystemInstaller: {}
  DIBuildingsEventsDispatcher: {}
  DIUserControllerInstaller: {userController: /User, userView: /User}
- name: User
  UserController: {initialView: .}
  UserView: {}
- name: Boot
  TaskInitWarehouses: {}
)";

/// The player has none.
class NoFunnel : public Core::IFunnelSystem {
public:
    bool HasFunnel() const override { return false; }
    std::string FunnelId() const override { return {}; }
};

} // namespace

void InstantStore::Purchase(const std::string&, Core::OnPurchase callback) {
    // The counter is static, so the stores of different engines in one process do not repeat a
    // receipt.
    static int receipts = 0;
    // Receipt and result are set before the callback, which runs inside this call and may read
    // both from the store.
    _receipt = fmt::format("receipt-{}", ++receipts);
    _result = Core::PURCHASE_RESULT::SUCCESS;
    callback(_result);
}

void SystemsTestInstaller::Describe(Type<SystemsTestInstaller>& type) {
    type.Field<&SystemsTestInstaller::_restartManager>("restartManager");
}

void SystemsTestInstaller::InstallBindings(Container& container) {
    // Each object answers both to its own type and to its interface, so a test can reach through
    // Get the same store that the sales system uses.
    container.Bind<InstantStore>().As<Core::INativeInAppSystem>();
    container.Bind<NoFunnel>().As<Core::IFunnelSystem>();
    container.Bind<ScriptedRankings>().As<Core::IRankingController>();
    container.BindInstance(_restartManager);
}

void RegisterSystemsTestTypes(TypeRegistry& types) {
    types.Add<SystemsTestInstaller>();
}

SystemsEngine::SystemsEngine()
    : LoggedInEngine({.gameData = GameData,
                      .newPlayer = NewPlayer,
                      .types = {Core::RegisterSystemsTypes, RegisterSystemsTestTypes}}) {
    Start();
}

void SystemsEngine::Start() {
    // A second Start replaces the scene, and with it the container that Get resolves from. It does
    // not log in again, so edits that a test made to the records are what the new scene is built
    // on.
    _scene = &LoadScene(SystemsScene);
    auto& task = Find<Core::TaskInitWarehouses>("Boot");
    task.WaitDependencies();
    RunUntil([&] { return task.IsCompleted(); });
    // Runs after the task has completed, so that the building system starts on warehouses already
    // filled.
    Get<Core::BuildingSystem>().Init();
}

void SystemsEngine::Restart() {
    // Between these two calls _scene still points at the scene of the former run, so Get must wait
    // for Start.
    Relaunch();
    Start();
}

void SystemsEngine::Settle() {
    // The refresh serves as a marker: it is sent after all that the test asked for, so with calls
    // answered in order its reply comes last.
    Send(*NewCall<Core::CallQuestsRefresh>());
}

} // namespace Velkaro::Testing
