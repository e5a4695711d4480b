/*
 * Runs the screens: menus open and close through the MenuStack base or beside it, in
 * _menusOutsideStack, while the main menu and the header are shown directly, outside both. Calls
 * that name a menu by eSurvivalMenu go through MenuFor, and a name with no menu yields a sequence
 * that logs an error. Both the stack's front menu and the outside list decide whether the joystick
 * is covered, so a change to either is followed by a new reckoning. The remaining methods pass
 * redraws and tutorial calls to widgets, and the installer binds the screens and their services.
 */
#include "survival/screens/menus/drovane_ui_system.h"

#include "engine/animation/animator.h"
#include "engine/core/class_name.h"
#include "engine/reflect/type.h"
#include "modules/menus/menu.h"
#include "presentation/scripts/txt_event_service.h"
#include "survival/screens/menus/drovane_main_menu.h"
#include "survival/screens/menus/drovane_purchases_events_emitter.h"
#include "survival/screens/menus/gameplay_menu.h"
#include "survival/screens/menus/header.h"
#include "survival/screens/menus/level_end_menus.h"
#include "survival/screens/menus/main_menu_service.h"
#include "survival/screens/menus/pause_menus.h"
#include "survival/screens/menus/popup_menus.h"
#include "survival/screens/menus/second_oportunity_menu.h"
#include "survival/screens/menus/settings_menu.h"
#include "survival/screens/menus/shop_menu.h"
#include "survival/screens/menus/win_streak_rewards_menu.h"
#include "survival/screens/widgets/drovane_flying_rewards_service.h"
#include "survival/screens/widgets/goal_widgets.h"
#include "survival/screens/widgets/joystick_position_behaviour.h"
#include "survival/screens/widgets/player_widgets.h"
#include "survival/screens/widgets/task_stat_widgets.h"
#include "survival/screens/widgets/ui_arrow_indicator.h"

#include <algorithm>

namespace Velkaro::Drovane {
namespace {

// Gives a log line both the menu's name and its class. Through a reference to a polymorphic type,
// typeid yields the class of the actual object, not Prototype::Menu.
std::string TextOf(const Prototype::Menu& menu) {
    return fmt::format("{} ({})", menu.Name(), ClassName(typeid(menu)));
}

} // namespace

// Any of these references may stay empty. The methods below test a reference before using it, so a
// scene without a pause menu, for example, just shows none.
void DrovaneUISystem::Describe(Type<DrovaneUISystem>& type) {
    type.Base<Prototype::MenuStack>();
    type.Field<&DrovaneUISystem::header>("header");
    type.Field<&DrovaneUISystem::mainMenu>("mainMenu");
    type.Field<&DrovaneUISystem::gameplayMenu>("gameplayMenu");
    type.Field<&DrovaneUISystem::levelCompletedMenu>("levelCompletedMenu");
    type.Field<&DrovaneUISystem::secondOportunityMenu>("secondOportunityMenu");
    type.Field<&DrovaneUISystem::levelFailedMenu>("levelFailedMenu");
    type.Field<&DrovaneUISystem::shopMenu>("shopMenu");
    type.Field<&DrovaneUISystem::levelLoadingMenu>("levelLoadingMenu");
    type.Field<&DrovaneUISystem::pauseMenu>("pauseMenu");
    type.Field<&DrovaneUISystem::exitGameMenu>("exitGameMenu");
    type.Field<&DrovaneUISystem::settingsMenu>("settingsMenu");
    type.Field<&DrovaneUISystem::genericPopupMenu>("genericPopupMenu");
    type.Field<&DrovaneUISystem::waitForServerPopupMenu>("waitForServerPopupMenu");
    type.Field<&DrovaneUISystem::winStreakRewardsMenu>("winStreakRewardsMenu");
    type.Field<&DrovaneUISystem::joystick>("joystick");
    type.Field<&DrovaneUISystem::arrowIndicator>("arrowIndicator");
    type.Field<&DrovaneUISystem::_movementTutorialHelper>("movementTutorialHelper");
}

DrovaneUISystem::DrovaneUISystem() {
    UseUnscaledTime();
}

void DrovaneUISystem::Initialize() {
    MenuStack::Initialize();
    // Menus that are already visible at the start are closed without an animation. The cast is
    // there because a braced list in a range-for needs one element type.
    for (Prototype::Menu* menu : {levelCompletedMenu.Get(), levelFailedMenu.Get(),
                                  static_cast<Prototype::Menu*>(gameplayMenu.Get()), shopMenu.Get()})
        if (menu && menu->IsVisible())
            menu->HideInstantly();
    if (_movementTutorialHelper)
        _movementTutorialHelper->Owner().SetActive(false);
    // The joystick starts disabled and stays so until EnableJoystick is called.
    DisableJoystick();
    if (arrowIndicator) {
        arrowIndicator->Initialize();
        arrowIndicator->Hide();
    }
}

void DrovaneUISystem::Tick(float deltaTime) {
    // ShowMainMenu does not go through ShowMenu, so the main menu gets its tick here, whether it
    // is visible or not.
    if (mainMenu)
        mainMenu->Tick(deltaTime);
    // The base ticks before the cover is reckoned, so a front menu that changes during this tick
    // is already counted.
    MenuStack::Tick(deltaTime);
    // A menu hidden at once tells no one.
    RefreshJoystickCover(TopMostMenu().Get());
    if (header && header->IsVisible())
        header->Tick(deltaTime);
}

void DrovaneUISystem::Dispose() {
    if (arrowIndicator)
        arrowIndicator->Dispose();
    SingletonBehaviour::Dispose();
}

Prototype::Menu* DrovaneUISystem::MenuFor(eSurvivalMenu menu) const {
    switch (menu) {
    case eSurvivalMenu::LevelLoading: return levelLoadingMenu.Get();
    case eSurvivalMenu::LevelCompleted: return levelCompletedMenu.Get();
    case eSurvivalMenu::LevelFailed: return levelFailedMenu.Get();
    case eSurvivalMenu::SecondOportunity: return secondOportunityMenu.Get();
    case eSurvivalMenu::WinStreakRewards: return winStreakRewardsMenu.Get();
    case eSurvivalMenu::WaitForServerPopup: return waitForServerPopupMenu.Get();
    case eSurvivalMenu::Gameplay: return gameplayMenu.Get();
    }
    // Reached by a value with no case above. Callers treat it like a listed menu whose reference
    // is empty: null in both cases.
    return nullptr;
}

// Stands in for a show or hide that cannot happen, so the caller still gets a sequence to chain
// on. The line is built now and captured by value, because the callback runs later, when the
// sequence plays.
Sequence DrovaneUISystem::Refused(eSurvivalMenu menu) const {
    const std::string line = fmt::format("#UI# The screens have no menu {}.", EnumName(menu));
    return NewSequence().AppendCallback({Unowned, [line] { Log::Error("{}", line); }});
}

Sequence DrovaneUISystem::ShowMenu(eSurvivalMenu menu) {
    Prototype::Menu* found = MenuFor(menu);
    // Dereferencing picks the overload that takes a menu; passing the enum again would recurse.
    // The three methods below work the same way.
    return found ? ShowMenu(*found) : Refused(menu);
}

Sequence DrovaneUISystem::HideMenu(eSurvivalMenu menu) {
    Prototype::Menu* found = MenuFor(menu);
    return found ? HideMenu(*found) : Refused(menu);
}

Sequence DrovaneUISystem::ShowMenuOutsideStack(eSurvivalMenu menu) {
    Prototype::Menu* found = MenuFor(menu);
    return found ? ShowMenuOutsideStack(*found) : Refused(menu);
}

Sequence DrovaneUISystem::HideMenuOutsideStack(eSurvivalMenu menu) {
    Prototype::Menu* found = MenuFor(menu);
    return found ? HideMenuOutsideStack(*found) : Refused(menu);
}

// Unlike showing and hiding, asking about a missing menu logs nothing and answers false.
bool DrovaneUISystem::IsMenuVisible(eSurvivalMenu menu) const {
    const Prototype::Menu* found = MenuFor(menu);
    return found && found->IsVisible();
}

// Opens a menu beside the stack in three steps: activate and list it, play its show animation,
// then hook its close button and give it focus. The transition test and menu.Show() run while the
// chain is being built; the two callbacks run at their place in it.
Sequence DrovaneUISystem::ShowMenuOutsideStack(Prototype::Menu& menu) {
    if (menu.IsTransitioning())
        return NewSequence().AppendCallback(
            {Unowned, [] {
                 Log::Message(
                     "#UI# Menu is transitioning. The show commands will be ignored to not break the animations.");
             }});
    const auto open = [this, shown = Ref(&menu)] {
        shown->Owner().SetActive(true);
        PlayOpenSound();
        // The lookup keeps a menu that is shown twice from getting a second entry.
        if (std::ranges::find(_menusOutsideStack, shown.Get()) == _menusOutsideStack.end())
            _menusOutsideStack.push_back(shown.Get());
        RefreshJoystickCover(TopMostMenu().Get());
    };
    const auto finish = [this, shown = Ref(&menu)] {
        // Hooked only after the animation, so this handler cannot ask for a hide while the menu is
        // still opening.
        shown->onCloseButtonClicked = {this, [this, shown] { HideMenuOutsideStack(*shown); }};
        shown->GainFocus();
        OnMenuShowFinished(*shown);
    };
    return NewSequence().AppendCallback({this, open}).Append(menu.Show()).AppendCallback({this, finish});
}

// Undoes ShowMenuOutsideStack in reverse: handler and focus go before the animation, the object
// and its list entry after it. A call during a transition only logs, leaving the menu open and
// listed, so a caller that needs it closed must ask again.
Sequence DrovaneUISystem::HideMenuOutsideStack(Prototype::Menu& menu) {
    if (menu.IsTransitioning()) {
        const std::string line = fmt::format(
            "#UI# Menu {} is transitioning. Ignoring hide command to avoid breaking the animations.", TextOf(menu));
        return NewSequence().AppendCallback({Unowned, [line] { Log::Error("{}", line); }});
    }
    const auto close = [this, hidden = Ref(&menu)] {
        // Cleared before the animation, so a second press while the menu closes does not ask for
        // another hide.
        hidden->onCloseButtonClicked = nullptr;
        hidden->LoseFocus();
        PlayCloseSound();
    };
    const auto finish = [this, hidden = Ref(&menu)] {
        hidden->Owner().SetActive(false);
        // Must come before the cover is reckoned; otherwise the menu just closed would still count
        // and keep the joystick covered.
        std::erase(_menusOutsideStack, hidden.Get());
        RefreshJoystickCover(TopMostMenu().Get());
        OnMenuHideFinished(*hidden);
    };
    return NewSequence().AppendCallback({this, close}).Append(menu.Hide()).AppendCallback({this, finish});
}

void DrovaneUISystem::RegainFocus(const Ref<Prototype::Menu>& uncovered) const {
    uncovered->GainFocus();
}

void DrovaneUISystem::OnFrontMenuChanging(Prototype::Menu* front) {
    MenuStack::OnFrontMenuChanging(front);
    RefreshJoystickCover(front);
}

void DrovaneUISystem::RefreshJoystickCover(const Prototype::Menu* front) {
    // The joystick is free only with the gameplay menu in front and the outside list empty; one
    // popup in that list covers it. The null test also matters when there is no gameplay menu: an
    // empty stack would then compare null with null and leave the joystick uncovered.
    if (joystick)
        joystick->SetCovered(!front || front != gameplayMenu.Get() || !_menusOutsideStack.empty());
}

// Focus is given straight after Show, without waiting for the returned sequence. With no main menu
// the header is still shown, and the result is a default Sequence.
Sequence DrovaneUISystem::ShowMainMenu() {
    Sequence shown;
    if (mainMenu) {
        mainMenu->SubscribeToEvents();
        shown = mainMenu->Show();
        mainMenu->GainFocus();
    }
    ShowHeader();
    return shown;
}

void DrovaneUISystem::HideMainMenu() {
    HideHeader();
    if (!mainMenu)
        return;
    // Unsubscribed and unfocused before Hide, so the menu has stopped listening by the time it
    // starts to close.
    mainMenu->UnSubscribeToEvents();
    mainMenu->LoseFocus();
    mainMenu->Hide();
}

void DrovaneUISystem::SetMainMenu() {
    if (!gameplayMenu) {
        ShowMainMenu();
        return;
    }
    // The main menu waits for the gameplay menu's hide to complete, so the two do not overlap.
    // With no gameplay menu there is nothing to wait for, hence the direct call above.
    HideMenu(*gameplayMenu).OnComplete({this, [this] { ShowMainMenu(); }});
}

void DrovaneUISystem::ShowHeader() {
    if (header)
        header->Show();
}

void DrovaneUISystem::HideHeader() {
    if (header)
        header->Hide();
}

void DrovaneUISystem::ShowShopMenu() {
    if (!shopMenu)
        return;
    ShowMenu(*shopMenu);
    // Runs right after the show is requested, not when its sequence ends, so every opening through
    // here redraws the shop.
    shopMenu->Refresh();
}

void DrovaneUISystem::ShowPauseMenu() {
    if (pauseMenu)
        ShowMenu(*pauseMenu);
}

void DrovaneUISystem::ShowExitGameMenu() {
    if (exitGameMenu)
        ShowMenu(*exitGameMenu);
}

void DrovaneUISystem::ShowSettingsMenu() {
    if (settingsMenu)
        ShowMenu(*settingsMenu);
}

// The flag is stored even if no menu takes it. The cast yields null both for an empty reference
// and for a menu of another class, and SetData is then skipped.
void DrovaneUISystem::SetSecondOportunityRanOutOfTime(bool hasRanOutOfTime) {
    _hasRanOutOfTime = hasRanOutOfTime;
    if (auto* menu = dynamic_cast<SecondOportunityMenu*>(secondOportunityMenu.Get()))
        menu->SetData(hasRanOutOfTime);
}

// Ends when the menu's own ShowRewards ends, so a caller that awaits this also waits for the
// rewards. Without such a menu it ends at once.
Routine DrovaneUISystem::ShowWinStreakRewards() {
    if (auto* menu = dynamic_cast<WinStreakRewardsMenu*>(winStreakRewardsMenu.Get()))
        co_await menu->ShowRewards();
}

void DrovaneUISystem::EnableJoystick() {
    if (joystick)
        joystick->SetEnableJoystick(true);
}

void DrovaneUISystem::DisableJoystick() {
    if (joystick)
        joystick->SetEnableJoystick(false);
}

bool DrovaneUISystem::HasMovedJoystick() const {
    return joystick && joystick->HasBeenMovedAtLeastOnce();
}

void DrovaneUISystem::ShowMovementTutorialHelper() {
    if (!_movementTutorialHelper)
        return;
    // Initialize leaves the helper inactive, so it is activated before it plays.
    // HideMovementTutorialHelper goes the other way: stop, then deactivate.
    _movementTutorialHelper->Owner().SetActive(true);
    _movementTutorialHelper->Play();
}

void DrovaneUISystem::HideMovementTutorialHelper() {
    if (!_movementTutorialHelper)
        return;
    _movementTutorialHelper->Stop();
    _movementTutorialHelper->Owner().SetActive(false);
}

void DrovaneUISystem::ShowArrowIndicator(SceneObject& player, SceneObject& target) {
    if (arrowIndicator)
        arrowIndicator->Show(player, target);
}

void DrovaneUISystem::HideArrowIndicator() {
    if (arrowIndicator)
        arrowIndicator->Hide();
}

void DrovaneUISystem::RefreshHeader() {
    if (header)
        header->Refresh();
}

bool DrovaneUISystem::IsHeaderVisible() const {
    return header && header->IsVisible();
}

void DrovaneUISystem::RefreshMainMenu() {
    if (mainMenu)
        mainMenu->Refresh();
}

void DrovaneUISystem::RefreshGameplayMenu() {
    if (gameplayMenu)
        gameplayMenu->Refresh();
}

void DrovaneUISystem::RefreshPlayerWidget() {
    if (!gameplayMenu)
        return;
    // The two widgets are tested separately, so a gameplay menu that has only one of them still
    // redraws it.
    if (gameplayMenu->PlayerWidget())
        gameplayMenu->PlayerWidget()->Refresh();
    // Health changes come through here, so the low-health fade follows them.
    if (gameplayMenu->HealthFeedback())
        gameplayMenu->HealthFeedback()->Refresh();
}

void DrovaneUISystem::RefreshGoals() {
    if (gameplayMenu && gameplayMenu->GoalsWidget())
        gameplayMenu->GoalsWidget()->Refresh();
}

void DrovaneUISystem::RefreshGoal(const std::string& goalUniqueId) {
    if (gameplayMenu && gameplayMenu->GoalsWidget())
        gameplayMenu->GoalsWidget()->RefreshGoal(goalUniqueId);
}

// Falls back to the zero vector when the gameplay menu or its goals widget is absent, so a zero
// result can mean that there is no target.
Vec3 DrovaneUISystem::GoalsXPTargetPosition() const {
    return gameplayMenu && gameplayMenu->GoalsWidget() ? gameplayMenu->GoalsWidget()->XPTargetPosition() : Vec3(0);
}

void DrovaneUIInstaller::Describe(Type<DrovaneUIInstaller>& type) {
    type.Field<&DrovaneUIInstaller::_uiSystem>("uiSystem");
    type.Field<&DrovaneUIInstaller::_flyingRewards>("flyingRewards");
}

// Registers the screens and their services by interface. The two fields are bound as the objects
// they already hold, the others by class.
void DrovaneUIInstaller::InstallBindings(Container& container) {
    container.BindInstance(_uiSystem).As<ISurvivalScreens>();
    // With no flying rewards set, this installer leaves IFlyingRewards unbound.
    if (_flyingRewards)
        container.BindInstance(_flyingRewards).As<IFlyingRewards>();
    container.Bind<MainMenuService>().As<IMainMenuService>();
    container.Bind<GameplayMenuUIService>().As<IGameplayMenuUIService>();
    container.Bind<SettingsMenuUIService>().As<ISettingsMenuUIService>();
    container.Bind<TaskStatsUIService>().As<ITaskStatsUIService>();
    container.Bind<PauseMenuUIService>().As<IPauseMenuUIService>();
    container.Bind<ExitGameMenuUIService>().As<IExitGameMenuUIService>();
    container.Bind<LevelCompletedMenuUIService>().As<ILevelCompletedMenuUIService>();
    container.Bind<LevelFailedMenuUIService>().As<ILevelFailedMenuUIService>();
    container.Bind<SecondOportunityMenuUIService>().As<ISecondOportunityMenuUIService>();
    container.Bind<ShopMenuService>().As<IShopMenuService>();
    // Lets purchase code reach these screens through the Core interface alone, without knowing the
    // menus behind it.
    container.Bind<DrovanePurchasesEventsEmitter>().As<Core::IPurchasesEventsEmitter>();
}

} // namespace Velkaro::Drovane
