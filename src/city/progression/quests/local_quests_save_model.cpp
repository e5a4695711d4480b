/*
 * Registers the fields of the three nested save models, system to groups to quests, with the
 * reflection layer, each under an explicit string name.
 */
#include "city/progression/quests/local_quests_save_model.h"

#include "engine/reflect/type.h"

namespace Velkaro::Kelm {

// The strings are given apart from the member names, so renaming a member leaves its registered
// name as it was.
void LocalQuestSaveModel::Describe(Type<LocalQuestSaveModel>& type) {
    type.Field<&LocalQuestSaveModel::id>("id");
    type.Field<&LocalQuestSaveModel::isActive>("isActive");
    type.Field<&LocalQuestSaveModel::isClaimed>("isClaimed");
    type.Field<&LocalQuestSaveModel::startValue>("startValue");
    type.Field<&LocalQuestSaveModel::goalContext>("goalContext");
    type.Field<&LocalQuestSaveModel::goalParameter>("goalParameter");
}

void LocalQuestGroupSaveModel::Describe(Type<LocalQuestGroupSaveModel>& type) {
    type.Field<&LocalQuestGroupSaveModel::id>("id");
    type.Field<&LocalQuestGroupSaveModel::hasClaimedPrize>("hasClaimedPrize");
    type.Field<&LocalQuestGroupSaveModel::quests>("quests");
}

void LocalQuestsSystemSaveModel::Describe(Type<LocalQuestsSystemSaveModel>& type) {
    type.Field<&LocalQuestsSystemSaveModel::questGroups>("questGroups");
}

} // namespace Velkaro::Kelm
