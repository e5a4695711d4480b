#pragma once

#include "engine/fwd.h"

#include <string>
#include <vector>

namespace Velkaro::Kelm {

/// The goal is saved too, so that a load can tell when the game data has changed it.
struct LocalQuestSaveModel {
    static void Describe(Type<LocalQuestSaveModel>& type);

    std::string id;
    bool isActive = false;
    bool isClaimed = false;
    double startValue = 0;
    std::string goalContext;
    std::string goalParameter;
};

struct LocalQuestGroupSaveModel {
    static void Describe(Type<LocalQuestGroupSaveModel>& type);

    std::string id;
    bool hasClaimedPrize = false;
    /// The shown ones, then the claimed ones, and no others.
    std::vector<LocalQuestSaveModel> quests;
};

struct LocalQuestsSystemSaveModel {
    static void Describe(Type<LocalQuestsSystemSaveModel>& type);

    std::vector<LocalQuestGroupSaveModel> questGroups;
};

} // namespace Velkaro::Kelm
