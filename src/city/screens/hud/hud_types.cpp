#include "city/screens/hud/hud_types.h"

#include "city/progression/innovations/innovations_hacks.h"
#include "city/screens/hud/header_widget.h"
#include "city/screens/hud/main_menu.h"
#include "city/screens/hud/resource_ui_models.h"
#include "city/screens/hud/resource_widgets.h"
#include "city/screens/innovations/innovation_category_menu.h"
#include "city/screens/innovations/innovation_category_widget.h"
#include "city/screens/innovations/innovations_button.h"
#include "city/screens/innovations/innovations_menu.h"
#include "city/screens/kit/building_bar_widget.h"
#include "city/screens/kit/color_library.h"
#include "city/screens/kit/sound_on_click.h"
#include "city/screens/kit/stat_widget.h"
#include "city/screens/kit/ui_system.h"
#include "city/screens/kit/video_button.h"
#include "city/screens/kit/zone_progress_widget.h"
#include "city/screens/popups/game_over_menu.h"
#include "city/screens/popups/generic_menu.h"
#include "city/screens/popups/prosperity_rewards_menu.h"
#include "city/screens/popups/welcome_back_menu.h"
#include "city/screens/rewards/flying_rewards_service.h"
#include "engine/reflect/type_registry.h"

namespace Velkaro::Kelm {

void RegisterHudTypes(TypeRegistry& types) {
    types.Add<UISystem, UISystemInstaller, ColorLibrary, FlyingRewardsService>();
    types.Add<BuildingBarWidget, SoundOnClick, StatWidget, VideoButton, ZoneProgressWidget>();
    types.Add<HeaderWidget, ResourceWidget, ProsperityResourceWidget, MainMenu>();
    types.Add<GenericMenu, GameOverMenu, WelcomeBackMenu>();
    types.Add<ProsperityRewardsMenu, ProsperityRewardWidget, ProsperityRewardWidgetPool>();
}

void RegisterInnovationTypes(TypeRegistry& types) {
    types.Add<InnovationsHacks, InnovationsButton, InnovationsMenu, InnovationsTreeWidget, InnovationsTreeRowWidget>();
    types.Add<InnovationTierWidget, InnovationTierWidgetPool, InnovationLineWidget>();
    types.Add<InnovationCategoryWidget, InnovationCategoryLockedState, InnovationCategoryUnlockedState,
              InnovationCategoryMaxState>();
    types.Add<InnovationCategoryMenu, InnovationInfoWidget, InnovationInfoWidgetsPool>();
}

} // namespace Velkaro::Kelm
