/*
 * Gives the rest of the city one place to open its menus. The menus and the header are fields
 * filled from outside, and the stack inherited from MainMenuStack decides what is shown. The Show
 * methods hand a menu its data and then push it, while the protected overrides tell the stack
 * which main menu and header to use and add the city's own steps when the front menu changes or
 * the last one closes.
 */
#include "city/screens/kit/ui_system.h"

#include "city/screens/build/build_menu.h"
#include "city/screens/hud/header_widget.h"
#include "city/screens/hud/main_menu.h"
#include "city/screens/innovations/innovation_category_menu.h"
#include "city/screens/innovations/innovations_menu.h"
#include "city/screens/missions/mission_menu.h"
#include "city/screens/placement/placeholder_menu.h"
#include "city/screens/popups/game_over_menu.h"
#include "city/screens/popups/generic_menu.h"
#include "city/screens/popups/prosperity_rewards_menu.h"
#include "city/screens/popups/welcome_back_menu.h"
#include "city/screens/quests/local_quests_menu.h"
#include "city/screens/vips/vip_menu.h"
#include "city/screens/zone/zone_menu.h"
#include "city/simulation/prosperity/prosperity_use_cases.h"
#include "engine/reflect/type.h"

namespace Velkaro::Kelm {

void UISystem::Describe(Type<UISystem>& type) {
    type.Base<Prototype::MenuStack>();
    type.Field<&UISystem::header>("header");
    type.Field<&UISystem::mainMenu>("mainMenu");
    type.Field<&UISystem::buildMenu>("buildMenu");
    type.Field<&UISystem::placeholderMenu>("placeholderMenu");
    type.Field<&UISystem::zoneMenu>("zoneMenu");
    type.Field<&UISystem::missionMenu>("missionMenu");
    type.Field<&UISystem::gameOverMenu>("gameOverMenu");
    type.Field<&UISystem::prosperityRewardsMenu>("prosperityRewardsMenu");
    type.Field<&UISystem::innovationsMenu>("innovationsMenu");
    type.Field<&UISystem::categoryMenu>("categoryMenu");
    type.Field<&UISystem::localQuestsMenu>("localQuestsMenu");
    type.Field<&UISystem::welcomeBackMenu>("welcomeBackMenu");
    type.Field<&UISystem::vipMenu>("vipMenu");
    type.Field<&UISystem::genericMenu>("genericMenu");
    type.Inject<&UISystem::_prosperityUseCases>();
}

// All callers share one generic menu, so each call replaces the texts and handlers of the one
// before. The handlers are moved into the menu, and the returned sequence is that of ShowMenu.
Sequence UISystem::ShowGenericMenu(std::string_view description, std::string_view title, Action<> onAccept,
                                   Action<> onCancel) {
    genericMenu->SetData(description, title, std::move(onAccept), std::move(onCancel));
    return ShowMenu(*genericMenu);
}

Sequence UISystem::ShowZoneMenu(IKelmZoneController& zoneInCell) {
    // The zone has to be set first, since the menu is shown by the next call.
    zoneMenu->SetZone(zoneInCell);
    return ShowMenu(*zoneMenu);
}

// Goes straight to the menu, past the prosperity use cases that otherwise offer the rewards, and
// drops the sequence of the show.
void UISystem::HACK_ShowProsperityRewardMenu(int level) {
    prosperityRewardsMenu->SetData(level);
    ShowMenu(*prosperityRewardsMenu);
}

Prototype::Menu& UISystem::GetMainMenu() const {
    return *mainMenu;
}

Prototype::BaseWidget& UISystem::GetHeader() const {
    return *header;
}

// The stack does its own work first, and the header is then redrawn for each change of the front
// menu, whichever menu comes forward.
void UISystem::OnFrontMenuChanging(Prototype::Menu* front) {
    MainMenuStack::OnFrontMenuChanging(front);
    header->Refresh();
}

void UISystem::OnLasMenuCloses() {
    MainMenuStack::OnLasMenuCloses();
    // Runs after the stack has handled the close, because it may open a menu itself.
    _prosperityUseCases->TryShowProsperityRewardsMenu();
}

} // namespace Velkaro::Kelm
