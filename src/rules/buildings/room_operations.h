#pragma once

#include "engine/fwd.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Velkaro::Core {

class BuildingsController;

/// A character assigned to a room.
struct Worker {
    std::string character_id;
    /// The fraction of the room's production that this worker adds.
    double production_boost_factor = 0;
};

/// A building's production with the bonus of its workers. Each gives what the building gained, 0 when an argument is
/// missing, and -1 for an unknown building or template.
namespace RoomOperations {

using BuildingId = std::optional<std::string>;
using Workers = std::optional<std::vector<Worker>>;

int ProduceResources(BuildingsController* controller, const BuildingId& building, const Workers& workers);
int ProduceResourcesCombined(BuildingsController* controller, const BuildingId& building, const Workers& workers);
int ProduceResourcesClient(BuildingsController* controller, const BuildingId& building,
                           std::span<const Worker> workers);
int ProduceResourcesCombinedClient(BuildingsController* controller, const BuildingId& building,
                                   std::span<const Worker> workers);

} // namespace RoomOperations

} // namespace Velkaro::Core
