#include "engine/reflect/type.h"
#include "modules/globals/globals.h"
#include "modules/resources/resources_module.h"
#include "modules/statistics/statistics.h"
#include "tests/modules/support/module_services.h"

#include <gmock/gmock.h>

namespace Velkaro::Prototype {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

constexpr eStatisticScope Map = eStatisticScope::MAP;

struct Table : IGlobalsTable {
    const OrderedMap<std::string, std::shared_ptr<GlobalStaticModel>>& Globals() const override { return globals; }
    OrderedMap<std::string, std::shared_ptr<GlobalStaticModel>> globals;
};

struct Reports : IStatisticsEventsEmitter {
    void OnStatisticDoubleChanged(const std::string& id, double value) override { Note(id, value); }
    void OnStatisticFloatChanged(const std::string& id, float value) override { Note(id, value); }
    void OnStatisticIntChanged(const std::string& id, int value) override { Note(id, value); }
    // Every value arrives as a double, so a whole number prints without decimals, as in
    // money_AMOUNT=15, while a float such as 2.9f would print its widened digits.
    void Note(const std::string& id, double value) { lines.push_back(fmt::format("{}={}", id, value)); }
    std::vector<std::string> lines;
};

class EconomyTest : public testing::Test {
protected:
    EconomyTest() {
        Container& container = engine.GetContainer();
        Testing::TestEconomy::Install(container, R"([{"resource": "MONEY", "initial": 10, "is_global": true},
                                                     {"resource": "food", "max_amount": 50}])");
        GlobalsModuleInstaller().InstallBindings(container);
        StatisticsModuleInstaller().InstallBindings(container);
        container.Bind<Table>().As<IGlobalsTable>();
        container.Bind<Reports>().As<IStatisticsEventsEmitter>();
        Resources().Initialize();
        Statistics().Initialize();
    }

    IResourcesSystem& Resources() { return engine.Resolve<IResourcesSystem>(); }
    IStatisticsSystem& Statistics() { return engine.Resolve<IStatisticsSystem>(); }
    std::vector<std::string>& Changes() { return engine.Resolve<Testing::TestEconomy>().changes; }
    // The globals system is initialized again after each edit of the table so that it takes in the
    // new value; one test can therefore try many texts under the same id.
    IGlobalsSystem& GlobalsWith(const std::string& id, const std::string& value) {
        Populate(engine.Resolve<Table>().globals[id], Json::MakeObject({{"id", id}, {"value", value}}));
        engine.Resolve<IGlobalsSystem>().Initialize();
        return engine.Resolve<IGlobalsSystem>();
    }

    Testing::ModulesEngine engine;
};

TEST_F(EconomyTest, AResourceStaysWithinItsCapacityAndReportsEachChangeThatWasMade) {
    const Ref<IResourceController> food = Resources().Find("FOOD");
    std::vector<bool> answers;
    const Action<bool> note{Unowned, [&](bool done) { answers.push_back(done); }};
    // Only 50 of the 80 fit, and that still counts as success. The later Spend of 51 is refused
    // whole and reports no change, while adding 0 or -5 reports +0 and takes nothing away.
    food->Add(80, note);
    food->Add(0);
    food->Spend(51, note);
    food->Spend(50, note);
    food->Add(-5);
    EXPECT_THAT(answers, ElementsAre(true, false, true));
    EXPECT_THAT(Changes(), ElementsAre("food +50", "food +0", "food -50", "food +0"));
    EXPECT_FALSE(Resources().Find("wood"));
}

TEST_F(EconomyTest, ResourcesAreSavedByScopeAndLoadedSilentlyAndUnclamped) {
    EXPECT_EQ(ToJson(Resources().GenerateGlobalResourcesPersistentModel()),
              Json::Parse(R"({"resources": {"money": {"resource": "money", "amount": 10}}})"));
    ResourcesSystemPersistentModel map = Resources().GenerateMapResourcesPersistentModel();
    ASSERT_EQ(map.resources.size(), 1u);
    // 70 is above the capacity of 50 and has to survive loading. The unknown wood is passed over,
    // and an empty model changes nothing.
    map.resources.at("food").amount = 70;
    map.resources["wood"] = {"wood", 1};
    Resources().LoadPersistentModel(map);
    Resources().LoadPersistentModel(std::nullopt);
    EXPECT_EQ(Resources().Find("food")->Amount(), 70);
    EXPECT_THAT(Changes(), IsEmpty());
}

TEST_F(EconomyTest, SkippingAWaitCostsEachStartedMinute) {
    GlobalsWith("GEMS_PER_MINUTE", "1.5");
    // Minutes are rounded up with a minimum of one: 61 seconds are two minutes, so 2 * 1.5 is 3,
    // and even 0 seconds cost 1.5.
    for (const auto& [seconds, cost] : {std::pair{0.0f, 1.5}, {60, 1.5}, {61, 3}, {600, 15}})
        EXPECT_EQ(engine.Resolve<ResourcesUseCases>().TimeToGemsCost(seconds), cost) << seconds;
}

TEST_F(EconomyTest, GlobalsParseOnDemandAndFallBackOnDefaults) {
    // Text that does not parse as the wanted type gives 0 or false. Only the float reading accepts
    // a percentage, so 150% is 1.5 but 0 as an int, and "1" is a number without being true.
    const std::tuple<const char*, int, float, bool> cases[] = {
        {" 12 ", 12, 12, false}, {"0.5", 0, 0.5f, false}, {"150%", 0, 1.5f, false}, {"%", 0, 0, false},
        {"1,5", 0, 0, false},    {"TRUE", 0, 0, true},    {"1", 1, 1, false}};
    for (const auto& [text, asInt, asFloat, asBool] : cases) {
        const IGlobalsSystem& globals = GlobalsWith("x", text);
        EXPECT_EQ(std::tuple(globals.GetInt("x"), globals.GetFloat("x"), globals.GetBool("x")),
                  std::tuple(asInt, asFloat, asBool))
            << text;
    }
    EXPECT_THAT(GlobalsWith("x", "").GetStringArray("x"), Optional(IsEmpty()));
    IGlobalsSystem& globals = GlobalsWith("x", "a,, b");
    // Splitting keeps empty items and spaces. An id in another letter case counts as unknown and
    // gives no array at all, unlike an empty text, which gives an empty one.
    EXPECT_THAT(globals.GetStringArray("x"), Optional(ElementsAre("a", "", " b")));
    EXPECT_FALSE(globals.GetStringArray("X"));
    globals.Dispose();
    EXPECT_EQ(globals.GetString("x"), "");
}

TEST_F(EconomyTest, GoalsFindAResourcesStatisticsInTheirOwnLetterCase) {
    const auto observer = engine.GetContainer().Create<ResourcesStatisticsObserver>();
    // The observer is passed as a raw pointer, so the local above has to hold it while the amounts
    // change.
    Resources().AddObserver(observer.get());
    Resources().Find("money")->Add(5);
    Resources().Find("money")->Spend(3);
    EXPECT_THAT(engine.Resolve<Reports>().lines,
                ElementsAre("money_DELTA=5", "money_TOTAL_EARNED=5", "money_AMOUNT=15", "money_DELTA=-3",
                            "money_TOTAL_SPENT=3", "money_AMOUNT=12"));
    // The reports spell the id money_AMOUNT, yet the upper case name finds the value. It lands in
    // the map scope even though money is a global resource.
    EXPECT_EQ(Statistics().GetInt("MONEY_AMOUNT", Map), 12);
    EXPECT_EQ(Statistics().GetInt("MONEY_AMOUNT", eStatisticScope::GLOBAL), 0);

    Statistics().SetFloat("MONEY_AMOUNT", 2.9f, Map);
    EXPECT_EQ(Statistics().GetInt("MONEY_AMOUNT", Map), 2);
}

TEST_F(EconomyTest, HugeStatisticsSaturate) {
    // Casting 1e12 or NaN straight to int is undefined in C++, so the conversion has to pin the
    // first to the largest int and turn the second into 0.
    Statistics().SetDouble("huge", 1e12, Map);
    Statistics().SetDouble("nan", std::nan(""), Map);
    EXPECT_EQ(Statistics().GetInt("huge", Map), std::numeric_limits<int>::max());
    EXPECT_EQ(Statistics().GetInt("nan", Map), 0);
}

TEST_F(EconomyTest, LoadingStatisticsMergesAllButZerosAndReportsNothing) {
    Statistics().AddInt("kept", 4, Map);
    Statistics().AddInt("replaced", 1, Map);
    Statistics().LoadPersistentModel(
        FromJson<StatisticsPersistentModel>(Json::Parse(R"({"intValues": {"kept": 0, "replaced": 7}})")), Map);
    EXPECT_EQ(ToJson(Statistics().GeneratePersistentModel(Map)),
              Json::Parse(R"({"intValues": {"kept": 4, "replaced": 7}, "floatValues": {}, "doubleValues": {}})"));
    // The two lines come from the two AddInt calls; loading adds none.
    EXPECT_EQ(engine.Resolve<Reports>().lines.size(), 2u);
}

} // namespace
} // namespace Velkaro::Prototype
