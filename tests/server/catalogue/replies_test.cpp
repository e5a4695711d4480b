/*
 * Checks what single calls put into their parameters and how ranking replies change the stored
 * rankings. The fixture installs the rankings beside the scripted engine.
 */
#include "kernel/settings/core_server_settings.h"
#include "server/catalogue/social_calls.h"
#include "server/catalogue/user_calls.h"
#include "server/social/ranking_controller.h"
#include "tests/server/support/client_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Core {
namespace {

class CallsAndReplies : public testing::Test {
protected:
    std::string SentSession(CallBase& call) {
        engine.ReplyOk();
        engine.Send(call);
        return engine.LastParameters()["session"].AsText();
    }

    Testing::ScriptedEngine engine{
        {.bind = [](Container& container) { DIRankingInstaller().InstallBindings(container); }}};
};

// Both calls are made while the session is before and sent after it has changed, so the value that
// arrives shows when each class reads it.
TEST_F(CallsAndReplies, ACallTakesTheSessionWhenItIsMadeOrWhenItIsSentAsItsClassSays) {
    CoreServerSettings& settings = engine.Resolve<CoreServerSettings>();
    settings.SetSession("before");
    const auto atCreation = engine.NewCall<CallUpdateNick>();
    const auto atCall = engine.NewCall<CallUserConvertResource>();
    settings.SetSession("after");
    EXPECT_EQ(SentSession(*atCreation), "before");
    EXPECT_EQ(SentSession(*atCall), "after");
}

TEST_F(CallsAndReplies, SomeParametersAreSetOnlyOnce) {
    const auto nick = engine.NewCall<CallUpdateNick>();
    nick->SetNick("a");
    EXPECT_THROW(nick->SetNick("b"), std::exception);

    // Whether a second value throws is up to the setter: the channel simply takes the later one.
    const auto chat = engine.NewCall<CallGetHistory>();
    chat->SetChannel("a");
    chat->SetChannel("b");
    engine.ReplyOk();
    engine.Send(*chat);
    EXPECT_EQ(engine.LastParameters()["channel"], "b");
}

TEST_F(CallsAndReplies, ARankingReplyReplacesTheRankingsThatItNamesAndNoOthers) {
    IRankingController& rankings = engine.Resolve<IRankingController>();
    const auto refresh = [&](std::string_view rankingData) {
        engine.ReplyOk(fmt::format(R"({{"rankingData": {{"rankings": {}}}}})", rankingData));
        engine.Send(*engine.NewCall<CallRefreshRanking>());
    };
    refresh(R"({"a": {"position": 1}, "c": {"position": 3}})");
    engine.GetClock().Advance(10);
    // Here a is named without a position, so it falls from 1 back to 0: a named ranking is
    // replaced whole, not merged. Scores come as text, and one that is no number counts as 0.
    refresh(R"({"a": {"ranking": [{"id_user": "u", "ranking_score": "12.5"}, {"ranking_score": "many"}]},
                "b": {"position": 2}})");

    EXPECT_EQ(rankings.GetRanking("a")->position, 0);
    EXPECT_EQ(rankings.GetRanking("a")->GetRankingItem(0).score, 12.5);
    EXPECT_EQ(rankings.GetRanking("a")->GetRankingItem(1).score, 0);
    EXPECT_EQ(rankings.GetRanking("b")->position, 2);
    EXPECT_EQ(rankings.GetRanking("c")->position, 3);
    EXPECT_FALSE(rankings.GetRanking("d"));

    // Now c is 1805 seconds old and a 1795, since the second reply renewed a. The limit lies
    // between the two.
    engine.GetClock().Advance(1795);
    EXPECT_TRUE(rankings.IsRankingExpired("c"));
    EXPECT_FALSE(rankings.IsRankingExpired("a"));
}

} // namespace
} // namespace Velkaro::Core
