#pragma once

#include "engine/scene/installer.h"
#include "modules/menus/menu_stack.h"
#include "survival/world/ports/survival_screens.h"

#include <vector>

namespace Velkaro::Engine {
class AnimationPlayer;
}

namespace Velkaro::Drovane {

class DrovaneFlyingRewardsService;
class DrovaneMainMenu;
class GameplayMenu;
class GenericPopupMenu;
class Header;
class JoystickPositionBehaviour;
class LevelLoadingMenu;
class UIArrowIndicator;
class WaitForServerPopupMenu;

/// The root of the survival screens and their menu stack. Its sequences run on unscaled time, so that menus move while
/// the game is paused or slowed down; a refusal logs why and its sequence still completes. The main menu and the
/// header are never stacked: only `ShowMainMenu` and `HideMainMenu` show or hide them.
class DrovaneUISystem : public Core::SingletonBehaviour<DrovaneUISystem, Prototype::MenuStack>,
                        public ISurvivalScreens {
public:
    static void Describe(Type<DrovaneUISystem>& type);

    DrovaneUISystem();

    void Initialize() override;
    /// The main menu whether or not it shows, the stacked menus from the top down, then the header when it shows.
    void Tick(float deltaTime) override;
    void Dispose() override;

    using MenuStack::HideMenu;
    using MenuStack::ShowMenu;
    Sequence ShowMenu(eSurvivalMenu menu) override;
    Sequence HideMenu(eSurvivalMenu menu) override;
    Sequence ShowMenuOutsideStack(eSurvivalMenu menu) override;
    Sequence HideMenuOutsideStack(eSurvivalMenu menu) override;
    /// The stack and the top menu's focus stay as they are; a menu shown so closes itself with its close button.
    Sequence ShowMenuOutsideStack(Prototype::Menu& menu);
    Sequence HideMenuOutsideStack(Prototype::Menu& menu);
    bool IsMenuVisible(eSurvivalMenu menu) const override;

    /// With the header; the main menu has the focus at once.
    Sequence ShowMainMenu() override;
    void HideMainMenu() override;
    /// Back from a level: the heads-up menu goes, then the main menu comes.
    void SetMainMenu();
    void ShowHeader();
    void HideHeader();

    void ShowShopMenu();
    void ShowPauseMenu();
    void ShowExitGameMenu();
    void ShowSettingsMenu();

    void SetSecondOportunityRanOutOfTime(bool hasRanOutOfTime) override;
    Routine ShowWinStreakRewards() override;

    void EnableJoystick() override;
    void DisableJoystick() override;
    bool HasMovedJoystick() const override;
    void ShowMovementTutorialHelper() override;
    void HideMovementTutorialHelper() override;
    void ShowArrowIndicator(SceneObject& player, SceneObject& target) override;
    void HideArrowIndicator() override;

    void RefreshHeader() override;
    bool IsHeaderVisible() const override;
    void RefreshMainMenu() override;
    void RefreshGameplayMenu() override;
    void RefreshPlayerWidget() override;
    void RefreshGoals() override;
    void RefreshGoal(const std::string& goalUniqueId) override;
    Vec3 GoalsXPTargetPosition() const override;

    /// The menu that stands for `menu`; none while the scene has none.
    Prototype::Menu* MenuFor(eSurvivalMenu menu) const;

    Ref<Header> header;
    Ref<DrovaneMainMenu> mainMenu;
    Ref<GameplayMenu> gameplayMenu;
    Ref<LevelLoadingMenu> levelLoadingMenu;
    Ref<GenericPopupMenu> genericPopupMenu;
    Ref<WaitForServerPopupMenu> waitForServerPopupMenu;
    // The level-flow, pause, shop and settings menus: set in the scene where it has them.
    Ref<Prototype::Menu> levelCompletedMenu;
    Ref<Prototype::Menu> secondOportunityMenu;
    Ref<Prototype::Menu> levelFailedMenu;
    Ref<Prototype::Menu> shopMenu;
    Ref<Prototype::Menu> pauseMenu;
    Ref<Prototype::Menu> exitGameMenu;
    Ref<Prototype::Menu> settingsMenu;
    Ref<Prototype::Menu> winStreakRewardsMenu;
    /// The floating stick that moves the player.
    Ref<JoystickPositionBehaviour> joystick;
    /// From the player towards what a lesson asks it to reach.
    Ref<UIArrowIndicator> arrowIndicator;

    /// Read by the continue offer when it shows.
    bool SecondOportunityRanOutOfTime() const { return _hasRanOutOfTime; }

protected:
    /// The menu that was under a hidden one gets the focus back even when it is hiding itself by then.
    void RegainFocus(const Ref<Prototype::Menu>& uncovered) const override;
    void OnFrontMenuChanging(Prototype::Menu* front) override;

private:
    Sequence Refused(eSurvivalMenu menu) const;
    /// The stick shows only while the heads-up display is in front, with no menu outside the stack over it.
    void RefreshJoystickCover(const Prototype::Menu* front);

    Ref<Engine::AnimationPlayer> _movementTutorialHelper;
    bool _hasRanOutOfTime = false;
    /// The menus shown outside the stack that have not gone yet.
    std::vector<const Prototype::Menu*> _menusOutsideStack;
};

/// Binds the screens' root, the reward flights and the services of its menus.
class DrovaneUIInstaller : public Installer {
public:
    static void Describe(Type<DrovaneUIInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    Ref<DrovaneUISystem> _uiSystem;
    Ref<DrovaneFlyingRewardsService> _flyingRewards;
};

} // namespace Velkaro::Drovane
