#pragma once

#include "city/simulation/zones/zones_fwd.h"
#include "engine/container/injected.h"
#include "modules/menus/menu_stack.h"

namespace Velkaro::Kelm {

class BuildMenu;
class GameOverMenu;
class GenericMenu;
class HeaderWidget;
class InnovationCategoryMenu;
class InnovationsMenu;
class LocalQuestsMenu;
class MainMenu;
class MissionMenu;
class PlaceholderMenu;
class ProsperityRewardsMenu;
class VipMenu;
class WelcomeBackMenu;
class ZoneMenu;

class ProsperityUseCases;

/// The city's menu stack, with its header and each of its menus. A menu takes its data just before `ShowMenu`.
class UISystem : public Core::SingletonBehaviour<UISystem, Prototype::MainMenuStack> {
public:
    static void Describe(Type<UISystem>& type);

    /// It has a cancel button only with `onCancel`.
    Sequence ShowGenericMenu(std::string_view description, std::string_view title, Action<> onAccept = {},
                             Action<> onCancel = {});
    Sequence ShowZoneMenu(IKelmZoneController& zoneInCell);
    /// For developers: offers a level's rewards whether or not they are due.
    void HACK_ShowProsperityRewardMenu(int level);

    Ref<HeaderWidget> header;
    Ref<MainMenu> mainMenu;
    Ref<BuildMenu> buildMenu;
    Ref<PlaceholderMenu> placeholderMenu;
    Ref<ZoneMenu> zoneMenu;
    Ref<MissionMenu> missionMenu;
    Ref<GameOverMenu> gameOverMenu;
    Ref<ProsperityRewardsMenu> prosperityRewardsMenu;
    Ref<InnovationsMenu> innovationsMenu;
    Ref<InnovationCategoryMenu> categoryMenu;
    Ref<LocalQuestsMenu> localQuestsMenu;
    Ref<WelcomeBackMenu> welcomeBackMenu;
    Ref<VipMenu> vipMenu;
    Ref<GenericMenu> genericMenu;

protected:
    Prototype::Menu& GetMainMenu() const override;
    Prototype::BaseWidget& GetHeader() const override;
    /// Also redraws the header: loading a save is silent, and the start-up menus come before any other refresh.
    void OnFrontMenuChanging(Prototype::Menu* front) override;
    /// Also offers the rewards of a prosperity level that is waiting.
    void OnLasMenuCloses() override;

private:
    Injected<ProsperityUseCases> _prosperityUseCases;
};

} // namespace Velkaro::Kelm
