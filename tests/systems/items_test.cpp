/*
 * Runs the item system on the client against a server and compares the two. An operation changes
 * the client's model at once, Settle lets the server's answers arrive, and Restart loads the state
 * again from the server, so equal values before and after it show that both sides reached the same
 * result. Disagreement shows up as a sync error event, which a small listener collects. The
 * helpers read slots and quantities from the dynamic model, and look it up afresh on each call so
 * that they still work after a restart.
 */
#include "kernel/bus/message_bus.h"
#include "kernel/restart/restart_manager.h"
#include "model/game_dynamic_model.h"
#include "model/records/item_records.h"
#include "rules/error_codes.h"
#include "systems/items/item_system.h"
#include "systems/user/user_controller.h"
#include "tests/systems/support/systems_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Core {
namespace {

using Testing::SystemsEngine;

/// What each slot of an inventory holds, as "position:item".
std::vector<std::string> SlotsOf(SystemsEngine& engine, const std::string& inventory) {
    std::vector<std::string> slots;
    for (const Slot& slot : engine.Resolve<IGameDynamicModel>().GetInventory(inventory)->Slots())
        slots.push_back(fmt::format("{}:{}", slot.position, slot.itemId));
    return slots;
}

// Gives -1 when there is no record, which keeps an item that is gone apart from one whose quantity
// is zero.
int QuantityOf(SystemsEngine& engine, const std::string& item) {
    const auto record = engine.Resolve<IGameDynamicModel>().GetItem(item);
    return record ? record->quantity : -1;
}

// Listens under its own identity as an Object, and is created after the engine in each test so
// that it is destroyed before it.
class SyncErrors : public Object {
public:
    explicit SyncErrors(SystemsEngine& engine) {
        engine.Resolve<IMessageBusGlobalSubscriber>().SubscribeToGlobalBus<SyncErrorEvent>(
            {this, [this](const SyncErrorEvent& event) { codes.push_back(event.errorCode); }});
    }

    std::vector<int> codes;
};

TEST(Items, CraftingAndMovingAgreeWithTheServerAndOutliveALogIn) {
    SystemsEngine engine;
    SyncErrors syncErrors(engine);
    ItemSystem& items = engine.Get<ItemSystem>();
    auto& inventories = engine.Get<IWarehouse<Inventory>>();
    Inventory& bag = *inventories.Find("bag");

    bool crafted = false;
    ASSERT_EQ(items.CraftItem(
                  "sword", bag, [&](bool ok) { crafted = ok; }, 1),
              ErrorCodes::ItemsNone);
    // The sword costs 50 of the 1000 gold and 3 of the 5 wood in "w1". Both are already gone here,
    // before the server has answered.
    EXPECT_EQ(engine.Get<UserController>().GetResourceAmount("gold"), 950);
    EXPECT_EQ(QuantityOf(engine, "w1"), 2);
    // The id is made when the sword is crafted, so it is read from the slot and kept for the later
    // steps.
    const std::string sword = bag.GetItemBySlotPosition(1)->Id();
    bool improved = false;
    Inventory& box = *inventories.Find("box");
    ASSERT_EQ(items.ImproveItem(sword, box, [&](bool ok) { improved = ok; }), ErrorCodes::ItemsNone);
    // The improvement takes its wood from the inventory passed in, here the box, and leaves "w1"
    // in the bag alone.
    EXPECT_EQ(QuantityOf(engine, "w2"), 1);

    // The box holds wood already: only the two slots change hands, and no stack grows.
    ASSERT_EQ(items.MoveOrSwap("bag", 0, "box", 0), ErrorCodes::ItemsNone);
    EXPECT_EQ(QuantityOf(engine, "w1"), 2);
    EXPECT_EQ(QuantityOf(engine, "w2"), 1);
    ASSERT_EQ(items.MoveOrSwap("bag", 1, "bag", 3), ErrorCodes::ItemsNone);
    // Takes the last piece of "w2", which empties the slot and removes the record, hence the -1
    // after the restart.
    ASSERT_EQ(items.Remove("box", 1, 1), ErrorCodes::ItemsNone);
    // The two callbacks are checked only after this, as they report the server's answer and not
    // the local change.
    engine.Settle();
    EXPECT_TRUE(crafted);
    EXPECT_TRUE(improved);
    EXPECT_TRUE(syncErrors.codes.empty());
    const std::vector<std::string> expectedBag{"3:" + sword};
    const std::vector<std::string> expectedBox{"0:w1"};
    EXPECT_EQ(SlotsOf(engine, "bag"), expectedBag);
    EXPECT_EQ(SlotsOf(engine, "box"), expectedBox);
    EXPECT_EQ(QuantityOf(engine, "w1"), 2);

    // From here on the values come from the server, including the level gained by the improvement
    // and the slot the sword was moved to.
    engine.Restart();
    EXPECT_EQ(SlotsOf(engine, "bag"), expectedBag);
    EXPECT_EQ(SlotsOf(engine, "box"), expectedBox);
    EXPECT_EQ(QuantityOf(engine, "w1"), 2);
    EXPECT_EQ(QuantityOf(engine, "w2"), -1);
    EXPECT_EQ(engine.Resolve<IGameDynamicModel>().GetItem(sword)->level, 1);
    EXPECT_EQ(engine.Get<UserController>().GetResourceAmount("gold"), 950);
}

TEST(Items, LocalRefusalsChangeNothingAndSendNothing) {
    SystemsEngine engine;
    ItemSystem& items = engine.Get<ItemSystem>();
    Inventory& bag = *engine.Get<IWarehouse<Inventory>>().Find("bag");
    // In order: an unknown inventory, two empty slots, 6 taken from a stack of 5, an unknown item,
    // and wood, which exists but cannot be improved.
    const struct {
        int code;
        std::function<int()> operation;
    } cases[] = {
        {ErrorCodes::InventoryInvalidInstanceId, [&] { return items.Move("bag", 0, "nowhere", 0); }},
        {ErrorCodes::InventoryInvalidSlot, [&] { return items.Swap("bag", 2, 3); }},
        {ErrorCodes::ItemsNoQuantity, [&] { return items.Remove("bag", 0, 6); }},
        {ErrorCodes::ItemsInvalidInstanceId, [&] { return items.ImproveItem("nothing", bag, {}); }},
        {ErrorCodes::ItemsInvalidOperation, [&] { return items.ImproveItem("w1", bag, {}); }},
    };
    for (const auto& refused : cases)
        EXPECT_EQ(refused.operation(), refused.code);

    // Leaves 40 gold, 10 short of the sword's price. The same amount is given back below, so the
    // final 1000 proves that neither failed crafting charged anything.
    engine.Get<UserController>().AddResourceAmount("gold", -960);
    EXPECT_EQ(items.CraftItem("sword", bag, {}, 1), ErrorCodes::ItemsCraftingNotEnoughResources);
    engine.Get<UserController>().AddResourceAmount("gold", 960);
    Inventory& box = *engine.Get<IWarehouse<Inventory>>().Find("box");
    // Uses up the wood in the box, so the next attempt has the gold but no material. The wood in
    // the bag does not count, as only the given inventory is searched.
    ASSERT_EQ(items.Remove("box", 1, 4), ErrorCodes::ItemsNone);
    EXPECT_EQ(items.CraftItem("sword", box, {}, 1), ErrorCodes::ItemsSourceItemNotFound);
    EXPECT_EQ(engine.Get<UserController>().GetResourceAmount("gold"), 1000);
    EXPECT_EQ(QuantityOf(engine, "w1"), 5);
}

TEST(Items, ARefusedOperationIsASyncErrorAndTheRestartBringsTheServersState) {
    SystemsEngine engine;
    SyncErrors syncErrors(engine);
    // The client believes in more wood than the server keeps.
    engine.Resolve<IGameDynamicModel>().GetItem("w1")->quantity = 9;
    // Seven is within the 9 the client believes in but above the server's 5, so the call passes
    // locally and is refused only by the server.
    ASSERT_EQ(engine.Get<ItemSystem>().Remove("bag", 0, 7), ErrorCodes::ItemsNone);
    engine.Settle();
    EXPECT_EQ(syncErrors.codes, std::vector{ErrorCodes::ItemsNoQuantity});
    EXPECT_TRUE(engine.log.Contains("Sync Error event received"));
    engine.log.Take(LogLevel::Error);

    engine.Restart();
    // The server's 5 returns, not the client's 9 nor the 2 left after its local removal.
    EXPECT_EQ(QuantityOf(engine, "w1"), 5);
    EXPECT_EQ(SlotsOf(engine, "bag"), std::vector<std::string>{"0:w1"});
}

} // namespace
} // namespace Velkaro::Core
