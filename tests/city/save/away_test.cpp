/*
 * Checks what a city earns while the app is closed. Each test sets up some zones, relaunches after
 * a given time or with a changed clock, and compares the amounts before and after the welcome menu
 * is closed. A turn lasts five seconds here, and the time away is turned into whole turns.
 */
#include "city/screens/kit/ui_system.h"
#include "city/screens/popups/welcome_back_menu.h"
#include "city/simulation/zones/kelm_zone_controller.h"
#include "city/simulation/zones/kelm_zones_use_cases.h"
#include "services/away/away_service.h"
#include "tests/city/support/city_engine.h"

#include <gtest/gtest.h>

namespace Velkaro::Kelm {
namespace {

using Testing::CityEngine;

// Stops at the first menu, before anything is paid, so a test can still read or multiply the
// result. It belongs to the menu of this start and should be used before the next relaunch.
Core::IAwaySimulationResult& ComeBackAfter(CityEngine& city, double seconds) {
    city.RelaunchToSplash(seconds);
    city.RunToFirstMenu();
    return *Ref(UISystem::Instance()->welcomeBackMenu)->Model().result;
}

TEST(TimeAway, IsPaidInWholeTurnsUpToItsCapOnceTheMenuIsClosed) {
    CityEngine city;
    city.Build("MARKET", {3, 2});
    city.Build("HOUSING", {3, 3});
    city.Place("MARKET", {1, 1});
    const double money = city.Amount(eResource::MONEY);

    Core::IAwaySimulationResult& result = ComeBackAfter(city, 36000);
    // Ten hours are cut to the cap of 900 seconds, which is 180 turns of five seconds.
    EXPECT_EQ(result.SimulatedSeconds(), 900);
    EXPECT_NEAR(result.RealTimeElapsed(), 36000, 3);
    EXPECT_TRUE(city.ZoneAt({1, 1})->Model().IsBuilt());
    EXPECT_EQ(city.Amount(eResource::BUILDER), 2);
    // Six seconds are longer than a turn, so a city that kept running behind the menu would show
    // it here.
    city.Run(6);
    EXPECT_EQ(city.Amount(eResource::MONEY), money) << "Nothing is paid, and no turn passes, behind the menu";

    result.ApplyMultipier(2);
    city.RunToGame();
    // 180 turns, of the one market that was finished when the player left.
    EXPECT_EQ(city.Amount(eResource::MONEY), money + 2 * 180 * 10);
    EXPECT_EQ(city.Amount(eResource::PROSPERITY), 0);
    // Prosperity does not go to the player's amount but waits at the town hall, one for each turn
    // and doubled like the money.
    EXPECT_EQ(city.Resolve<KelmZonesUseCases>().TownHallController()->KelmModel().ProsperityToClaim(), 2 * 180);

    city.Relaunch();
    EXPECT_EQ(city.Amount(eResource::MONEY), money + 2 * 180 * 10) << "The same time is not paid twice";
}

TEST(TimeAway, AClockThatWentBackNeitherPaysNorWindsABuildBack) {
    // The market loses 10 a turn on purpose. Going back 600 seconds would be -120 turns, and -120
    // times -10 would wrongly pay 1200.
    CityEngine city({.gameData = R"({"zones": {"MARKET": {"attributeBaseValues": [[-10], [1]]}}})"});
    city.Build("MARKET", {3, 2});
    const float elapsed = 3;
    city.Place("FARM", {1, 1}).AddBuildingTime(elapsed);
    const double money = city.Amount(eResource::MONEY);

    city.RelaunchToSplash();
    city.GetClock().SetUtcSeconds(city.GetClock().UtcSeconds() - 600);
    city.RunToFirstMenu();
    EXPECT_EQ(city.ZoneAt({1, 1})->Model().BuildingTime(), elapsed);
    city.RunToGame();
    EXPECT_EQ(city.Amount(eResource::MONEY), money);
}

TEST(TimeAway, ALossIsNotTakenAndATurnWithoutLengthPaysNothing) {
    CityEngine city({.gameData = R"({"zones": {"MARKET": {"attributeBaseValues": [[-10], [1]]}}})"});
    city.Build("MARKET", {3, 2});
    city.Build("FARM", {3, 3});
    const double money = city.Amount(eResource::MONEY);

    // Of 21 seconds four whole turns count, so the market's loss is 40. The result reports it, but
    // closing the menu leaves the money alone and still pays the farm's 20 food.
    EXPECT_EQ(ComeBackAfter(city, 21).CurrenciesGenerated().at("MONEY"), -40);
    city.RunToGame();
    EXPECT_EQ(city.Amount(eResource::MONEY), money);
    EXPECT_EQ(city.Amount(eResource::FOOD), 20);

    // The new data is read at the next start. Without a turn length there is nothing to divide 600
    // seconds by, so no turns may come out.
    city.setup.gameData = R"({"globals": {"turn-duration": null}})";
    EXPECT_EQ(ComeBackAfter(city, 600).CurrenciesGenerated().at("FOOD"), 0);
}

} // namespace
} // namespace Velkaro::Kelm
