#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"

namespace Velkaro::Core {

class FilteredInputModule;
class Menu;

/// A main menu, and a stack of menus over it. The stack changes at the call; what the player sees changes as the
/// returned sequence plays, and no tap gets through meanwhile. A refusal is a sequence that only logs.
/// The game that owns it ticks it.
class UISystem : public Component {
public:
    static void Describe(Type<UISystem>& type);

    void Initialize();
    /// Forgets the stacked menus, without hiding or disposing them.
    void Dispose();
    void Tick(float deltaTime);

    /// The end of either transition clears the tap filter, whoever set it.
    Sequence ShowMenu(Menu& menu);
    /// Only the top-most one.
    Sequence HideMenu(Menu& menu);
    void HideTopMostMenu();
    /// Null while the stack is empty.
    Menu* TopMostMenu() const;

    /// The main menu is never stacked, and keeps its focus under the stack.
    void ShowMainMenu(Action<> onFinished = {});
    void HideMainMenu(Action<> onFinished = {});

    static bool HasNotch() { return HasLargeSafeAreaAtTop(); }
    /// More than a twentieth of the screen's height is unsafe, top and bottom together.
    static bool HasLargeSafeAreaAtTop();
    static bool IsScreenIphoneXResolution();
    // In pixels.
    static float CalculateSafeResolutionVerticalDelta();
    static float CalculateSafeResolutionHorizontalDelta();

protected:
    FilteredInputModule& GetInputModule() const { return *_inputModule; }

    virtual void AdjustForNotch();
    virtual void InitializeInternal() {}
    virtual void DisposeInternal() {}
    virtual void TickInternal(float /*deltaTime*/) {}
    virtual void OnMenuShowStarted(Menu&) {}
    virtual void OnMenuShowFinished(Menu&) {}
    virtual void OnMenuHideStarted(Menu&) {}
    virtual void OnMenuHideFinished(Menu&) {}

private:
    bool IsStacked(const Menu& menu) const;
    bool IsBackKeyAllowed() const;
    void OnMenuCloseButtonClicked(Menu& menu);

    void BeginShow(Menu& menu, int sortOrder);
    void EndShow(Menu& menu);
    void BeginHide(Menu& menu);
    void EndHide(Menu& menu);

    int _menusInitialSortOrder = 100;
    Ref<RectTransform> _uiContainer;
    Ref<RectTransform> _menusContainer;
    Ref<RectTransform> _topBarRect;
    Ref<Menu> _mainMenu;
    std::vector<Ref<Menu>> _menusStack;
    Injected<FilteredInputModule> _inputModule;
};

} // namespace Velkaro::Core
