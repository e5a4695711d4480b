/*
 * Turns requests to show or hide a menu into tween sequences, and keeps the shown menus in a
 * vector whose back is the top one. The checks, the push or pop and the input lock happen at the
 * call; a begin step and an end step, placed around the menu's own transition, do the rest. The
 * lock is released in the end step, so input stays locked until the returned sequence has played
 * that far. Derived classes join in through hooks called from initialisation, disposal, ticking
 * and those steps.
 */
#include "presentation/ui/ui_system.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/reflect/type.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/screen.h"
#include "presentation/ui/filtered_input_module.h"
#include "presentation/ui/input_constants.h"
#include "presentation/ui/menu.h"

namespace Velkaro::Core {

namespace {

// The text is logged when the sequence plays, not when it is built, and a refused caller still
// gets a sequence that it can append to.
Sequence Refuse(LogLevel level, std::string reason) {
    return Tweens::NewSequence().AppendCallback({Unowned, [level, reason] { Log::Write(level, "#UI# " + reason); }});
}

} // namespace

void UISystem::Describe(Type<UISystem>& type) {
    type.Field<&UISystem::_menusInitialSortOrder>("menusInitialSortOrder");
    type.Field<&UISystem::_uiContainer>("uiContainer");
    type.Field<&UISystem::_menusContainer>("menusContainer");
    type.Field<&UISystem::_topBarRect>("topBarRect");
    type.Field<&UISystem::_mainMenu>("mainMenu");
    type.Inject<&UISystem::_inputModule>();
}

void UISystem::Initialize() {
    _menusStack.clear();
    AdjustForNotch();
    InitializeInternal();
    _mainMenu->Initialize();
    _mainMenu->HideInstantly();
}

void UISystem::Dispose() {
    // Runs before the stack is cleared, so a derived class can still reach the top menu here.
    DisposeInternal();
    _menusStack.clear();
}

void UISystem::Tick(float deltaTime) {
    if (Input::WasKeyPressed(Key::Escape) && IsBackKeyAllowed() && TopMostMenu())
        TopMostMenu()->OnAndroidBackButtonClicked();
    _mainMenu->Tick(deltaTime);
    // Asked again after the back key, because its handler may have hidden the menu, and a hide
    // pops the stack at once.
    if (Menu* top = TopMostMenu())
        top->Tick(deltaTime);
    TickInternal(deltaTime);
}

bool UISystem::IsBackKeyAllowed() const {
    // While the filter is on, the back key counts as a tap on the back button, and passes only if
    // that is the object left clickable.
    return !_inputModule->IsFilterEnabled() || _inputModule->clickableObject == InputConstants::BACK_BUTTON_NAME;
}

Menu* UISystem::TopMostMenu() const {
    return _menusStack.empty() ? nullptr : _menusStack.back().Get();
}

bool UISystem::IsStacked(const Menu& menu) const {
    return std::ranges::find(_menusStack, &menu, &Ref<Menu>::Get) != _menusStack.end();
}

Sequence UISystem::ShowMenu(Menu& menu) {
    // Comes before the checks, so it runs on every request, a refused one included.
    menu.Initialize();
    // A menu is stacked from the call on, so a second request is refused even before the first
    // sequence has played.
    if (IsStacked(menu) || menu.IsVisible())
        return Refuse(LogLevel::Message, "Menu is already somewhere in the menus stack. It can't be shown again.");
    if (menu.IsTransitioning())
        return Refuse(LogLevel::Message,
                      "Menu is transitioning. The show commands will be ignored to not break the animations.");

    // Read before the push, after which the top would be the new menu itself. With the default
    // base of 100, the first menu gets 100; over a menu that reports 100, the next gets 101.
    Menu* covered = TopMostMenu();
    const int sortOrder = covered ? covered->SortingOrder() + 1 : _menusInitialSortOrder;
    if (covered)
        covered->LoseFocus();
    _menusStack.push_back(&menu);
    Log::Message("#UI# Added menu {} into the menus stack.", menu.ToString());
    _inputModule->Lock();

    // The steps run after this call has returned. Under [=], naming the parameter itself would
    // copy the Menu, so a Ref is captured instead.
    const Ref<Menu> shown = &menu;
    return Tweens::NewSequence()
        .AppendCallback({this, [=, this] { BeginShow(*shown, sortOrder); }})
        .Append(menu.Show())
        .AppendCallback({this, [=, this] { EndShow(*shown); }});
}

void UISystem::BeginShow(Menu& menu, int sortOrder) {
    menu.Owner().SetActive(true);
    menu.ChangeSortOrder("UI", sortOrder);
    OnMenuShowStarted(menu);
}

void UISystem::EndShow(Menu& menu) {
    // Subscribed here and removed in BeginHide, so a close click during either transition does not
    // reach this class.
    menu.onCloseButtonClicked.Add({this, &UISystem::OnMenuCloseButtonClicked});
    menu.GainFocus();
    _inputModule->Unlock();
    OnMenuShowFinished(menu);
}

Sequence UISystem::HideMenu(Menu& menu) {
    const auto refuse = [&menu](std::string_view reason) {
        return Refuse(LogLevel::Error, fmt::format("Menu {} {}", menu.ToString(), reason));
    };
    if (!IsStacked(menu))
        return refuse("is not on the menus stack. Ignoring the hide command.");
    if (menu.IsTransitioning())
        return refuse("is transitioning. Ignoring hide command to avoid breaking the animations.");
    if (&menu != TopMostMenu())
        return refuse(
            "is not the top most menu. Ignoring hide command. You should close menus in order from top to bottom.");

    _inputModule->Lock();
    // Popped before the sequence plays, so TopMostMenu already gives the menu beneath when it is
    // asked for below.
    _menusStack.pop_back();
    Log::Message("#UI# Removed menu {} from the menus stack", menu.ToString());

    const Ref<Menu> hidden = &menu;
    const Sequence sequence = Tweens::NewSequence()
                                  .AppendCallback({this, [=, this] { BeginHide(*hidden); }})
                                  .Append(menu.Hide())
                                  .AppendCallback({this, [=, this] { EndHide(*hidden); }});
    // Focus returns as the last step, after EndHide has deactivated the hidden menu and unlocked
    // the input. With an empty stack there is nothing to add.
    if (Menu* uncovered = TopMostMenu())
        sequence.AppendCallback({uncovered, &Menu::GainFocus});
    return sequence;
}

void UISystem::BeginHide(Menu& menu) {
    menu.onCloseButtonClicked.Remove({this, &UISystem::OnMenuCloseButtonClicked});
    menu.LoseFocus();
    OnMenuHideStarted(menu);
}

void UISystem::EndHide(Menu& menu) {
    // The hook comes first, while the menu's object is still active.
    OnMenuHideFinished(menu);
    menu.Owner().SetActive(false);
    _inputModule->Unlock();
}

void UISystem::HideTopMostMenu() {
    if (Menu* top = TopMostMenu())
        HideMenu(*top);
}

void UISystem::OnMenuCloseButtonClicked(Menu& menu) {
    if (&menu != TopMostMenu()) {
        Log::Error("#UI# Received close button event from a menu that's not at the top. Ignoring it.");
        return;
    }
    Log::Message("#UI# Received close button event from the top most menu. Hiding it.");
    HideTopMostMenu();
}

void UISystem::ShowMainMenu(Action<> onFinished) {
    // A main menu already in view calls back before this method returns, and is not given focus
    // again.
    if (_mainMenu->IsVisible())
        onFinished();
    else
        _mainMenu->Show().OnComplete({_mainMenu.Get(), &Menu::GainFocus}).OnComplete(std::move(onFinished));
}

void UISystem::HideMainMenu(Action<> onFinished) {
    _mainMenu->LoseFocus();
    _mainMenu->Hide().OnComplete(std::move(onFinished));
}

void UISystem::AdjustForNotch() {
    const bool hasNotch = HasNotch();
    Log::Write(LogLevel::Message,
               hasNotch ? "#UI# Adjusting UI for notch device." : "#UI# Adjusting ui for non-notch device.");
    const float headerOffset = hasNotch ? 0 : 80;
    const float menusOffset = hasNotch ? 0 : 40;

    Log::Message("#UI# Applying header offset (0, {})", headerOffset);
    _topBarRect->SetAnchoredPosition({0, headerOffset});
    Log::Message("#UI# Applying menus offset (0, {})", menusOffset);
    _menusContainer->SetAnchoredPosition({0, menusOffset});
    // The height grows by the header offset and the width is kept. With a UI container 1920 high,
    // the result is 2000 without a notch and 1920 with one.
    _menusContainer->SetSizeDelta({_menusContainer->SizeDelta().x, headerOffset + _uiContainer->SizeDelta().y});
}

bool UISystem::HasLargeSafeAreaAtTop() {
    const Rect safe = Screen::SafeArea();
    Log::Message("#UI# Detected full rect as (0, 0, {}, {}). Safe area is ({}, {}, {}, {})", Screen::Width(),
                 Screen::Height(), safe.x, safe.y, safe.width, safe.height);
    // On a screen 2000 high the limit is 100: a safe height of 1890 leaves 110 and passes, one of
    // 1910 leaves 90 and does not.
    return CalculateSafeResolutionVerticalDelta() > Screen::Height() * 0.05f;
}

bool UISystem::IsScreenIphoneXResolution() {
    // Every narrower shape passes too: 1000 by 2200 gives about 0.455 and passes, 1080 by 1920
    // gives 0.5625 and does not.
    return static_cast<float>(Screen::Width()) / Screen::Height() <= 0.4621f;
}

float UISystem::CalculateSafeResolutionVerticalDelta() {
    return Screen::Height() - Screen::SafeArea().height;
}

float UISystem::CalculateSafeResolutionHorizontalDelta() {
    return Screen::Width() - Screen::SafeArea().width;
}

} // namespace Velkaro::Core
