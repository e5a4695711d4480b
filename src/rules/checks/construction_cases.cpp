/*
 * Checks how buildings are created, upgraded and limited, mostly on a tavern whose template is
 * edited first. A case edits the levels it needs, sets the stock and then drives the controller at
 * chosen clock seconds, while Step compares each result and the state named beside it. Later steps
 * build on the state that earlier ones left, so their order matters. Level -1 means that the first
 * construction is still running, and level 0 is the first finished level.
 */
#include "rules/checks/suites.h"
#include "rules/error_codes.h"

namespace Velkaro::Core::RuleChecks {
namespace {

/// Makes the first levels of the tavern free stores of gold that take a minute each.
void EditFreeStore(UnitTests& t, int levels) {
    // Fails the case here if the fixtures have no tavern, before any of its levels are edited.
    t.Step(t.controller.GetTemplate(Tavern) != nullptr, true);
    // The production entry holds the resource, the amount per hour and the storage. With 0 per
    // hour and room for 60, the building adds capacity but yields no gold.
    for (int level = 0; level < levels; ++level)
        t.Edit(Tavern, level, {.limit = 1, .duration = 60, .free = true, .production = {{"gold", 0, 60}}});
}

void AddCreation(Suite& suite) {
    suite.Add("testCreateBuildingInvalidId", [](UnitTests& t) {
        t.Edit(Tavern, 0, {.limit = 1, .duration = 0, .first = Wood(100), .second = Gold(10)});
        t.Stock({Wood(150), Gold(15)});
        // The stock covers the price of 100 wood and 10 gold, so a lack of resources cannot
        // explain the refusal. The unchanged 150 and 15 show that a refused creation charges
        // nothing.
        t.Step(t.At(0).Create("01", Tavern), false, {.wood = 150, .gold = 15});
    });

    suite.Add("testCreateBuildingUsedId", [](UnitTests& t) {
        t.Edit(Tavern, 0, {.limit = 1, .duration = 0, .first = Wood(100), .second = Gold(10)});
        t.Stock({Wood(250), Gold(25)});
        t.Step(t.At(0).Create("building_01", Tavern), true, {.wood = 150, .gold = 15});
        // The 150 wood and 15 gold left by the first creation would pay for another tavern, yet
        // the call is refused and the stock stays as it was.
        t.Step(t.At(0).Create("building_01", Tavern), false, {.wood = 150, .gold = 15});
    });

    suite.Add("testCreateBuildingWithNoTime", [](UnitTests& t) {
        t.Edit(Tavern, 0, {.limit = 1, .duration = 0, .first = Wood(100), .second = Gold(10)});
        t.Stock({Wood(150), Gold(15)});
        const std::string id = t.Watch("building_01");
        // A duration of 0 completes the building inside Create, so no FinishBuild is needed. The
        // price is still charged: 150 - 100 = 50 wood and 15 - 10 = 5 gold.
        t.Step(t.At(0).Create(id, Tavern), true, {.building = false, .wood = 50, .gold = 5});
    });

    suite.Add("testCreationWithNoTime", [](UnitTests& t) {
        t.Edit(Tavern, 0, {.limit = 1, .duration = 0, .first = Wood(100), .second = Gold(10)});
        t.Stock({Wood(150), Gold(15)});
        const std::string id = t.Watch("building_01");
        t.Step(t.At(0).Create(id, Tavern), true, {.building = false, .wood = 50, .gold = 5});
    });

    suite.Add("testCreateBuildingWithTime", [](UnitTests& t) {
        t.Edit(Tavern, 0, {.limit = 1, .duration = 60, .first = Wood(100), .second = Gold(10)});
        t.Stock({Wood(150), Gold(15)});
        const std::string id = t.Watch("building_01");
        t.Step(t.At(0).Create(id, Tavern), true, {.building = true, .wood = 50, .gold = 5, .remaining = 60});
        // Finishing early is refused and leaves the job running: 60 seconds remain at clock 0, and
        // 60 - 30 = 30 at clock 30.
        t.Step(t.At(0).FinishBuild(id), false, {.building = true, .remaining = 60});
        t.Step(t.At(30).FinishBuild(id), false, {.building = true, .remaining = 30});
        // The end is inclusive, so the 60-second job can be finished at exactly 60.
        t.Step(t.At(60).FinishBuild(id), true, {.building = false, .remaining = 0});
        // A second finish is refused because nothing is under construction any more.
        t.Step(t.At(90).FinishBuild(id), false, {.building = false, .remaining = 0});
    });

    suite.Add("testCreateVarious", [](UnitTests& t) {
        // The limit is 2 while the stock pays for three taverns, so the third creation below meets
        // the limit and not an empty stock.
        t.Edit(Tavern, 0, {.limit = 2, .duration = 10, .first = Wood(100), .second = Gold(10)});
        t.Stock({Wood(300), Gold(30)});
        t.Step(t.At(0).Create("building_01", Tavern), true);
        // Each tavern is finished before the next is started, which keeps a running job from being
        // the reason for a refusal.
        t.Step(t.At(10).FinishBuild("building_01"), true);
        t.Step(t.At(10).Create("building_02", Tavern), true);
        t.Step(t.At(20).FinishBuild("building_02"), true);
        t.Step(t.At(20).Create("building_03", Tavern), false);
    });

    suite.Add("testCreation", [](UnitTests& t) {
        t.Edit(Tavern, 0, {.limit = 1, .duration = 10, .first = Wood(100), .second = Gold(50)});
        const BuildingStaticModel& tavern = t.Template(Tavern);
        // The resource names come from the template itself, so the stock matches whatever the edit
        // put there.
        t.Stock({{tavern.build_resource_1.at(0), 500}, {tavern.build_resource_2.at(0), 100}});
        t.Expect({.wood = 500, .gold = 100});
        const std::string id = t.Watch("Test_Building_Data_01");
        // The price is taken at the start, 500 - 100 = 400 wood, while the level stays at -1 until
        // the finish raises it to 0.
        t.Step(t.At(0).Create(id, Tavern), true, {.building = true, .level = -1, .stored = 0, .wood = 400});
        t.Step(t.At(10).FinishBuild(id), true, {.level = 0});
    });

    suite.Add("testCheckFinished", [](UnitTests& t) {
        t.Edit(Tavern, 0, {.limit = 99, .duration = 2});
        t.StockFirstCosts(Tavern);
        const std::string id = t.Watch("Test_Building_Data_02");
        t.Step(t.At(0).Create(id, Tavern), true);
        // The 2-second job has been due since clock 2, so the check at 5 succeeds.
        t.Step(t.At(5).CheckBuildCompletion(id), true);
        t.At(5).FinishBuildInstantly(id);
        // Production counts from the moment of finishing, clock 5, and not from clock 2 when the
        // time ran out.
        t.Expect({.building = false, .level = 0, .stored = 0, .lastProduction = 5});
    });

    suite.Add("testCheckUnfinished", [](UnitTests& t) {
        t.Edit(Tavern, 0, {.limit = 1, .duration = 10, .first = Wood(100), .second = Nothing()});
        t.Stock({Wood(200)});
        const std::string id = t.Watch("Test_Building_Data_03");
        t.Step(t.At(0).Create(id, Tavern), true);
        // Only 5 of the 10 seconds have passed. The check reports false and leaves both the job
        // and the level alone.
        t.Step(t.At(5).CheckBuildCompletion(id), false, {.building = true, .level = -1, .stored = 0});
    });
}

void AddUpgrades(Suite& suite) {
    suite.Add("testBuildingUpgradeLevel", [](UnitTests& t) {
        t.Edit(Tavern, 0, {.limit = 1, .duration = 60, .first = Wood(100), .second = Gold(10)});
        t.Edit(Tavern, 1, {.limit = 1, .duration = 60, .first = Wood(100), .second = Gold(10)});
        t.Stock({Wood(200), Gold(20)});
        const std::string id = t.Watch("TEST_TAVERN");
        // This case alone keeps the clock of the set-up.
        t.Step(t.controller.Create(id, Tavern), true, {.building = true, .level = -1, .wood = 100, .gold = 10});
        t.Step(t.At(60).FinishBuild(id), true, {.building = false, .level = 0, .wood = 100, .gold = 10});
        // The upgrade takes the last 100 wood and 10 gold at once, but the level stays at 0 until
        // the job is finished.
        t.Step(t.At(60).Build(id, 1), true, {.building = true, .level = 0, .wood = 0, .gold = 0});
        // The upgrade started at 60 and takes 60 seconds, so it is due at 120.
        t.Step(t.At(120).FinishBuild(id), true, {.building = false, .level = 1, .wood = 0, .gold = 0});
    });

    suite.Add("testUpgradeBuilding", [](UnitTests& t) {
        t.Edit(Tavern, 0, {.limit = 1, .duration = 0, .first = Wood(100), .second = Gold(10)});
        t.Edit(Tavern, 1, {.limit = 2, .duration = 10, .first = Wood(200), .second = Gold(20)});
        t.Stock({Wood(1000), Gold(100)});
        const std::string id = t.Watch("building_01");
        t.Step(t.At(0).Create(id, Tavern), true, {.building = false, .level = 0});
        // Level 1 takes 10 seconds, so this job stays open, unlike the creation just before it,
        // which took no time.
        t.Step(t.At(0).Build(id, 1), true, {.building = true, .level = 0});
        t.Step(t.At(10).FinishBuild(id), true, {.building = false, .level = 1});
        t.Step(t.At(10).Build(id, 2), false);
    });

    suite.Add("testUpgradeBuildingStillBuilding", [](UnitTests& t) {
        t.Edit(Tavern, 0, {.limit = 1, .duration = 0, .first = Wood(100), .second = Gold(10)});
        t.Edit(Tavern, 1, {.limit = 2, .duration = 0, .first = Wood(200), .second = Gold(20)});
        // Only level 2 takes time. Levels 0 and 1 complete within their own calls, which lets
        // three calls succeed at clock 0 before a job is left running.
        t.Edit(Tavern, 2, {.limit = 2, .duration = 10, .first = Wood(200), .second = Gold(20)});
        t.Stock({Wood(1000), Gold(100)});
        const std::string id = t.Watch("building_01");
        t.Step(t.At(0).Create(id, Tavern), true);
        t.Step(t.At(0).Build(id, 1), true);
        t.Step(t.At(0).Build(id, 2), true);
        // Refused while the same upgrade is still running. The price is no obstacle: 1000 - 100 -
        // 200 - 200 leaves 500 wood.
        t.Step(t.At(0).Build(id, 2), false);
    });

    suite.Add("testUpgrade", [](UnitTests& t) {
        t.Edit(Tavern, 0, {.limit = 1, .duration = 0, .first = Wood(100), .second = Nothing()});
        t.Edit(Tavern, 1, {.duration = 10, .first = Wood(100), .second = Nothing()});
        t.Stock({Wood(9999)});
        const std::string id = t.Watch("Test_Building_Data_04");
        t.Step(t.At(0).Create(id, Tavern), true);
        t.Step(t.At(0).Build(id, 1), true);
        // The check reports that the job is due but does not close it. The FinishBuildInstantly
        // that follows still succeeds, although it is refused for a building that is already
        // finished.
        t.Step(t.At(20).CheckBuildCompletion(id), true);
        t.Step(t.At(20).FinishBuildInstantly(id), true, {.building = false, .level = 1});
    });

    suite.Add("testBuildWithNoTime", [](UnitTests& t) {
        t.Edit(Tavern, 0, {.limit = 1, .duration = 0, .first = Wood(100), .second = Gold(10)});
        t.Edit(Tavern, 1, {.limit = 1, .duration = 0, .first = Wood(100), .second = Gold(10)});
        t.Stock({Wood(250), Gold(25)});
        const std::string id = t.Watch("building_01");
        t.Step(t.At(0).Create(id, Tavern), true, {.building = false, .wood = 150, .gold = 15});
        // With no duration, the upgrade is charged and completed in one call: 150 - 100 = 50 wood
        // and 15 - 10 = 5 gold.
        t.Step(t.At(0).Build(id, 1), true, {.building = false, .wood = 50, .gold = 5});
    });

    suite.Add("testBuildWithMixedTime", [](UnitTests& t) {
        t.Edit(Tavern, 0, {.limit = 1, .duration = 0, .first = Wood(100), .second = Gold(10)});
        t.Edit(Tavern, 1, {.limit = 1, .duration = 10, .first = Wood(100), .second = Gold(10)});
        t.Stock({Wood(250), Gold(25)});
        const std::string id = t.Watch("building_01");
        t.Step(t.At(0).Create(id, Tavern), true, {.building = false, .wood = 150, .gold = 15});
        t.Step(t.At(0).Build(id, 1), true, {.building = true, .wood = 50, .gold = 5});
        // Finishing costs nothing more, since Build already took the price; wood and gold stay at
        // 50 and 5.
        t.Step(t.At(10).FinishBuild(id), true, {.building = false, .wood = 50, .gold = 5});
    });

    suite.Add("testSimpleBuild", [](UnitTests& t) {
        t.Template("SIMPLE_BUILDING");
        for (int level = 0; level <= 5; ++level) {
            t.Template(MainBuilding).build_cost_1.at(level) = 0;
            // Level 1 takes 20 seconds, level 2 takes 30, and so on up to 60 for level 5. Started
            // back to back from clock 0, the upgrades end at 20, 50, 90, 140 and 200.
            t.Edit(MainBuilding, level, {.duration = 10 * (level + 1)});
        }
        t.Stock({Wood(1000)});
        t.Step(t.At(0).Build(MainBuilding, 1), true);
        t.Step(t.At(20).FinishBuild(MainBuilding), true);
        t.Step(t.At(20).Build(MainBuilding, 2), true);
        t.Step(t.At(50).FinishBuild(MainBuilding), true);
        t.Step(t.At(50).Build(MainBuilding, 3), true);
        t.Step(t.At(90).FinishBuild(MainBuilding), true);
        t.Step(t.At(90).Build(MainBuilding, 4), true);
        t.Step(t.At(140).FinishBuild(MainBuilding), true);
        t.Step(t.At(140).Build(MainBuilding, 5), true);
        t.Step(t.At(200).FinishBuild(MainBuilding), true);
        // Comes last because the main building has then reached level 5.
        t.Step(t.At(200).Create("ID1", "SIMPLE_BUILDING"), true);
    });
}

void AddLimits(Suite& suite) {
    suite.Add("testCapacity", [](UnitTests& t) {
        EditFreeStore(t, 1);
        const std::string id = t.Watch("TAVERN_B");
        t.Step(t.At(0).Create(id, Tavern), true, {.building = true, .level = -1});
        // A building at level -1 adds no capacity yet.
        t.Step(t.At(0).CalculateMaxCapacity("gold"), 0);
        t.Step(t.At(60).FinishBuild(id), true, {.building = false, .level = 0});
        t.Step(t.At(60).CalculateMaxCapacity("gold"), 60);
        // Level 1 is given room for 120 before the upgrade starts, so the next steps can tell the
        // old capacity from the new one.
        t.Edit(Tavern, 1, {.limit = 1, .duration = 60, .free = true, .production = {{"gold", 0, 120}}});
        t.Step(t.At(60).Build(id, 1), true, {.building = true, .level = 0});
        // During an upgrade the finished level still counts, so the capacity neither drops to 0
        // nor jumps ahead to 120.
        t.Step(t.At(60).CalculateMaxCapacity("gold"), 60);
        t.Step(t.At(120).FinishBuild(id), true, {.building = false, .level = 1});
        t.Step(t.At(120).CalculateMaxCapacity("gold"), 120);
    });

    suite.Add("testMaxUpgradeWithBuild", [](UnitTests& t) {
        EditFreeStore(t, 3);
        t.Stock({Gems(100)});
        const std::string id = t.Watch("TEST_BUILDING");
        t.Step(t.At(0).Create(id, Tavern), true, {.level = -1});
        t.Step(t.At(0).FinishBuildInstantly(id), true, {.level = 0});
        t.Step(t.At(0).BuildInstantly(id, 1), true, {.level = 1});
        t.Step(t.At(0).BuildInstantly(id, 2), true, {.level = 2});
        // Level 2 is the highest, since levels count from 0. Asking for level 3 fails with its own
        // error code and leaves the building at 2.
        t.Step(t.At(0).BuildInstantly(id, 3), false, {.level = 2, .errorCode = ErrorCodes::BuildingsMaxLevelReached});
    });

    suite.Add("testMaxUpgradeWithFinish", [](UnitTests& t) {
        EditFreeStore(t, 3);
        t.Stock({Gems(100)});
        const std::string id = t.Watch("TEST_BUILDING");
        t.Step(t.At(0).Create(id, Tavern), true, {.level = -1});
        t.Step(t.At(0).FinishBuildInstantly(id), true, {.level = 0});
        // Reaches the same ceiling through a regular start and an instant finish. The level moves
        // with the finish and not with Build, so it reads 0 here and 1 after the next step.
        t.Step(t.At(0).Build(id, 1), true, {.level = 0});
        t.Step(t.At(0).FinishBuildInstantly(id), true, {.level = 1});
        t.Step(t.At(0).Build(id, 2), true, {.level = 1});
        t.Step(t.At(0).FinishBuildInstantly(id), true, {.level = 2});
        t.Step(t.At(0).Build(id, 3), false, {.level = 2, .errorCode = ErrorCodes::BuildingsMaxLevelReached});
    });

    suite.Add("testClear", [](UnitTests& t) {
        EditFreeStore(t, 1);
        t.Stock({Gems(100)});
        const std::string id = t.Watch("TEST_BUILDING");
        t.Step(t.At(0).Create(id, Tavern), true, {.level = -1});
        t.controller.Clear();
        // Clear drops the templates as well as the instances, even though this tavern is still
        // under construction.
        t.Step(t.controller.GetTemplate(Tavern) == nullptr, true, {.exists = false});
    });
}

} // namespace

void AddConstructionCases(Suite& suite) {
    AddCreation(suite);
    AddUpgrades(suite);
    AddLimits(suite);
}

} // namespace Velkaro::Core::RuleChecks
