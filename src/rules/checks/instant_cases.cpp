/*
 * Checks what instant building costs, what a cancelled job gives back and what experience a
 * finished level earns. Prepare sets a known price and stock for most cases, and the steps then
 * follow premium and regular resources side by side. An instant call charges premium alone and
 * leaves wood and gold untouched, while a regular start does the reverse. Setting a stock replaces
 * the earlier amount, so a case can start its sums afresh halfway through.
 */
#include "rules/checks/suites.h"

namespace Velkaro::Core::RuleChecks {
namespace {

/// Makes the first levels of the tavern worth 10 premium each, sets the stock and names the instance.
std::string Prepare(UnitTests& t, int levels, ResourceAmount wood, ResourceAmount gold, int premium) {
    // For each level, 100 wood, 1000 gold and 40 seconds together come to the 10 premium that the
    // cases count with.
    for (int level = 0; level < levels; ++level)
        t.Edit(Tavern, level, {.limit = 1, .duration = 40, .first = Wood(100), .second = Gold(1000)});
    t.Stock({wood, gold});
    t.StockPremium(premium);
    return t.Watch("Test_Building_01");
}

void AddPremiumPrices(Suite& suite) {
    suite.Add("testInstantBuilding", [](UnitTests& t) {
        t.Edit(Tavern, 0, {.limit = 999, .duration = 10, .first = Wood(100), .second = Nothing()});
        t.StockPremium(99999);
        t.Stock({Wood(99999), Gems(500)});
        // The materials and the 10 seconds together cost 2 gems, 500 - 2 = 498, and the 99999 wood
        // in stock does not lower that.
        t.Step(t.At(0).CreateInstantly("Test_Building_Data_01", Tavern), true, {.gems = 498});

        t.Edit(Tavern, 1, {.duration = 10});
        t.Stock({Gems(500)});
        t.Step(t.At(0).BuildInstantly("Test_Building_Data_01", 0), true, {.gems = 498});

        t.Edit(Tavern, 0, {.duration = 0});
        t.Stock({Gems(500)});
        t.Step(t.At(0).Create("Test_Building_Data_02", Tavern), true);
        // With a duration of 0, Create has already finished the building. There is nothing left to
        // speed up, so the call is refused and takes no gems.
        t.Step(t.At(0).FinishBuildInstantly("Test_Building_Data_02"), false, {.gems = 500});

        const std::string id = t.Watch("Test_Building_Data_03");
        // Without the build time the price drops from 2 gems to 1, which is left for the
        // materials.
        t.Step(t.At(0).CreateInstantly(id, Tavern), true, {.building = false, .level = 0, .gems = 499});

        t.Edit(Tavern, 1, {.duration = 0});
        // Stocks exactly the quoted price, so a result of 0 gems proves that the quote and the
        // charge agree.
        t.Stock({Gems(t.controller.CalculateBuildPremiumCost(id, 1))});
        t.Step(t.At(0).BuildInstantly(id, 1), true, {.gems = 0});
    });

    suite.Add("testInstantlyCreationOnlyPremium", [](UnitTests& t) {
        const std::string id = Prepare(t, 1, Wood(0), Gold(0), 10);
        // Premium replaces the materials completely: an empty stock of wood and gold does not
        // prevent the creation.
        t.Step(t.At(0).CreateInstantly(id, Tavern), true,
               {.exists = true, .building = false, .wood = 0, .gold = 0, .premium = 0});
    });

    suite.Add("testInstantlyCreationWithRegularResources", [](UnitTests& t) {
        const std::string id = Prepare(t, 1, Wood(100), Gold(1000), 10);
        // The stock would cover the regular price exactly, yet it stays whole and the full 10
        // premium is charged.
        t.Step(t.At(0).CreateInstantly(id, Tavern), true,
               {.exists = true, .building = false, .wood = 100, .gold = 1000, .premium = 0});
    });

    suite.Add("testInstantlyCreationWithNoResources", [](UnitTests& t) {
        const std::string id = Prepare(t, 1, Wood(100), Gold(1000), 5);
        // Having the materials does not make up for missing premium: 5 is less than 10. The
        // refusal creates no instance and charges nothing.
        t.Step(t.At(0).CreateInstantly(id, Tavern), false, {.exists = false, .wood = 100, .gold = 1000, .premium = 5});
    });

    suite.Add("testInstantlyUpgradeWithOnlyPremium", [](UnitTests& t) {
        const std::string id = Prepare(t, 2, Wood(0), Gold(0), 20);
        t.Step(t.At(0).CreateInstantly(id, Tavern), true,
               {.exists = true, .building = false, .level = 0, .wood = 0, .gold = 0, .premium = 10});
        // The second 10 premium pays for level 1, so 20 is just enough for both levels.
        t.Step(t.At(0).BuildInstantly(id, 1), true,
               {.building = false, .level = 1, .wood = 0, .gold = 0, .premium = 0});
    });

    suite.Add("testInstantlyUpgradeWithRegularResources", [](UnitTests& t) {
        const std::string id = Prepare(t, 2, Wood(200), Gold(2000), 20);
        t.Step(t.At(0).CreateInstantly(id, Tavern), true,
               {.exists = true, .building = false, .level = 0, .wood = 200, .gold = 2000, .premium = 10});
        t.Step(t.At(0).BuildInstantly(id, 1), true,
               {.building = false, .level = 1, .wood = 200, .gold = 2000, .premium = 0});
    });

    suite.Add("testInstantlyUpgradeWithNoResources", [](UnitTests& t) {
        const std::string id = Prepare(t, 2, Wood(200), Gold(2000), 10);
        t.Step(t.At(0).CreateInstantly(id, Tavern), true,
               {.exists = true, .building = false, .level = 0, .wood = 200, .gold = 2000, .premium = 0});
        // The creation used up all 10 premium. The upgrade is refused, and the building keeps
        // level 0 and its regular stock.
        t.Step(t.At(0).BuildInstantly(id, 1), false,
               {.building = false, .level = 0, .wood = 200, .gold = 2000, .premium = 0});
    });

    suite.Add("testMixedUpgradeWithNoResources", [](UnitTests& t) {
        const std::string id = Prepare(t, 2, Wood(100), Gold(1000), 10);
        t.Step(t.At(0).Create(id, Tavern), true,
               {.exists = true, .building = true, .level = -1, .wood = 0, .gold = 0, .premium = 10});
        t.Step(t.At(40).FinishBuild(id), true, {.building = false, .level = 0, .wood = 0, .gold = 0, .premium = 10});
        // Level 0 used up the wood and gold, so level 1 can only be paid for with the 10 premium
        // that the regular construction left untouched.
        t.Step(t.At(40).BuildInstantly(id, 1), true,
               {.building = false, .level = 1, .wood = 0, .gold = 0, .premium = 0});
    });
}

void AddRefundsAndRewards(Suite& suite) {
    suite.Add("testCancelBuilding", [](UnitTests& t) {
        t.Edit(Tavern, 0, {.limit = 999, .duration = 10, .first = Wood(100), .second = Gold(50)});
        t.Stock({Wood(100), Gold(100)});
        const std::string id = t.Watch("Test_Building_Data_01");
        t.Step(t.At(0).Create(id, Tavern), true, {.level = -1, .wood = 0, .gold = 50});
        // Cancelling a first construction removes the instance and refunds the whole price, 0 +
        // 100 wood and 50 + 50 gold.
        t.Step(t.At(0).CancelBuild(id), true, {.exists = false, .wood = 100, .gold = 100});

        t.Edit(Tavern, 0, {.limit = 999, .duration = 0, .first = Wood(100), .second = Gold(50)});
        t.Edit(Tavern, 1, {.duration = 10, .first = Wood(100), .second = Gold(50)});
        t.Stock({Wood(200), Gold(150)});
        // The identifier can be used again because the cancel removed its instance.
        t.Step(t.At(0).Create(id, Tavern), true, {.level = 0, .wood = 100, .gold = 100});
        t.Step(t.At(0).Build(id, 1), true, {.level = 0, .wood = 0, .gold = 50});
        // Only the upgrade is undone. Its 100 wood and 50 gold come back, while the price of level
        // 0 stays spent and the building remains.
        t.Step(t.At(0).CancelBuild(id), true, {.level = 0, .wood = 100, .gold = 100});
    });

    suite.Add("testCancelUpgrade", [](UnitTests& t) {
        const std::string id = Prepare(t, 2, Wood(200), Gold(2000), 10);
        t.Step(t.At(0).Create(id, Tavern), true,
               {.exists = true, .building = true, .level = -1, .wood = 100, .gold = 1000, .premium = 10});
        t.Step(t.At(40).FinishBuild(id), true,
               {.building = false, .level = 0, .wood = 100, .gold = 1000, .premium = 10});
        t.Step(t.At(40).Build(id, 1), true, {.building = true, .level = 0, .wood = 0, .gold = 0, .premium = 10});
        // The refund covers level 1 alone, so the stock returns to 100 wood and 1000 gold, not to
        // the 200 and 2000 at the start.
        t.Step(t.At(40).CancelBuild(id), true,
               {.building = false, .level = 0, .wood = 100, .gold = 1000, .premium = 10});
    });

    suite.Add("testXpReward", [](UnitTests& t) {
        const std::string id = Prepare(t, 2, Wood(200), Gold(2000), 10);
        // Fields left out of an edit keep their values, so the price and duration from Prepare
        // still apply.
        t.Edit(Tavern, 0, {.experience = 10});
        t.Edit(Tavern, 1, {.experience = 20});
        t.Step(t.At(0).Create(id, Tavern), true,
               {.exists = true, .building = true, .level = -1, .wood = 100, .gold = 1000, .premium = 10});
        t.Step(t.At(40).FinishBuild(id), true,
               {.building = false, .level = 0, .xp = 10, .wood = 100, .gold = 1000, .premium = 10});
        t.Step(t.At(40).Build(id, 1), true, {.building = true, .level = 0, .wood = 0, .gold = 0, .premium = 10});
        // The reward is that of the level just finished: 20, and not the sum 10 + 20 = 30.
        t.Step(t.At(80).FinishBuild(id), true,
               {.building = false, .level = 1, .xp = 20, .wood = 0, .gold = 0, .premium = 10});
    });
}

} // namespace

void AddInstantCases(Suite& suite) {
    AddPremiumPrices(suite);
    AddRefundsAndRewards(suite);
}

} // namespace Velkaro::Core::RuleChecks
