/*
 * Pins down the rules for buildings and their store: which refusal comes first, what a build, a
 * boost or an hour of production changes, and how amounts round or overflow. The TEST_F cases
 * share a fixture whose controller lives inside t; t sets clock, stock and templates, and calls
 * through rules then work with those settings. The reason for a refusal is read from lastOperation
 * before another operation replaces it. The last two tests run the DoTests runner itself and
 * compare its printed report.
 */
#include "engine/core/error.h"
#include "rules/buildings/room_operations.h"
#include "rules/checks/do_tests.h"
#include "rules/error_codes.h"

#include <gmock/gmock.h>
#include <sstream>

namespace Velkaro::Core {
namespace {

using namespace ErrorCodes;
using namespace RuleChecks;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

constexpr const char* Fixtures = "tests/rules/fixtures";

TEST(ErrorCodes, NamesEveryCodeButTwo) {
    EXPECT_EQ(ErrorCodesInverse::GetStringFromCode(211, "Unknown"), "BuildingsInvalidTemplateId");
    for (const int code : {NotImplemented, ProxyError, 12345})
        EXPECT_EQ(ErrorCodesInverse::GetStringFromCode(code, "Unknown"), "Unknown");
}

// In ValueByRange an amount takes the value of the highest threshold it has reached: 19 passes 10
// but not 20 and gets 1. Below the first threshold the answer is 0, and past the last one the last
// value stays.
TEST(ResourcesWarehouse, LooksUpConversionTables) {
    const ResourcesWarehouse store;
    for (const auto& [amount, value] : {std::pair{9, 0}, {10, 1}, {19, 1}, {30, 3}, {1000, 3}})
        EXPECT_EQ(store.ValueByRange(amount, {10, 20, 30}, {1, 2, 3}), value) << amount;
    // Between thresholds the value follows a straight line, so 15 lies halfway from 5 to 15 and
    // gives 10. Below the first one the line starts at zero: 5 * 5 / 10 = 2.5, which ends as 3.
    // Past the last one the slope goes on, so 30 gives 25.
    for (const auto& [amount, value] : {std::pair{5, 3}, {10, 5}, {15, 10}, {20, 15}, {30, 25}})
        EXPECT_EQ(store.InterpolatedValueByRange(amount, {10, 20}, {5, 15}), value) << amount;
    EXPECT_EQ(store.InterpolatedValueByRange(50, {10}, {5}), 5);
    EXPECT_EQ(store.CalculateConversionToPremium("none", 50), 0);
    EXPECT_EQ(store.CalculateConversionToPremium("undefined", -1), 0);
    EXPECT_THROW(store.CalculateConversionToPremium("undefined", 1), Error);
    EXPECT_THROW(store.ValueByRange(50, {10, 20}, {1}), Error);
}

TEST(ResourcesWarehouse, RefusesNegativeAmountsAndOverdrafts) {
    ResourcesWarehouse store;
    EXPECT_TRUE(store.Store("wood", 5));
    EXPECT_FALSE(store.Store("wood", -1) || store.Spend("wood", -1) || store.Spend("wood", 6));
    EXPECT_TRUE(store.Spend("wood", 0));
    EXPECT_EQ(store.Get("wood"), 5);
    // 5 plus the largest int would overflow, so the amount stops at that largest int.
    store.Store("wood", std::numeric_limits<int>::max());
    EXPECT_EQ(store.Get("wood"), std::numeric_limits<int>::max());
    EXPECT_THROW(store.Init(R"({"id": "wood"})"), ParseError);
}

class Buildings : public testing::Test {
protected:
    Buildings() {
        BuildingSuite().setup(t);
        t.Stock({Wood(100000), Gold(1000), Gems(1000)});
    }

    /// A finished tavern, at a clock well past the boost window of a building that was never boosted.
    BuildingDynamicModel& Producer(const Production& production) {
        // Creation uses entry 0, and with a duration of 0 no later call is needed to finish the
        // tavern. The reference returned is to the live model, so tests can set its level, stored
        // amount and times directly.
        t.Edit(Tavern, 0, {.duration = 0, .production = production});
        EXPECT_TRUE(t.At(Start).Create("inn", Tavern));
        return t.Data("inn");
    }

    void AllowBoost(double factor) {
        t.Template(Tavern).boost_duration = 3600;
        t.Template(Tavern).boost_factor = factor;
    }

    int Code() const { return rules.lastOperation.errorCode; }

    static constexpr int Start = 100000;
    UnitTests t{Fixtures};
    BuildingsController& rules = t.controller;
};

TEST(BuildingsController, KeepsCountsAndReadsTheStoreAsTheServerDoes) {
    BuildingsController rules;
    EXPECT_EQ(rules.TemplatesList(), "[]");
    for (const auto& [id, valid] : {std::pair{"01", false}, {"", false}, {"building_01", true}, {"1a", true}})
        EXPECT_EQ(rules.IsValidId(id), valid) << id;

    rules.Init(R"([{"id": "A", "build_resource_1": ["none"], "build_cost_1": [1000], "build_resource_2": ["none"],
                    "build_cost_2": [0], "build_duration": [0], "experience_reward": [0]}, {"id": "B"}])");
    EXPECT_EQ(rules.TemplatesList(), "[A,B,]");
    // The two questions differ for the resource none: HasEnoughResources accepts 1000 of it from
    // an empty store, while CanBeBuiltByResources refuses a template with that same cost.
    EXPECT_TRUE(rules.HasEnoughResources("none", 1000));
    EXPECT_FALSE(rules.CanBeBuiltByResources("A", 0));

    const auto instance = [](const char* id) {
        return std::make_shared<BuildingDynamicModel>(BuildingDynamicModel{id, "A"});
    };
    const auto first = instance("a");
    // Of the two instances called a the first is kept and the repeat is not counted, which gives
    // 2. The count is held apart from the instances: RemoveData leaves it alone, and ClearData
    // sets it back to 0.
    rules.SetData({first, instance("a"), instance("b")});
    EXPECT_EQ(rules.GetData("a"), first);
    EXPECT_EQ(rules.QuantityOf("A"), 2);
    rules.RemoveData("b");
    EXPECT_EQ(rules.QuantityOf("A"), 2);
    rules.ClearData();
    EXPECT_EQ(rules.QuantityOf("A"), 0);
}

TEST_F(Buildings, RefusesCreationInAFixedOrder) {
    t.Template(Tavern).worker_required = "builder";
    t.Stock({Wood(0), Builders(0)});
    const auto refusal = [&](const std::string& id, const std::string& templateId) {
        EXPECT_FALSE(rules.Create(id, templateId));
        return Code();
    };
    // The first two calls also name the unknown template ?, so the code that comes back shows that
    // the id is checked before the template.
    EXPECT_EQ(refusal("01", "?"), BuildingsInvalidId);
    EXPECT_EQ(refusal(MainBuilding, "?"), BuildingUsedId);
    EXPECT_EQ(refusal("inn", "?"), BuildingsInvalidTemplateId);
    EXPECT_EQ(refusal("inn", "SIMPLE_BUILDING"), BuildingsMaxQuantityReached);
    EXPECT_EQ(rules.lastOperation.message, "Max amount of buildings of type SIMPLE_BUILDING when building inn");
    t.Edit("SIMPLE_BUILDING", 0, {.limit = 1});
    EXPECT_EQ(refusal("inn", "SIMPLE_BUILDING"), BuildingsInvalidMainBuildingLevel);
    EXPECT_EQ(refusal("inn", Tavern), BuildingsNoResources);
    t.Stock({Wood(100)});
    EXPECT_EQ(refusal("inn", Tavern), BuildingsWorkerNotAvailable);
    // There are still no builders, so the code expected next shows that a missing main building is
    // noticed before missing workers.
    rules.RemoveData(MainBuilding);
    EXPECT_EQ(refusal("inn", Tavern), BuildingsMainBuildingMissing);
    EXPECT_EQ(rules.QuantityOf(Tavern), 0);
    EXPECT_EQ(t.resources->Get("wood"), 100);
}

TEST_F(Buildings, TwoCostsInOneResourceCountTogether) {
    // Both levels cost 60 + 50 = 110 wood. With 109, either cost could be paid alone but not the
    // two together. With 219, one less than twice 110, Create leaves 109 and the next level is
    // refused in turn.
    for (const int level : {0, 1})
        t.Edit(Tavern, level, {.duration = 0, .first = Wood(60), .second = Wood(50)});
    t.Stock({Wood(109)});
    EXPECT_FALSE(rules.Create("inn", Tavern));
    EXPECT_EQ(Code(), BuildingsNoResources);
    t.Stock({Wood(219)});
    EXPECT_TRUE(rules.Create("inn", Tavern));
    EXPECT_THAT(rules.lastOperation.amounts, ElementsAre(60, 50));
    EXPECT_FALSE(rules.CanBeBuiltByResources(Tavern, 1));
    EXPECT_FALSE(rules.Build("inn", 1));
    EXPECT_EQ(t.resources->Get("wood"), 109);
}

TEST_F(Buildings, RefusesLevelsOutsideTheTemplate) {
    BuildingDynamicModel& inn = Producer({"gold", 10, 20});
    // A pointer to a member function carries no default arguments, so the last argument is written
    // out here although other tests leave it out.
    for (const auto build : {&BuildingsController::Build, &BuildingsController::BuildInstantly}) {
        inn.level = 0;
        EXPECT_FALSE(std::invoke(build, rules, "inn", -1, true));
        EXPECT_EQ(Code(), BuildingsInvalidDefinition);
        inn.level = 2;
        EXPECT_FALSE(std::invoke(build, rules, "inn", 1, true));
        EXPECT_EQ(Code(), BuildingsMaxLevelReached);
    }
    EXPECT_FALSE(t.At(Start * 2).CheckBuildCompletion("inn"));
    // Even with the building flag forced on, a tavern at level 2 has nothing to finish or cancel.
    // Joined by ||, the check passes only if all three calls refuse.
    inn.bIsBuilding = 1;
    EXPECT_FALSE(rules.FinishBuild("inn") || rules.FinishBuildInstantly("inn") || rules.CancelBuild("inn"));
    EXPECT_EQ(inn.level, 2);
}

TEST_F(Buildings, MalformedTemplatesAreRefused) {
    EXPECT_THROW(rules.Init(R"([{"id": "RUIN", "build_cost_1": "free"}])"), ParseError);
    rules.Init(
        R"([{"id": "RUIN", "max_per_main_building_level": [9], "build_cost_1": [1, 1], "build_duration": [1, 1]}])");
    EXPECT_FALSE(rules.Create("ruin", "RUIN") || rules.CreateInstantly("ruin", "RUIN"));
    EXPECT_EQ(Code(), BuildingsInvalidDefinition);

    // Placing the instance directly gets past Create, which refuses this template, so that the
    // other operations can be tried on it.
    rules.SetData({std::make_shared<BuildingDynamicModel>(BuildingDynamicModel{"ruin", "RUIN"})});
    EXPECT_FALSE(rules.Build("ruin", 1) || rules.BuildInstantly("ruin", 1) || rules.BoostProduction("ruin"));
    EXPECT_EQ(rules.CalculateBuildPremiumCost("ruin", 1), -1);
    EXPECT_EQ(rules.ProduceCombinedResources("ruin"), 0);
    EXPECT_EQ(Code(), BuildingsNoProduction);
}

TEST_F(Buildings, CompletionIsReportedOneSecondAfterItIsPossible) {
    ASSERT_TRUE(rules.Create("inn", Tavern));
    EXPECT_FALSE(t.At(30).CheckBuildCompletion("inn"));
    EXPECT_TRUE(t.At(31).CheckBuildCompletion("inn"));
}

TEST_F(Buildings, AnInstantBuildOfNoDurationLeavesTheWorkersAsTheyWere) {
    t.Template(Tavern).worker_required = "builder";
    t.Edit(Tavern, 0, {.duration = 0});
    // No builder is free, yet both instant calls succeed. Handing back a worker that was never
    // taken would leave 1 at the end instead of 0.
    t.Stock({Builders(0)});
    ASSERT_TRUE(rules.CreateInstantly("inn", Tavern));
    ASSERT_TRUE(rules.BuildInstantly("inn", 0));
    EXPECT_EQ(t.Data("inn").level, 1);
    EXPECT_EQ(rules.lastOperation.xp, 20);
    EXPECT_EQ(t.resources->Get("builder"), 0);
}

TEST_F(Buildings, DestroyingLowersTheCountAndGivesNothingBack) {
    t.Template(Tavern).worker_required = "builder";
    t.Stock({Wood(100), Builders(2)});
    ASSERT_TRUE(rules.Create("inn", Tavern));
    // Create has taken one of the two builders. The plain question sees the one that is left; with
    // true added, that one is set against the one at work, 1/1, and the answer is no.
    EXPECT_TRUE(rules.IsWorkerAvailable("builder"));
    EXPECT_FALSE(rules.IsWorkerAvailable("builder", true));
    EXPECT_EQ(rules.lastOperation.message,
              "There are 1/1 workers being used, so no more workers can be used. (Workers in resources = 1");

    EXPECT_TRUE(rules.Destroy("inn"));
    EXPECT_EQ(rules.QuantityOf(Tavern), 0);
    EXPECT_EQ(t.resources->Get("wood"), 0);
    EXPECT_EQ(t.resources->Get("builder"), 1);
    EXPECT_FALSE(rules.Destroy("inn"));
    EXPECT_EQ(Code(), BuildingsInvalidInstanceId);
}

TEST_F(Buildings, ABoostCostsPremiumAndEndsWithItsTimeOrAConstruction) {
    AllowBoost(2);
    const BuildingDynamicModel& inn = Producer({"gold", 10, 100});
    t.Stock({Gems(4)});
    EXPECT_FALSE(rules.BoostProduction("inn"));
    EXPECT_EQ(Code(), BuildingsNoResources);
    t.Stock({Gems(10)});
    EXPECT_TRUE(rules.BoostProduction("inn"));
    EXPECT_FALSE(rules.BoostProduction("inn"));
    EXPECT_EQ(Code(), BuildingsInvalidOperation);
    EXPECT_EQ(t.resources->GetPremium(), 5);

    EXPECT_EQ(t.At(Start + 600).CalculateRemainingBoostTime("inn"), 3000);
    EXPECT_TRUE(t.At(Start + 3600).UpdateBoostState("inn"));
    // Two hours at 10 gold an hour, the first doubled by the boost, give 20 + 10 = 30. Production
    // therefore has to split the time where the boost ended.
    EXPECT_EQ(t.At(Start + 7200).ProduceResources("inn"), 30);
    EXPECT_EQ(inn.bIsBoosted, 0);

    ASSERT_TRUE(rules.BoostProduction("inn") && rules.Build("inn", 1));
    EXPECT_EQ(inn.bIsBoosted, 0);
}

// Guards the time mark that production leaves behind. At 7 an hour a unit takes 514.28... seconds,
// so a mark in whole seconds cannot match the units exactly; set too early, it would let a second
// call at the same clock make something again. Steps of 37 seconds meet many different remainders,
// and the range runs past the end of the boost at 3600 and past the time that fills the storage,
// about 15429 seconds without a boost.
TEST_F(Buildings, AskingAgainAtOneClockMintsNothing) {
    BuildingDynamicModel& inn = Producer({"lives", 7, 30});
    for (const bool shared : {false, true}) {
        // A stock of 25 leaves a shared storage room for 5.
        t.Template(Tavern).produce_when_full = !shared;
        t.Stock({Lives(25)});
        const auto produce =
            shared ? &BuildingsController::ProduceCombinedResources : &BuildingsController::ProduceResources;
        for (const double factor : {1.0, 2.0, 4.0}) {
            AllowBoost(factor);
            for (int elapsed = 1; elapsed < 30000; elapsed += 37) {
                inn.storedResources = 0;
                inn.lastProductionTime = inn.boostStartTime = Start;
                std::invoke(produce, t.At(Start + elapsed), "inn");
                const int accounted = inn.lastProductionTime;
                ASSERT_GE(accounted, Start);
                ASSERT_EQ(std::invoke(produce, rules, "inn"), 0)
                    << (shared ? "shared, " : "") << "factor " << factor << " after " << elapsed;
                ASSERT_GE(inn.lastProductionTime, accounted);
            }
        }
    }
}

TEST_F(Buildings, RemovingANegativeAmountRemovesNothing) {
    BuildingDynamicModel& inn = Producer({"gold", 10, 100});
    inn.storedResources = 10;
    EXPECT_EQ(rules.RemoveResources("inn", -5), 0);
    EXPECT_EQ(rules.RemoveResources("inn", 4), 4);
    EXPECT_THAT(rules.lastOperation.amounts, ElementsAre(-4));
    EXPECT_EQ(rules.CalculateCurrentAmount("gold"), 6);
}

TEST_F(Buildings, ASharedRoomGetsABonusOnlyOnWhatItProduced) {
    t.Template(Tavern).produce_when_full = false;
    const BuildingDynamicModel& inn = Producer({"lives", 60, 100});
    const Worker workers[] = {{"a", 0.5}};
    t.Stock({Lives(140)});
    EXPECT_EQ(RoomOperations::ProduceResourcesCombinedClient(&t.At(Start + 3600), "inn", workers), 0);
    EXPECT_EQ(inn.storedResources, 0);
    // With 60 lives in stock there is room for 40 of the hour's 60, and the worker adds half of
    // what was made: 40 + 20 = 60. The clock has not moved, so the earlier call that found no room
    // must not have used up the hour.
    t.Stock({Lives(60)});
    EXPECT_EQ(RoomOperations::ProduceResourcesCombinedClient(&rules, "inn", workers), 60);
    EXPECT_EQ(RoomOperations::ProduceResourcesClient(&rules, "nowhere", workers), -1);
}

TEST(RuleChecks, EveryCaseStartsAfreshSoASecondRunReportsTheSame) {
    std::ostringstream first;
    std::ostringstream second;
    EXPECT_TRUE(DoTests({RoomSuite(), BuildingSuite()}, Fixtures, first));
    EXPECT_TRUE(DoTests({RoomSuite(), BuildingSuite()}, Fixtures, second));
    EXPECT_EQ(first.str(), second.str());
    // Five of these cases belong to RoomSuite and 56 to BuildingSuite; a case added to either
    // changes this number.
    EXPECT_THAT(first.str(), EndsWith("\n61 passed, 0 failed\n"));
}

// A comparison that differs is reported as FAILED and a case that breaks off as ERROR, and both
// count as failed. testRight stands last, so its pass shows that the run went on after them.
TEST(RuleChecks, ReportFailuresAndErrorsAndGoOn) {
    Suite suite{"Suite", [](UnitTests&) {}};
    suite.Add("testWrong", [](UnitTests& t) { t.Step(1, 1, {.lives = 4}); });
    suite.Add("testShortList", [](UnitTests& t) { t.Edit("LIFE_MINE", 1, {.duration = 1}); });
    suite.Add("testRight", [](UnitTests& t) { t.Step(1, 1, {.lives = 5}); });
    std::ostringstream report;
    EXPECT_FALSE(DoTests({suite}, Fixtures, report));
    EXPECT_THAT(report.str(), HasSubstr("FAILED Suite.testWrong: comparison 2 (lives, "));
    EXPECT_THAT(report.str(), HasSubstr("expected 4 but was 5\nERROR Suite.testShortList"));
    EXPECT_THAT(report.str(), EndsWith("\n1 passed, 2 failed\n"));

    EXPECT_FALSE(DoTests({RoomSuite()}, "nowhere", report));
    EXPECT_THAT(report.str(), EndsWith("\n0 passed, 5 failed\n"));
}

} // namespace
} // namespace Velkaro::Core
