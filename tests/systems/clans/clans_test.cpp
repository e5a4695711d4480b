/*
 * Runs the clan system against a scripted engine: a test queues the server's next reply, calls an
 * operation, pumps the engine until the callback has run, then checks the commands, parameters and
 * analytics events that went out. The fixture supplies the config with prices and delays, and a
 * dynamic model that can take clans out of a reply. Refusals decided on the client are the
 * exception to this path, as they must reach the callback before the call returns. The engine is a
 * member of the fixture, so each test starts with its own user, warehouses and clock.
 */
#include "engine/reflect/type.h"
#include "engine/reflect/type_registry.h"
#include "kernel/bus/message_bus.h"
#include "model/game_dynamic_model.h"
#include "model/user_model.h"
#include "server/clock/server_time_controller.h"
#include "systems/clans/clan_system.h"
#include "systems/objects/characters.h"
#include "systems/types.h"
#include "tests/server/support/client_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Core {
namespace {

using enum EClanOperationError;
using testing::ElementsAre;

/// A game whose replies carry clans.
class ClansDynamicModel : public GameDynamicModel, public IClansContainer {
public:
    // The name "clans" has to match the key that ClanReply writes under "dynamicData", and
    // describing the base keeps the fields of the ordinary game model readable too.
    static void Describe(Type<ClansDynamicModel>& type) {
        type.Base<GameDynamicModel>();
        type.Field<&ClansDynamicModel::_clans>("clans");
    }
    // Hands out the very map that the described field fills, so clans read from a reply are
    // visible through the interface without a copy.
    OrderedMap<std::string, std::shared_ptr<ClanDynamicModel>>& clans() override { return _clans; }

private:
    OrderedMap<std::string, std::shared_ptr<ClanDynamicModel>> _clans;
};

// In seconds, the unit of the server timestamps it is subtracted from.
constexpr int Hour = 3600;

class Clans : public testing::Test {
protected:
    // The 100 gold covers the configured price of 50, so creating a clan fails for lack of gold
    // only where a test lowers the amount.
    Clans() {
        UserModel& user = engine.Resolve<UserModel>();
        user.id_user = "me";
        user.SetResourceAmount("gold", 100);
    }

    /// The main character, at a level.
    void SetLevel(int level) {
        auto data = std::make_shared<CharacterDynamicModel>();
        data->id = "MAIN_PLAYER-me";
        data->level.Set(level);
        auto& characters = engine.Resolve<IWarehouse<Character>>();
        // Dropping an earlier character first lets a test set the level again without registering
        // the same id twice.
        characters.Unregister(data->id);
        characters.Register(
            data->id, std::make_shared<Character>(Character::Leveling{}, nullptr, data, Character::Inventories{}));
    }

    /// A reply that brings a clan with these members, the first of whom leads it.
    static std::string ClanReply(const std::string& clanId, std::vector<std::string> members,
                                 std::string_view further = "") {
        Json clan = Json::Parse(R"({"name": "Wolves", "members": {}})");
        // The list must not be empty: at(0) throws if it is.
        clan["leaderId"] = members.at(0);
        for (const std::string& member : members)
            clan["members"][member] = Json::MakeObject({{"Id", member}, {"nick", member + "-nick"}});
        Json reply = Json::MakeObject();
        reply["dynamicData"]["clans"][clanId] = std::move(clan);
        // Each top-level key of the extra object is placed beside "dynamicData", so {"player":
        // {"clanId": "c"}} also updates the user. An extra "dynamicData" key would replace the
        // clan built above.
        if (!further.empty()) {
            const Json members = Json::Parse(further);
            for (const auto& [name, value] : members.Members())
                reply[name] = value;
        }
        return reply.Dump();
    }

    // Puts the user in a clan without the join operation: the id is set on the user by hand, then
    // the clan is fetched so that the warehouse holds it with its members. This sends a command of
    // its own, which tests that count commands have to allow for.
    void JoinedTo(const std::string& clanId, std::vector<std::string> members) {
        engine.Resolve<UserModel>().clanId = clanId;
        engine.ReplyOk(ClanReply(clanId, std::move(members)));
        system.GetClan(clanId, {});
        engine.RunUntil([&] { return !!engine.Resolve<IWarehouse<IClan>>().Find(clanId); });
    }

    int Now() { return engine.Resolve<ServerTimeController>().GetServerTimestamp(); }
    // Formats the clan errors sent since the last call and then clears the recorded analytics,
    // other kinds of event included. Calling it and ignoring the result is therefore a way to
    // start from an empty record.
    std::vector<std::string> Errors() {
        std::vector<std::string> errors;
        for (const ErrorEvent& event : engine.Analytics().Sent<ErrorEvent>())
            if (event.name.starts_with("CLAN_"))
                errors.push_back(fmt::format("{} {} {}", event.name, EnumName(event.severity), event.message));
        engine.Analytics().Clear();
        return errors;
    }

    // The cases below are built around these limits: 49 gold is one short of the price, level 2 is
    // one short of the minimum, and the delays of 24 and 48 hours give the expected waits.
    Testing::ScriptedEngine engine{{
        .gameData = R"({"config": {"config": {"clan_creation_resource": "gold", "clan_creation_resource_amount": 50,
            "clan_creation_min_level": 3, "clan_join_min_hours": 24, "clan_expel_min_hours": 48}}})",
        .types = {RegisterSystemsTypes, [](TypeRegistry& types) { types.Add<ClansDynamicModel>(); }},
        .bind =
            [](Container& container) {
                // Replies are read into the model bound here, so it has to be the one with the
                // clans field. The character warehouse is bound for SetLevel to fill.
                container.Bind<ClansDynamicModel>().As<IGameDynamicModel>();
                container.Bind<DataWarehouse<Character>>().As<IWarehouse<Character>>();
                DiClanSystemInstaller().InstallBindings(container);
            },
    }};
    // Must stay below the engine, since members are initialised in order of declaration and this
    // one is resolved from it.
    IClanSystem& system = engine.Resolve<ClanSystem>();
};

// The engine is not run between the act and the checks, so a refusal that arrived only on a later
// update would leave "heard" at None and fail the case.
TEST_F(Clans, WhatFailsHereIsRefusedAtOnceAndReported) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::function<bool(IClanSystem&, EClanOperationError&)> act;
        EClanOperationError expected;
        const char* report;
    };
    // The inner callback writes through a reference to the caller's variable, which works because
    // the answer is due while that variable is still in scope.
    const auto create = [](IClanSystem& clans, EClanOperationError& heard) {
        return clans.Create("Wolves", "", {}, {&clans, [&](std::shared_ptr<IClan>, auto error) { heard = error; }});
    };
    const auto leave = [](IClanSystem& clans, EClanOperationError& heard) {
        return clans.Leave("c", {&clans, [&](auto error) { heard = error; }});
    };
    const Case cases[] = {
        {"no clan", [this] { engine.Resolve<UserModel>().clanId = "none"; }, leave, NotInClan,
         "CLAN_LEAVE_FAILED Error Failed to leave a clan with error NotInClan"},
        {"a member, even a poor one",
         [this] {
             // With no gold and no main character the price and level checks would fail as well,
             // so AlreadyInClan shows that membership is tested ahead of both.
             JoinedTo("c", {"me"});
             engine.Resolve<UserModel>().SetResourceAmount("gold", 0);
         },
         create, AlreadyInClan, "CLAN_CREATION_FAILED Debug Failed to create clan with error AlreadyInClan"},
        {"too poor",
         [this] {
             // A level above the minimum of 3 leaves the missing gold as the only reason to
             // refuse.
             SetLevel(5);
             engine.Resolve<UserModel>().SetResourceAmount("gold", 49);
         },
         create, NotEnoughResources, "CLAN_CREATION_FAILED Debug Failed to create clan with error NotEnoughResources"},
        {"too low", [this] { SetLevel(2); }, create, NotEnoughLevel,
         "CLAN_CREATION_FAILED Debug Failed to create clan with error NotEnoughLevel"},
        {"no main character", [] {}, create, NotEnoughLevel,
         "CLAN_CREATION_FAILED Debug Failed to create clan with error NotEnoughLevel"},
        {"left two hours ago", [this] { engine.Resolve<UserModel>().clanLeaveDate = Now() - 2 * Hour; },
         [](IClanSystem& clans, EClanOperationError& heard) {
             // Two of the 24 hours have passed, so 22 remain and the join is refused without
             // asking the server.
             return clans.Join("c", {&clans, [&](std::shared_ptr<IClan>, auto error) { heard = error; }});
         },
         ExitDelayNotExpired, "CLAN_JOIN_FAILED Warning Failed to join a clan with error ExitDelayNotExpired"},
        {"not the leader",
         [this] {
             // "boss" comes first and so leads, leaving "me" a plain member. The id differs from
             // the earlier "c" because the clan warehouse is not emptied between cases: a wait for
             // "c" could end on the clan that "me" leads.
             JoinedTo("d", {"boss", "me"});
         },
         [](IClanSystem& clans, EClanOperationError& heard) {
             return clans.KickPlayer("d", "boss", {&clans, [&](auto error) { heard = error; }});
         },
         NotEnoughPermissions,
         "CLAN_KICK_PLAYER_FAILED Warning Failed to kick player from a clan with error NotEnoughPermissions"},
    };
    for (const Case& refusal : cases) {
        UserModel& user = engine.Resolve<UserModel>();
        // All cases share one engine, so whatever an earlier one changed on the user or among the
        // characters is put back before the next is arranged.
        user.clanId.clear();
        user.clanLeaveDate = 0;
        user.SetResourceAmount("gold", 100);
        engine.Resolve<IWarehouse<Character>>().Clear();
        refusal.arrange();
        // Counted after the arranging, because JoinedTo sends a request for the clan.
        const std::size_t sent = engine.Commands().size();
        // Throws away events raised while arranging, so that the last check sees only the report
        // of the refusal.
        Errors();
        EClanOperationError heard = None;
        EXPECT_FALSE(refusal.act(system, heard)) << refusal.name;
        EXPECT_EQ(heard, refusal.expected) << refusal.name;
        EXPECT_EQ(engine.Commands().size(), sent) << refusal.name;
        EXPECT_THAT(Errors(), ElementsAre(refusal.report)) << refusal.name;
    }
}

TEST_F(Clans, ACreatedClanIsTheLeadersAndCostsItsPrice) {
    // Exactly the configured minimum, which must be enough.
    SetLevel(3);
    // The client picks the clan's id from the user's id and the server time. The test works it out
    // beforehand, so it matches only if Create reads the same second.
    const std::string clanId = fmt::format("CLAN_me_{}", Now());
    // The reply also sets the user's clanId, which the test never does by hand and which IsLeader
    // is later expected to reflect.
    engine.ReplyOk(ClanReply(clanId, {"me"}, R"({"player": {"clanId": ")" + clanId + R"("}})"));
    std::shared_ptr<IClan> created;
    ASSERT_TRUE(system.Create("Wolves", "Howl", {{"banner", "moon"}},
                              {&engine, [&](std::shared_ptr<IClan> clan, auto) { created = clan; }}));
    ASSERT_TRUE(engine.RunUntil([&] { return !!created; }));

    EXPECT_EQ(engine.Commands().back(), "Clan/CreateClan");
    const Json sent = engine.LastParameters();
    EXPECT_EQ(sent["clanId"], clanId);
    EXPECT_EQ(sent["visuals"]["banner"], "moon");
    EXPECT_EQ(created->Name(), "Wolves");
    EXPECT_TRUE(system.IsLeader());
    std::vector<std::string> reported;
    for (const DesignEvent& event : engine.Analytics().Sent<DesignEvent>())
        reported.push_back(event.name);
    EXPECT_THAT(reported, testing::Contains("CLAN_CREATION"));
    const ResourceEvent price = engine.Analytics().Sent<ResourceEvent>().at(0);
    // The price is reported as a positive amount although it is spent.
    EXPECT_EQ(price.resourceAmount, 50);
    EXPECT_EQ(price.itemType, "Clan Operations");
}

TEST_F(Clans, AClanFetchedWholeIsCachedUntilASearchShowsItInPart) {
    // Returns null if no clan arrives before the engine stops running, which the ASSERT_TRUE calls
    // rely on.
    const auto get = [&] {
        std::shared_ptr<IClan> found;
        system.GetClan("c", {&engine, [&](std::shared_ptr<IClan> clan, auto) { found = clan; }});
        engine.RunUntil([&] { return !!found; });
        return found;
    };
    engine.ReplyOk(ClanReply("c", {"boss"}));
    ASSERT_TRUE(get());
    ASSERT_TRUE(get());
    // Two requests but one command: the second was answered from the clan already held.
    EXPECT_EQ(engine.Commands().size(), 1u);

    // "gone" is an id for which no clan was ever delivered, so it is left out and the search
    // yields only "c".
    engine.ReplyOk(R"({"clanIds": ["gone", "c"]})");
    std::vector<std::shared_ptr<IClan>> found;
    system.Find("Wol", {&engine, [&](auto clans, auto) { found = clans; }});
    ASSERT_TRUE(engine.RunUntil([&] { return !found.empty(); }));
    EXPECT_EQ(found.size(), 1u);

    // After the search the held clan no longer counts as whole, so the same request that was free
    // before now goes to the server again.
    engine.ReplyOk();
    get();
    EXPECT_THAT(engine.Commands(), ElementsAre("Clan/GetClanInfo", "Clan/FindClan", "Clan/GetClanInfo"));
    // With the clock moved on by 61, one more request makes a fourth command after the three
    // listed above.
    engine.GetClock().Advance(61);
    engine.ReplyOk();
    get();
    EXPECT_EQ(engine.Commands().size(), 4u);
}

TEST_F(Clans, JoiningIsAnnouncedAndTheServersRefusalPassesThrough) {
    std::vector<std::string> joined;
    // Subscribed before either attempt, so that an announcement made for the refused join would be
    // caught too.
    engine.Resolve<IMessageBusGlobalSubscriber>().SubscribeToGlobalBus<ClanMemberJoinEvent>(
        {&engine, [&](const ClanMemberJoinEvent& event) { joined.push_back(event.ClanId); }});
    std::optional<EClanOperationError> heard;
    const auto join = [&] {
        // Without the reset the second wait would end at once on the answer of the first attempt.
        heard.reset();
        EXPECT_TRUE(system.Join("c", {&engine, [&](std::shared_ptr<IClan>, auto error) { heard = error; }}));
        engine.RunUntil([&] { return heard.has_value(); });
    };

    // The server's number is the enum value itself, and it has to come out of the callback
    // unchanged.
    engine.ReplyError(int(MemberLimitReached));
    join();
    EXPECT_EQ(heard, MemberLimitReached);
    // A refusal by the server is reported as Error, while the client's own refusal of a join in
    // the table above is a Warning.
    EXPECT_THAT(Errors(), ElementsAre("CLAN_JOIN_FAILED Error Failed to join a clan with error MemberLimitReached"));

    engine.ReplyOk(ClanReply("c", {"boss", "me"}, R"({"player": {"clanId": "c"}})"));
    join();
    EXPECT_EQ(heard, None);
    // A single entry for two attempts: the refused one announced nothing.
    EXPECT_THAT(joined, ElementsAre("c"));
    EXPECT_TRUE(system.IsMember());
}

TEST_F(Clans, TheWaitToJoinIsTheLongerOfTheTwoDelays) {
    UserModel& user = engine.Resolve<UserModel>();
    user.clanLeaveDate = Now() - 2 * Hour;
    // 24 hours of delay less the 2 that have passed.
    EXPECT_EQ(system.CalculateRemainigTimeToJoin(), 22 * Hour);
    user.clanExpelDate = Now() - 2 * Hour;
    // Leaving still demands 22 hours but expulsion 48 - 2 = 46, and the longer wait counts.
    EXPECT_EQ(system.CalculateRemainigTimeToJoin(), 46 * Hour);
    // Both delays are over, by 25 hours and by 1, and the result stops at zero instead of going
    // negative.
    user.clanLeaveDate = user.clanExpelDate = Now() - 49 * Hour;
    EXPECT_EQ(system.CalculateRemainigTimeToJoin(), 0);
    EXPECT_TRUE(system.CanJoin());
}

TEST_F(Clans, ALeaderUpdatesOnlyWhatIsGiven) {
    // Set before JoinedTo, so that the user is the first member and hence the leader.
    engine.Resolve<UserModel>().id_user = "boss";
    JoinedTo("c", {"boss"});
    ASSERT_TRUE(system.CanKickPlayers());
    // Queues an empty success, makes the change, waits for its callback and names what the last
    // command carried. The description is looked at first, so "visuals" also means that no
    // description was sent.
    const auto update = [&](auto change) {
        bool done = false;
        engine.ReplyOk();
        EXPECT_TRUE(change({&engine, [&](std::shared_ptr<IClan>, auto) { done = true; }}));
        engine.RunUntil([&] { return done; });
        Json sent = engine.LastParameters();
        return sent.Contains("description") ? sent["description"].AsText()
                                            : (sent.Contains("visuals") ? "visuals" : "nothing");
    };
    EXPECT_EQ(update([&](OnClanReply reply) { return system.UpdateVisuals({{"banner", "sun"}}, reply); }), "visuals");
    // An empty description is left out of the parameters, yet the call is accepted and its
    // callback still runs.
    EXPECT_EQ(update([&](OnClanReply reply) { return system.UpdateDescription("", reply); }), "nothing");
    EXPECT_EQ(update([&](OnClanReply reply) { return system.UpdateDescription("Howl", reply); }), "Howl");
    // The description travels by the same command as the visuals.
    EXPECT_EQ(engine.Commands().back(), "Clan/UpdateClanVisuals");
}

} // namespace
} // namespace Velkaro::Core
