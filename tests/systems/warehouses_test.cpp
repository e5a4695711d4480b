/*
 * Checks how runtime objects are built from templates and records, above all when one of the two
 * is missing. The first test edits the records of a logged-in client and boots the scene again on
 * them. The others build an item and a quest by hand, and ask the item or the quests system about
 * them.
 */
#include "model/game_dynamic_model.h"
#include "model/records/character_records.h"
#include "model/records/prize_records.h"
#include "model/records/progress_records.h"
#include "model/records/quest_records.h"
#include "rules/buildings/building_models.h"
#include "systems/objects/items.h"
#include "systems/quests/quests_system.h"
#include "systems/warehouses/task_init_warehouses.h"
#include "tests/systems/support/systems_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Core {
namespace {

using Testing::SystemsEngine;

TEST(Warehouses, RecordsWithoutATemplateOrAnIdAreLeftOutAndTheBootGoesOn) {
    SystemsEngine engine;
    GameDynamicRecords& records = engine.Resolve<IGameDynamicModel>().Records();
    // The game defines neither a CASTLE nor a relic, so these records have no template to join.
    records.buildings["odd"] = std::make_shared<BuildingDynamicModel>(BuildingDynamicModel{"odd", "CASTLE"});
    records.items["relic"] = std::make_shared<ItemDynamicModel>(ItemDynamicModel{"relic", "relic"});
    // Clears the id inside the record while its key in the map stays, so the key must not stand in
    // for the missing id. This is the one character in the data, which leaves its warehouse empty.
    records.characters["MAIN_PLAYER"]->id.clear();
    records.freeChests["c1"] = std::make_shared<ChestDynamicModel>(ChestDynamicModel{"c1", "wooden"});
    records.freeChests["c9"] = std::make_shared<ChestDynamicModel>(ChestDynamicModel{"c9", "golden"});
    // A reply that sends a new record as null leaves its id holding none.
    records.buildings["gone"] = nullptr;
    records.items["gone"] = nullptr;
    records.inventories["gone"] = nullptr;
    records.players["gone"] = nullptr;

    // Start rather than Restart: a new log-in would bring the server's records in place of these
    // edits.
    engine.Start();
    EXPECT_TRUE(engine.Find<TaskInitWarehouses>("Boot").IsCompleted());
    EXPECT_FALSE(engine.Get<IWarehouse<Building>>().Find("odd"));
    EXPECT_FALSE(engine.Get<IWarehouse<Item>>().Find("relic"));
    EXPECT_FALSE(engine.Get<IWarehouse<Building>>().Find("gone"));
    EXPECT_FALSE(engine.Get<IWarehouse<Inventory>>().Find("gone"));
    EXPECT_TRUE(engine.Get<IWarehouse<Inventory>>().Find("bag"));
    EXPECT_FALSE(engine.Get<IWarehouse<Player>>().Find("gone"));
    EXPECT_TRUE(engine.Get<IWarehouse<Item>>().Find("w1"));
    EXPECT_TRUE(std::ranges::empty(engine.Get<IWarehouse<Character>>()));
    // The player's chest came first and stays; a free chest of an unknown template has no model.
    EXPECT_EQ(engine.Get<IWarehouse<ChestModel>>().Find("c1")->data, records.playerChests.at("c1"));
    EXPECT_FALSE(engine.Get<IWarehouse<ChestModel>>().Find("c9"));
    EXPECT_TRUE(engine.log.Contains("has no id"));
    engine.log.Clear();
}

TEST(Warehouses, AChestTypeOfItemReadsAsAnItemType) {
    auto itemTemplate = std::make_shared<ItemStaticModel>();
    itemTemplate->type = "CHEST";
    itemTemplate->categories = {"CHEST"};
    const Item item(itemTemplate, std::make_shared<ItemDynamicModel>());
    // Types are compared by address, so the text CHEST must lead to the shared constant itself.
    EXPECT_EQ(&item.Type(), &ItemType::CHEST);
    EXPECT_TRUE(item.HasCategory(ItemCategory::CHEST));
}

TEST(Warehouses, AProgressGoalWithoutItsRecordIsNotMet) {
    SystemsEngine engine;
    auto questTemplate = std::make_shared<QuestStaticModel>();
    // The goal lists go by position: battles needs 3, and gold needs 100 collected.
    questTemplate->goal_check = {"CHECK_PROGRESS_AMOUNT", "CHECK_RESOURCE_COLLECTION_AMOUNT"};
    questTemplate->goal_parameter = {"battles", "gold"};
    questTemplate->goal_value = {3, 100};
    questTemplate->goal_context = {"GLOBAL", "GLOBAL"};
    const Quest quest(questTemplate, std::make_shared<QuestDynamicModel>());
    auto& quests = engine.Get<QuestsSystem>();
    EXPECT_FALSE(quests.CheckQuestCompletion(quest));

    auto& progress = engine.Resolve<IGameDynamicModel>().Records().progress;
    progress["battles"] = std::make_shared<ProgressDynamicModel>(ProgressDynamicModel{"battles", 3});
    // Three battles meet a goal of 3, yet the quest needs both goals met and the gold has no
    // record.
    EXPECT_FALSE(quests.CheckQuestCompletion(quest));
    // Collected amounts are looked up under the resource's id with _COLLECTED added; 120 passes
    // the goal of 100.
    progress["gold_COLLECTED"] = std::make_shared<ProgressDynamicModel>(ProgressDynamicModel{"gold_COLLECTED", 120});
    EXPECT_TRUE(quests.CheckQuestCompletion(quest));
    EXPECT_FALSE(quests.CheckGoal("CHECK_QUEST_COMPLETED", "nothing", 0, 0));
}

} // namespace
} // namespace Velkaro::Core
