/*
 * Runs one case against a buildings controller loaded from fixtures and checks its results. Edits
 * and stock shape the fixtures first, `At` then moves the clock and hands out the controller, and
 * `Watch` picks the instance that expectations read. `Step` and `Expect` both end in `Compare`,
 * which throws at the first mismatch, so the rest of that case does not run.
 */
#include "rules/checks/unit_tests.h"

#include "engine/core/error.h"
#include "engine/storage/files.h"

namespace Velkaro::Core::RuleChecks {

UnitTests::UnitTests(const std::filesystem::path& folder) {
    resources->Init(Files::Read(folder / "velkaro/buildings/test/resources.json"));
    controller.Init(Files::Read(folder / "velkaro/buildings/test/buildings.json"));
    // Both hold the same warehouse, so what a case stocks is what the operations spend and what
    // `Expect` reads back.
    controller.resources = resources;
}

BuildingStaticModel& UnitTests::Template(const std::string& id) {
    if (const auto definition = controller.GetTemplate(id))
        return *definition;
    throw Error("The fixture has no template {}", id);
}

BuildingDynamicModel& UnitTests::Data(const std::string& id) {
    if (const auto data = controller.GetData(id))
        return *data;
    throw Error("There is no instance {}", id);
}

void UnitTests::Edit(const std::string& templateId, int level, const LevelEdit& edit) {
    BuildingStaticModel& definition = Template(templateId);
    if (edit.limit)
        definition.max_per_main_building_level.at(level) = *edit.limit;
    if (edit.duration)
        definition.build_duration.at(level) = *edit.duration;
    if (edit.first) {
        definition.build_resource_1.at(level) = edit.first->resource;
        definition.build_cost_1.at(level) = edit.first->amount;
    }
    if (edit.second) {
        definition.build_resource_2.at(level) = edit.second->resource;
        definition.build_cost_2.at(level) = edit.second->amount;
    }
    // Comes after the costs, so it wins over them: an edit with `first` at 100 wood and `free`
    // leaves wood with an amount of 0.
    if (edit.free)
        definition.build_cost_1.at(level) = definition.build_cost_2.at(level) = 0;
    if (edit.experience)
        definition.experience_reward.at(level) = *edit.experience;
    if (edit.production) {
        definition.resource_produced.at(level) = edit.production->resource;
        definition.resource_production.at(level) = edit.production->perHour;
        definition.resource_storage.at(level) = edit.production->storage;
    }
}

void UnitTests::Stock(std::initializer_list<ResourceAmount> amounts) {
    for (const auto& [resource, amount] : amounts)
        resources->Set(resource, amount);
}

void UnitTests::StockPremium(int amount) {
    resources->Set(resources->GetPremiumId(), amount);
}

// Reads the template as it stands now, so cost edits must come before this call. Index 0 is the
// first construction.
void UnitTests::StockFirstCosts(const std::string& templateId) {
    const auto [first, second] = ConstructionOf(Template(templateId), 0).value().costs;
    Stock({first, second});
}

// The clock moves before the caller gets the controller, and it stays there for later calls.
BuildingsController& UnitTests::At(int time) {
    controller.UpdateTime(time);
    return controller;
}

// Used inside the arguments of `Step`, this takes effect before the expectations are read, because
// arguments are evaluated before the body runs.
std::string UnitTests::Watch(std::string id) {
    return _watched = std::move(id);
}

// Results pass as double so that one signature serves both truth values and numbers; true compares
// as 1.
void UnitTests::Step(double result, double expectedResult, const Expected& expected, Where where) {
    Compare("result", result, expectedResult, where);
    Expect(expected, where);
}

void UnitTests::Expect(const Expected& expected, Where where) {
    // The reader runs only when a value is wanted. `Data` throws for an unknown instance, so a
    // case that checks just the stock needs none.
    const auto check = [&](std::string_view what, std::optional<int> wanted, auto read) {
        if (wanted)
            Compare(what, read(), *wanted, where);
    };
    const auto checkStock = [&](const std::string& resource, std::optional<int> wanted) {
        check(resource, wanted, [&] { return resources->Get(resource); });
    };

    // Asks the controller directly, as `Data` would throw where the answer here must be false.
    check("exists", expected.exists, [&] { return controller.GetData(_watched) != nullptr; });
    check("bIsBuilding", expected.building, [&] { return Data(_watched).bIsBuilding; });
    check("level", expected.level, [&] { return Data(_watched).level; });
    check("storedResources", expected.stored, [&] { return Data(_watched).storedResources; });
    check("lastProductionTime", expected.lastProduction, [&] { return Data(_watched).lastProductionTime; });
    check("errorCode", expected.errorCode, [&] { return controller.lastOperation.errorCode; });
    check("xp", expected.xp, [&] { return controller.lastOperation.xp; });
    checkStock("wood", expected.wood);
    checkStock("gold", expected.gold);
    checkStock("gems", expected.gems);
    check("premium", expected.premium, [&] { return resources->GetPremium(); });
    checkStock("builder", expected.builder);
    checkStock("lives", expected.lives);
    // Last, because asking replaces the operation's record.
    check("remaining", expected.remaining, [&] { return controller.CalculateBuildRemainingTime(_watched, 0); });
}

void UnitTests::Compare(std::string_view what, double actual, double expected, const Where& where) {
    // Counts before comparing, so the first comparison is number 1. A step that expects wood and
    // builder makes three: the result, the wood, the builder.
    ++_comparisons;
    if (actual != expected)
        throw FailedComparison{fmt::format("comparison {} ({}, {}:{}): expected {} but was {}", _comparisons, what,
                                           std::filesystem::path(where.file_name()).filename().string(), where.line(),
                                           expected, actual)};
}

} // namespace Velkaro::Core::RuleChecks
