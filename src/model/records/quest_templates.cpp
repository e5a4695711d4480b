/*
 * Pairs the members of the quest and quest group templates with their text names. `Describe` is
 * static, so a derived template can hide it but not override it.
 */
#include "model/records/quest_templates.h"

#include "engine/reflect/type.h"

namespace Velkaro::Core {

// The index ties the lists together: entry 1 of `goal_check`, `goal_context`, `goal_parameter` and
// `goal_value` makes up the second goal, and entry 1 of `reward_resource` goes with entry 1 of
// `reward_amount`. No lengths are compared here.
void QuestStaticModel::Describe(Type<QuestStaticModel>& type) {
    type.Field<&QuestStaticModel::id>("id");
    type.Field<&QuestStaticModel::resolved_at_server>("resolved_at_server");
    type.Field<&QuestStaticModel::description>("description");
    type.Field<&QuestStaticModel::reward_resource>("reward_resource");
    type.Field<&QuestStaticModel::reward_amount>("reward_amount");
    type.Field<&QuestStaticModel::goal_check>("goal_check");
    type.Field<&QuestStaticModel::goal_context>("goal_context");
    type.Field<&QuestStaticModel::goal_parameter>("goal_parameter");
    type.Field<&QuestStaticModel::goal_value>("goal_value");
    type.Field<&QuestStaticModel::reward_gacha>("reward_gacha");
    type.Field<&QuestStaticModel::reward_chest>("reward_chest");
    type.Field<&QuestStaticModel::xp>("xp");
}

// The dates are plain integers, unlike the `DateTime` pair of `GachaSpinStaticModel`.
void QuestGroupStaticModel::Describe(Type<QuestGroupStaticModel>& type) {
    type.Field<&QuestGroupStaticModel::id>("id");
    type.Field<&QuestGroupStaticModel::start_date>("start_date");
    type.Field<&QuestGroupStaticModel::end_date>("end_date");
    type.Field<&QuestGroupStaticModel::active_on_register>("active_on_register");
    type.Field<&QuestGroupStaticModel::active_quests>("active_quests");
    type.Field<&QuestGroupStaticModel::manager>("manager");
    type.Field<&QuestGroupStaticModel::quests>("quests");
    type.Field<&QuestGroupStaticModel::manager_parameter>("manager_parameter");
}

} // namespace Velkaro::Core
