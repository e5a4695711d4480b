/*
 * Builds the records that the controller's production methods hand to Refuse when they turn an
 * operation down. The methods here pair an error code with a readable message and leave the rest
 * to Failure, which fills in what refusals have in common. They are const and only return the
 * record, so storing or reporting it is up to the caller. Those with a time parameter stamp the
 * record with that time, the others with the controller's own _time.
 */
#include "rules/buildings/buildings_controller.h"

#include "rules/error_codes.h"

#include <fmt/format.h>

namespace Velkaro::Core {
namespace {

// The inner braces fill the OperationRecord base in the order time, success, message, errorCode,
// and the building's own fields follow, so a change to the member order of either struct must be
// matched here. The resource and amount lists stay empty and xp stays 0. The strings are taken by
// value so that they can be moved into the record.
BuildingOperationRecord Failure(int errorCode, std::string dataId, std::string templateId, int time,
                                std::string message) {
    return {{time, false, std::move(message), errorCode}, std::move(dataId), std::move(templateId), {}, {}, 0};
}

} // namespace

// The building id stays empty in the record; only the template is known to this method.
BuildingOperationRecord BuildingsController::GenerateMissingTemplateError(const std::string& templateId,
                                                                          int time) const {
    return Failure(ErrorCodes::BuildingsInvalidTemplateId, {}, templateId, time,
                   fmt::format("Missing template with id {}", templateId));
}

// The reverse of the missing template: the building id is given and the template id stays empty.
BuildingOperationRecord BuildingsController::GenerateMissingDataError(const std::string& dataId, int time) const {
    return Failure(ErrorCodes::BuildingsInvalidInstanceId, dataId, {}, time,
                   fmt::format("Missing instance with id {}", dataId));
}

// Both ids describe the building that was to be built, not the main building that is missing.
BuildingOperationRecord BuildingsController::GenerateMissingMainBuildingError(const std::string& dataId,
                                                                              const std::string& templateId,
                                                                              int time) const {
    return Failure(ErrorCodes::BuildingsMainBuildingMissing, dataId, templateId, time,
                   fmt::format("Missing main building to build {} with template {}", dataId, templateId));
}

// The message names the template first and the building second, so the arguments to fmt::format
// are swapped compared with the other messages.
BuildingOperationRecord BuildingsController::GenerateMaxQuantityReachedError(const std::string& dataId,
                                                                             const std::string& templateId,
                                                                             int time) const {
    return Failure(ErrorCodes::BuildingsMaxQuantityReached, dataId, templateId, time,
                   fmt::format("Max amount of buildings of type {} when building {}", templateId, dataId));
}

// BoostProductionInternal returns this when the definition has an empty boost_cost list, so it
// isn't limited to construction.
BuildingOperationRecord BuildingsController::GenerateInvalidDefinitionError(const std::string& dataId,
                                                                            const std::string& templateId,
                                                                            int time) const {
    return Failure(ErrorCodes::BuildingsInvalidDefinition, dataId, templateId, time,
                   fmt::format("Building construction definition with template {} is invalid.", templateId));
}

// The level itself is not part of the record; a caller that needs it has to look it up by the
// building id.
BuildingOperationRecord BuildingsController::GenerateMaxLevelReachedError(const std::string& dataId,
                                                                          const std::string& templateId,
                                                                          int time) const {
    return Failure(ErrorCodes::BuildingsMaxLevelReached, dataId, templateId, time,
                   fmt::format("Building {} with template {} has reached max level.", dataId, templateId));
}

// Also the answer to a boost whose cost is above the premium balance. A balance equal to the cost
// is enough and doesn't lead here.
BuildingOperationRecord BuildingsController::GenerateNoResourcesError(const std::string& dataId,
                                                                      const std::string& templateId, int time) const {
    return Failure(ErrorCodes::BuildingsNoResources, dataId, templateId, time,
                   fmt::format("Not enough resource to build {} with template {}", dataId, templateId));
}

// Used for an hourly production of 0 or less, which includes buildings that only store.
BuildingOperationRecord BuildingsController::GenerateNoProductionError(const std::string& dataId,
                                                                       const std::string& templateId, int time) const {
    return Failure(ErrorCodes::BuildingsNoProduction, dataId, templateId, time,
                   fmt::format("Building {} with template {} has no production defined.", dataId, templateId));
}

// Covers a producing method called for the wrong kind of building, as told by produce_when_full,
// and a boost requested while bIsBoosted is still 1. The record doesn't tell these cases apart.
BuildingOperationRecord BuildingsController::GenerateInvalidOperationError(const std::string& dataId,
                                                                           const std::string& templateId,
                                                                           int time) const {
    return Failure(ErrorCodes::BuildingsInvalidOperation, dataId, templateId, time,
                   fmt::format("Invalid operation over {} with template {}", dataId, templateId));
}

// Neither the required level nor the present one is stated; the ids point to the building that
// asked for it.
BuildingOperationRecord BuildingsController::GenerateInvalidMainBuildingLevelError(const std::string& dataId,
                                                                                   const std::string& templateId,
                                                                                   int time) const {
    return Failure(ErrorCodes::BuildingsInvalidMainBuildingLevel, dataId, templateId, time,
                   fmt::format("Main building level requirement not met by {} with template {}", dataId, templateId));
}

// Takes no template, so that field stays empty, and the rejected id is kept as the building id.
BuildingOperationRecord BuildingsController::GenerateInvalidIdError(const std::string& dataId) const {
    return Failure(ErrorCodes::BuildingsInvalidId, dataId, {}, _time,
                   fmt::format("Id {} is not valid for new buildings. It should contain at least a letter.", dataId));
}

// The id in the record is the one asked for, which is also that of the building already holding
// it.
BuildingOperationRecord BuildingsController::GenerateIdUsedError(const std::string& dataId) const {
    return Failure(ErrorCodes::BuildingUsedId, dataId, {}, _time,
                   fmt::format("Id {} is already in use by another building. Use unique Ids.", dataId));
}

// Returned by both producing methods when CanProduce is false. It differs from an invalid
// operation, which in those methods depends on the definition instead of on the building's state.
BuildingOperationRecord BuildingsController::GenerateInvalidStateError(const std::string& dataId,
                                                                       const std::string& templateId) const {
    return Failure(ErrorCodes::BuildingStateInvalid, dataId, templateId, _time,
                   fmt::format("Building {} with template {} is in a state where the operation can't be performed.",
                               dataId, templateId));
}

// Concerns one building that lacks a worker, so both ids are filled in, unlike in
// GenerateAllWorkersUsedError.
BuildingOperationRecord BuildingsController::GenerateWorkerNotAvailableError(const std::string& dataId,
                                                                             const std::string& templateId,
                                                                             int time) const {
    return Failure(
        ErrorCodes::BuildingsWorkerNotAvailable, dataId, templateId, time,
        fmt::format("Building {} with template {} needs a worker but there is none available.", dataId, templateId));
}

// Belongs to no building, so both ids stay empty and the three counts survive only as message
// text. With 3 in use and a capacity of 3 it starts with "There are 3/3 workers".
BuildingOperationRecord BuildingsController::GenerateAllWorkersUsedError(int inUse, int capacity,
                                                                         int freeWorkers) const {
    return Failure(
        ErrorCodes::BuildingsMaxWorkersUsed, {}, {}, _time,
        fmt::format("There are {}/{} workers being used, so no more workers can be used. (Workers in resources = {}",
                    inUse, capacity, freeWorkers));
}

} // namespace Velkaro::Core
