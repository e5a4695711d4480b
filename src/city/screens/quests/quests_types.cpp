/*
 * Registers the types of the local quests screen, its menu, widgets and states, with the registry
 * it is given. The three calls add to the same registry and only divide one list.
 */
#include "city/types.h"

#include "city/screens/quests/local_quest_widget.h"
#include "city/screens/quests/local_quests_main_widget.h"
#include "city/screens/quests/local_quests_menu.h"
#include "engine/reflect/type_registry.h"

namespace Velkaro::Kelm {

void RegisterQuestsScreenTypes(TypeRegistry& types) {
    types.Add<LocalQuestsMenu, LocalQuestWidgetsPool, LocalQuestWidget, LocalQuestInProgressState>();
    types.Add<LocalQuestCompletedState, LocalQuestsMainWidget, LocalQuestsMainInProgressState>();
    types.Add<LocalQuestsMainCompletedState, LocalQuestsMainGroupClaimState>();
}

} // namespace Velkaro::Kelm
