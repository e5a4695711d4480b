/*
 * Checks what the server calls put on the wire and what some of them do with the reply. Expect
 * creates a call, fills it, lines up a good reply, sends the call and compares the command and
 * parameters that went out with one line of text. The names, their case and order, and whether a
 * value goes out as text or as a number are all part of that comparison. The remaining tests
 * script replies of their own and look at the events, the models and the warehouse afterwards.
 */
#include "kernel/bus/message_bus.h"
#include "model/game_dynamic_model.h"
#include "model/records/store_records.h"
#include "model/user_model.h"
#include "server/analytics/analytics_apps_flyer_info.h"
#include "server/analytics/bi_event_calls.h"
#include "server/analytics/error_module.h"
#include "server/analytics/tracking_consent.h"
#include "server/catalogue/account_calls.h"
#include "server/catalogue/building_calls.h"
#include "server/catalogue/item_calls.h"
#include "server/catalogue/premium_calls.h"
#include "server/catalogue/prize_calls.h"
#include "server/catalogue/progress_goal_calls.h"
#include "server/catalogue/purchase_calls.h"
#include "server/catalogue/quest_calls.h"
#include "server/catalogue/social_calls.h"
#include "server/catalogue/user_calls.h"
#include "server/clock/server_time_controller.h"
#include "server/server_installers.h"
#include "server/social/ranking_controller.h"
#include "systems/buildings/building_system.h"
#include "systems/clans/clan_system.h"
#include "systems/combat_log/combat_log.h"
#include "systems/friends/friends_system.h"
#include "systems/items/item_system.h"
#include "systems/objects/base_models.h"
#include "systems/objects/characters.h"
#include "systems/sales/incremental_sale_calls.h"
#include "systems/types.h"
#include "tests/server/support/client_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Core {
namespace {

// Gives a fixed device id, so that the anonymous events call, which sends it as appsflyer_id, has
// a value that can be written into the expectation.
struct FixedDevice : IAnalyticsAppsFlyerInfo {
    std::string GetAppsFlyerId() const override { return "device"; }
};

/// Where a call object comes from: `CallFactory`, its own plain factory, or, for a call whose installer belongs to a
/// game, straight from the container.
enum class Made { ByCallFactory, ByOwnFactory, ByContainer };

class Catalogue : public testing::Test {
protected:
    template <class Call>
    std::shared_ptr<Call> Make(Made made) {
        switch (made) {
        case Made::ByCallFactory: return engine.NewCall<Call>();
        case Made::ByOwnFactory: return engine.Resolve<Factory<Call>>().Create();
        case Made::ByContainer: return engine.GetContainer().Create<Call>();
        }
        // Reached only by a value that is none of the enumerators. The null pointer then fails the
        // check at the start of Expect instead of being used.
        return nullptr;
    }

    /// `expected` is the command and then the call's own parameters, with S for the session.
    template <class Call>
    void Expect(const std::string& expected, void (*fill)(Call&) = nullptr, Made made = Made::ByCallFactory) {
        // A failed ASSERT returns from this function only, so the test goes on to the next call
        // and one run can show several mismatches. That is also why the expected text is added to
        // the messages.
        const auto call = Make<Call>(made);
        ASSERT_TRUE(call) << expected;
        if (fill)
            fill(*call);
        // The reply has to be lined up before Send, which uses it.
        engine.ReplyOk();
        ASSERT_TRUE(engine.Send(*call)) << expected;

        std::string sent = engine.Commands().back();
        // Kept in a local for the whole loop. If Members() were called directly on a returned
        // temporary, the temporary could be gone before the first pass.
        const Json parameters = engine.LastParameters();
        for (const auto& [name, value] : parameters.Members()) {
            // Parameters from "version" on are left out of the comparison. The name has to match
            // exactly, so "app_version" does not end the loop.
            if (name == "version")
                break;
            // The session's value is replaced by S wherever it stands, so its place among the
            // parameters is checked too. Other values are dumped as JSON, which keeps text and
            // numbers apart: the text 7 becomes Time="7" and the number 3 becomes quantity=3.
            sent += value == Testing::ScriptedEngine::Session ? " S" : fmt::format(" {}={}", name, value.Dump());
        }
        EXPECT_EQ(sent, expected);
    }

    // The bind step runs the installers of the systems whose calls are tested and adds single
    // calls by BindCalls where no installer is used for them. A call tested below has to be
    // reachable through one of these bindings or through those the engine brings itself.
    Testing::ScriptedEngine engine{{
        .types = {RegisterSystemsTypes},
        .bind =
            [](Container& container) {
                container.BindInstance(std::make_shared<FixedDevice>()).As<IAnalyticsAppsFlyerInfo>();
                DIBuildingServiceInstaller().InstallBindings(container);
                DIItemServiceInstaller().InstallBindings(container);
                DIFriendSystemInstaller().InstallBindings(container);
                DICharacterServiceInstaller().InstallBindings(container);
                // The calls of the sales installer, without the systems that it binds too.
                container.Bind<IncrementalSalesWarehouse>().As<IWarehouse<IIncrementalSale>>();
                BindCalls<CallRefreshIncrementalSales, CallPurchaseIncrementalSale>(container);
                // Binds a plain warehouse for characters next to the one for incremental sales, so
                // that whatever asks for IWarehouse<Character> gets one.
                container.Bind<DataWarehouse<Character>>().As<IWarehouse<Character>>();
                DiClanSystemInstaller().InstallBindings(container);
                DiCombatLogInstaller().InstallBindings(container);
                BindCalls<CallGameDataEventsSend, CallAdvertisingTrackingRequest>(container);
                ErrorModuleInstaller().InstallBindings(container);
            },
    }};
};

TEST_F(Catalogue, EveryCallGoesOverTheWireWithItsCommandAndItsParametersInOrder) {
    // The shared fillers are generic lambdas without captures, so each converts to the plain
    // function pointer that Expect takes, for whichever call type is named. Being static, they can
    // also be used inside other lambdas that capture nothing.
    static constexpr auto building = [](auto& call) { call.SetId("b"), call.SetTime(7); };
    static constexpr auto created = [](auto& call) { call.SetTemplateId("T"), building(call); };
    // The time is set as the number 7 but travels as text, hence the quotes around it.
    Expect<CallCreate>(R"(BuildingService/Create S templateId="T" Id="b" Time="7")", created);
    Expect<CallCreateInstantly>(R"(BuildingService/CreateInstantly S templateId="T" Id="b" Time="7")", created);
    Expect<CallCreateMainBuilding>(R"(BuildingService/CreateMainBuilding S Time="7")",
                                   [](auto& call) { call.SetTime(7); });
    Expect<CallLevelUp>(R"(BuildingService/LevelUp S Id="b" Time="7")", building);
    Expect<CallLevelUpInstantly>(R"(BuildingService/LevelUpInstantly S Id="b" Time="7")", building);
    Expect<CallCancelLevelUp>(R"(BuildingService/CancelLevelUp S Id="b" Time="7")", building);
    Expect<CallFinishLevelUp>(R"(BuildingService/FinishLevelUp S Id="b" Time="7")", building);
    Expect<CallFinishLevelUpInstantly>(R"(BuildingService/FinishLevelUpInstantly S Id="b" Time="7")", building);
    Expect<CallProduce>(R"(BuildingService/Produce S Id="b" Time="7")", building);
    Expect<CallCollect>(R"(BuildingService/Collect S Id="b" Time="7")", building);
    Expect<CallBoost>(R"(BuildingService/Boost S Id="b" Time="7")", building);

    // The filler is the same as for the buildings, but these services write "id" and "time" in
    // lower case, while ImproveItem further down has "Id" and "Time" again. The case belongs to
    // each call and cannot be unified on one side only.
    Expect<CallCharacterEvolve>(R"(CharacterService/EvolveCharacter S id="b" time="7")", building);
    Expect<CallStartOpen>(R"(ChestsService/StartOpen S id="b" time="7")", building);
    Expect<CallOpenInstantly>(R"(ChestsService/OpenInstantly S id="b" time="7")", building);
    Expect<CallFinishOpen>(R"(ChestsService/FinishOpen S id="b" time="7")", building);
    Expect<CallFinishOpenInstantly>(R"(ChestsService/FinishOpenInstantly S id="b" time="7")", building);
    // Shares the method name FinishOpen with the chest call above and differs from it only in the
    // service.
    Expect<CallFinishOpenFree>(R"(FreeChestsService/FinishOpen S id="b" time="7")", building);
    Expect<CallSpinLaunch>(R"(Spin/Launch S spin="s" variant="v")",
                           [](auto& call) { call.SetSpin("s"), call.SetVariant("v"); });

    static constexpr auto inventory = [](auto& call) { call.SetDynamicInventoryId("i"), call.SetTime(7); };
    Expect<CallMove>(
        R"(InventoryService/Move S dynamicInventoryId="i" time="7" sourceSlotId="1" targetInventoryId="j" )"
        R"(targetSlotId="2")",
        [](auto& call) {
            inventory(call), call.SetSourceSlotId(1), call.SetTargetInventoryId("j"), call.SetTargetSlotId(2);
        });
    Expect<CallSwap>(R"(InventoryService/Swap S dynamicInventoryId="i" time="7" sourceSlotId="1" targetSlotId="2")",
                     [](auto& call) { inventory(call), call.SetSourceSlotId(1), call.SetTargetSlotId(2); });
    Expect<CallRemove>(R"(InventoryService/Remove S dynamicInventoryId="i" time="7" dynamicItemId="x" quantity="3")",
                       [](auto& call) { inventory(call), call.SetDynamicItemId("x"), call.SetQuantity(3); });
    // The quantity is a bare number here but quoted text in the inventory's Remove above, and the
    // names mix "Time" with "dynamic_id".
    Expect<CallCraftItem>(R"(Item/Craft S Time="7" dynamic_id="x" item="T" quantity=3 craft_inventory="i")",
                          [](auto& call) {
                              call.SetTime(7), call.SetDynamicId("x"), call.SetItem("T"), call.SetQuantity(3),
                                  call.SetCraftInventory("i");
                          });
    Expect<CallImproveItem>(R"(ItemService/ImproveItem S Id="b" Time="7")", building);

    static constexpr auto message = [](auto& call) { call.SetMessageId("m"); };
    Expect<CallQuestsRefresh>("Quests/Refresh S");
    Expect<CallQuestsClaim>(R"(Quests/Claim S quest_group="g" quest_id="q" variant="v")",
                            [](auto& call) { call.SetQuestGroup("g"), call.SetQuestId("q"), call.SetVariant("v"); });
    Expect<CallInBoxRefresh>("InBox/Refresh S");
    Expect<CallInBoxClaim>(R"(InBox/Claim S message_id="m")", message);
    Expect<CallInBoxDelete>(R"(InBox/Delete S message_id="m")", message);

    static constexpr auto nick = [](auto& call) { call.SetNick("n"); };
    // Sets the message before the nick, for the two calls that answer an invitation and need both.
    static constexpr auto answer = [](auto& call) { message(call), nick(call); };
    Expect<Friends::CallRefresh>("Friends/Refresh S");
    Expect<CallInvite>(R"(Friends/Invite S nick="n")", nick);
    Expect<CallAccept>(R"(Friends/Accept S message_id="m" nick="n")", answer);
    Expect<CallCancel>(R"(Friends/Cancel S message_id="m" nick="n")", answer);
    Expect<CallSendGift>(R"(Friends/SendGift S nick="n")", nick);
    // Qualified because the inventory has a CallRemove as well. The command is Delete although the
    // class says Remove, and the list goes out as an object that carries its type name next to its
    // values.
    Expect<Friends::CallRemove>(R"(Friends/Delete S nicks={"$type":"string[]","$values":["n"]})",
                                [](auto& call) { call.SetNicks({"n"}); });
    Expect<CallAddMessage>(R"(ChatService/AddMessage S channel="c" message="m")",
                           [](auto& call) { call.SetChannel("c"), call.SetMessage("m"); });
    Expect<CallGetHistory>(R"(ChatService/GetHistory S channel="c")", [](auto& call) { call.SetChannel("c"); });

    Expect<CallUpdateNick>(R"(User/UpdateNick S nick="n")", nick);
    Expect<CallChangeAvatar>(R"(User/ChangeAvatar S avatar="a")", [](auto& call) { call.SetAvatar("a"); });
    // The session comes after the call's own parameters here, whereas most calls above send it
    // first.
    Expect<CallUserConvertResource>(R"(User/ConvertResource resource="r" amount=3 S)",
                                    [](auto& call) { call.SetResource("r"), call.SetAmount(3); });
    // The percentage is a float but must appear as 0.1. Widened to double and written in full, it
    // would read 0.10000000149011612 and the comparison would fail.
    Expect<CallUserFillWarehouse>(R"(User/FillWarehouse resource="r" percentage=0.1 S)",
                                  [](auto& call) { call.SetResource("r"), call.SetPercentage(0.1f); });
    // The test sets only the language and the token. The platform is put in by the call itself.
    Expect<CallUserUpdateToken>(R"(User/UpdateToken id_user="" S platform="ANDROID" language="l" token="t")",
                                [](auto& call) { call.SetLanguage("l"), call.SetToken("t"); });
    Expect<CallCheckLink>(R"(User/CheckLink S id="p")", [](auto& call) { call.SetId("p"); });
    Expect<CallUpdateLink>(R"(User/UpdateLink S id="p" idUser="u" socialNetwork="n" realName="r" email="e" extra="x" )"
                           "forceOverride=true",
                           [](auto& call) {
                               call.SetId("p"), call.SetIdUser("u"), call.SetSocialNetwork("n"), call.SetRealName("r");
                               call.SetEmail("e"), call.SetExtra("x"), call.SetForceOverride(true);
                           });
    Expect<CallResolveAttribution>(R"(User/ResolveAttribution S appsflyer_id="a" resolve_test_ab=1)",
                                   [](auto& call) { call.SetAppsflyerId("a"), call.SetResolveTestAB(1); });
    Expect<CallSetCampaign>(R"(User/SetCampaign campaign="c" S)", [](auto& call) { call.SetCampaign("c"); });
    Expect<CallAssignClientSideABTest>(R"(ABTests/AssignClientSide abTest="t" campaign="c" S)",
                                       [](auto& call) { call.SetAbTest("t"), call.SetCampaign("c"); });
    Expect<CallForceABTest>(R"(ABTests/ForceABTest abTest="t" variant="v" S)",
                            [](auto& call) { call.SetAbTest("t"), call.SetVariant("v"); });
    Expect<CallGameDataRefresh>("GameData/Refresh S");
    Expect<CallProgressSet>(R"(Progress/Set chapter="c" current_level=3 S)",
                            [](auto& call) { call.SetChapter("c"), call.SetCurrentLevel(3); });
    Expect<CallRefreshRanking>("User/RefreshRanking S");
    // Goes out with the command alone: neither a session nor a parameter stands before "version".
    Expect<CallAdvertisingTrackingRequest>("Config/AdvertisingTrackingRequest");

    // One filler serves two calls that write the amount differently: AddPremium sends the number
    // 3, UsePremium the text "3". Both are created by the container, not by the call factory.
    static constexpr auto gems = [](auto& call) { call.SetCurrency("gems"), call.SetAmount(3); };
    Expect<CallAddPremium>(R"(User/AddPremium S currency="gems" amount=3)", gems, Made::ByContainer);
    Expect<CallUsePremium>(R"(User/UsePremiumName S currency="gems" amount="3")", gems, Made::ByContainer);
    Expect<CallInApp>(
        R"(Buy/InApp S inApp="p" receipt="r" purchaseContext="c" idfa="i" quantity="4.99" quantityFloat=4.99 )"
        R"(quantityStrign="$4.99" currencyCode="USD" packName="p" key="k" price=4.99)",
        [](auto& call) {
            // The amount travels in several forms: as the text "4.99", as a number, and as a text
            // with the currency sign. Each has its own setter, so a change to one does not reach
            // the others.
            call.SetInApp("p"), call.SetReceipt("r"), call.SetPurchaseContext("c"), call.SetIdfa("i");
            call.SetQuantity("4.99"), call.SetQuantityFloat(4.99f), call.SetQuantityStrign("$4.99");
            call.SetCurrencyCode("USD"), call.SetPackName("p"), call.SetKey("k"), call.SetPrice(4.99f);
        });
    Expect<CallInGame>(R"(Buy/InGame inGame="o" purchaseContext="c" S)",
                       [](auto& call) { call.SetInGame("o"), call.SetPurchaseContext("c"); });
    Expect<CallRefreshSales>("Sales/Refresh S");
    Expect<CallPurchaseSale>(R"(Sales/Purchase S saleId="s")", [](auto& call) { call.SetSaleId("s"); });
    Expect<CallRefreshIncrementalSales>("IncrementalSales/Refresh S");
    Expect<CallPurchaseIncrementalSale>(R"(IncrementalSales/Purchase S incrementalSaleId="i")",
                                        [](auto& call) { call.SetIncrementalSaleId("i"); });

    static constexpr auto clan = [](auto& call) { call.SetClanId("c"); };
    // Shared by the calls that create and update a clan. The map is written as an object whose
    // first member is its type name, followed by the entries themselves.
    static constexpr const char* visuals = R"(visuals={"$type":"map<string, string>","banner":"moon"})";
    Expect<CallCreateClan>(
        fmt::format(R"(Clan/CreateClan clanId="c" name="n" description="d" {} S)", visuals),
        [](auto& call) {
            clan(call), call.SetName("n"), call.SetDescription("d");
            call.SetVisuals({{"banner", "moon"}});
        },
        Made::ByOwnFactory);
    Expect<CallFindClan>(R"(Clan/FindClan fuzzyName="w" S)", [](auto& call) { call.SetFuzzyName("w"); },
                         Made::ByOwnFactory);
    // The empty braces stand for a null filler. They are needed because the way of creation is the
    // third argument and the second cannot be skipped.
    Expect<CallFindClanSuggestions>("Clan/FindSuggestions S", {}, Made::ByOwnFactory);
    Expect<CallGetClanInfo>(R"(Clan/GetClanInfo clanId="c" S)", clan, Made::ByOwnFactory);
    Expect<CallJoinClan>(R"(Clan/JoinClan clanId="c" S)", clan, Made::ByOwnFactory);
    Expect<CallLeaveClan>(R"(Clan/LeaveClan clanId="c" S)", clan, Made::ByOwnFactory);
    Expect<CallKickPlayerFromClan>(R"(Clan/KickPlayer clanId="c" memberId="u" S)",
                                   [](auto& call) { clan(call), call.SetMemberId("u"); }, Made::ByOwnFactory);
    Expect<CallUpdateClanDetails>(
        fmt::format(R"(Clan/UpdateClanVisuals description="d" {} S)", visuals),
        [](auto& call) {
            call.SetDescription("d"), call.SetVisuals({{"banner", "moon"}});
        },
        Made::ByOwnFactory);
    // The expected time is read from the server clock just before the call is made, so the line
    // matches only if the clock gives the same second for both. This call carries no session.
    Expect<CallRefreshCombatLog>(fmt::format(R"(CombatLog/RefreshData id_user="" time={})",
                                             engine.Resolve<ServerTimeController>().GetServerTimestamp()),
                                 {}, Made::ByOwnFactory);
    Expect<CallGameDataEventsSend>("GameDataEvents/SendEvents S");
    // Identifies the sender by the device id from FixedDevice in place of a session. Nothing is
    // filled in by the test, so the call fetches the id itself.
    Expect<CallSendAnonimousEvents>(R"(GameDataEvents/SendEventsAnonymous user_id="" appsflyer_id="device")");

    // The index given to SetPlayerTag becomes part of the parameter's name: 3 gives player_tag_3.
    // The app_version after the session is compared as well.
    Expect<CallProgressGoalReached>(
        R"(ProgressGoal/ProgressGoalReached goal="g" extra_body="x" player_tag_3="t" S app_version="1.0.0")",
        [](auto& call) { call.SetGoal("g"), call.SetExtraBody("x"), call.SetPlayerTag(3, "t"); });
    Expect<CallEventGoalCompleted>(R"(ProgressGoal/EventGoalCompleted event="e" S app_version="1.0.0")",
                                   [](auto& call) { call.SetEvent("e"); });
    Expect<CallAdViewed>(R"(ProgressGoal/AdViewed revenue=0.5 extra_info="" S)",
                         [](auto& call) { call.SetRevenue(0.5), call.SetExtraInfo(""); });
    Expect<CallNoAdsConverted>("ProgressGoal/NoAdsConverted S");
}

TEST_F(Catalogue, OnlyACallThatOpensAChestAnnouncesPrizes) {
    std::vector<int> announced;
    // The handler reads the first prize with at(0), which throws if an event arrives without
    // prizes, so an empty announcement cannot pass unnoticed.
    engine.Resolve<IMessageBus>().Subscribe<EventGachaCallSuccessful>(
        {&engine, [&](const EventGachaCallSuccessful& event) { announced.push_back(event.prizes.at(0).value); }});
    // Both replies bring a prize, so it is the kind of call that decides and not the content of
    // the reply. The values 1 and 2 tell which reply was announced: StartOpen's 1 must not appear.
    engine.ReplyOk(R"({"prizes": [{"value": 1}]})");
    engine.Send(*engine.NewCall<CallStartOpen>());
    engine.ReplyOk(R"({"prizes": [{"value": 2}]})");
    engine.Send(*engine.NewCall<CallFinishOpen>());
    EXPECT_THAT(announced, testing::ElementsAre(2));
}

TEST_F(Catalogue, ACheckedLinkDoesNotReplaceTheAccount) {
    const auto call = engine.NewCall<CallCheckLink>();
    engine.ReplyOk(R"({"player": {"id_user": "other"}})");
    engine.Send(*call);
    // The player from the reply is kept on the call object, where the caller can read it, while
    // the UserModel stays as it was.
    EXPECT_EQ(call->player->id_user, "other");
    EXPECT_EQ(engine.Resolve<UserModel>().id_user, "");
}

TEST_F(Catalogue, NoIncrementalSalesLeftClearsThemWhateverTheReplyBrought) {
    auto& warehouse = engine.Resolve<IWarehouse<IIncrementalSale>>();
    // Put into the warehouse by hand and not named by either reply, so it shows whether the
    // warehouse is left alone or cleared.
    warehouse.Register("old", std::make_shared<IncrementalSale>());
    // The doubled braces are how fmt writes a single one, and the bool is formatted as true or
    // false, which is valid JSON as it stands. Both replies bring the sale "new" and differ only
    // in the flag.
    const auto reply = [](bool none) {
        return fmt::format(
            R"({{"noIncrementalSales": {}, "dynamicData": {{"incrementalSales": {{"new": {{"id": "new"}}}}}}}})", none);
    };
    engine.ReplyOk(reply(false));
    engine.Send(*engine.NewCall<CallRefreshIncrementalSales>());
    // Without the flag, the model takes over the ids from the reply, and the refresh does not
    // remove what the warehouse already held.
    EXPECT_EQ(engine.Resolve<IGameDynamicModel>().IncrementalSales(), std::vector<std::string>{"new"});
    EXPECT_TRUE(warehouse.Find("old"));

    engine.ReplyOk(reply(true));
    // Another call than before, so the flag has to work for a purchase too. Its reply still brings
    // "new", and the list must end up empty all the same: clearing before the reply's data is
    // taken in would leave "new" behind.
    engine.Send(*engine.NewCall<CallPurchaseIncrementalSale>());
    EXPECT_TRUE(engine.Resolve<IGameDynamicModel>().IncrementalSales().empty());
    EXPECT_EQ(warehouse.begin(), warehouse.end());
}

} // namespace
} // namespace Velkaro::Core
