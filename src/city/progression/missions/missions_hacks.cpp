#include "city/progression/missions/missions_hacks.h"

#include "city/progression/missions/missions_system.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"

namespace Velkaro::Kelm {

void MissionsHacks::Describe(Type<MissionsHacks>& type) {
    type.Field<&MissionsHacks::goalId>("goalId");
    type.Field<&MissionsHacks::value>("value");
    type.Operation<&MissionsHacks::ClaimMission>("ClaimMission");
}

void MissionsHacks::ClaimMission() {
    if (!MissionsSystem::Instance()->IsMissionActive())
        Log::Error("No mission active yet");
    else if (MissionsSystem::Instance()->HasCompletedCurrentMission())
        MissionsUseCases::Instance()->ClaimMission();
}

} // namespace Velkaro::Kelm
