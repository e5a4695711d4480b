/*
 * Checks how much a building produces over time, first through the bare formulas and then through
 * real instances. The helpers build a producer with a known hourly rate and storage; the cases
 * then move the clock, produce into the building's own store and collect from there into the
 * stock. Collecting restarts the count of time, so the order of produce and collect steps decides
 * the later amounts. Combined production also counts what the stock already holds against the
 * storage limit.
 */
#include "rules/checks/suites.h"
#include "rules/error_codes.h"

namespace Velkaro::Core::RuleChecks {
namespace {

/// Builds an unboosted producer at clock 0, with exactly the resources and the premium that this takes.
std::string BuildProducer(UnitTests& t, const std::string& templateId, const Production& production) {
    // Production holds the resource, the amount per hour and the storage, so {"gold", 10, 20} is
    // full after two hours.
    t.Edit(templateId, 0, {.limit = 99, .production = production});
    BuildingStaticModel& definition = t.Template(templateId);
    // Without a boost the cases can expect plain rate times hours.
    definition.boost_duration = 0;
    definition.boost_factor = 1;
    t.StockFirstCosts(templateId);
    // The building is finished at clock 0, the second it was started, so the premium has to cover
    // the whole build time.
    t.StockPremium(t.resources->CalculateConversionToPremium(TimeResource, definition.build_duration.at(0)));

    const std::string id = t.Watch("Test_Building_Data_01");
    t.Step(t.At(0).Create(id, templateId), true);
    // An instant finish is refused when nothing is under construction, so level 0 of the template
    // needs a duration above 0.
    t.Step(t.At(0).FinishBuildInstantly(id), true);
    return id;
}

std::string BuildEnergyPlant(UnitTests& t, int lives) {
    // Costs nothing and takes no time, so Create alone completes the plant. It makes 30 lives per
    // hour and has room for 60.
    t.Edit("ENERGY_PLANT", 0,
           {.duration = 0, .first = Nothing(), .second = Nothing(), .production = {{"lives", 30, 60}}});
    t.Stock({Lives(lives)});
    const std::string id = t.Watch("Test_Building_Data_01");
    t.Step(t.At(0).Create(id, "ENERGY_PLANT"), true);
    return id;
}

/// Collects what the plant holds, and then stores as much again into the stock itself.
int CollectAndStoreAgain(UnitTests& t, const std::string& id) {
    // CollectResources already adds the amount to the stock, and Store adds it a second time: 30
    // collected raises the lives by 60.
    const int collected = t.controller.CollectResources(id);
    t.resources->Store("lives", collected);
    return collected;
}

/// Makes the tavern a free producer of gold that takes a minute to build.
void EditFreeProducer(UnitTests& t, int perHourAndStorage) {
    // Fails the case early if the fixtures have no tavern.
    t.Step(t.controller.GetTemplate(Tavern) != nullptr, true);
    // Rate and storage are the same number, so the store fills in exactly one hour.
    t.Edit(Tavern, 0,
           {.limit = 1, .duration = 60, .free = true, .production = {{"gold", perHourAndStorage, perHourAndStorage}}});
}

void AddFormulas(Suite& suite) {
    suite.Add("testRegularProduction", [](UnitTests& t) {
        // Production, last collection, now.
        t.Step(BuildingsController::CalculateRegularProduction(10, 0, 3600), 10);
        t.Step(BuildingsController::CalculateRegularProduction(10, 0, 7200), 20);
        // Only the time since the last collection counts: 7200 - 3600 is one hour, which gives 10.
        t.Step(BuildingsController::CalculateRegularProduction(10, 3600, 7200), 10);
        t.Step(BuildingsController::CalculateRegularProduction(10, 0, 0), 0);
        t.Step(BuildingsController::CalculateRegularProduction(10, 0, 360), 1);
    });

    suite.Add("testBoostedProduction", [](UnitTests& t) {
        // Production, last collection, the boost's start, duration and factor, now.
        t.Step(BuildingsController::CalculateBoostedProduction(10, 0, 0, 3600, 2, 3600), 10);
        // The boost begins at 7200, after the present 3600, so it adds nothing.
        t.Step(BuildingsController::CalculateBoostedProduction(10, 0, 7200, 3600, 2, 3600), 0);
        // The boosted time is cut off at the end of the boost, 3600, so the extra second adds
        // nothing.
        t.Step(BuildingsController::CalculateBoostedProduction(10, 0, 0, 3600, 2, 3601), 10);
        // The last collection at 4000 lies after the end of the boost, so no boosted time is left
        // to count.
        t.Step(BuildingsController::CalculateBoostedProduction(10, 4000, 0, 3600, 2, 10000), 0);
        t.Step(BuildingsController::CalculateBoostedProduction(10, 0, 0, 3600, 2, 1800), 5);
        t.Step(BuildingsController::CalculateBoostedProduction(10, 1800, 0, 3600, 2, 2160), 1);
        // The boost counts from the collection at 1800 to its end at 3600, half an hour: 5.
        t.Step(BuildingsController::CalculateBoostedProduction(10, 1800, 0, 3600, 2, 10000), 5);
    });

    suite.Add("testTotalProduction", [](UnitTests& t) {
        t.Step(BuildingsController::CalculateProduction(10, 0, 1800, 1800, 2, 1800), 5);
        // Adds the regular 10 for the full hour to the boost's extra 5 for its half hour. A factor
        // of 2 adds the rate once more and does not count the regular part again.
        t.Step(BuildingsController::CalculateProduction(10, 0, 1800, 1800, 2, 3600), 15);
        t.Step(BuildingsController::CalculateProduction(10, 0, 1800, 1800, 2, 5400), 20);
        // Two regular hours give 20, and the boost, over since 3600, still adds its 5.
        t.Step(BuildingsController::CalculateProduction(10, 0, 1800, 1800, 2, 7200), 25);
        t.Step(BuildingsController::CalculateProduction(10, 1800, 1800, 1800, 2, 3600), 10);
        t.Step(BuildingsController::CalculateProduction(10, 1800, 1800, 1800, 2, 7200), 20);
        // The collection at 3600 falls on the end of the boost, so only the regular hour counts.
        t.Step(BuildingsController::CalculateProduction(10, 3600, 1800, 1800, 2, 7200), 10);
    });
}

void AddOwnStorage(Suite& suite) {
    suite.Add("testProduction", [](UnitTests& t) {
        const std::string id = BuildProducer(t, Tavern, {"gold", 10, 20});
        t.Step(t.At(0).ProduceResources(id), 0);
        t.Step(t.At(0).CollectResources(id), 0, {.stored = 0});
        t.Step(t.At(1800).ProduceResources(id), 5, {.stored = 5});
        t.Step(t.At(1800).CollectResources(id), 5, {.stored = 0});
        t.Step(t.At(3600).ProduceResources(id), 5, {.stored = 5});
        t.Step(t.At(3600).CollectResources(id), 5, {.stored = 0});
        // Four hours since the collection at 3600 would make 40, but the storage holds it to 20.
        t.Step(t.At(18000).ProduceResources(id), 20, {.stored = 20});
        t.Step(t.At(18000).CollectResources(id), 20, {.stored = 0});
        // The surplus lost to the full store is not made up later: 360 seconds after the
        // collection give just 1.
        t.Step(t.At(18360).ProduceResources(id), 1, {.stored = 1});
    });

    suite.Add("testProductionPrecision", [](UnitTests& t) {
        const std::string id = BuildProducer(t, Tavern, {"gold", 2, 10});
        t.Step(t.At(2700).ProduceResources(id), 1);
        // At 2 per hour, 2700 seconds make 1.5, of which 1 is paid out. The remaining half has to
        // survive, because the next 900 seconds add only another half.
        t.Step(t.At(3600).ProduceResources(id), 1);
    });

    suite.Add("testProduceWhileCreating", [](UnitTests& t) {
        EditFreeProducer(t, 60);
        const std::string id = t.Watch("TAVERN_B");
        t.Step(t.At(0).Create(id, Tavern), true, {.building = true, .level = -1});
        t.Step(t.At(30).ProduceResources(id), 0);
        // Priced at clock 30, so the gems cover only the half minute still to go.
        t.Stock({Gems(t.At(30).CalculateFinishPremiumCost(id, 0))});
        t.Step(t.At(30).FinishBuildInstantly(id), true, {.building = false, .level = 0});
        t.Step(t.At(30).ProduceResources(id), 0, {.stored = 0});
        // Production starts at the finish, clock 30. Counting from there, 1800 seconds at 60 per
        // hour give 30.
        t.Step(t.At(1830).ProduceResources(id), 30, {.stored = 30});
    });

    suite.Add("testProductionWithCorruptedBuilding", [](UnitTests& t) {
        EditFreeProducer(t, 60);
        const std::string id = t.Watch("TAVERN_B");
        t.Step(t.At(0).Create(id, Tavern), true, {.building = true, .level = -1});
        // Clears the building flag while the level is still -1. An unfinished building must yield
        // nothing even when the flag says that it is not being built.
        t.Data(id).bIsBuilding = 0;
        t.Step(t.At(3600).ProduceResources(id), 0);
    });

    suite.Add("testRemoveResources", [](UnitTests& t) {
        EditFreeProducer(t, 100);
        t.Stock({Gold(0)});
        const std::string id = t.Watch("TEST_BUILDING");
        t.Step(t.At(0).Create(id, Tavern), true, {.level = -1});
        t.Step(t.At(60).FinishBuild(id), true, {.level = 0, .stored = 0});
        // One hour after the finish at 60 the store is full with 100.
        t.Step(t.At(3660).ProduceResources(id), 100, {.stored = 100});
        t.Step(t.At(3660).RemoveResources(id, 40), 40, {.stored = 60});
        // Asking for more than is stored takes what is there, 60, and returns that amount.
        t.Step(t.At(3660).RemoveResources(id, 100), 60, {.stored = 0});
    });
}

void AddSharedStorage(Suite& suite) {
    suite.Add("testCombinedProduction", [](UnitTests& t) {
        // BuildProducer finishes the mine instantly, which requires a construction that takes
        // time.
        t.Edit("LIFE_MINE", 0, {.duration = 10});
        t.Stock({Lives(5)});
        const std::string id = BuildProducer(t, "LIFE_MINE", {"lives", 2, 5});
        t.Step(t.At(0).ProduceCombinedResources(id), 0);
        t.Step(t.At(0).CollectResources(id), 0, {.stored = 0});
        t.Step(t.At(1800).ProduceCombinedResources(id), 0, {.stored = 0});
        t.Stock({Lives(0)});
        // The full stock held production back without using up the time. Once the lives are gone,
        // the same second yields the half hour's 1.
        t.Step(t.At(1800).ProduceCombinedResources(id), 1, {.stored = 1, .errorCode = ErrorCodes::BuildingsNone});
        t.Step(t.At(1800).CollectResources(id), 1, {.stored = 0});
        t.Step(t.At(3600).ProduceCombinedResources(id), 1, {.stored = 1, .errorCode = ErrorCodes::BuildingsNone});
        t.Step(t.At(3600).CollectResources(id), 1, {.stored = 0, .lives = 2});
        // Four hours would make 8, but the 2 lives in stock leave room for only 3 of the 5.
        t.Step(t.At(18000).ProduceCombinedResources(id), 3, {.stored = 3});
        t.Step(t.At(18000).CollectResources(id), 3, {.stored = 0});
    });

    suite.Add("testCombinedProductionFail", [](UnitTests& t) {
        const std::string id = BuildEnergyPlant(t, 0);
        t.Step(t.At(0).ProduceCombinedResources(id), 0);
        t.Step(t.At(0).CollectResources(id), 0, {.stored = 0});
        t.Step(t.At(3600).ProduceCombinedResources(id), 30);
        t.Step(CollectAndStoreAgain(t, id), 30, {.stored = 0, .lives = 60});
        t.Step(t.At(3600).ProduceCombinedResources(id), 0);
        t.Step(CollectAndStoreAgain(t, id), 0, {.stored = 0});
        // 180 seconds at 30 per hour would make 1, but the stock already holds the full 60.
        t.Step(t.At(3780).ProduceCombinedResources(id), 0);
        t.Step(t.At(3780).CollectResources(id), 0, {.stored = 0});
    });

    suite.Add("testCombinedProductionWhenFull", [](UnitTests& t) {
        const std::string id = BuildEnergyPlant(t, 60);
        t.Step(t.At(0).ProduceCombinedResources(id), 0);
        t.Step(t.At(0).CollectResources(id), 0, {.stored = 0});
        t.Step(t.At(3600).ProduceCombinedResources(id), 0);
        t.Step(CollectAndStoreAgain(t, id), 0, {.stored = 0});
        t.resources->Spend("lives", 3);
        // There is room for 3 lives again, but the collection at this same second restarted the
        // count, so no time has passed to produce in.
        t.Step(t.At(3600).ProduceCombinedResources(id), 0, {.lives = 57});
        t.Step(t.At(3600).CollectResources(id), 0, {.stored = 0});
    });
}

} // namespace

void AddProductionCases(Suite& suite) {
    AddFormulas(suite);
    AddOwnStorage(suite);
    AddSharedStorage(suite);
}

} // namespace Velkaro::Core::RuleChecks
