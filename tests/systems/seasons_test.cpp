/*
 * Checks how a date maps to the bounds of its season period, and which reward a player earns from
 * a ranking. The fixture fills the warehouses with a season and its rewards, the test writes
 * rankings by hand, and the season system picks a reward from both. A ranking stays until it is
 * written again, so later steps build on earlier ones.
 */
#include "server/social/ranking_controller.h"
#include "systems/seasons/season_system.h"
#include "tests/systems/support/systems_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Core {
namespace {

using Testing::SystemsEngine;

TEST(Seasons, PeriodsBeginOnTheirDayAndAMonthEndsAsItsLastDayBegins) {
    const auto bounds = [](ESeasonPeriod period, DateTime day) {
        const auto [start, end] = SeasonSystem::PeriodBounds(period, day);
        return std::pair{DateTime::FromUnixSeconds(start), DateTime::FromUnixSeconds(end)};
    };
    // Sunday the 5th of January 2025, in the afternoon.
    const DateTime sunday(2025, 1, 5, 15, 30);
    EXPECT_EQ(bounds(ESeasonPeriod::DAILY, sunday), std::pair(DateTime(2025, 1, 5), DateTime(2025, 1, 6)));
    // Weeks begin on Monday, so this Sunday is the last day of a week that started in the old
    // year.
    EXPECT_EQ(bounds(ESeasonPeriod::WEEKLY, sunday), std::pair(DateTime(2024, 12, 30), DateTime(2025, 1, 6)));
    const auto [start, end] = bounds(ESeasonPeriod::MONTHLY, sunday);
    EXPECT_EQ(start, DateTime(2025, 1, 1));
    EXPECT_EQ(end - start, 30 * 86400.0);
}

class SeasonRewards : public testing::Test {
protected:
    SeasonRewards() {
        auto seasonTemplate = std::make_shared<SeasonStaticModel>();
        seasonTemplate->id = "spring";
        seasonTemplate->prizes_prefix = "SPRING_";
        seasonTemplate->ranking_names = {"elo", "", "weekly"};
        season->AssociateWith(seasonTemplate);
        // The fields after the id are percent, position and the elo band. A band of 0 to 0 sets no
        // condition, as SPRING_TOP is earned with a score of 900. AUTUMN_TOP lacks the season's
        // prefix and must not be counted.
        for (const auto& [id, percent, position, minElo, maxElo] : {std::tuple{"SPRING_ELO", 0, 3, 1000, 1500},
                                                                    {"SPRING_TOP", 0, 1, 0, 0},
                                                                    {"SPRING_SHARE", 1, 0, 0, 0},
                                                                    {"AUTUMN_TOP", 0, 1, 0, 0}}) {
            auto rewardTemplate = std::make_shared<SeasonRewardStaticModel>(
                SeasonRewardStaticModel{id, percent, position, minElo, maxElo});
            auto reward = std::make_shared<SeasonReward>();
            reward->AssociateWith(rewardTemplate);
            engine.Get<IWarehouse<ISeasonReward>>().Register(id, reward);
        }
        // The season is resolved last, when the rewards it gathers by prefix are already in their
        // warehouse.
        engine.Get<IWarehouse<ISeason>>().RegisterAndResolve("spring", season);
    }

    /// A ranking of `count` players, where `me` is at `place`, counted from 0, with that score.
    void Rank(const std::string& name, int count, int place, double score) {
        auto ranking = std::make_shared<RankingModel>();
        for (int i = 0; i < count; ++i)
            ranking->ranking.push_back({.id_user = i == place ? "me" : fmt::format("p{}", i), .score = score});
        engine.Get<Testing::ScriptedRankings>().rankings[name] = ranking;
    }

    std::string Earned(const std::string& ranking) {
        const auto reward = engine.Get<SeasonSystem>().SelectReward("me", ranking, "spring");
        return reward ? reward->Id() : "none";
    }

    SystemsEngine engine;
    std::shared_ptr<Season> season = std::make_shared<Season>();
};

TEST_F(SeasonRewards, ASeasonOwnsTheRewardsOfItsPrefixAndJudgesByEloThenPlaceThenShare) {
    EXPECT_EQ(season->RewardCount(), 3);
    // An elo band decides alone, even beside a place.
    Rank("elo", 101, 0, 900);
    EXPECT_EQ(Earned("elo"), "SPRING_TOP");
    Rank("elo", 101, 2, 1200);
    EXPECT_EQ(Earned("elo"), "SPRING_ELO");
    // Counted from 0, place 1 of 101 has 1 percent of the other 100 players ahead of it and still
    // earns the share; place 2 has 2 percent and does not.
    Rank("elo", 101, 1, 900);
    EXPECT_EQ(Earned("elo"), "SPRING_SHARE");
    // Third place is also the position of SPRING_ELO, but 900 lies outside its band of 1000 to
    // 1500, so the place does not count.
    Rank("elo", 101, 2, 900);
    EXPECT_EQ(Earned("elo"), "none");
    // A ranking of one gives no share.
    Rank("elo", 1, 0, 900);
    EXPECT_EQ(Earned("elo"), "SPRING_TOP");
    EXPECT_EQ(Earned("missing"), "none");

    Rank("weekly", 10, 0, 0);
    const auto rewards = engine.Get<SeasonSystem>().SelectRewards("me", "spring");
    // Three ranking names give two rewards: the empty one adds none, and the order follows the
    // names.
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[1]->Id(), "SPRING_TOP");
}

} // namespace
} // namespace Velkaro::Core
