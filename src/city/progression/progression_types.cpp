/*
 * Adds the types behind the quest, visitor, tutorial and mission screens to one TypeRegistry,
 * family by family, with the two hacks classes last.
 */
#include "city/progression/progression_types.h"

#include "city/progression/missions/missions_hacks.h"
#include "city/progression/navigation/navigation_hacks.h"
#include "city/progression/tutorials/tutorial_conditions.h"
#include "city/screens/missions/mission_menu.h"
#include "city/screens/missions/mission_widget.h"
#include "city/screens/quests/local_quests_main_widget.h"
#include "city/screens/quests/local_quests_menu.h"
#include "city/screens/vips/vip_menu.h"
#include "city/screens/vips/vip_widget.h"
#include "engine/reflect/type_registry.h"

namespace Velkaro::Kelm {

// Each type is named on its own, so a widget's states and pool have to be listed beside it:
// MissionGoalWidget and MissionGoalWidgetPool are two entries.
void RegisterProgressionTypes(TypeRegistry& types) {
    types.Add<LocalQuestsMenu, LocalQuestWidgetsPool, LocalQuestWidget, LocalQuestInProgressState,
              LocalQuestCompletedState>();
    types.Add<LocalQuestsMainWidget, LocalQuestsMainInProgressState, LocalQuestsMainCompletedState,
              LocalQuestsMainGroupClaimState>();
    types.Add<VipWidget, VipMenu>();
    // The tutorial controller is added together with eight condition types; a new condition class
    // would join this list.
    types.Add<KelmTutorialController, InitialTutorialConditions, BerriesTutorialConditions, HousingsTutorialConditions,
              InnovationsTutorialConditions, LevelUpTutorialConditions, QuestsTutorialConditions,
              RankUpTutorialConditions, RegionsTutorialConditions>();
    types.Add<MissionWidget, MissionWidgetNewState, MissionWidgetInProgressState, MissionWidgetCompletedState>();
    types.Add<MissionMenu, MissionTimerWidget, MissionGoalWidget, MissionGoalWidgetPool, MissionRewardWidget,
              MissionRewardWidgetPool, MissionEffectWidget, MissionEffectWidgetPool>();
    types.Add<NavigationHacks, MissionsHacks>();
}

} // namespace Velkaro::Kelm
