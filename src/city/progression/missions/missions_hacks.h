#pragma once

#include "engine/scene/component.h"

namespace Velkaro::Kelm {

/// Lets a developer's button claim the current mission.
class MissionsHacks : public Component {
public:
    static void Describe(Type<MissionsHacks>& type);

    void ClaimMission();

    std::string goalId = "GOAL_1";
    int value = 0;
};

} // namespace Velkaro::Kelm
