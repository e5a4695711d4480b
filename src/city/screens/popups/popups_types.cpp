/*
 * Adds the popup menus to the type registry, together with the prosperity reward widget and its
 * pool, which is added in a call of its own.
 */
#include "city/types.h"

#include "city/screens/popups/game_over_menu.h"
#include "city/screens/popups/generic_menu.h"
#include "city/screens/popups/prosperity_rewards_menu.h"
#include "city/screens/popups/welcome_back_menu.h"
#include "engine/reflect/type_registry.h"

namespace Velkaro::Kelm {

void RegisterPopupsScreenTypes(TypeRegistry& types) {
    types.Add<GenericMenu, GameOverMenu, WelcomeBackMenu, ProsperityRewardsMenu, ProsperityRewardWidget>();
    types.Add<ProsperityRewardWidgetPool>();
}

} // namespace Velkaro::Kelm
