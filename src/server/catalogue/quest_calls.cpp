/*
 * Names the reply fields that the quest claim and the inbox claim are read from.
 */
#include "server/catalogue/quest_calls.h"

#include "engine/reflect/type.h"

namespace Velkaro::Core {

void QuestClaimCallData::Describe(Type<QuestClaimCallData>& type) {
    type.Field<&QuestClaimCallData::gacha>("gacha");
}

void CallQuestsClaim::Describe(Type<CallQuestsClaim>& type) {
    type.Base<CallBase>();
    // A nested record: the prizes are at `questGachaReward.gacha`, not at the top level as in the
    // inbox claim.
    type.Field<&CallQuestsClaim::questGachaReward>("questGachaReward");
}

void CallInBoxClaim::Describe(Type<CallInBoxClaim>& type) {
    type.Base<CallBase>();
    type.Field<&CallInBoxClaim::prizes>("prizes");
}

} // namespace Velkaro::Core
