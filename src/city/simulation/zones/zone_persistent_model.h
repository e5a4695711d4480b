#pragma once

#include "city/simulation/zones/zones_fwd.h"
#include "engine/core/ordered_map.h"
#include "engine/fwd.h"

#include <memory>
#include <string>

namespace Velkaro::Kelm {

/// The saved form of a zone.
struct ZonePersistentModel {
    static void Describe(Type<ZonePersistentModel>& type);

    virtual ~ZonePersistentModel() = default;

    std::string id;
    std::string templateId;
    std::string uniqueId;
    int level = 0;
    /// The seconds that the running build has taken so far; 0 only when none runs.
    float buildingProduction = 0;
    int instanceIndex = 0;
};

/// The saved form of a city zone. Its `id` is its cell's key, "(3, 12)".
struct KelmZonePersistentModel : ZonePersistentModel {
    static void Describe(Type<KelmZonePersistentModel>& type);

    int cellIndex_x = 0;
    int cellIndex_y = 0;
    double prosperityToClaim = 0;
};

/// The zones of a map by their `id`, in the order they were made.
struct ZoneSystemPersistentModel {
    static void Describe(Type<ZoneSystemPersistentModel>& type);

    OrderedMap<std::string, std::shared_ptr<ZonePersistentModel>> zonesPerCell;
};

} // namespace Velkaro::Kelm
