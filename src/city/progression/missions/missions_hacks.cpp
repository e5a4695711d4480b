/*
 * Offers the claim of a mission as an operation, checking the mission's state first and leaving
 * the payment to MissionsUseCases.
 */
#include "city/progression/missions/missions_hacks.h"

#include "city/progression/missions/missions_system.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"

namespace Velkaro::Kelm {

void MissionsHacks::Describe(Type<MissionsHacks>& type) {
    type.Field<&MissionsHacks::goalId>("goalId");
    type.Field<&MissionsHacks::value>("value");
    type.Operation<&MissionsHacks::ClaimMission>("ClaimMission");
    type.Inject<&MissionsHacks::_missionsSystem>();
    type.Inject<&MissionsHacks::_missionsUseCases>();
}

// A mission that is still incomplete is left running without a message, so the error logged by the
// use case is not reached.
void MissionsHacks::ClaimMission() {
    if (!_missionsSystem->IsMissionActive())
        Log::Error("No mission active yet");
    else if (_missionsSystem->HasCompletedCurrentMission())
        _missionsUseCases->ClaimMission();
}

} // namespace Velkaro::Kelm
