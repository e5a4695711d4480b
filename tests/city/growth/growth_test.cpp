/*
 * Follows the city's growth: food becomes population, population brings prosperity, prosperity
 * raises levels that pay rewards, and regions open for building. Rewards fly across the screen
 * before they count, so the tests run the city until they land. Several tests relaunch to check
 * that what was paid or opened is kept and not given twice.
 */
#include "city/screens/kit/ui_system.h"
#include "city/screens/popups/prosperity_rewards_menu.h"
#include "city/screens/rewards/flying_rewards_service.h"
#include "city/simulation/population/population_system.h"
#include "city/simulation/prosperity/prosperity_system.h"
#include "city/simulation/prosperity/prosperity_use_cases.h"
#include "city/simulation/regions/region_view.h"
#include "city/simulation/regions/regions_system.h"
#include "engine/core/error.h"
#include "engine/physics/collider.h"
#include "tests/city/support/city_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Kelm {
namespace {

using Testing::CityEngine;

TEST(Population, AFullStoreFeedsOneMoreWhoseRewardFollowsTheFlight) {
    CityEngine city({.gameData = R"({"population": {"P1": {"prosperity_reward": 7}}})"});
    city.Build("FARM", {3, 2});
    // After 19 turns the store is not yet full and nobody is added; the twentieth turn fills it.
    city.PassTurns(19);
    EXPECT_EQ(PopulationSystem::Instance()->CurrentPopulation(), 1);

    city.PassTurns();
    EXPECT_TRUE(PopulationUseCases::Instance()->DoesItReachTargetPopulation(2));
    // What is left after the meal of the new inhabitant.
    EXPECT_EQ(city.Amount(eResource::FOOD), 20);
    // The population has already grown, but its reward of 7 is still in flight and must not count
    // yet.
    EXPECT_EQ(city.Amount(eResource::PROSPERITY), 0);
    EXPECT_TRUE(city.RunUntil([] { return ProsperitySystem::Instance()->CurrentProsperity() == 7; }));
    EXPECT_EQ(city.Amount(eResource::POPULATION), 2);
}

TEST(Population, GrowsOnlyWhenItCanEatAndHasRoom) {
    CityEngine city({.gameData = R"({"resources": {"population": {"max_amount": 5}}, "population": {
        "P1": {"food_to_level_up": 0}, "P2": {"food_to_level_up": 101}, "P3": null}})"});
    // At 1 the meal is free and at 2 it costs 101, more than the 100 in store. At 3 the null
    // removes the row, so growth stops there. At 4 the meal costs 80 and leaves 20, and at 5 the
    // maximum applies however much food there is.
    const std::tuple<const char*, int, int, double> cases[] = {{"free", 1, 2, 100},
                                                               {"dearer than the store holds", 2, 2, 100},
                                                               {"no row", 3, 3, 100},
                                                               {"the last", 4, 5, 20},
                                                               {"at the maximum", 5, 5, 100}};
    for (const auto& [name, before, after, foodLeft] : cases) {
        // Population is set first and the food after it, as the change in food is what starts
        // growth. Were setting the population enough, the case at 4 would grow on the old food and
        // end with 100 instead of 20.
        city.Resource(eResource::POPULATION).Set(before);
        city.Resource(eResource::FOOD).Set(100);
        EXPECT_EQ(city.Amount(eResource::POPULATION), after) << name;
        EXPECT_EQ(city.Amount(eResource::FOOD), foodLeft) << name;
    }
}

// Closing the menu is what claims the level, and it is closed only when it is fully open. The run
// stops as soon as the given level is the last one claimed, so a later level stays unclaimed and
// the levels have to be asked for in order. Returns false if that level is never reached.
bool ClaimOfferedLevel(CityEngine& city, int level) {
    ProsperityRewardsMenu& menu = *UISystem::Instance()->prosperityRewardsMenu;
    return city.RunUntil([&] {
        if (menu.IsVisible() && !menu.IsTransitioning())
            menu.OnCloseButtonClicked();
        return ProsperitySystem::Instance()->LastClaimedRewardLevel() == level;
    });
}

TEST(Prosperity, CountsOnceLandedAndPaysEachLevelOnceAndInOrder) {
    CityEngine city;
    const ProsperitySystem& prosperity = *ProsperitySystem::Instance();
    EXPECT_EQ(prosperity.RequiredProsperityForNextLevel(), 1000);

    FlyingRewardsService::Instance()->SendRewardFlyingFromUI(eResource::PROSPERITY, 2000, {300, 300});
    // The 2000 are still in flight, so the level has not moved.
    EXPECT_EQ(prosperity.Level(), 1);
    ASSERT_TRUE(city.RunUntil([&] { return prosperity.Level() == 3; }));
    EXPECT_EQ(prosperity.ProsperityFloor(), 2000);
    // Level 3 is the last, and a requirement no amount can exceed stands for "no next level".
    EXPECT_EQ(prosperity.RequiredProsperityForNextLevel(), std::numeric_limits<int>::max());

    ASSERT_TRUE(ClaimOfferedLevel(city, 2));
    EXPECT_EQ(city.Amount(eResource::MONEY), 1200);
    // Supplies belong to level 3, so none may have arrived with level 2.
    EXPECT_EQ(city.Amount(eResource::SUPPLIES), 0);
    ASSERT_TRUE(ClaimOfferedLevel(city, 3));
    ASSERT_TRUE(city.RunUntil([] { return !UISystem::Instance()->prosperityRewardsMenu->IsVisible(); }));
    EXPECT_EQ(city.Amount(eResource::SUPPLIES), 30);
    EXPECT_EQ(city.Amount(eResource::GEMS), 55);

    std::vector<std::vector<std::string>> reported;
    for (const auto& event : city.Analytics().Sent<Core::DesignEvent>())
        if (event.name == "PROSPERITY")
            reported.push_back(event.categories);
    // The completion is reported once, and the last word on level 3 is its start, as there is no
    // level after it to reach.
    EXPECT_THAT(reported, testing::Contains(testing::ElementsAre("Prosperity", "2", "COMPLETED")).Times(1));
    EXPECT_THAT(reported.back(), testing::ElementsAre("Prosperity", "3", "STARTED"));

    city.Relaunch();
    // Claims are saved: a relaunch must neither pay again nor offer the levels again.
    EXPECT_EQ(city.Amount(eResource::MONEY), 1200);
    EXPECT_FALSE(ProsperityUseCases::Instance()->CanClaimProsperityRewards());
}

TEST(Prosperity, LevelsLeftUnclaimedAreOfferedAtTheNextStart) {
    CityEngine city;
    city.Build("MARKET", {3, 2});
    city.Resource(eResource::PROSPERITY).Add(2000);
    city.Relaunch(100);
    EXPECT_EQ(ProsperitySystem::Instance()->LastClaimedRewardLevel(), 3);
    // 900 is left after the market's price of 100. One 200 is the reward of level 2; level 3 pays
    // no money, so the other comes from the market across the relaunch.
    EXPECT_EQ(city.Amount(eResource::MONEY), 900 + 200 + 200);
}

TEST(Prosperity, AGapInTheTableEndsTheClimb) {
    CityEngine city({.gameData = R"({"prosperity": {"L1": {"requiredProsperity": 5}, "L2": null}})"});
    EXPECT_EQ(ProsperitySystem::Instance()->Level(), 0);
    EXPECT_EQ(ProsperitySystem::Instance()->ProsperityFloor(), 0);
    // 5000 would be enough for the third level, but the climb stops at the missing second one.
    EXPECT_EQ(ProsperitySystem::Instance()->GetProsperityLevelForProsperity(5000), 1);
}

// Takes a single collider anywhere under the region's view as proof that its obstacles still
// stand.
bool HasObstacles(int region) {
    return RegionsSystem::Instance()->Find(region)->View()->Owner().GetComponentInChildren<Collider>() != nullptr;
}

TEST(Regions, OpenAfterTheirTimerAndStayOpen) {
    CityEngine city;
    EXPECT_THROW(city.Place("FARM", {7, 2}), Error);
    // No region has this number, and the request must pass without an error.
    RegionsUseCases::Instance()->UnlockRegion(9);

    RegionsUseCases::Instance()->UnlockRegion(2);
    city.Run(3);
    // A second request must not restart the timer. About 4 seconds after the first one the region
    // has to be open, although only 1.1 have passed since this call.
    RegionsUseCases::Instance()->UnlockRegion(2);
    EXPECT_EQ(RegionsSystem::Instance()->GetLastRegionUnlocked(), 1);
    EXPECT_TRUE(HasObstacles(2));

    city.Run(1.1);
    EXPECT_EQ(RegionsSystem::Instance()->GetLastRegionUnlocked(), 2);
    EXPECT_FALSE(HasObstacles(2));

    city.Relaunch();
    EXPECT_FALSE(HasObstacles(2));
    EXPECT_NO_THROW(city.Place("FARM", {7, 2}));
}

} // namespace
} // namespace Velkaro::Kelm
