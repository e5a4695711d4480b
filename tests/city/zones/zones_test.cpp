/*
 * Plays whole stories of city zones on a test engine: placing, building, levelling, ranking up,
 * moving, saving and loading. A test asks the use cases for an action, lets time pass through the
 * engine or a direct tick, and then reads resources, models and scene objects. Requests may be
 * refused without any error, so the tests judge them by what changed afterwards. Game data given
 * as JSON to the city's constructor sets the prices, times and limits that a case depends on.
 */
#include "city/simulation/builders/builders_system.h"
#include "city/simulation/generation/resources_generation_system.h"
#include "city/simulation/zones/kelm_zone_view.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "city/simulation/zones/kelm_zones_use_cases.h"
#include "city/simulation/zones/slots_use_cases.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/pose.h"
#include "presentation/scripts/txt_event_service.h"
#include "tests/city/support/city_engine.h"

#include <gtest/gtest.h>

namespace Velkaro::Kelm {
namespace {

using Testing::CityEngine;
using enum eResource;

// A new city already has its town hall on the first of these cells; the others are where the tests
// put their own zones.
constexpr Vec2Int TownHall{2, 2}, Here{4, 4}, Beside{3, 4}, Afar{1, 0};

KelmZonesUseCases& Rules(CityEngine& city) {
    return city.Resolve<KelmZonesUseCases>();
}

// The count is of requests and not of levels gained: one that meets a lock or a running build
// changes nothing, and several tests ask once too often on purpose.
void LevelUp(CityEngine& city, const KelmZoneController& zone, int times = 1) {
    while (times-- > 0)
        Rules(city).LevelUp(zone.UniqueId());
}

bool Shows(const KelmZoneController& zone, std::string_view path) {
    const SceneObject* object = zone.Owner().Find(path);
    // A path that leads nowhere counts as not shown, and so does an object whose parent is
    // switched off.
    return object && object->IsActiveInHierarchy();
}

std::string ModelShownBy(const KelmZoneController& zone) {
    return zone.View().InstanceInScene()->GetComponent<MeshRenderer>()->GetMesh()->Name();
}

TEST(Zones, AZoneIsPaidBuiltLevelledAndRankedUp) {
    CityEngine city({.gameData = R"({"globals": {"turn-duration": {"value": "1000"}},
                                     "zones": {"MARKET": {"prosperityRewardPerTier": [5, 20]}}})"});
    const KelmZoneController& market = city.Place("MARKET", Here);
    const KelmZoneModel& model = market.KelmModel();
    EXPECT_EQ(market.UniqueId(), "MARKET_1");
    EXPECT_EQ(city.Amount(MONEY), 900);
    EXPECT_EQ(city.Amount(BUILDER), 1);

    city.StepBy(0.1);
    EXPECT_EQ(ModelShownBy(market), "site");
    EXPECT_TRUE(Shows(market, "Works"));
    EXPECT_FALSE(Shows(market, "Markers/LevelUpMarker(Clone)"));
    // With the 0.1 before it this makes 9.6 seconds of a build that takes 10, so the level must
    // still be 0. The next half second carries it over the end.
    city.Run(9.5);
    EXPECT_EQ(model.Level(), 0);
    city.Run(0.5);
    EXPECT_EQ(model.Level(), 1);
    EXPECT_EQ(city.Amount(BUILDER), 2);
    EXPECT_EQ(model.ProsperityToClaim(), 5);
    EXPECT_EQ(ModelShownBy(market), "market_1");
    EXPECT_FALSE(Shows(market, "Works"));
    EXPECT_TRUE(Shows(market, "Prosperity"));
    EXPECT_TRUE(Shows(market, "Markers/LevelUpMarker(Clone)"));
    EXPECT_FALSE(market.Slot().GetCurrentSlots().empty());
    EXPECT_TRUE(city.Resolve<Core::ITxtEventService>().HasBeenFired("ZONE_BUILD_FINISHED_MARKET"));

    LevelUp(city, market, 2);
    EXPECT_EQ(model.Level(), 3);
    EXPECT_EQ(city.Amount(MONEY), 880);
    // Steps inside a tier bring no prosperity. The reward of 5 came with the first tier, and the
    // 20 of the second is added only when the rank up below is done, which makes 25.
    EXPECT_EQ(model.ProsperityToClaim(), 5);
    EXPECT_TRUE(city.Resolve<Core::ITxtEventService>().HasBeenFired("ZONE_LEVEL_UP_2"));
    EXPECT_TRUE(Shows(market, "Markers/RankUpMarker(Clone)"));
    EXPECT_FALSE(Shows(market, "Markers/LevelUpMarker(Clone)"));

    // The first request starts the timed build and pays 200. The second finds it running and must
    // neither pay again nor take the other builder.
    LevelUp(city, market, 2);
    EXPECT_TRUE(model.IsBuilding());
    EXPECT_EQ(city.Amount(MONEY), 680) << "a running build is not paid for twice";
    EXPECT_EQ(city.Amount(BUILDER), 1);
    EXPECT_FALSE(Shows(market, "Markers/RankUpMarker(Clone)"));
    city.Resolve<IZonesSystem>().Tick(1000);
    city.Step();
    EXPECT_EQ(model.Level(), 4);
    EXPECT_EQ(model.BuildingTime(), 0);
    EXPECT_EQ(city.Amount(BUILDER), 2);
    EXPECT_EQ(model.ProsperityToClaim(), 25);
    EXPECT_EQ(ModelShownBy(market), "market_2");

    // With 9 left the next level can't be paid, and the marker must go at once, without another
    // step of the engine.
    city.Resource(MONEY).Set(9);
    EXPECT_FALSE(Shows(market, "Markers/LevelUpMarker(Clone)"));
}

TEST(Zones, ABounceEndsAtFullSizeHoweverFastLevelsAreBought) {
    CityEngine city;
    const KelmZoneController& market = city.Build("MARKET", Here);
    const Transform& visual = market.Owner().Find("Visual")->GetTransform();
    // Four steps in, the bounce is still above full size. The level bought now starts another one,
    // which must not take the enlarged scale for the size to come back to.
    city.Step(4);
    EXPECT_GT(LocalScaleOf(visual).y, 1);
    LevelUp(city, market);
    city.Run(1);
    EXPECT_EQ(LocalScaleOf(visual), Vec3(1));
}

TEST(Zones, OnlyATimedBuildGivesABuilderBack) {
    CityEngine city;
    const KelmZoneController& market = city.Build("MARKET", Here);
    // The two farms take both builders, so a third can't be started.
    city.Place("FARM", Beside);
    city.Place("FARM", Afar);
    EXPECT_FALSE(Rules(city).CanBeBuilt("FARM"));

    // This step is done at once and uses no builder. Were one given back for it, the amount would
    // rise to 1 while both farms are still being built.
    LevelUp(city, market);
    EXPECT_EQ(market.Model().Level(), 2);
    EXPECT_EQ(city.Amount(BUILDER), 0);

    BuildersSystem::Instance()->AddAdditionalBuilder();
    EXPECT_TRUE(Rules(city).CanBeBuilt("FARM"));
    city.Relaunch(60);
    // The two farms have been finished by now, and the added builder has outlasted the relaunch: 2
    // + 1 = 3.
    EXPECT_EQ(city.Amount(BUILDER), 3);
}

TEST(Zones, ATakenCellCostsNothingAndLosesNoZone) {
    CityEngine city;
    const KelmZoneController& market = city.Build("MARKET", Here);
    // Both requests aim at a taken cell, one with a new farm and one with the standing market.
    // Neither may charge money, drive out the zone that is there or lose the one being moved.
    Rules(city).AddZoneToCell(Here, "FARM");
    Rules(city).MoveZoneToCell(TownHall, market.UniqueId(), "MARKET");
    EXPECT_EQ(city.Amount(MONEY), 900);
    EXPECT_EQ(city.ZoneAt(Here), &market);
    EXPECT_EQ(city.Resolve<IZonesSystem>().Zones().size(), 2u);
}

TEST(Zones, LocksHoldBackBuildsAndRankUps) {
    // The lists are indexed by tier from 0, so the market's second tier needs a population of 3
    // and a town hall of tier 2. The farm needs one forest, which no zone stands in at first.
    CityEngine city({.gameData = R"({"zones": {
        "MARKET": {"maxPerTownhallTier": [1, 2], "requiredPopulationByTier": [0, 3], "requiredTownhallTierByTier": [1, 2]},
        "FARM": {"featuresRequiredByTier": "[{\"Forest\": 1}]", "maxPerTownhallTier": []},
        "HOUSING": {"category": "Ruins"}}})"});
    KelmZonesUseCases& rules = Rules(city);
    city.Resource(MONEY).Set(5000);
    for (const char* refused : {"TOWNHALL", "HOUSING", "FARM"})
        EXPECT_FALSE(rules.CanBeBuilt(refused)) << refused;
    EXPECT_TRUE(rules.CanBuildAnyZone());

    const KelmZoneController& market = city.Build("MARKET", {0, 4});
    EXPECT_FALSE(rules.CanBeBuilt("MARKET"));
    EXPECT_TRUE(rules.CanBeBuilt("FARM")) << "the market stands in the forest, and an empty list sets no limit";
    KelmZoneController& townHall = *city.ZoneAt(TownHall);
    LevelUp(city, townHall);
    EXPECT_TRUE(rules.CanBeBuilt("MARKET")) << "the count goes by the town hall's level";

    // Two of the three requests lead from level 1 to 3. The third would be the rank up, which the
    // missing population holds back.
    LevelUp(city, market, 3);
    EXPECT_EQ(market.Model().Level(), 3);
    EXPECT_FALSE(market.Model().IsBuilding());
    std::string population, townHallRank, none;
    EXPECT_TRUE(rules.IsZoneRankUpLocked(market, population));
    city.Resource(POPULATION).Set(3);
    EXPECT_TRUE(rules.IsZoneRankUpLocked(market, townHallRank));
    // Each lock explains itself in its own words. Once the population is there, the text has to
    // change to the town hall's.
    EXPECT_NE(population, townHallRank);
    EXPECT_FALSE(rules.CanLevelUp(market));

    LevelUp(city, townHall, 2);
    // The town hall's own rank up is a timed build, so the market stays locked until this tick has
    // carried it to its end.
    townHall.Tick(30);
    EXPECT_FALSE(rules.IsZoneRankUpLocked(market, none));
    EXPECT_TRUE(rules.CanLevelUp(market));

    EXPECT_TRUE(rules.CanMoveZone(market.Model().StaticModel()));
    EXPECT_FALSE(rules.CanMoveZone(townHall.Model().StaticModel()));
    EXPECT_FALSE(rules.CanMoveZone(*city.Resolve<IZonesSystem>().FindStaticModel("HOUSING")));
}

TEST(Zones, TheRulesAnswerWithoutATownHallOrMoveLocks) {
    CityEngine city({.gameData = R"({"globals": {"MOVE_LOCKED_ZONE": null, "MOVE_LOCKED_CATEGORY": null},
                                     "zones": {"MARKET": {"requiredTownhallTierByTier": [1], "maxPerTownhallTier": [0]}}})"});
    // Starting the zones system anew without loading or placing anything leaves it with no zones,
    // and so without a town hall.
    city.Resolve<IZonesSystem>().Dispose();
    city.Resolve<IZonesSystem>().Initialize();
    ASSERT_EQ(Rules(city).TownHallController(), nullptr);

    const auto market = city.Resolve<IKelmZonesSystem>().FindKelmStaticModel("MARKET");
    // With no town hall a required tier counts as not reached, but a limit on the number of zones
    // doesn't apply, even one of 0.
    EXPECT_TRUE(Rules(city).IsBuildLockedByTownhall(*market));
    EXPECT_TRUE(Rules(city).IsTierUpLockedByTownhall(KelmZoneModel(market, 0)));
    EXPECT_FALSE(Rules(city).IsCountLockedByTownhall(*market));
    EXPECT_FALSE(Rules(city).HasZoneAnyLock("FARM"));
    EXPECT_TRUE(Rules(city).CanMoveZone(*market));
    EXPECT_FALSE(SlotsUseCases::Instance()->GetRandomSlot());
}

TEST(Zones, GemsFinishARunningBuildOnceTheServerHasTakenThem) {
    CityEngine city(
        {.gameData = R"({"zones": {"MARKET": {"buildProduction": [61]}, "FARM": {"buildProduction": [6000]}}})"});
    // The condition never holds, so this runs for the whole 0.2 and gives the server's answer time
    // to arrive.
    const auto settle = [&] { city.RunUntil([] { return false; }, 0.2); };
    const KelmZoneController& market = city.Place("MARKET", Here);
    Rules(city).AccelerateBuildingProcess(market.UniqueId());
    // Asked twice before the first answer is in, the build is still paid for once. It goes on
    // running until that answer comes.
    Rules(city).AccelerateBuildingProcess(market.UniqueId());
    EXPECT_TRUE(market.Model().IsBuilding());
    settle();
    EXPECT_EQ(market.Model().Level(), 1);
    EXPECT_EQ(city.Amount(GEMS), 46);

    Rules(city).AccelerateBuildingProcess(market.UniqueId());
    Rules(city).AccelerateBuildingProcess("NOBODY");
    settle();
    EXPECT_EQ(market.Model().Level(), 1);
    EXPECT_EQ(city.Amount(GEMS), 46);

    // The answer is for a build that has ended meanwhile, not for the rank up that follows.
    KelmZoneController& second = city.Place("MARKET", Beside);
    Rules(city).AccelerateBuildingProcess(second.UniqueId());
    // The tick ends the build while the answer is still on its way. Two of the level ups then lead
    // to level 3 and the third starts the rank up, which must stay running when the answer
    // arrives. The gems are spent all the same: 46 - 4 = 42.
    second.Tick(61);
    LevelUp(city, second, 3);
    settle();
    EXPECT_EQ(second.Model().Level(), 3);
    EXPECT_TRUE(second.Model().IsBuilding());

    const KelmZoneController& tooDear = city.Place("FARM", Afar);
    Rules(city).AccelerateBuildingProcess(tooDear.UniqueId());
    settle();
    EXPECT_TRUE(tooDear.Model().IsBuilding());
    EXPECT_EQ(city.Amount(GEMS), 42);
}

TEST(Zones, ACrashInTheFrameOfAPlacementLosesNothing) {
    CityEngine city({.gameData = R"({"zones": {"MARKET": {"prosperityRewardPerTier": [5]}}})"});
    city.Place("MARKET", Here);
    city.KillToSplash();
    city.RunToGame();

    ASSERT_NE(city.ZoneAt(Here), nullptr);
    // The zone is looked up again, because the engine was stopped and the controller from before
    // belongs to the earlier run.
    KelmZoneController& market = *city.ZoneAt(Here);
    EXPECT_TRUE(market.Model().IsBuilding());
    EXPECT_TRUE(Shows(market, "Works"));
    EXPECT_EQ(city.Amount(MONEY), 900);
    EXPECT_EQ(city.Amount(BUILDER), 1);
    EXPECT_EQ(city.Resolve<IZonesSystem>().Count("TOWNHALL"), 1);

    market.Tick(10);
    EXPECT_EQ(city.Amount(BUILDER), 2);
    EXPECT_EQ(market.KelmModel().ProsperityToClaim(), 5);
    city.Relaunch();
    // The reward was earned but not claimed, so it has to be in the save, and loading must not
    // grant it a second time.
    EXPECT_EQ(city.ZoneAt(Here)->KelmModel().ProsperityToClaim(), 5);
    EXPECT_EQ(city.ZoneAt(Here)->UniqueId(), "MARKET_1");
}

TEST(Zones, ASavedZoneThatDoesNotFitIsLeftOutAndTheRestLoads) {
    CityEngine city;
    ZoneSystemPersistentModel save;
    const auto add = [&](const char* key, const char* templateId, const char* uniqueId) {
        const auto record = std::make_shared<KelmZonePersistentModel>();
        record->templateId = templateId;
        record->uniqueId = uniqueId;
        record->level = 2;
        save.zonesPerCell[key] = record;
    };
    // The first four records can't be used: an unknown template, a cell off the map, a key that is
    // no cell, and a farm on the town hall's cell. Both spellings of (2, 2) mean the same cell.
    // The farm is added first and its key also sorts first, yet the town hall must get the place.
    add("(0, 0)", "CASTLE", "CASTLE_1");
    add("(40, 4)", "FARM", "FARM_1");
    add("nowhere", "FARM", "FARM_2");
    add("(2, 2)", "FARM", "FARM_3");
    add("(2,2)", "TOWNHALL", "HALL");
    add("(4, 4)", "MARKET", "MARKET_2");
    // Only errors from the load itself are to be counted below.
    city.log.Clear();
    city.Resolve<IZonesSystem>().LoadPersistentModel(save);

    const std::vector<std::string> errors = city.log.Take(LogLevel::Error);
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(
        errors.back(),
        "#Zones# Zone in cell (2, 2) with id TOWNHALL already exists while trying to load zone FARM. Ignoring it");
    EXPECT_EQ(city.ZoneAt(TownHall)->UniqueId(), "HALL");
    EXPECT_EQ(city.ZoneAt(TownHall)->Model().Level(), 2);
    EXPECT_EQ(ResourcesGenerationSystem::Instance()->GetTotalDelta(MONEY), 10);
    // Numbers go on from the highest id loaded. Counting the one market would give MARKET_2 a
    // second time.
    EXPECT_EQ(city.Place("MARKET", Beside).UniqueId(), "MARKET_3");
}

} // namespace
} // namespace Velkaro::Kelm
