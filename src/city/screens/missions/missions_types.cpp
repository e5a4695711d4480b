/*
 * Adds the mission menu, its lines and pools, and the mission widget with its three concrete
 * states to the type registry. MissionWidgetState is abstract and is reached as a base through
 * Describe.
 */
#include "city/types.h"

#include "city/screens/missions/mission_lines.h"
#include "city/screens/missions/mission_menu.h"
#include "city/screens/missions/mission_widget.h"
#include "engine/reflect/type_registry.h"

namespace Velkaro::Kelm {

void RegisterMissionsScreenTypes(TypeRegistry& types) {
    types.Add<MissionWidget, MissionWidgetNewState, MissionWidgetInProgressState, MissionWidgetCompletedState>();
    types.Add<MissionMenu, MissionTimerWidget, MissionGoalWidget, MissionGoalWidgetPool, MissionRewardWidget>();
    types.Add<MissionRewardWidgetPool, MissionEffectWidget, MissionEffectWidgetPool>();
}

} // namespace Velkaro::Kelm
