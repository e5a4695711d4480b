/*
 * Draws a developer overlay with a bar of page buttons and, below it, the page that is open. A
 * long, still press shows or hides it in development builds. Pages are kept by name; the open one
 * is known by its name alone, and a stack of names leads back to earlier pages. Changes of page go
 * through EnableMenu, which pairs each page's Disable and Enable.
 */
#include "presentation/devtools/game_editor.h"

#include "engine/debug_gui/debug_gui.h"
#include "engine/input/input.h"
#include "engine/reflect/type.h"
#include "engine/runtime/runtime.h"
#include "engine/window/screen.h"
#include "kernel/singletons/singleton_behaviour.h"
#include "presentation/devtools/game_editor_settings.h"

namespace Velkaro::Core {

void GameEditor::Describe(Type<GameEditor>& type) {
    type.Inject<&GameEditor::_settings>();
}

void GameEditor::Toggle() {
    _isShown = !_isShown;
    if (!_isShown) {
        // Hiding only stops the drawing. The open page and the stack stay as they are, so the next
        // toggle brings back the same page.
        DebugGui::Pass().RemoveAllOf(*this);
        return;
    }
    DebugGui::GetSkin() = {.fontSize = static_cast<float>(Measures().fontSize),
                           .wordWrap = true,
                           .togglePadding = static_cast<float>(Measures().toggleSize)};
    DebugGui::Pass().Add({this, &GameEditor::Draw});
}

bool GameEditor::InGameEditor(float x, float y) const {
    // Covers the full width above the page, and with a page open also the left column over its
    // whole height.
    return _isShown &&
           (y < Measures().MenuY() || (IsMenuSelected() && x < Measures().menuWidth + Measures().menuBarPadding));
}

const PlatformGameEditorSettings& GameEditor::Measures() const {
    return _settings->CurrentPlatformSettings();
}

void GameEditor::RegisterMenu(std::shared_ptr<IGameEditorMenu> menu) {
    const std::string name = menu->Name();
    // An open page is closed while the map still holds it, so the old object gets its Disable
    // before a new one takes its name.
    if (name == _currentMenuName)
        ClearMenu();
    _menus.insert_or_assign(name, std::move(menu));
}

IGameEditorMenu* GameEditor::GetCurrentMenu() const {
    return ValueOr(_menus, _currentMenuName).get();
}

void GameEditor::EnableMenu(std::string name) {
    // Checked before anything changes, so an unknown name leaves the open page open. The empty
    // name is allowed and means no page.
    if (!name.empty() && !_menus.contains(name))
        throw Error("The overlay has no page {}", name);
    // The old page is disabled before the name changes, because GetCurrentMenu finds it by that
    // name.
    if (IsMenuSelected())
        GetCurrentMenu()->Disable();
    _currentMenuName = std::move(name);
    if (IsMenuSelected())
        GetCurrentMenu()->Enable();
}

void GameEditor::PushMenu(const std::string& menuName) {
    // With A open, pushing B stores A, and PopMenu then returns to A. With nothing open nothing is
    // stored, so PopMenu leaves B where it is.
    if (IsMenuSelected())
        _menuStack.push_back(_currentMenuName);
    EnableMenu(menuName);
}

void GameEditor::PopMenu() {
    if (_menuStack.empty())
        return;
    // Taken out before pop_back, which destroys the string in the stack.
    std::string previous = std::move(_menuStack.back());
    _menuStack.pop_back();
    EnableMenu(std::move(previous));
}

void GameEditor::StartNewMenuStack(const std::string& menuName) {
    _menuStack.clear();
    PushMenu(menuName);
}

void GameEditor::ClearMenu() {
    _menuStack.clear();
    EnableMenu("");
}

void GameEditor::OnInject() {
    _settings->EnableMobileUI();
}

Ref<GameEditor> GameEditor::Instance() {
    return FindAppWide<GameEditor>();
}

Resolved GameEditor::FindIn(Container& /*asker*/) {
    return SingletonBehaviourBase::FindAppWide(typeid(GameEditor));
}

void GameEditor::OnCreate() {
    // The first instance stays; a later one, such as from a scene loaded again, destroys its own
    // object.
    if (Instance())
        Destroy(&Owner());
    else
        KeepAppWide(*this);
}

void GameEditor::OnUpdate() {
    if (!Runtime::Current().IsDevelopment())
        return;
    if (Input::TouchCount() == 0 || Input::Touches().front().IsOver()) {
        // Lifting the finger resets both, which readies the next press.
        _pressHandled = false;
        _pressTime = 0;
        return;
    }
    const Vec2 position = Input::Touches().front().position;
    if (_pressTime == 0)
        _startPressPosition = position;
    // Unscaled time lets the press work while the game's time is slowed or stopped.
    _pressTime += Time::UnscaledDelta();
    // The exchange runs only once the time is reached, so each press is judged a single time. A
    // finger held on neither toggles again nor gets a second chance after drifting too far.
    if (_pressTime < TOGGLE_PRESS_TIME || std::exchange(_pressHandled, true))
        return;
    const Vec2 drift = position - _startPressPosition;
    // Both sides are squared, which saves the root. Only the distance at this moment counts, not
    // the path of the finger.
    if (glm::dot(drift, drift) < MAX_PRESS_DISTANCE_SQR)
        Toggle();
}

void GameEditor::Draw() {
    DrawMenuBar();
    if (IsMenuSelected())
        DrawOpenPage();
}

void GameEditor::DrawMenuBar() {
    const auto padding = static_cast<float>(Measures().menuBarPadding);
    DebugGui::BeginArea(
        {padding, padding, Screen::Width() - 2 * padding, static_cast<float>(Measures().menuBarHeight)});
    DebugGui::BeginHorizontal(DebugGui::Style::Box);
    std::optional<std::string> pressed;
    for (const auto& [name, menu] : _menus)
        if (menu->ShowInMenuBar() &&
            DebugGui::Button(name, {.width = static_cast<float>(Measures().menuBarButtonWidth)}))
            pressed = name;
    DebugGui::EndHorizontal();
    DebugGui::EndArea();

    // Acted on after the loop and the closed area, since opening a page runs its own code, which
    // could change the map being walked. Without a press the optional is empty and equals no name,
    // not even the empty one. Pressing the open page's button closes it.
    if (pressed == _currentMenuName)
        ClearMenu();
    else if (pressed)
        StartNewMenuStack(*pressed);
}

void GameEditor::DrawOpenPage() {
    const Vec2 corner(Measures().menuBarPadding, Measures().MenuY());
    const Vec2 size(Measures().menuWidth, Measures().MenuHeight());
    DebugGui::BeginArea({corner.x, corner.y, size.x, size.y});
    DebugGui::BeginVertical(DebugGui::Style::Box);
    GetCurrentMenu()->DrawEditor();
    DebugGui::EndVertical();
    DebugGui::EndArea();
}

} // namespace Velkaro::Core
