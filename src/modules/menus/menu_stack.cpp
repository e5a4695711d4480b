/*
 * Opens and closes menus from the top down, splitting each request in two. The stack itself
 * changes inside the call, while activation, sounds, focus and hooks are callbacks on the returned
 * sequence, placed around the menu's own show or hide. State can therefore move on between the
 * call and a callback, so callbacks look up the current top menu when they run instead of relying
 * on the one known at the call. Popped menus wait in a second list until their hide starts. The
 * main-menu variant plugs into the hooks to bring its main menu and header in and out.
 */
#include "modules/menus/menu_stack.h"

#include "engine/core/class_name.h"
#include "engine/reflect/type.h"
#include "engine/text/strings.h"
#include "kernel/audio/sound_service.h"
#include "modules/menus/menu.h"
#include "modules/widgets/base_widget.h"
#include "presentation/scripts/txt_event_service.h"

namespace Velkaro::Prototype {
namespace {

// The class name comes from the object's dynamic type, so a derived menu is logged under its own
// class and not as Menu.
std::string TextOf(const Menu& menu) {
    return fmt::format("{} ({})", menu.Name(), ClassName(typeid(menu)));
}

} // namespace

void MenuStack::Describe(Type<MenuStack>& type) {
    type.Inject<&MenuStack::_txtEventService>();
    type.Inject<&MenuStack::_soundService>();
    type.Field<&MenuStack::_menusInitialSortOrder>("menusInitialSortOrder");
    type.Field<&MenuStack::_openMenuSound>("openMenuSound");
    type.Field<&MenuStack::_closeMenuSound>("closeMenuSound");
    type.Field<&MenuStack::_unscaledTime>("unscaledTime");
}

void MenuStack::Initialize() {
    _menusStack.clear();
    _leaving.clear();
    // Inactive objects are included because a menu that is not on screen normally has its object
    // switched off, and it would otherwise be missed.
    for (Menu* menu : Owner().GetComponentsInChildren<Menu>(Search::IncludeInactive))
        menu->Initialize();
}

// Walks a copy of the stack, since a menu's tick may show or hide menus and so change the stack
// under the loop. A menu popped by an earlier tick in the same frame is still ticked once more.
// The buffer is moved out of its member for the walk and handed back empty afterwards.
void MenuStack::Tick(float deltaTime) {
    std::vector<Ref<Menu>> ticking = std::move(_ticking);
    ticking.clear();
    for (auto entry = _menusStack.rbegin(); entry != _menusStack.rend(); ++entry)
        ticking.push_back(entry->menu);
    for (const Ref<Menu>& menu : ticking)
        menu->Tick(deltaTime);
    ticking.clear();
    _ticking = std::move(ticking);
}

Sequence MenuStack::ShowMenu(Menu& menu) {
    if (Contains(menu))
        return Refuse(LogLevel::Message, "#UI# Menu is already somewhere in the menus stack. It can't be shown again.");
    // The second test covers a menu that was popped but whose hide sequence has not begun: it is
    // no longer stacked and does not yet report a transition.
    if (menu.IsTransitioning() || std::ranges::count(_leaving, &menu, &Ref<Menu>::Get) > 0)
        return Refuse(LogLevel::Message,
                      "#UI# Menu is transitioning. The show commands will be ignored to not break the animations.");

    // Counts up from the current top, not from the stack's size. With an initial order of 100,
    // three menus get 100, 101 and 102; closing the top one and opening another gives 102 again.
    const int sortOrder = _menusStack.empty() ? _menusInitialSortOrder : _menusStack.back().sortOrder + 1;
    // The covered menu loses focus in the call itself, so its buttons stop responding before the
    // new menu appears. The first-menu hook runs while the stack is still empty.
    if (const Ref<Menu> covered = TopMostMenu())
        covered->LoseFocus();
    else
        OnFirstMenuOpens();
    _menusStack.push_back({&menu, sortOrder});
    Log::Message("#UI# Added menu {} into the menus stack.", TextOf(menu));

    // Runs ahead of the menu's own show, so that the object is already active and sorted when its
    // animation starts.
    const auto open = [this, shown = Ref(&menu), sortOrder] {
        shown->Owner().SetActive(true);
        shown->ChangeSortOrder(UI_SORTING_LAYER, sortOrder);
        PlayOpenSound();
        OnFrontMenuChanging(shown.Get());
    };
    // The close handler is attached only now, so a click during the opening animation does not
    // reach the stack. Focus is conditional because another menu may have been stacked on this one
    // while it was opening.
    const auto finish = [this, shown = Ref(&menu)] {
        shown->onCloseButtonClicked = {this, &MenuStack::OnMenuCloseButtonClicked};
        FocusIfOnTop(shown);
        OnMenuShowFinished(*shown);
    };
    return NewSequence().AppendCallback({this, open}).Append(menu.Show()).AppendCallback({this, finish});
}

Sequence MenuStack::HideMenu(Menu& menu) {
    if (std::string reason = ReasonNotToHide(menu); !reason.empty())
        return Refuse(LogLevel::Error, std::move(reason));
    // Has to come before the callbacks are built: the top menu captured below is then the one
    // underneath, not the one being hidden.
    Pop();

    const auto close = [this, hidden = Ref(&menu)] {
        StartClosing(*hidden);
        PlayCloseSound();
        OnFrontMenuChanging(TopMostMenu().Get());
    };
    // With no menu underneath, the stack may still have gained a new one during the hide. In that
    // case neither branch runs, and the new menu takes focus through its own show.
    const auto finish = [this, hidden = Ref(&menu), previous = TopMostMenu()] {
        hidden->Owner().SetActive(false);
        OnMenuHideFinished(*hidden);
        if (previous)
            RegainFocus(previous);
        else if (_menusStack.empty())
            OnLasMenuCloses();
    };
    return NewSequence().AppendCallback({this, close}).Append(menu.Hide()).AppendCallback({this, finish});
}

Sequence MenuStack::HideMenuInstantly(Menu& menu) {
    if (std::string reason = ReasonNotToHide(menu); !reason.empty())
        return Refuse(LogLevel::Error, std::move(reason));
    Pop();

    const auto close = [this, hidden = Ref(&menu), previous = TopMostMenu()] {
        StartClosing(*hidden);
        hidden->HideInstantly();
        hidden->Owner().SetActive(false);
        if (previous)
            RegainFocus(previous);
    };
    return NewSequence().AppendCallback({this, close});
}

Sequence MenuStack::HideTopMostMenu() {
    const Ref<Menu> top = TopMostMenu();
    return top ? HideMenu(*top) : Sequence();
}

// Works on a top-first snapshot, because each hide pops the stack. Going from the top also meets
// the rule that only the topmost menu may be hidden. Disposal is appended last, so the hides run
// on menus that are still initialised.
void MenuStack::HideAndDisposeAllMenus() {
    const Sequence sequence = NewSequence();
    for (const Ref<Menu>& menu : TopFirst())
        sequence.Append(HideMenuInstantly(*menu));
    sequence.AppendCallback({this, &MenuStack::DisposeMenus});
}

Ref<Menu> MenuStack::TopMostMenu() const {
    return _menusStack.empty() ? nullptr : _menusStack.back().menu;
}

std::string MenuStack::MenuStackList() const {
    std::vector<std::string> names;
    for (const Ref<Menu>& menu : TopFirst())
        names.push_back(menu->Name());
    return Strings::Join(names, "\n");
}

void MenuStack::DisposeMenus() {
    for (Menu* menu : Owner().GetComponentsInChildren<Menu>(Search::IncludeInactive))
        menu->Dispose();
}

void MenuStack::OnMenuShowFinished(Menu& menu) {
    _txtEventService->SendEvent(fmt::format(MENU_TXT_EVENT_FORMAT, "SHOW", menu.Name()));
}

void MenuStack::OnMenuHideFinished(Menu& menu) {
    _txtEventService->SendEvent(fmt::format(MENU_TXT_EVENT_FORMAT, "HIDE", menu.Name()));
}

Sequence MenuStack::NewSequence() const {
    return Tweens::NewSequence().SetUnscaled(_unscaledTime).SetTarget(*this);
}

void MenuStack::PlayOpenSound() const {
    if (!_openMenuSound.empty())
        _soundService->PlaySound(_openMenuSound);
}

void MenuStack::PlayCloseSound() const {
    if (!_closeMenuSound.empty())
        _soundService->PlaySound(_closeMenuSound);
}

bool MenuStack::Contains(const Menu& menu) const {
    return std::ranges::any_of(_menusStack, [&](const Entry& entry) { return entry.menu == &menu; });
}

std::vector<Ref<Menu>> MenuStack::TopFirst() const {
    std::vector<Ref<Menu>> menus;
    for (auto entry = _menusStack.rbegin(); entry != _menusStack.rend(); ++entry)
        menus.push_back(entry->menu);
    return menus;
}

// Gives callers a real sequence that they can append to or wait for, even when nothing will
// happen. The text is moved into the callback, as it is written only when the sequence plays.
Sequence MenuStack::Refuse(LogLevel level, std::string line) const {
    return NewSequence().AppendCallback({Unowned, [level, line = std::move(line)] { Log::Write(level, line); }});
}

// An empty result means that hiding is allowed. Membership is tested first, which also rules out
// an empty stack before the top menu is compared.
std::string MenuStack::ReasonNotToHide(const Menu& menu) const {
    if (!Contains(menu))
        return fmt::format("#UI# Menu {} is not on the menus stack. Ignoring the hide command.", TextOf(menu));
    if (menu.IsTransitioning())
        return fmt::format("#UI# Menu {} is transitioning. Ignoring hide command to avoid breaking the animations.",
                           TextOf(menu));
    if (TopMostMenu() != &menu)
        return fmt::format("#UI# Menu {} is not the top most menu. Ignoring hide command. "
                           "You should close menus in order from top to bottom.",
                           TextOf(menu));
    return {};
}

// Needs a non-empty stack, which the callers ensure through ReasonNotToHide. The menu is noted as
// leaving before its entry is destroyed.
void MenuStack::Pop() {
    _leaving.push_back(_menusStack.back().menu);
    _menusStack.pop_back();
    Log::Message("#UI# Removed menu {} from the menus stack", TextOf(*_leaving.back()));
}

// The menu's own hide follows directly in the sequence, so the leaving mark is no longer needed.
// The handler is cleared because it closes whichever menu is on top: a second click on a closing
// menu would otherwise close the one beneath it.
void MenuStack::StartClosing(Menu& menu) {
    std::erase(_leaving, &menu);
    menu.onCloseButtonClicked = nullptr;
    menu.LoseFocus();
}

void MenuStack::FocusIfOnTop(const Ref<Menu>& menu) const {
    if (menu && menu == TopMostMenu())
        menu->GainFocus();
}

void MainMenuStack::Initialize() {
    GetHeader().Initialize();
    MenuStack::Initialize();
}

void MainMenuStack::Tick(float deltaTime) {
    GetHeader().Tick(deltaTime);
    MenuStack::Tick(deltaTime);
    // The main menu is not a stack entry, so it needs its own tick, and gets it only while nothing
    // covers it.
    if (!TopMostMenu())
        GetMainMenu().Tick(deltaTime);
}

void MainMenuStack::ShowMainMenu() {
    // The last stacked menu to close shows the main menu, and the start-up shows it once more when it resumes the game
    // after a welcome-back: a menu in sight is left as it is.
    Menu& mainMenu = GetMainMenu();
    if (!mainMenu.IsVisible())
        mainMenu.Show();
    mainMenu.GainFocus();
}

void MainMenuStack::HideMainMenu() {
    Menu& mainMenu = GetMainMenu();
    // Focus goes first, so the main menu stops listening even if it turns out not to be visible.
    // Completing a running transition settles its flags before the visibility test below.
    mainMenu.LoseFocus();
    // When one menu leads straight to the next, the main menu is still on its way back, and would refuse to hide.
    if (mainMenu.IsTransitioning())
        Tweens::Complete(mainMenu);
    else
        Tweens::Kill(mainMenu);
    if (mainMenu.IsVisible())
        mainMenu.Hide();
}

bool MainMenuStack::IsOnMainMenu() const {
    // Visibility alone is not enough: the main menu's flag changes only as its hide plays, while
    // the stack is filled during the call.
    return GetMainMenu().IsVisible() && !TopMostMenu();
}

void MainMenuStack::OnLasMenuCloses() {
    ShowMainMenu();
    GetHeader().Owner().SetActive(true);
}

void MainMenuStack::OnFrontMenuChanging(Menu* front) {
    // No front menu means that the main menu is next, and it always comes with the header.
    GetHeader().Owner().SetActive(!front || !front->HideHeader());
}

void MainMenuStack::DisposeMenus() {
    GetHeader().Dispose();
    MenuStack::DisposeMenus();
}

} // namespace Velkaro::Prototype
