#pragma once

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "kernel/fwd.h"
#include "kernel/singletons/singleton_behaviour.h"
#include "presentation/fwd.h"

#include <vector>

namespace Velkaro::Prototype {

class BaseWidget;
class Menu;

/// The menus below this object, opened on top of each other and closed from the top down. Only the top one has the
/// focus. The stack changes in the call, and what the player sees follows as the returned sequence plays; the sequence
/// of a refused call only logs why. Scripts hear "UI/SHOW/<name>" and "UI/HIDE/<name>".
/// A game derives its singleton from it: `class UISystem : public Core::SingletonBehaviour<UISystem, MainMenuStack>`.
class MenuStack : public Core::SingletonBehaviourBase {
public:
    static void Describe(Type<MenuStack>& type);

    static constexpr std::string_view UI_SORTING_LAYER = "UI";
    static constexpr std::string_view MENU_TXT_EVENT_FORMAT = "UI/{0}/{1}";

    /// Initialises every menu below, and shows none.
    void Initialize() override;
    /// Ticks every stacked menu, the top one first.
    void Tick(float deltaTime) override;
    void Dispose() override { HideAndDisposeAllMenus(); }

    Sequence ShowMenu(Menu& menu);
    Sequence HideMenu(Menu& menu);
    /// Without a sound, a script event or any of the hooks below.
    Sequence HideMenuInstantly(Menu& menu);
    /// An empty handle when nothing is stacked.
    Sequence HideTopMostMenu();
    void HideAndDisposeAllMenus();

    Ref<Menu> TopMostMenu() const;
    /// The stacked menus' names, a line each, the top one first.
    std::string MenuStackList() const;

protected:
    virtual void OnFirstMenuOpens() {}
    /// After the last menu's hide, unless another has been stacked meanwhile.
    virtual void OnLasMenuCloses() {}
    /// As a menu starts to open or to close, with the menu that will be in front; null when there will be none.
    virtual void OnFrontMenuChanging(Menu* /*front*/) {}
    virtual void DisposeMenus();
    /// Once the menu above it has gone; a stack whose menus may be hidden by then decides itself.
    virtual void RegainFocus(const Ref<Menu>& uncovered) const { FocusIfOnTop(uncovered); }

    void OnMenuShowFinished(Menu& menu);
    void OnMenuHideFinished(Menu& menu);
    void OnMenuCloseButtonClicked() { HideTopMostMenu(); }
    /// On the stack's clock.
    Sequence NewSequence() const;
    void UseUnscaledTime() { _unscaledTime = true; }
    void PlayOpenSound() const;
    void PlayCloseSound() const;
    void FocusIfOnTop(const Ref<Menu>& menu) const;

private:
    struct Entry {
        Ref<Menu> menu;
        /// Kept here, as the menu's canvas gets it only when its show starts.
        int sortOrder;
    };

    bool Contains(const Menu& menu) const;
    std::vector<Ref<Menu>> TopFirst() const;
    Sequence Refuse(LogLevel level, std::string line) const;
    /// The error that forbids hiding it, or nothing.
    std::string ReasonNotToHide(const Menu& menu) const;
    void Pop();
    void StartClosing(Menu& menu);

    Injected<Core::ITxtEventService> _txtEventService;
    Injected<Core::ISoundService> _soundService;
    int _menusInitialSortOrder = 100;
    std::string _openMenuSound;
    std::string _closeMenuSound;
    bool _unscaledTime = false;
    std::vector<Entry> _menusStack;
    /// Popped, with a hide that has not started: their own flags do not tell yet.
    std::vector<Ref<Menu>> _leaving;
    /// What a tick walks, top first, which keeps its room from one frame to the next.
    std::vector<Ref<Menu>> _ticking;
};

/// A stack over a main menu, which shows while nothing is stacked, and a header, which a menu may hide.
class MainMenuStack : public MenuStack {
public:
    /// The main menu stays hidden until `ShowMainMenu`.
    void Initialize() override;
    void Tick(float deltaTime) override;

    void ShowMainMenu();
    void HideMainMenu();
    bool IsOnMainMenu() const;

protected:
    virtual Menu& GetMainMenu() const = 0;
    virtual BaseWidget& GetHeader() const = 0;

    void OnFirstMenuOpens() override { HideMainMenu(); }
    void OnLasMenuCloses() override;
    void OnFrontMenuChanging(Menu* front) override;
    void DisposeMenus() override;
};

} // namespace Velkaro::Prototype
