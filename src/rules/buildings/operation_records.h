#pragma once

#include "engine/fwd.h"

#include <string>
#include <vector>

namespace Velkaro::Core {

/// How one operation of the rules ended.
struct OperationRecord {
    int time = 0;
    bool success = false;
    /// Set on failure only.
    std::string message;
    /// One of `ErrorCodes`.
    int errorCode = 0;
};

struct BuildingOperationRecord : OperationRecord {
    std::string buildingDataId;
    std::string buildingTemplateId;
    /// What was spent, refunded, produced or removed, with an amount for each.
    std::vector<std::string> resources;
    std::vector<int> amounts;
    int xp = 0;
};

} // namespace Velkaro::Core
