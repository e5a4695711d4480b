/*
 * Builds the suite for buildings: Setup runs before each case and leaves a main building and a
 * guild in place, and the four groups add their cases.
 */
#include "rules/checks/suites.h"

namespace Velkaro::Core::RuleChecks {
namespace {

void Setup(UnitTests& t) {
    t.Edit(MainBuilding, 0, {.duration = 0});
    t.controller.main_building_id = t.Template(MainBuilding).id;
    // Comes before Create, which charges the price to the stock.
    t.StockFirstCosts(MainBuilding);
    t.controller.Create(MainBuilding, MainBuilding);
    t.controller.Create("BUILDERS_GUILD", "BUILDERS_GUILD");
}

} // namespace

Suite BuildingSuite() {
    Suite suite{"velkaro.buildings.test.UnitTests", Setup};
    AddConstructionCases(suite);
    AddInstantCases(suite);
    AddProductionCases(suite);
    AddWorkerCases(suite);
    return suite;
}

} // namespace Velkaro::Core::RuleChecks
