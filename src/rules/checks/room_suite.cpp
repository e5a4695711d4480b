/*
 * Checks room production with and without workers, on a main building that makes 60 per hour.
 * Setup reduces the templates to that one building and completes it, and ProduceForAnHour then
 * supplies the amount that the worker cases compare.
 */
#include "rules/buildings/room_operations.h"
#include "rules/checks/suites.h"

namespace Velkaro::Core::RuleChecks {
namespace {

using RoomOperations::ProduceResources;

void Setup(UnitTests& t) {
    t.Edit(MainBuilding, 0,
           {.duration = 0, .first = {{"Gold", 0}}, .second = {{"Wood", 0}}, .production = {{"Gold", 60, 999999}}});
    t.controller.SetTemplates({t.controller.GetTemplate(MainBuilding)});
    t.controller.Create(t.Watch(MainBuilding), MainBuilding);
    t.controller.FinishBuild(MainBuilding);
}

int ProduceForAnHour(UnitTests& t, const std::vector<Worker>& workers) {
    t.Template(MainBuilding).resource_production.at(0) = 60;
    return ProduceResources(&t.At(3600), MainBuilding, workers);
}

} // namespace

Suite RoomSuite() {
    Suite suite{"velkaro.rooms.test.UnitTests", Setup};

    suite.Add("testInvalidParameters", [](UnitTests& t) {
        // A missing controller, building or worker list gives 0 instead of failing.
        t.Step(ProduceResources(nullptr, std::nullopt, std::nullopt), 0, {.stored = 0});
        t.Step(ProduceResources(&t.controller, std::nullopt, std::nullopt), 0, {.stored = 0});
        t.Step(ProduceResources(nullptr, MainBuilding, std::nullopt), 0, {.stored = 0});
        t.Step(ProduceResources(nullptr, std::nullopt, std::vector<Worker>()), 0, {.stored = 0});
    });

    suite.Add("testProductionAtStart", [](UnitTests& t) {
        // All arguments are present, but no time has passed since Setup.
        t.Step(ProduceResources(&t.controller, MainBuilding, std::vector<Worker>()), 0, {.stored = 0});
    });

    suite.Add("testProductionWithoutWorkers",
              [](UnitTests& t) { t.Step(ProduceForAnHour(t, {}), 60, {.stored = 60}); });

    suite.Add("testProductionWithOneWorker", [](UnitTests& t) {
        // One worker adds a tenth: 60 * 1.1 = 66.
        t.Step(ProduceForAnHour(t, {{"01", 0.1}}), 66, {.stored = 66});
    });

    suite.Add("testProductionWithVariousWorkers", [](UnitTests& t) {
        // The bonuses are summed, not multiplied: 60 * (1 + 0.6) = 96.
        t.Step(ProduceForAnHour(t, {{"01", 0.1}, {"02", 0.2}, {"03", 0.3}}), 96.0, {.stored = 96});
    });

    return suite;
}

} // namespace Velkaro::Core::RuleChecks
