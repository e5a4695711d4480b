/*
 * Checks what zones yield: base values by rank, bonuses from neighbours, features and amounts, and
 * the payout of turns. The tests lay bonus rows over the small game data, place zones on named
 * cells, and read a market's money with MoneyOf or the city's totals from
 * ResourcesGenerationSystem. Many compare values around one change with no frame in between, so
 * the change itself has to refresh the sums. A market of the small data gives 10 money at its
 * first rank and 20 at its second, which many expected sums build on.
 */
#include "city/progression/innovations/innovations_use_cases.h"
#include "city/simulation/attributes/attribute_use_cases.h"
#include "city/simulation/attributes/cell_modifiers.h"
#include "city/simulation/builders/buildings_events_emitter.h"
#include "city/simulation/features/feature_controller.h"
#include "city/simulation/generation/resources_generation_system.h"
#include "city/simulation/grid/cell_controller.h"
#include "city/simulation/grid/grid_system.h"
#include "city/simulation/grid/grid_use_cases.h"
#include "city/simulation/population/population_system.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "city/simulation/zones/kelm_zones_use_cases.h"
#include "tests/city/support/city_engine.h"

#include <gtest/gtest.h>

namespace Velkaro::Kelm {
namespace {

using Testing::CityEngine;
using enum eResource;

// Beside and AlsoBeside touch Here, ByForest and AlsoByForest touch Forest, and Afar is out of
// reach of Here.
constexpr Vec2Int Here{4, 4}, Beside{3, 4}, AlsoBeside{4, 3}, Afar{1, 0}, Forest{0, 4}, ByForest{1, 4},
    AlsoByForest{0, 3};

/// A row of "zoneBonuses" that adds to the money of markets.
std::string Bonus(std::string_view scope, std::string_view element, std::string_view subtype, std::string_view values) {
    // The element type doubles as the row's id, so two rows for one city need different elements.
    // `values` is a JSON array, read by the market's rank.
    return fmt::format(R"("{1}": {{"id": "{1}", "zone": "MARKET", "bonusScopeType": "{0}", "bonusElementType": "{1}",
        "bonusElementSubtype": "{2}", "attributeToModify": "MONEY_GENERATION", "attributeModifierType": "add_flat",
        "modifierValues": {3}}})",
                       scope, element, subtype, values);
}

Testing::CitySetup With(const std::string& bonuses, std::string_view more = "") {
    // `more` adds tables beside "zoneBonuses"; the comma is written just when there are some, as
    // JSON allows none at the end.
    return {.gameData = fmt::format(R"({{"zoneBonuses": {{{}}}{}{}}})", bonuses, more.empty() ? "" : ",", more)};
}

double MoneyOf(const KelmZoneController* zone) {
    return zone->Attributes().GetAttribute("MONEY_GENERATION")->Value();
}

void StartRankUp(CityEngine& city, const KelmZoneController& zone) {
    // Levels within a rank complete at once, so the first build that starts is the rank-up. The
    // zone needs a further rank, as nothing else ends the loop.
    while (!zone.Model().IsBuilding())
        city.Resolve<KelmZonesUseCases>().LevelUp(zone.UniqueId());
}

void Move(CityEngine& city, const KelmZoneController& zone, Vec2Int cell) {
    city.Resolve<KelmZonesUseCases>().MoveZoneToCell(cell, zone.UniqueId(), zone.TemplateId());
}

TEST(Yields, ATurnPaysEachSumRoundedDownAndLeavesProsperityAtItsZone) {
    CityEngine city({.gameData = R"({"zones": {
        "FARM": {"attributes": ["FOOD_GENERATION", "FOOD_CAPACITY"], "attributeBaseValues": [[1.6], [50]]},
        "HOUSING": {"attributeBaseValues": [[1.25], [1]]}}})"});
    city.Build("FARM", Here);
    city.Build("FARM", Beside);
    const KelmZoneController& housing = city.Build("HOUSING", Afar);
    // Placed but not finished, so it must not pay. Placing costs money, which is why the amount is
    // read after this line.
    city.Place("MARKET", AlsoBeside);
    const double money = city.Amount(MONEY);

    city.PassTurns(2);
    // Two farms give 2 x 1.6 = 3.2, paid as 3 a turn and 6 in two. Rounding the farms one by one
    // would give 4.
    EXPECT_EQ(city.Amount(FOOD), 6) << "two attributes of one resource pay once";
    EXPECT_EQ(city.Amount(MONEY), money);
    EXPECT_EQ(city.Amount(PROSPERITY), 0);
    // Two turns of 1.25 wait unrounded at the zone, while the delta of one turn is rounded down to
    // 1.
    EXPECT_EQ(housing.KelmModel().ProsperityToClaim(), 2.5);
    EXPECT_EQ(ResourcesGenerationSystem::Instance()->GetTotalDelta(PROSPERITY), 1);
}

TEST(Yields, GainsFloatUpFromTheirZoneAndGoAgain) {
    CityEngine city(
        {.gameData = R"({"globals": {"show-world-deltas": {"id": "show-world-deltas", "value": "true"}}})"});
    const KelmZoneController& market = city.Build("MARKET", Here);
    city.PassTurns();
    EXPECT_NE(market.Owner().Find("Markers/WorldDelta(Clone)"), nullptr);
    city.Run(2);
    EXPECT_EQ(market.Owner().Find("Markers/WorldDelta(Clone)"), nullptr);
}

TEST(Yields, AreReadFromTheAttributesThatTheZoneHasNow) {
    CityEngine city;
    KelmZoneController& market = city.Build("MARKET", Here);
    const auto total = [] { return ResourcesGenerationSystem::Instance()->GetTotalDelta(MONEY); };
    // Read first, so that anything remembered about the old attributes is in place before they are
    // replaced.
    const double before = total();

    market.Attributes().InitializeAttributes();
    market.Attributes().Refresh();
    market.Attributes().AddModifier("MONEY_GENERATION",
                                    std::make_shared<AttributeModifier>("TEST", eAttributeModifierType::ADD_FLAT, 100));
    EXPECT_EQ(total(), before + 100);
}

TEST(Yields, GrowWithLevelAndTier) {
    CityEngine city({.gameData = R"({"zones": {"MARKET": {"productionBonus": 0.5, "multiplierByTier": [1, 2, 3]}}})"});
    KelmZoneController& market = city.Build("MARKET", Here);
    // The bonus grows by 0.5 a level: 10 x (1 + 0.5 x 1) = 15, and at level 3 it is 10 x (1 + 1.5)
    // = 25. Level 4 opens the second rank with base 20 and factor 2: 20 x (1 + 2) x 2 = 120.
    EXPECT_EQ(MoneyOf(&market), 15);
    StartRankUp(city, market);
    EXPECT_EQ(MoneyOf(&market), 25);
    EXPECT_EQ(market.Attributes().GetAttribute("MONEY_GENERATION")->NextValue(), 120);
    market.Tick(30);
    EXPECT_EQ(MoneyOf(&market), 120);
    EXPECT_EQ(KelmZonesUseCases::GetZoneRange(market), 1) << "only resources are multiplied";
    EXPECT_EQ(KelmZonesUseCases::GetZoneRangeNextValue(market), 2);
}

TEST(Yields, NeighboursCountOnceBuiltWhileInRangeAndAlsoWhileRankingUp) {
    CityEngine city(With(Bonus("ADJACENT", "ZONE", "FARM", "[3, 5]")));
    KelmZoneController* market = &city.Build("MARKET", Here);
    const KelmZoneController& wanderer = city.Build("FARM", Afar);
    KelmZoneController& farm = city.Place("FARM", Beside);
    EXPECT_EQ(MoneyOf(market), 10);
    farm.Tick(10);
    EXPECT_EQ(MoneyOf(market), 13);

    StartRankUp(city, farm);
    Move(city, wanderer, AlsoBeside);
    EXPECT_EQ(city.ZoneAt(Afar), nullptr);
    // The farm at Beside is ranking up and still counts, so two farms give 2 x 3.
    EXPECT_EQ(MoneyOf(market), 16);

    city.Relaunch();
    // The relaunch destroyed the old zones, so `farm` and `wanderer` must not be used from here
    // on, and `market` is looked up again by its cell.
    market = city.ZoneAt(Here);
    ASSERT_TRUE(city.ZoneAt(Beside)->Model().IsBuilding());
    EXPECT_EQ(MoneyOf(market), 16);
    city.ZoneAt(Beside)->Tick(30);
    StartRankUp(city, *market);
    market->Tick(30);
    const double before = city.Amount(MONEY);
    city.PassTurns();
    // The market's own rank picks the value: 20 + 2 x 5 = 30, though one farm is still at its
    // first rank.
    EXPECT_EQ(city.Amount(MONEY) - before, 30);

    Move(city, *market, Afar);
    EXPECT_EQ(MoneyOf(market), 20);
}

TEST(Yields, EachKindOfBonusCountsItsOwnThing) {
    const std::pair<std::string, double> cases[] = {
        {Bonus("ADJACENT", "CELL", "plain", "[1]"), 4},   {Bonus("GENERAL", "CELL", "River", "[7]"), 7},
        {Bonus("GENERAL", "ZONE", "TOWNHALL", "[2]"), 2}, {Bonus("GENERAL", "RESOURCE", "money", "[0.5]"), 425},
        {Bonus("GENERAL", "RESOURCE", "salt", "[1]"), 0}, {Bonus("GENERAL", "POPULATION", "", "[4]"), 4},
        {Bonus("GENERAL", "NONE", "", "[]"), 0},
    };
    for (const auto& [bonus, gain] : cases) {
        CityEngine city(With(bonus));
        // Of its six neighbours, one lies in the locked region and one gets a farm.
        const KelmZoneController& market = city.Build("MARKET", {5, 2});
        city.Place("FARM", {4, 2});
        // Six neighbours less the locked one and the farm's leave 4 plain cells. The 425 is half
        // of the 850 money held when the bonus is read.
        EXPECT_EQ(MoneyOf(&market), 10 + gain) << bonus;
    }
}

TEST(Yields, ABonusThatCountsAnAmountFollowsIt) {
    const std::pair<std::string, eResource> cases[] = {
        {Bonus("GENERAL", "RESOURCE", "supplies", "[2]"), SUPPLIES},
        {Bonus("GENERAL", "POPULATION", "", "[2]"), POPULATION},
    };
    for (const auto& [bonus, counted] : cases) {
        CityEngine city(With(bonus));
        const KelmZoneController& market = city.Build("MARKET", Here);
        const double before = MoneyOf(&market);
        city.Resource(counted).Add(1);
        EXPECT_EQ(MoneyOf(&market), before + 2) << bonus;
    }
}

TEST(Yields, ABonusThatCountsAgainChangesAYieldReadSinceTheLastChange) {
    // The farm adds 3 as a neighbour, or takes away 1 by covering a plain cell.
    const std::pair<std::string, double> cases[] = {
        {Bonus("ADJACENT", "ZONE", "FARM", "[3]"), 3},
        {Bonus("ADJACENT", "CELL", "plain", "[1]"), -1},
    };
    for (const auto& [bonus, change] : cases) {
        CityEngine city(With(bonus));
        const KelmZoneController& market = city.Build("MARKET", Here);
        // A built farm that the market's bonus has not been told of yet.
        KelmZoneController& farm = city.Resolve<KelmZonesUseCases>().ForceCreateZone("FARM", "FARM_UNTOLD");
        CellController& cell = *GridSystem::Instance()->GetCell(Beside);
        cell.AddZoneToCell(farm);
        // A level of 1 makes it count as built without a build that would announce it.
        farm.Model().SetLevel(1);
        // Fills any remembered value while the bonus still has its old count; the event below then
        // has to replace it.
        const double before = MoneyOf(&market);

        BuildingsEventsEmitter::Instance()->OnBuildingAdded(farm, cell);
        EXPECT_EQ(MoneyOf(&market), before + change) << bonus;
    }
}

TEST(Yields, AFeatureServesTheFirstZoneThatClaimsItAndTheZoneThatStandsOnIt) {
    CityEngine city(
        With(Bonus("ADJACENT", "FEATURE", "FOREST", "[4]"),
             R"("features": {"Forest": {"id": "Forest", "bonuses": ["SUPPLIES_GENERATION"], "values": [2]}})"));
    const auto supplies = [] { return ResourcesGenerationSystem::Instance()->GetTotalDelta(SUPPLIES); };
    city.Build("MARKET", ByForest);
    city.Build("MARKET", AlsoByForest);
    city.Build("FARM", Forest);
    // The market built first claims the forest and still has it after a load. Relaunch replaces
    // the zones, so they are looked up by cell.
    for (const char* when : {"as built", "as loaded"}) {
        EXPECT_EQ(MoneyOf(city.ZoneAt(ByForest)), 14) << when;
        EXPECT_EQ(MoneyOf(city.ZoneAt(AlsoByForest)), 10) << when;
        EXPECT_EQ(supplies(), 2) << when;
        city.Relaunch();
    }

    const SceneObject& trees = GridSystem::Instance()->GetCell(Forest)->Feature()->Owner();
    // The trees are hidden while a zone stands on them and come back when it leaves.
    EXPECT_FALSE(trees.IsActiveSelf());
    Move(city, *city.ZoneAt(Forest), Afar);
    EXPECT_TRUE(trees.IsActiveSelf());
    EXPECT_EQ(supplies(), 0);

    // Leaving the range gives up the claim, and the second market takes the forest over: 10 + 4 =
    // 14.
    Move(city, *city.ZoneAt(ByForest), Here);
    EXPECT_EQ(MoneyOf(city.ZoneAt(Here)), 10);
    EXPECT_EQ(MoneyOf(city.ZoneAt(AlsoByForest)), 14);
    EXPECT_EQ(city.ZoneAt(AlsoByForest)->Attributes().GetCellCountWithFeatureBonus(eFeatureType::Forest), 1);
}

TEST(Yields, ABonusWaitsForItsInnovationAndIsThenScaledLikeAnyYield) {
    CityEngine city(
        With(Bonus("GENERAL", "NONE", "", "[4]"), R"("zones": {"MARKET": {"attributes": [], "multiplierByTier": [3]}},
        "innovationsTiers": {"T": {"id": "T"}},
        "innovations": {"TRADE": {"id": "TRADE", "category": "TRADE", "unlocksTypes": ["BONUS"], "unlocksIds": ["NONE"]}})"));
    const KelmZoneController& market = city.Build("MARKET", Here);
    // The market has no attributes of its own, so its money is 0 until the innovation unlocks the
    // bonus by its id, NONE. Then 4 x 3 gives 12.
    EXPECT_EQ(MoneyOf(&market), 0);
    InnovationsUseCases::Instance()->UnlockInnovation("TRADE");
    EXPECT_EQ(ResourcesGenerationSystem::Instance()->GetTotalDelta(MONEY), 12);
}

TEST(Yields, APreviewKeepsWhatTheCellGivesAndDropsTheRest) {
    CityEngine city(
        With(Bonus("ADJACENT", "FEATURE", "FOREST", "[4]") + "," + Bonus("ADJACENT", "ZONE", "FARM", "[3]"),
             R"("features": {"Forest": {"id": "Forest", "bonuses": ["SUPPLIES_GENERATION"], "values": [2]}})"));
    const KelmZoneController& market = city.Build("MARKET", Here);
    city.Build("FARM", Beside);
    const auto on = [&](Vec2Int cell) {
        std::map<std::string, double> values;
        for (const auto& attribute : AttributeUseCases::Instance()->GetZoneAttributesValuesFromCell(
                 market, *GridSystem::Instance()->GetCell(cell)))
            values[attribute->Id()] = attribute->Value();
        return values;
    };
    using Values = std::map<std::string, double>;
    // Whole maps are compared, so supplies have to be absent, not zero, away from the forest.
    EXPECT_EQ(on(Afar), (Values{{"MONEY_GENERATION", 10}}));
    EXPECT_EQ(on(Beside), (Values{{"MONEY_GENERATION", 13}}));
    EXPECT_EQ(on(Forest), (Values{{"MONEY_GENERATION", 14}, {"SUPPLIES_GENERATION", 2}}));

    // The FEATURE row comes before the ZONE row, so the front one is the forest's.
    const auto forestBonus = market.KelmModel().KelmStaticModel().bonuses.front();
    const auto previewOn = [&](Vec2Int cell) {
        return CellPreviewAttributeModifier(cell, forestBonus, "id", eAttributeModifierType::ADD_FLAT, 1,
                                            city.Resolve<IKelmZonesSystem>(), *GridSystem::Instance(),
                                            *GridUseCases::Instance(), *PopulationSystem::Instance())
            .Value();
    };
    EXPECT_EQ(previewOn(ByForest), 4);
    EXPECT_EQ(previewOn(Afar), 0);
}

} // namespace
} // namespace Velkaro::Kelm
