#pragma once

#include "modules/statistics/statistics.h"

#include <memory>

namespace Velkaro::Kelm {

VELKARO_ENUM(eQuestContext, MAP);

struct LocalQuestGroupStaticModel;

/// A statistic, and the value that it has to reach.
struct LocalQuestGoalStaticModel {
    Prototype::eStatisticScope context = Prototype::eStatisticScope::MAP;
    std::string parameter;
    int value = 0;
};

struct LocalQuestRewardStaticModel {
    std::string type;
    /// A resource's name.
    std::string id;
    double amount = 0;
};

struct LocalQuestStaticModel {
    std::string id;
    std::weak_ptr<const LocalQuestGroupStaticModel> questGroup;
    LocalQuestGoalStaticModel goal;
    std::vector<LocalQuestRewardStaticModel> rewards;
};

struct LocalQuestGroupStaticModel {
    std::string id;
    eQuestContext context = eQuestContext::MAP;
    /// How many of its quests are shown at once.
    int activeQuestsAmount = 0;
    std::vector<std::shared_ptr<const LocalQuestStaticModel>> quests;
    /// Amounts by type.
    OrderedMap<std::string, double> rewards;
    std::string descriptionKey;
};

struct LocalQuestModel {
    std::shared_ptr<const LocalQuestStaticModel> staticModel;
    bool isClaimed = false;
    double startValue = 0;
    /// The statistic as it was last read.
    double currentValueRaw = 0;
};

struct LocalQuestGroupModel {
    std::shared_ptr<const LocalQuestGroupStaticModel> staticModel;
    bool hasClaimedPrize = false;
};

} // namespace Velkaro::Kelm
