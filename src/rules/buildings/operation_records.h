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

// The refusals. The server words them the same way.
BuildingOperationRecord GenerateMissingTemplateError(const std::string& templateId, int time);
BuildingOperationRecord GenerateMissingDataError(const std::string& dataId, int time);
BuildingOperationRecord GenerateMissingMainBuildingError(const std::string& dataId, const std::string& templateId,
                                                         int time);
BuildingOperationRecord GenerateMaxQuantityReachedError(const std::string& dataId, const std::string& templateId,
                                                        int time);
BuildingOperationRecord GenerateInvalidDefinitionError(const std::string& dataId, const std::string& templateId,
                                                       int time);
BuildingOperationRecord GenerateMaxLevelReachedError(const std::string& dataId, const std::string& templateId,
                                                     int time);
BuildingOperationRecord GenerateNoResourcesError(const std::string& dataId, const std::string& templateId, int time);
BuildingOperationRecord GenerateNoProductionError(const std::string& dataId, const std::string& templateId, int time);
BuildingOperationRecord GenerateInvalidOperationError(const std::string& dataId, const std::string& templateId,
                                                      int time);
BuildingOperationRecord GenerateInvalidMainBuildingLevelError(const std::string& dataId, const std::string& templateId,
                                                              int time);
BuildingOperationRecord GenerateInvalidIdError(const std::string& dataId, int time);
BuildingOperationRecord GenerateIdUsedError(const std::string& dataId, int time);
BuildingOperationRecord GenerateInvalidStateError(const std::string& dataId, const std::string& templateId, int time);
BuildingOperationRecord GenerateWorkerNotAvailableError(const std::string& dataId, const std::string& templateId,
                                                        int time);
BuildingOperationRecord GenerateAllWorkersUsedError(int inUse, int capacity, int freeWorkers, int time);

} // namespace Velkaro::Core
