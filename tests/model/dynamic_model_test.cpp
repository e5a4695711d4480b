/*
 * Fills models from JSON text through Populate and checks what a later reply does to the state an
 * earlier one left. Within a test the replies build up on one model, so their order matters.
 * Characters, items and user resources are merged in place, while sales, inbox messages and
 * friends are replaced. Other tests read the result through typed getters, the message bus and the
 * statistics system, including unknown, malformed and mistyped data.
 */
#include "engine/reflect/type.h"
#include "kernel/bus/message_bus.h"
#include "model/game_dynamic_model.h"
#include "model/records/character_records.h"
#include "model/records/friend_records.h"
#include "model/records/game_variable_model.h"
#include "model/records/inbox_records.h"
#include "model/records/item_records.h"
#include "model/records/quest_records.h"
#include "model/records/store_records.h"
#include "model/statistics/statistics_system.h"
#include "model/user_model.h"
#include "tests/engine/support/test_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DynamicModel : public testing::Test {
protected:
    void Reply(std::string_view text) { Populate(model, Json::Parse(text)); }

    Testing::TestEngine engine;
    GameDynamicModel model;
};

TEST_F(DynamicModel, AReplyChangesOnlyWhatItCarriesInTheRecordsThatExist) {
    Reply(R"({"characters": {"a": {"templateId": "knight", "level": 2, "fragments": 7}, "b": {}}})");
    // Held across the second reply to show that the record is updated in place. Level goes from 2
    // to 3, while the null templateId and the omitted fragments leave "knight" and 7 as they were.
    const auto knight = model.GetCharacter("a");
    Reply(R"({"characters": {"a": {"level": 3, "templateId": null}}, "main_player": {"xp": 40}, "items": []})");

    EXPECT_EQ(model.GetCharacter("a"), knight);
    EXPECT_EQ(std::tuple(knight->templateId, knight->level.Get(), knight->fragments), std::tuple("knight", 3, 7));
    EXPECT_EQ(model.GetMainCharacter()->xp.Get(), 40);
    EXPECT_THAT(model.Characters(), ElementsAre("a", "b"));
    EXPECT_EQ(model.GetCharacterCount(), 3);

    // Clear also drops the main character, and the reply below does not bring it back: main_player
    // updates an existing record but creates none.
    model.Clear();
    Reply(R"({"main_player": {"xp": 50}})");
    EXPECT_EQ(model.GetMainCharacter(), nullptr);
    EXPECT_THROW(model.GetPlayer("nobody"), Error);
}

// Null means "no change" here, both for one entry and for the whole map, so neither reply deletes
// the item.
TEST_F(DynamicModel, ANullInAMergedMapRemovesNothing) {
    Reply(R"({"items": {"a": {"quantity": 2}}})");
    Reply(R"({"items": {"a": null}})");
    Reply(R"({"items": null})");
    ASSERT_NE(model.GetItem("a"), nullptr);
    EXPECT_EQ(model.GetItem("a")->quantity, 2);
}

TEST_F(DynamicModel, SalesTheInboxAndFriendsAreReplaced) {
    Reply(
        R"({"sales": {"old": {}, "kept": {"in_app": "x"}}, "inbox": {"messages": {"1": {}}}, "friends": {"friends": {"ann": {}}}})");
    Reply(R"({"sales": {"kept": {}}, "friends": {"friendsCount": 0},
              "inbox": {"messages": {"2": {"type": "gacha", "title": {"translations": {"EN": "Hello"}}}}}})");
    EXPECT_THAT(model.Sales(), ElementsAre("kept"));
    // "kept" is in both replies, yet its in_app falls back from "x" to empty: the entry is built
    // anew, not merged field by field.
    EXPECT_EQ(model.GetSale("kept")->in_app, "");
    // The second reply has no inner friends map, and "ann" is still gone.
    EXPECT_EQ(model.friends->GetFriendByNick("ann"), nullptr);
    ASSERT_THAT(IdsOf(model.GetInbox()->messages), ElementsAre("2"));
    EXPECT_EQ(model.GetInbox()->messages["2"]->GetType(), Message::MessageType::GACHA);
    EXPECT_EQ(model.GetInbox()->messages["2"]->title.GetText(), "Hello");
}

TEST_F(DynamicModel, SlotsTravelAsAList) {
    Reply(R"({"inventories": {"bag": {"templateId": "BAG", "slots": [{"position": 4, "itemId": "axe"}]}}})");
    InventoryDynamicModel& bag = *model.GetInventoryByTemplateId("BAG");
    bag.SetOrRemoveSlot(1, "saw");
    bag.SetOrRemoveSlot(4, "");
    // A failed lookup returns a reference to the shared NullSlot, so the test compares addresses,
    // not null. The empty item id above removed slot 4.
    EXPECT_EQ(&bag.GetSlotByItemId("axe"), &Slot::NullSlot);
    EXPECT_THAT(model.GetSerializedInventoryData(), testing::HasSubstr(R"("slots":[{"position":1,"itemId":"saw"}])"));
    // Two slots at position 2 make the reply throw, and slot 1 still holds "saw" afterwards: a
    // rejected list leaves the former slots alone.
    EXPECT_THROW(Reply(R"({"inventories": {"bag": {"slots": [{"position": 2}, {"position": 2}]}}})"), ParseError);
    EXPECT_EQ(bag.GetSlotByPosition(1).itemId, "saw");
}

TEST_F(DynamicModel, VariablesAreReadByTheirType) {
    Reply(R"({"gameVariables": {
        "n": {"name": "n", "type": "long", "value": " 42 "}, "bad": {"name": "bad", "type": "long", "value": "4.2"},
        "f": {"type": "float", "value": "1,250.5"}, "day": {"type": "datetime", "value": "2024-03-01 09:30"},
        "dusk": {"name": "dusk", "type": "datetime", "value": "2024-03-01 18:00"}}})");
    EXPECT_EQ(model.GetVariableLong("n", -1), 42);
    EXPECT_EQ(model.GetVariableLong("absent", -1), -1);
    EXPECT_EQ(model.GetVariableDouble("f", -1), 1250.5);
    EXPECT_EQ(model.GetVariableDateTime("day", {}), DateTime(2024, 3, 1, 9, 30));
    // A lazy view: it finds "day" and "dusk" now and, without a new query, "dawn" too after the
    // next reply.
    const auto startingWithD = model.GetVariablesStartingWith("d");
    EXPECT_EQ(std::ranges::distance(startingWithD), 2);
    Reply(R"({"gameVariables": {"dawn": {"type": "string", "value": "early"}}})");
    EXPECT_EQ(std::ranges::distance(startingWithD), 3);
    // Has to precede the failing reads below. It shows that malformed values load without an error
    // and that an absent name gives its default silently.
    EXPECT_THAT(engine.log.Lines(LogLevel::Error), IsEmpty());
    // The server sends them; the client never writes them back.
    EXPECT_FALSE(WriteMembers(Reflect(model), false).Contains("gameVariables"));

    EXPECT_EQ(model.GetVariableLong("bad", -1), -1);
    EXPECT_EQ(model.GetVariableDateTime("dusk", {}), DateTime());
    EXPECT_EQ(model.GetVariableString("n", "?"), "?");
    EXPECT_THAT(engine.log.Lines(LogLevel::Error),
                ElementsAre("Unable to parse server value for bad, returning provided default value.",
                            "Unable to parse server value for dusk, returning provided default value.",
                            "Trying to read n as an string variable, it's of type long. Returning default value"));
}

TEST_F(DynamicModel, AQuestAnnouncesItsCompletionOnce) {
    MessageBus bus;
    std::vector<std::string> completed;
    bus.Subscribe<EventQuestCompleted>(
        {Unowned, [&](const EventQuestCompleted& event) { completed.push_back(event.IdQuestCompleted); }});
    Reply(R"({"quests": {"a": {"id": "a", "is_completed": true}, "b": {"id": "b", "goal_completed": [false]}}})");
    // "a" is complete before it gets the bus and "b" only after. Both are subscribed twice and
    // reported complete again, yet each is announced once.
    for (const char* id : {"a", "b", "a", "b"})
        model.GetQuest(id)->InitSubscriptions(bus);
    Reply(R"({"quests": {"a": {"is_completed": true}, "b": {"is_completed": true}}})");
    EXPECT_THAT(completed, ElementsAre("a", "b"));
}

TEST_F(DynamicModel, StatisticsChangeInPlace) {
    Container& container = engine.GetContainer();
    // The test relies on the class and its interface resolving to one instance, so that the record
    // populated below is the one the statistics system changes.
    container.Bind<GameDynamicModel>().As<IGameDynamicModel>();
    container.Bind<StatisticsWarehouse>().As<IWarehouse<Statistic>>();
    DIStatisticsSystemInstaller().InstallBindings(container);
    Populate(container.Resolve<GameDynamicModel>(), Json::Parse(R"({"statistics": {"wins": {"int_value": 2}}})"));

    IStatisticsProvider& statistics = container.Resolve<IStatisticsProvider>();
    statistics.AddProgress("wins", 3);
    // A negative amount is ignored: 2 + 3 gives 5, and -5 leaves it there.
    statistics.AddProgress("wins", -5);
    EXPECT_EQ(statistics.GetProgressValue("wins"), 5);
    EXPECT_EQ(statistics.GetProgressValueAsString("losses"), "none");
    EXPECT_THROW(statistics.AddProgress("losses", 1), Error);
}

TEST(UserModel, ResourcesAreMergedAndKeepTheirObservers) {
    UserModel user;
    Populate(user, Json::Parse(R"({"resources": {"gems": 5, "wood": 9}, "test_ab_current": "shop"})"));
    std::vector<int> gems;
    // Subscribing delivers the current 5 at once. The later 7 arrives because the second reply
    // updates this same resource object instead of replacing it.
    user.Resources().at("gems")->Subscribe({Unowned, [&](int amount) { gems.push_back(amount); }});
    EXPECT_EQ(user.player_tag_1(), "default");

    Populate(user,
             Json::Parse(R"({"resources": {"gold": 1, "gems": 7}, "clanId": null, "test_ab_current_variant": "B"})"));
    EXPECT_THAT(gems, ElementsAre(5, 7));
    EXPECT_EQ(user.ResourceAmount("wood"), 9);
    EXPECT_EQ(user.player_tag_1(), "shop/B");
}

} // namespace
} // namespace Velkaro::Core
