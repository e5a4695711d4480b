/*
 * Describes a quest group's two reward columns by name, on top of what the base type describes for
 * itself.
 */
#include "city/progression/quests/kelm_quest_static_model.h"

#include "engine/reflect/type.h"

namespace Velkaro::Kelm {

void KelmQuestGroupStaticModel::Describe(Type<KelmQuestGroupStaticModel>& type) {
    type.Base<Core::QuestGroupStaticModel>();
    type.Field<&KelmQuestGroupStaticModel::reward_type>("reward_type");
    type.Field<&KelmQuestGroupStaticModel::reward_amount>("reward_amount");
}

} // namespace Velkaro::Kelm
