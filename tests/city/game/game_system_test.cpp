/*
 * Runs a whole city under a manual clock and checks how its root drives the systems: turns and
 * pay, pausing, restarts after a long absence, call orders and disposal. The later tests address
 * single systems through their instances, though each still boots a full city. Most expected sums
 * rest on the same few numbers: a city starts with 1000 money, a market costs 100 and pays 10 a
 * turn, and a turn lasts 5 seconds.
 */
#include "city/screens/kit/ui_system.h"
#include "city/simulation/builders/builders_system.h"
#include "city/simulation/game/game_system.h"
#include "city/simulation/improvements/improvements_system.h"
#include "city/simulation/regions/regions_system.h"
#include "city/simulation/turns/turn_system.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "city/simulation/zones/kelm_zones_use_cases.h"
#include "engine/core/class_name.h"
#include "engine/input/input.h"
#include "modules/resources/resources_system.h"
#include "tests/city/support/city_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Kelm {
namespace {

using Testing::CityEngine;

TEST(CityRoot, ANewCityRunsWithoutAMenuOrAnErrorAndPaysEachTurnUnlessPaused) {
    CityEngine city;
    EXPECT_TRUE(UISystem::Instance()->IsOnMainMenu());
    EXPECT_THAT(city.log.Lines(LogLevel::Error), testing::IsEmpty());

    city.Place("MARKET", {3, 2});
    // With 4 of 5 seconds gone, turns fall at 1, 6, 11 and 16 s. The market takes 10 s to build,
    // so only the last two pay.
    TurnSystem::Instance()->SetTimePassedThisTurn(4);
    city.Run(17);
    EXPECT_EQ(city.Amount(eResource::MONEY), 900 + 2 * 10) << "Built after 10 s; turns at 11 s and 16 s";

    GameSystem::Instance()->Pause();
    city.Run(6);
    EXPECT_EQ(city.Amount(eResource::MONEY), 920);

    GameSystem::Instance()->Resume();
    Runtime::Get<InputFeed>().PressKey(Key::Shift);
    Runtime::Get<InputFeed>().PressKey(Key::Digit3);
    GameSystem::Instance()->Owner().AddComponent<GameHacks>();
    // The held keys make these 5 seconds count as 15. City time goes from 17 to 32 s and passes
    // the turns at 21, 26 and 31 s, which pay 30. At normal speed only one would pay.
    city.Run(5);
    EXPECT_EQ(city.Amount(eResource::MONEY), 950);
}

TEST(CityRoot, WorksAsBeforeAfterEachRestart) {
    CityEngine city;
    const std::string market = city.Build("MARKET", {3, 2}).UniqueId();

    for (int restart = 0; restart < 3; ++restart) {
        city.Place("HOUSING", {restart, 1});
        // Read after the housing is placed, so its price is already taken off and only the pay of
        // the turns is left to compare.
        const double money = city.Amount(eResource::MONEY);
        const Ref<GameSystem> oldRoot = GameSystem::Instance();
        const Ref<TurnSystem> oldClock = TurnSystem::Instance().Get();

        city.GetRuntime().SetPaused(true);
        // The clock moves on while the runtime is paused, which the city takes as an absence and
        // answers by replacing its root. 101 s hold 20 whole turns of 5 s, hence the 20 * 10
        // below.
        city.GetClock().Advance(101);
        city.GetRuntime().SetPaused(false);
        // The reference turns empty once the old root is destroyed, which is the sign that the
        // restart has begun.
        ASSERT_TRUE(city.RunUntil([&] { return !oldRoot; }));
        city.RunToGame();

        EXPECT_FALSE(oldClock);
        EXPECT_EQ(city.Amount(eResource::MONEY), money + 20 * 10);
        EXPECT_EQ(city.Amount(eResource::BUILDER), 2);
        EXPECT_EQ(city.Resolve<IKelmZonesSystem>().Count("HOUSING"), restart + 1);
        EXPECT_EQ(city.Resolve<IKelmZonesSystem>().Count("TOWNHALL"), 1);

        // The row follows the restart count, so each round moves the market to a cell it has not
        // stood on.
        const Vec2Int to{4, restart};
        city.Resolve<KelmZonesUseCases>().MoveZoneToCell(to, market, "MARKET");
        EXPECT_TRUE(city.ZoneAt(to));
        city.PassTurns();
        EXPECT_EQ(city.Amount(eResource::MONEY), money + 21 * 10) << "Each turn pays once";
    }

    RegionsUseCases::Instance()->UnlockRegion(2);
    city.Run(4.1);
    city.Build("FARM", {7, 2});
    EXPECT_THAT(city.log.Lines(LogLevel::Error), testing::IsEmpty());
}

// Turns the steps of one order into class names, so that a failed comparison shows readable lists.
template <class Order>
std::vector<std::string> SystemsOf(const Order& order) {
    std::vector<std::string> names;
    for (const auto& step : order.Steps())
        names.push_back(ClassName(step.System()));
    return names;
}

// The lists must match exactly, so adding, removing or moving a system means changing them too.
// Disposal is not the reverse of initialisation: ISaveService starts first but is disposed near
// the end, GridSystem appears only in the dispose order, and ValueCacheSystem is missing from it.
TEST(CityRoot, DrivesItsSystemsInTheOrdersThatTheyRelyOn) {
    EXPECT_THAT(SystemsOf(GameSystem::Orders.initialize),
                testing::ElementsAre(
                    "ISaveService", "CameraService", "GlobalPoolSystem", "IGlobalsSystem", "MapsSystem",
                    "IResourcesSystem", "TurnSystem", "ImprovementsSystem", "IKelmZonesSystem",
                    "BuildingsEventsEmitter", "FlyingRewardsService", "RegionsSystem", "ILocalQuestsSystem", "UISystem",
                    "SelectSystem", "ProsperitySystem", "PlaceholderSystem", "ResourcesGenerationSystem",
                    "PopulationSystem", "BuildRestrictionsService", "FeaturesUseCases", "IStatisticsSystem",
                    "InnovationsSystem", "BuildersSystem", "ValueCacheSystem", "IVipsSystem", "IGameAwayService",
                    "IVideoSystem", "ITutorialsSystem", "IDialogService", "PathfindingService", "IVillagersSystem"));
    EXPECT_THAT(SystemsOf(GameSystem::Orders.tick),
                testing::ElementsAre("TurnSystem", "IKelmZonesSystem", "PathfindingService", "UISystem", "SelectSystem",
                                     "PlaceholderSystem", "PopulationSystem", "RegionsSystem", "InnovationsSystem",
                                     "CameraService", "ValueCacheSystem", "IVillagersSystem", "IVideoSystem",
                                     "IDialogService", "IVipsSystem"));
    EXPECT_THAT(SystemsOf(GameSystem::Orders.fixedTick), testing::IsEmpty());
    EXPECT_THAT(SystemsOf(GameSystem::Orders.dispose),
                testing::ElementsAre(
                    "IVillagersSystem", "PathfindingService", "BuildersSystem", "GlobalPoolSystem", "UISystem",
                    "IGlobalsSystem", "IResourcesSystem", "TurnSystem", "ImprovementsSystem", "IKelmZonesSystem",
                    "BuildingsEventsEmitter", "FlyingRewardsService", "RegionsSystem", "GridSystem", "SelectSystem",
                    "ProsperitySystem", "PlaceholderSystem", "ResourcesGenerationSystem", "PopulationSystem",
                    "BuildRestrictionsService", "FeaturesUseCases", "MapsSystem", "IStatisticsSystem",
                    "InnovationsSystem", "CameraService", "ILocalQuestsSystem", "IGameAwayService", "ISaveService",
                    "ITutorialsSystem", "IVideoSystem", "IDialogService", "IVipsSystem"));
}

TEST(CityRoot, CanBeDisposedWhileItRuns) {
    CityEngine city;
    city.Place("MARKET", {3, 2});
    GameSystem::Instance()->Dispose();
    // Longer than one turn, so a turn would fall due after disposal if something still drove the
    // clock.
    city.Run(6);
    EXPECT_TRUE(city.Resolve<Prototype::IResourcesSystem>().Resources().empty());
}

TEST(TurnClock, PassesOneTurnATickAndCarriesTheRest) {
    CityEngine city;
    TurnSystem& clock = *TurnSystem::Instance();
    Object listener;
    int turns = 0;
    clock.OnTurnPassed.Add({&listener, [&] { ++turns; }});
    // The city has already been running, so the clock is set to the start of a turn before the
    // counting begins.
    clock.SetTimePassedThisTurn(0);

    // The 16 s tick passes one turn and leaves 11 s. The two empty ticks after it use up 5 s each
    // and leave 1 s, too little for the third. The last 4 s complete the fifth turn.
    const std::pair<float, int> ticks[] = {{2.5f, 0}, {2.5f, 1}, {16, 2}, {0, 3}, {0, 4}, {0, 4}, {4, 5}};
    for (const auto& [seconds, turnsSoFar] : ticks) {
        clock.Tick(seconds);
        EXPECT_EQ(turns, turnsSoFar) << seconds;
    }

    clock.Initialize();
    clock.Tick(5);
    EXPECT_EQ(turns, 5) << "Initialising drops the listeners";
}

// Money has no cap here and takes the whole sum on top of its initial 1000. Supplies stop at the
// 40 from the game data, and builders at their own 2 plus the 2 extra ones.
TEST(CityResources, AreCappedByTheirTemplateAndBuildersAlsoByTheExtraOnes) {
    CityEngine city({.gameData = R"({"resources": {"supplies": {"max_amount": 40}}})"});
    BuildersSystem::Instance()->SetAdditionalBuilders(2);
    for (const eResource resource : {eResource::MONEY, eResource::SUPPLIES, eResource::BUILDER})
        city.Resource(resource).Add(1e12);

    EXPECT_EQ(city.Amount(eResource::MONEY), 1e12 + 1000);
    EXPECT_EQ(city.Amount(eResource::SUPPLIES), 40);
    EXPECT_EQ(city.Amount(eResource::BUILDER), 4);
    EXPECT_TRUE(city.Resource(eResource::GEMS).IsPremium());

    EXPECT_EQ(ResourcesUtils::ToResource("food"), eResource::FOOD);
    EXPECT_EQ(ResourcesUtils::ToResourceFromAttributeId("MONEY_GENERATION"), eResource::MONEY);
    EXPECT_EQ(ResourcesUtils::ToResourceFromAttributeId("ADJACENCY_RANGE"), eResource::NONE);
}

TEST(Improvements, AreBoughtLevelByLevelAgainstAZone) {
    CityEngine city({.files = {{"city/ds_kelm_improvements.csv",
                                "id;type;values;prices;caps\nAXE;TOOL;1.5, 2,4;300, ,600;2, 7\n"}}});
    const std::string zone = city.Build("MARKET", {3, 2}).UniqueId();
    const ImprovementModel& axe = ImprovementsSystem::Instance()->CreateImprovement("AXE").Model();
    ImprovementsUseCases& useCases = *ImprovementsUseCases::Instance();

    // An unknown zone is refused, so the improvement stays at level 0, where its value is 0 and
    // the first cap applies.
    useCases.LevelUp("NO_ZONE", "AXE");
    EXPECT_EQ(axe.Value(), 0);
    EXPECT_EQ(axe.CurrentParentLevelCap(), 2);
    // The three levels cost 300, nothing for the blank price, and 600, which uses up the 900 left
    // after the market. The fourth call finds no further level and changes nothing. There are only
    // two caps, so level 3 has the last one, 7.
    for (int i = 0; i < 4; ++i)
        useCases.LevelUp(zone, "AXE");
    EXPECT_EQ(axe.level, 3);
    EXPECT_EQ(axe.Value(), 4);
    EXPECT_EQ(axe.CurrentParentLevelCap(), 7);
    EXPECT_EQ(city.Amount(eResource::MONEY), 0);

    ImprovementsSystem::Instance()->CreateImprovement("SAW");
    EXPECT_TRUE(city.log.Contains("#IMPROVEMENTS# Cannot find improvement with id SAW"));
    EXPECT_FALSE(useCases.CanLevelUp("SAW"));
}

} // namespace
} // namespace Velkaro::Kelm
