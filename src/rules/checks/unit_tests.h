#pragma once

#include "rules/buildings/buildings_controller.h"

#include <filesystem>
#include <source_location>

namespace Velkaro::Core::RuleChecks {

/// Ends a case. Any other exception is an error of the case or of its fixtures.
struct FailedComparison {
    std::string details;
};

/// What a case overwrites of one level of a template; the rest stays as the fixture has it.
struct LevelEdit {
    std::optional<int> limit{};
    std::optional<int> duration{};
    std::optional<ResourceAmount> first{};
    std::optional<ResourceAmount> second{};
    /// Sets both amounts to 0, and keeps their resources.
    bool free = false;
    std::optional<int> experience{};
    std::optional<Production> production{};
};

/// What must hold after a step: of the watched instance, of the last record and of the stock.
struct Expected {
    std::optional<bool> exists{};
    std::optional<bool> building{};
    std::optional<int> level{};
    std::optional<int> stored{};
    std::optional<int> lastProduction{};
    std::optional<int> errorCode{};
    std::optional<int> xp{};
    std::optional<int> wood{};
    std::optional<int> gold{};
    std::optional<int> gems{};
    std::optional<int> premium{};
    std::optional<int> builder{};
    std::optional<int> lives{};
    /// Seconds left of the first construction.
    std::optional<int> remaining{};
};

/// The fresh rule engine that one case runs on, and the words that cases are written in.
class UnitTests {
public:
    using Where = std::source_location;

    /// Reads "velkaro/buildings/test/" below that folder. The clock starts at 0.
    explicit UnitTests(const std::filesystem::path& folder);

    /// Both throw when there is none.
    BuildingStaticModel& Template(const std::string& id);
    BuildingDynamicModel& Data(const std::string& id);

    void Edit(const std::string& templateId, int level, const LevelEdit& edit);
    void Stock(std::initializer_list<ResourceAmount> amounts);
    void StockPremium(int amount);
    /// Exactly what the first construction of a template costs.
    void StockFirstCosts(const std::string& templateId);

    /// Sets the clock for an operation: `t.At(60).FinishBuild(id)`.
    BuildingsController& At(int time);
    /// Names the instance that `Expected` speaks of from now on, and gives its id back.
    std::string Watch(std::string id);

    /// Compares an operation's result, and then the state after it.
    void Step(double result, double expectedResult, const Expected& expected = {}, Where where = Where::current());
    void Expect(const Expected& expected, Where where = Where::current());

    BuildingsController controller;
    std::shared_ptr<ResourcesWarehouse> resources = std::make_shared<ResourcesWarehouse>();

private:
    void Compare(std::string_view what, double actual, double expected, const Where& where);

    std::string _watched;
    int _comparisons = 0;
};

} // namespace Velkaro::Core::RuleChecks
