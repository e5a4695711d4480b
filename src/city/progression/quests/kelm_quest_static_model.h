#pragma once

#include "model/records/quest_templates.h"

namespace Velkaro::Kelm {

/// A row of the table "localQuests". Only its first goal counts.
struct KelmQuestStaticModel : Core::QuestStaticModel {};

/// A row of the table "localQuestGroups". The amount of its first reward is the region that it opens.
struct KelmQuestGroupStaticModel : Core::QuestGroupStaticModel {
    static void Describe(Type<KelmQuestGroupStaticModel>& type);

    std::vector<std::string> reward_type;
    std::vector<int> reward_amount;
};

} // namespace Velkaro::Kelm
