/*
 * Checks how combat log entries are filtered and read, and how the log is refreshed from the
 * server. The fixture registers three entries straight in the warehouse, so the filter and reading
 * tests need no server reply. Only the refresh test queues replies and runs the engine.
 */
#include "model/user_model.h"
#include "server/clock/server_time_controller.h"
#include "systems/combat_log/combat_log.h"
#include "systems/types.h"
#include "tests/server/support/client_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Core {
namespace {

using testing::ElementsAreArray;

class CombatLog : public testing::Test {
protected:
    // The three cover a won defence, a lost attack and a won attack. No defence is lost, which is
    // why the filter for defeats in defence expects nothing.
    CombatLog() {
        engine.Resolve<UserModel>().id_user = "me";
        Add("won-defence", "arena", true, true);
        Add("lost-attack", "arena", false, false);
        Add("won-raid", "raid", true, false);
    }

    // The entry comes empty from the factory and gets its data from the record, so the two are
    // joined before it is registered and can be found.
    void Add(const std::string& id, const std::string& context, bool victory, bool defence) {
        auto record = std::make_shared<CombatLogEntryDynamicModel>();
        record->id = id;
        record->context = context;
        record->isVictory = victory;
        record->isDefense = defence;
        // A victory gains 30 gold and a defeat costs 20, so the sign of the delta follows the
        // outcome.
        record->resourceDeltas["gold"] = victory ? 30 : -20;
        const std::shared_ptr<ICombatLogEntry> entry = engine.Resolve<CombatLogEntryFactory>().Create();
        entry->AssociateWith(record);
        engine.Resolve<IWarehouse<ICombatLogEntry>>().Register(id, entry);
    }

    static std::vector<std::string> IdsOf(const RecordSequence<ICombatLogEntry>& entries) {
        std::vector<std::string> ids;
        for (const auto& entry : entries)
            ids.push_back(entry->Id());
        return ids;
    }

    Testing::ScriptedEngine engine{{
        .types = {RegisterSystemsTypes},
        .bind = [](Container& container) { DiCombatLogInstaller().InstallBindings(container); },
    }};
    ICombatLogSystem& system = engine.Resolve<ICombatLogSystem>();
};

// An entry must satisfy all filters at once, while an empty context and None let everything
// through. For example, "arena" with Attack drops "won-defence" by type and "won-raid" by context.
// "Arena" matches nothing because case counts.
TEST_F(CombatLog, EntriesPassAllThreeFilters) {
    using V = EVictoryFilter;
    using T = ETypeFilter;
    struct Case {
        const char* context;
        EVictoryFilter victory;
        ETypeFilter type;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"", V::None, T::None, {"won-defence", "lost-attack", "won-raid"}},
        {"", V::Victory, T::Defense, {"won-defence"}},
        {"", V::Defeat, T::None, {"lost-attack"}},
        {"", V::Defeat, T::Defense, {}},
        {"", V::Victory, T::Attack, {"won-raid"}},
        {"arena", V::None, T::Attack, {"lost-attack"}},
        {"Arena", V::None, T::None, {}},
    };
    for (const Case& filter : cases)
        EXPECT_THAT(IdsOf(system.FindEntries(filter.context, filter.victory, filter.type)),
                    ElementsAreArray(filter.expected))
            << filter.context << " " << int(filter.victory) << " " << int(filter.type);
}

// The sequence is taken before the second raid exists and read after it, so it must filter the
// warehouse when walked and not hold a list made by FindEntries.
TEST_F(CombatLog, AFilteredSequenceSeesEntriesAddedAfterIt) {
    const auto raids = system.FindEntries("raid", EVictoryFilter::None, ETypeFilter::None);
    Add("lost-raid", "raid", false, true);
    EXPECT_THAT(IdsOf(raids), ElementsAreArray({"won-raid", "lost-raid"}));
}

TEST_F(CombatLog, WhatAFightDidNotTouchReadsAsNothing) {
    const auto entry = engine.Resolve<IWarehouse<ICombatLogEntry>>().Find("lost-attack");
    EXPECT_EQ(entry->GetResourceDelta("gold"), -20);
    // Resources and items without a delta read as zero; a missing clan visual reads as empty text
    // and is also logged.
    EXPECT_EQ(entry->GetResourceDelta("gems"), 0);
    EXPECT_EQ(entry->GetItemDelta("sword"), 0);
    EXPECT_EQ(entry->GetOpponentClanVisual("banner"), "");
    EXPECT_TRUE(
        engine.log.Contains("No visual element banner found in combat log entry lost-attack for the opponents clan."));
}

TEST_F(CombatLog, ARefreshNamesThePlayerAndTheTimeAndCarriesNoSession) {
    // The reply names another user on purpose: the last check of this part shows that the refresh
    // does not write it into the user model.
    engine.ReplyOk(R"({"player": {"id_user": "someone else"}})");
    system.RefreshData();
    ASSERT_TRUE(engine.RunUntil([&] { return !engine.Commands().empty(); }));
    // The condition never holds, so the engine runs for the whole 0.2. The wait above ends once
    // the command is sent, and without this the id could look unchanged merely because the reply
    // had not been handled.
    engine.RunUntil([] { return false; }, 0.2);
    EXPECT_EQ(engine.Commands().back(), "CombatLog/RefreshData");
    const Json sent = engine.LastParameters();
    EXPECT_EQ(sent["id_user"], "me");
    EXPECT_EQ(sent["time"], engine.Resolve<ServerTimeController>().GetServerTimestamp());
    EXPECT_FALSE(sent.Contains("session"));
    EXPECT_EQ(engine.Resolve<UserModel>().id_user, "me");

    // An optional keeps "no answer yet" apart from the answer false, which is the one expected
    // here.
    std::optional<bool> answered;
    engine.ReplyError(3);
    system.RefreshData({&engine, [&](bool success) { answered = success; }});
    ASSERT_TRUE(engine.RunUntil([&] { return answered.has_value(); }));
    EXPECT_FALSE(*answered);
}

} // namespace
} // namespace Velkaro::Core
