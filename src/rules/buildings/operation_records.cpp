/*
 * Builds failure records for building operations as free functions, for code that has no
 * BuildingsController at hand. They use the same error codes and message texts as the controller's
 * methods of the same names, so a change to a code or text has to be made in both places to keep
 * them alike. Since there is no _time to fall back on, the time is a parameter throughout. Failure
 * puts the pieces together, and the caller decides what becomes of the result.
 */
#include "rules/buildings/operation_records.h"

#include "rules/error_codes.h"

#include <fmt/format.h>

namespace Velkaro::Core {
namespace {

// Sets success to false and leaves resources, amounts and xp empty or 0, so the functions below
// differ just in code, ids and text. The braces follow the member order of the two structs, base
// first.
BuildingOperationRecord Failure(int errorCode, std::string dataId, std::string templateId, int time,
                                std::string message) {
    return {{time, false, std::move(message), errorCode}, std::move(dataId), std::move(templateId), {}, {}, 0};
}

} // namespace

// Readers of the record have to expect an empty building id here.
BuildingOperationRecord GenerateMissingTemplateError(const std::string& templateId, int time) {
    return Failure(ErrorCodes::BuildingsInvalidTemplateId, {}, templateId, time,
                   fmt::format("Missing template with id {}", templateId));
}

// The template id is empty, since without the instance there is nothing to read it from.
BuildingOperationRecord GenerateMissingDataError(const std::string& dataId, int time) {
    return Failure(ErrorCodes::BuildingsInvalidInstanceId, dataId, {}, time,
                   fmt::format("Missing instance with id {}", dataId));
}

// The template id is that of the building being placed, as in the message.
BuildingOperationRecord GenerateMissingMainBuildingError(const std::string& dataId, const std::string& templateId,
                                                         int time) {
    return Failure(ErrorCodes::BuildingsMainBuildingMissing, dataId, templateId, time,
                   fmt::format("Missing main building to build {} with template {}", dataId, templateId));
}

// In the text the template comes before the building id, against the order of the parameters.
BuildingOperationRecord GenerateMaxQuantityReachedError(const std::string& dataId, const std::string& templateId,
                                                        int time) {
    return Failure(ErrorCodes::BuildingsMaxQuantityReached, dataId, templateId, time,
                   fmt::format("Max amount of buildings of type {} when building {}", templateId, dataId));
}

// The building id is kept in the record although the message mentions just the template.
BuildingOperationRecord GenerateInvalidDefinitionError(const std::string& dataId, const std::string& templateId,
                                                       int time) {
    return Failure(ErrorCodes::BuildingsInvalidDefinition, dataId, templateId, time,
                   fmt::format("Building construction definition with template {} is invalid.", templateId));
}

// The text carries both ids but no level.
BuildingOperationRecord GenerateMaxLevelReachedError(const std::string& dataId, const std::string& templateId,
                                                     int time) {
    return Failure(ErrorCodes::BuildingsMaxLevelReached, dataId, templateId, time,
                   fmt::format("Building {} with template {} has reached max level.", dataId, templateId));
}

// Doesn't say which resource fell short or by how much: the resources and amounts lists stay empty
// as in other failures.
BuildingOperationRecord GenerateNoResourcesError(const std::string& dataId, const std::string& templateId, int time) {
    return Failure(ErrorCodes::BuildingsNoResources, dataId, templateId, time,
                   fmt::format("Not enough resource to build {} with template {}", dataId, templateId));
}

// A building without production is told apart from one that can't produce at the moment, which
// gets GenerateInvalidStateError.
BuildingOperationRecord GenerateNoProductionError(const std::string& dataId, const std::string& templateId, int time) {
    return Failure(ErrorCodes::BuildingsNoProduction, dataId, templateId, time,
                   fmt::format("Building {} with template {} has no production defined.", dataId, templateId));
}

// The text gives no reason, so the code and the two ids are what a reader has to go by.
BuildingOperationRecord GenerateInvalidOperationError(const std::string& dataId, const std::string& templateId,
                                                      int time) {
    return Failure(ErrorCodes::BuildingsInvalidOperation, dataId, templateId, time,
                   fmt::format("Invalid operation over {} with template {}", dataId, templateId));
}

// The ids are those of the building with the requirement, not of the main building.
BuildingOperationRecord GenerateInvalidMainBuildingLevelError(const std::string& dataId, const std::string& templateId,
                                                              int time) {
    return Failure(ErrorCodes::BuildingsInvalidMainBuildingLevel, dataId, templateId, time,
                   fmt::format("Main building level requirement not met by {} with template {}", dataId, templateId));
}

// The time has to be passed in, whereas the controller's method takes it from _time.
BuildingOperationRecord GenerateInvalidIdError(const std::string& dataId, int time) {
    return Failure(ErrorCodes::BuildingsInvalidId, dataId, {}, time,
                   fmt::format("Id {} is not valid for new buildings. It should contain at least a letter.", dataId));
}

// Its code is BuildingUsedId, separate from the one for a malformed id, so callers can tell the
// two apart without reading the text.
BuildingOperationRecord GenerateIdUsedError(const std::string& dataId, int time) {
    return Failure(ErrorCodes::BuildingUsedId, dataId, {}, time,
                   fmt::format("Id {} is already in use by another building. Use unique Ids.", dataId));
}

// Takes the time as its last parameter, which the controller's method lacks.
BuildingOperationRecord GenerateInvalidStateError(const std::string& dataId, const std::string& templateId, int time) {
    return Failure(ErrorCodes::BuildingStateInvalid, dataId, templateId, time,
                   fmt::format("Building {} with template {} is in a state where the operation can't be performed.",
                               dataId, templateId));
}

// For a single building in need of a worker; the limit on workers as a whole has its own function
// below.
BuildingOperationRecord GenerateWorkerNotAvailableError(const std::string& dataId, const std::string& templateId,
                                                        int time) {
    return Failure(
        ErrorCodes::BuildingsWorkerNotAvailable, dataId, templateId, time,
        fmt::format("Building {} with template {} needs a worker but there is none available.", dataId, templateId));
}

// Has no ids to give, and the counts can be read only from the message.
BuildingOperationRecord GenerateAllWorkersUsedError(int inUse, int capacity, int freeWorkers, int time) {
    return Failure(
        ErrorCodes::BuildingsMaxWorkersUsed, {}, {}, time,
        fmt::format("There are {}/{} workers being used, so no more workers can be used. (Workers in resources = {}",
                    inUse, capacity, freeWorkers));
}

} // namespace Velkaro::Core
