/*
 * Runs a controller's production for a building and adds a bonus from the workers in it. The
 * public functions differ in which controller method they pass to ProduceWithBonus and in how the
 * workers arrive: the client variants copy a span into a vector first.
 */
#include "rules/buildings/room_operations.h"

#include "engine/core/math.h"
#include "rules/buildings/buildings_controller.h"
#include "rules/saturate.h"

#include <cmath>

namespace Velkaro::Core::RoomOperations {
namespace {

using Produce = int (BuildingsController::*)(const std::string& id);

int ProduceWithBonus(Produce produce, BuildingsController* controller, const BuildingId& building,
                     const Workers& workers) {
    if (!controller || !building || !workers)
        return 0;
    const auto data = controller->GetData(*building);
    if (!data)
        return -1;
    if (data->bIsBuilding == 1 || data->level < 0)
        return 0;

    // Copied before the call below, which adds to the same storedResources; the returned gain is
    // measured from here.
    const std::int64_t before = data->storedResources;
    const int base = (controller->*produce)(*building);
    const auto definition = controller->GetTemplate(data->templateId);
    if (!definition)
        return -1;

    double factor = 0;
    for (const Worker& worker : *workers)
        factor += worker.production_boost_factor;
    // The factors add up instead of multiplying: two workers with 0.25 each on a base of 15 give
    // 7.5, so 7 extra units.
    const int bonus = base > 0 ? ToInt(std::floor(factor * base)) : 0;
    // Bonus above the storage is lost, not owed: the produce call has already set the clock.
    data->storedResources =
        std::min(ProductionOf(*definition, data->level).storage, SaturatedSum(data->storedResources, bonus));
    return Saturate(data->storedResources - before);
}

} // namespace

int ProduceResources(BuildingsController* controller, const BuildingId& building, const Workers& workers) {
    return ProduceWithBonus(&BuildingsController::ProduceResources, controller, building, workers);
}

int ProduceResourcesCombined(BuildingsController* controller, const BuildingId& building, const Workers& workers) {
    return ProduceWithBonus(&BuildingsController::ProduceCombinedResources, controller, building, workers);
}

int ProduceResourcesClient(BuildingsController* controller, const BuildingId& building,
                           std::span<const Worker> workers) {
    return ProduceResources(controller, building, std::vector(workers.begin(), workers.end()));
}

int ProduceResourcesCombinedClient(BuildingsController* controller, const BuildingId& building,
                                   std::span<const Worker> workers) {
    return ProduceResourcesCombined(controller, building, std::vector(workers.begin(), workers.end()));
}

} // namespace Velkaro::Core::RoomOperations
