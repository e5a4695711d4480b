/*
 * Checks what the client reports about a player's progress: the parameters of goal and event
 * calls, the name of the player's funnel, and the countries where consent is asked for. The
 * fixture scripts the server's replies and reads the decrypted parameters of the latest call,
 * while the consent check is a plain function that needs no engine.
 */
#include "engine/reflect/codec.h"
#include "model/user_model.h"
#include "server/analytics/analytics_settings.h"
#include "server/analytics/funnel_system.h"
#include "server/social/progress_goals.h"
#include "tests/server/support/client_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Core {
namespace {

class Milestones : public testing::Test {
protected:
    /// The names of the parameters of the latest call that are not common to every call.
    std::vector<std::string> SentNames() {
        // Each entry becomes "name=value" in the order of the call's members, and the tests
        // compare that order as well. A parameter newly added to every call has to join the list
        // below, or these comparisons fail.
        std::vector<std::string> names;
        const Json parameters = engine.LastParameters();
        for (const auto& [name, value] : parameters.Members())
            if (name != "session" && name != "app_version" && name != "version" && name != "protocol_version" &&
                name != "os" && name != "ts" && name != "time_zone_diff")
                names.push_back(name + "=" + value.AsText());
        return names;
    }

    void Settle() {
        // The condition never holds, so frames run for the whole limit. This serves sends that are
        // given no callback to wait for.
        engine.RunUntil([] { return false; }, 0.2);
    }

    // The installers run inside the engine's constructor, so `goals`, declared after it, can be
    // resolved at once. The funnel names A and B get the numbers 0 and 1.
    Testing::ScriptedEngine engine{{.bind = [](Container& container) {
        ProgressGoalsModuleInstaller().InstallBindings(container);
        FunnelSystemInstaller funnels;
        Populate(funnels, Json::ParseYaml("settings: {funnelNames: [A, B]}"));
        funnels.InstallBindings(container);
    }}};
    IProgressGoalsSystem& goals = engine.Resolve<IProgressGoalsSystem>();
};

TEST_F(Milestones, AGoalCarriesOnlyTheTagsThatAreSetAndTheFirstIsAlwaysThePlayers) {
    UserModel& player = engine.Resolve<UserModel>();
    // The first tag is put together from these two fields as "shop/b" and goes out with a goal and
    // an event alike, though neither caller passes it.
    player.test_ab_current = "shop";
    player.test_ab_current_variant = "b";
    engine.ReplyOk();
    goals.SendGoal("CORE_GOAL");
    Settle();
    EXPECT_EQ(engine.Commands().back(), "ProgressGoal/ProgressGoalReached");
    EXPECT_THAT(SentNames(), testing::ElementsAre("goal=CORE_GOAL", "player_tag_1=shop/b"));

    engine.ReplyError(3);
    bool failed = false;
    // The empty second tag is left out altogether, and the third keeps its number instead of
    // moving up.
    goals.SendEventCompletedWithExtraData("E", {.extraData = "x", .tag2 = "", .tag3 = "t3"}, {},
                                          {&engine, [&](CallBase&) { failed = true; }});
    ASSERT_TRUE(engine.RunUntil([&] { return failed; }));
    EXPECT_THAT(SentNames(), testing::ElementsAre("event=E", "extra_body=x", "player_tag_1=shop/b", "player_tag_3=t3"));

    engine.ReplyOk();
    goals.SendAdViewed(0, "");
    Settle();
    EXPECT_EQ(engine.LastParameters()["extra_info"], "");
}

TEST_F(Milestones, AFunnelIsNamedOnlyWhenItsNumberHasAName) {
    UserModel& player = engine.Resolve<UserModel>();
    const IFunnelSystem& funnels = engine.Resolve<IFunnelSystem>();
    // The numbers just outside the list, -1 and 2, must give no funnel and an empty name. The
    // system is resolved once while the player's number changes, so it has to look the number up
    // at each question.
    for (const auto& [funnel, name] : std::vector<std::pair<int, std::string>>{{-1, ""}, {0, "A"}, {1, "B"}, {2, ""}}) {
        player.funnel = funnel;
        EXPECT_EQ(funnels.HasFunnel(), !name.empty()) << funnel;
        EXPECT_EQ(funnels.FunnelId(), name) << funnel;
    }
}

TEST(ConsentRegion, OnlyTheListedCountriesOfTheEuropeanUnionAskForConsent) {
    // Both arguments must match, capitals included: "ES" with "eu" or "N/A" asks for no consent,
    // and neither does "CH" with "EU".
    EXPECT_TRUE(AnalyticsConsentRegionCheck::CountryRequireConsent("ES", "EU"));
    EXPECT_TRUE(AnalyticsConsentRegionCheck::CountryRequireConsent("SE", "EU"));
    EXPECT_FALSE(AnalyticsConsentRegionCheck::CountryRequireConsent("es", "EU"));
    EXPECT_FALSE(AnalyticsConsentRegionCheck::CountryRequireConsent("ES", "eu"));
    EXPECT_FALSE(AnalyticsConsentRegionCheck::CountryRequireConsent("CH", "EU"));
    EXPECT_FALSE(AnalyticsConsentRegionCheck::CountryRequireConsent("ES", "N/A"));
}

} // namespace
} // namespace Velkaro::Core
