#pragma once

#include "engine/container/injected.h"
#include "engine/scene/component.h"

namespace Velkaro::Kelm {

class MissionsSystem;
class MissionsUseCases;

/// Lets a developer's button claim the current mission.
class MissionsHacks : public Component {
public:
    static void Describe(Type<MissionsHacks>& type);

    void ClaimMission();

    std::string goalId = "GOAL_1";
    int value = 0;

private:
    Injected<MissionsSystem> _missionsSystem;
    Injected<MissionsUseCases> _missionsUseCases;
};

} // namespace Velkaro::Kelm
