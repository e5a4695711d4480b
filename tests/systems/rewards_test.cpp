/*
 * Drives chests, spins, a sale, a quest, the inbox and currency conversion through a logged-in
 * client, and checks the balances and records that result. Every test builds its own engine, so
 * each begins with 1000 gold and 100 gems. What a server reply brings is read after Settle, which
 * runs frames until the reply is in. A Restart then logs in again to show what the server stored;
 * systems must be fetched anew after it, because Get resolves from the scene it loads.
 */
#include "kernel/bus/message_bus.h"
#include "model/game_dynamic_model.h"
#include "model/records/inbox_records.h"
#include "model/records/item_records.h"
#include "rules/buildings/buildings_controller.h"
#include "rules/error_codes.h"
#include "server/catalogue/prize_calls.h"
#include "server/catalogue/purchase_calls.h"
#include "systems/chests/chest_system.h"
#include "systems/inbox/inbox_system.h"
#include "systems/quests/quests_system.h"
#include "systems/sales/sales_system.h"
#include "systems/spins/gacha_spin_system.h"
#include "systems/user/user_controller.h"
#include "tests/systems/support/systems_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Core {
namespace {

using Testing::SystemsEngine;

/// The amounts of the prizes that a callback was given, as "type:json:value".
std::vector<std::string> Describe(const std::vector<GachaPrizesModel>& prizes) {
    // One string per prize keeps the order of the prizes and lets a test compare a whole payout in
    // one check: 30 gold reads RESOURCES:gold:30.
    std::vector<std::string> described;
    for (const GachaPrizesModel& prize : prizes)
        described.push_back(fmt::format("{}:{}:{}", prize.type, prize.json, prize.value));
    return described;
}

TEST(Rewards, ChestsOpenOverTimeOrAtOnceAndPayOutFromTheServer) {
    SystemsEngine engine;
    ChestSystem& chests = engine.Get<ChestSystem>();
    UserController& user = engine.Get<UserController>();
    std::vector<std::string> opened;
    std::vector<int> errors;
    const auto onOpened = [&](const std::vector<GachaPrizesModel>& prizes) { opened = Describe(prizes); };
    const auto onError = [&](int code) { errors.push_back(code); };

    bool started = false;
    chests.StartOpen(
        "c1", [&] { started = true; }, onError);
    engine.Settle();
    ASSERT_TRUE(started);
    // These three calls fail before any frame runs, so the errors arrive in call order: c1 is
    // already opening, its 120 seconds have not passed, and the player holds no chest c3.
    chests.StartOpen("c1", {}, onError);
    chests.FinishOpen("c1", "c1", onOpened, onError);
    chests.FinishOpenFree("c3", onOpened, onError);
    EXPECT_EQ(errors, (std::vector{ErrorCodes::ChestsInvalidState, ErrorCodes::ChestsInvalidTime,
                                   ErrorCodes::ChestsInvalidInstanceId}));

    engine.Run(120);
    chests.FinishOpen("c1", "c1", onOpened, onError);
    engine.Settle();
    EXPECT_EQ(opened, std::vector<std::string>{"RESOURCES:gold:30"});
    EXPECT_EQ(user.GetResourceAmount("gold"), 1030);

    // A chest that waits is priced by its whole time: 120 seconds cost 5. The balance that pays is the player's, not
    // the rules' copy, which only building operations refresh.
    engine.Get<BuildingsController>().resources->Set("gems", 0);
    double timeLeft = 0;
    // In the conversion table of the time resource 60 pairs with 5 and 600 with 20, so 120 seconds
    // take the price of the last step reached rather than a blend of the two.
    EXPECT_EQ(chests.GetOpenInstantlyPriceQuantity(*engine.Get<IWarehouse<ChestModel>>().Find("c2"), timeLeft), 5);
    // Both chests pay the same prize, so the text left by c1 would satisfy the check below without
    // a payout from c2.
    opened.clear();
    chests.OpenInstantly("c2", "c2", onOpened, onError);
    engine.Settle();
    EXPECT_EQ(opened, std::vector<std::string>{"RESOURCES:gold:30"});
    EXPECT_EQ(user.GetResourceAmount("gold"), 1060);
    EXPECT_EQ(user.GetResourceAmount("gems"), 95);
    EXPECT_TRUE(engine.Resolve<IGameDynamicModel>().PlayerChests().empty());
    EXPECT_EQ(errors.size(), 3u);

    engine.Restart();
    EXPECT_TRUE(engine.Resolve<IGameDynamicModel>().PlayerChests().empty());
    EXPECT_EQ(engine.Get<UserController>().GetResourceAmount("gems"), 95);
}

TEST(Rewards, ASpinIsPaidOnTheServerAndAnnouncedBeforeItsCallback) {
    SystemsEngine engine;
    std::vector<std::string> heard;
    Object listener;
    engine.Resolve<IMessageBusGlobalSubscriber>().Subscribe<EventGachaCallSuccessful>(
        {&listener, [&](const EventGachaCallSuccessful&) { heard.push_back("announced"); }});

    std::vector<int> errors;
    auto& spins = engine.Get<Gachas::GachaSpinSystem>();
    spins.LaunchSpin("nothing", {}, [&](int code) { errors.push_back(code); });
    spins.LaunchSpin("wheel",
                     [&](const std::vector<GachaPrizesModel>& prizes) {
                         heard.push_back("paid");
                         ASSERT_EQ(prizes.size(), 1u);
                         EXPECT_EQ(prizes[0].items_created.size(), 1u);
                     },
                     {});
    engine.Settle();
    EXPECT_EQ(errors, std::vector{ErrorCodes::SpinNotFound});
    EXPECT_EQ(heard, (std::vector<std::string>{"announced", "paid"}));
    EXPECT_EQ(engine.Get<UserController>().GetResourceAmount("gems"), 90);

    engine.Restart();
    int wood = 0;
    // The starting stacks of wood hold 5 and 4, so a quantity of 2 comes from the wheel: the prize
    // was stored as a stack of its own, not added to another.
    for (const auto& [id, item] : engine.Resolve<IGameDynamicModel>().Records().items)
        if (item->templateId == "wood" && item->quantity == 2)
            ++wood;
    EXPECT_EQ(wood, 1);
}

TEST(Rewards, ASaleAQuestAndAMessageAreClaimedOnceAndOutliveALogIn) {
    SystemsEngine engine;
    UserController& user = engine.Get<UserController>();

    bool bought = false;
    engine.Get<SalesSystem>().Purchase("s1",
                                       [&](CallPurchaseSale& call) {
                                           bought = true;
                                           // The price goes as the store's number in its shortest form, as the store
                                           // purchases send it.
                                           EXPECT_EQ(call.CallParameters()["quantity"].AsText(), "4.99");
                                           EXPECT_EQ(call.CallParameters()["quantityStrign"].AsText(), "$4.99");
                                       },
                                       {});
    engine.Settle();
    EXPECT_TRUE(bought);
    EXPECT_EQ(user.GetResourceAmount("gems"), 140);
    EXPECT_TRUE(engine.Resolve<IGameDynamicModel>().Sales().empty());
    EXPECT_EQ(engine.Get<Testing::InstantStore>().settled, 1);

    auto& quests = engine.Get<QuestsSystem>();
    const auto group = engine.Get<IWarehouse<QuestGroup>>().Find("g1");
    ASSERT_TRUE(group);
    const auto quest = group->Quests.at("q1");
    // The goal wants a MINE at level 1 and the player has none, so the check fails. The claim
    // below is accepted all the same, on a record whose is_completed is set in the starting data.
    EXPECT_FALSE(quests.CheckQuestCompletion(*quest));
    bool claimed = false;
    quests.Claim(*group, *quest, [&](CallBase&) { claimed = true; });
    // The 75 gold and the removal of the quest show before Settle, so the client applies a claim
    // at once. The same 1075 is checked again after the replies, where a second payment would show
    // as 1150.
    EXPECT_EQ(user.GetResourceAmount("gold"), 1075);
    EXPECT_FALSE(engine.Get<IWarehouse<Quest>>().Find("q1"));

    auto& inbox = engine.Get<IInBoxSystem>();
    EXPECT_EQ(inbox.GetMessagesIds(), std::vector<std::string>{"m1"});
    bool collected = false;
    inbox.Claim("m1", [&](CallBase&) { collected = true; }, {});
    // One Settle covers both the quest's claim and the message's. The gems then add up as 100 + 40
    // from the sale + 25 from the message = 165.
    engine.Settle();
    EXPECT_TRUE(claimed);
    EXPECT_TRUE(collected);
    EXPECT_EQ(user.GetResourceAmount("gems"), 165);
    EXPECT_EQ(user.GetResourceAmount("gold"), 1075);

    engine.Restart();
    EXPECT_EQ(engine.Get<UserController>().GetResourceAmount("gems"), 165);
    EXPECT_EQ(engine.Get<UserController>().GetResourceAmount("gold"), 1075);
    EXPECT_TRUE(engine.Resolve<IGameDynamicModel>().Sales().empty());
    EXPECT_FALSE(engine.Resolve<IGameDynamicModel>().GetQuest("q1"));
    EXPECT_EQ(engine.Get<IInBoxSystem>().GetMessageCount(), 0);
}

} // namespace
} // namespace Velkaro::Core

namespace Velkaro::Core {
namespace {

TEST(Rewards, PremiumCurrencyBuysResourcesWhileSomeIsLeft) {
    SystemsEngine engine;
    UserController& user = engine.Get<UserController>();
    ASSERT_TRUE(user.ConvertResourcesFromPremium("gems", "gold", 100));
    EXPECT_EQ(user.GetResourceAmount("gems"), 90);
    EXPECT_EQ(user.GetResourceAmount("gold"), 1100);
    engine.Settle();
    // The conversion shows on the client before any reply; a log without this entry after Settle
    // means that the server raised no objection to the amounts.
    EXPECT_FALSE(engine.log.Contains("Sync Error event received"));

    // Leaves 10 gems, which is what 100 gold cost above. The refusal shows that the balance must
    // be larger than the price, not just equal to it.
    user.AddResourceAmount("gems", -80);
    EXPECT_FALSE(user.ConvertResourcesFromPremium("gems", "gold", 100));
    EXPECT_EQ(user.GetResourceAmount("gems"), 10);

    // The 80 gems were taken from the client's balance alone, so the log-in brings back 90, the
    // amount after the one conversion.
    engine.Restart();
    EXPECT_EQ(engine.Get<UserController>().GetResourceAmount("gems"), 90);
    EXPECT_EQ(engine.Get<UserController>().GetResourceAmount("gold"), 1100);
}

} // namespace
} // namespace Velkaro::Core

namespace Velkaro::Core {
namespace {

TEST(Rewards, TheInboxListsItsMessagesByExpirationAndDeletesOnTheServer) {
    SystemsEngine engine;
    auto& inbox = engine.Get<CoreInBoxSystem>();
    auto& messages = engine.Resolve<IGameDynamicModel>().GetInbox()->messages;
    // Neither the order of these entries nor that of their ids matches the expirations, so the
    // expected list has to come from sorting. m1 has no expiration in its data and goes first.
    for (const auto& [id, expiration] : {std::pair{"late", 300}, {"soon", 100}, {"later", 200}})
        messages[id] = std::make_shared<Message>(Message{.id = id, .expiration = expiration});
    EXPECT_EQ(inbox.GetSortedMessagesIds(), (std::vector<std::string>{"m1", "soon", "later", "late"}));
    EXPECT_FALSE(inbox.GetMessage("none"));
    EXPECT_TRUE(engine.log.Contains("does not contains a message with key: none"));
    engine.log.Clear();

    bool deleted = false;
    inbox.Delete("m1", [&](CallBase&) { deleted = true; }, {});
    engine.Settle();
    EXPECT_TRUE(deleted);
    // The three messages above were written straight into the client's records, so the server's
    // inbox is empty once m1 is deleted.
    engine.Restart();
    EXPECT_EQ(engine.Get<CoreInBoxSystem>().GetMessageCount(), 0);
    EXPECT_TRUE(engine.Get<CoreInBoxSystem>().GetMessagesIds().empty());
}

} // namespace
} // namespace Velkaro::Core
