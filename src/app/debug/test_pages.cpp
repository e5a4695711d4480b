/*
 * Draws two pages that try out the overlay's widgets, and provides the scroll view helper that
 * other debug pages use too. A widget takes the current value and returns the new one, which goes
 * straight back into the page, so the page objects carry all of it between draws.
 */
#include "app/debug/test_pages.h"

#include "engine/debug_gui/debug_gui.h"
#include "engine/scene/scene.h"
#include "kernel/scenes/kernel.h"
#include "kernel/scenes/kernel_settings.h"
#include "presentation/devtools/game_editor_settings.h"
#include "presentation/devtools/game_editor_ui.h"

namespace Velkaro::App {

using namespace Core::GameEditorUI;

void BeginPageScrollView(Vec2& position, float heightCut) {
    const auto& measures = Core::GameEditor::Instance()->Measures();
    // The position goes in and comes back changed, so the caller's variable must outlast the draw
    // for scrolling to work. With a menu height of 600 and a cut of 100, the view is 500 high.
    position = DebugGui::BeginScrollView(position, {.width = static_cast<float>(measures.menuWidth),
                                                    .height = static_cast<float>(measures.MenuHeight()) - heightCut});
}

std::shared_ptr<TestUIGameEditorMenu> TestUIGameEditorMenu::Instance() {
    static const auto instance = std::make_shared<TestUIGameEditorMenu>();
    return instance;
}

void TestUIGameEditorMenu::Enable() {
    // Looked up here and not while drawing, so after the kernel is gone the scene label stays
    // empty until the page is enabled again.
    if (!kernel)
        kernel = Scenes::Active().GetContainer().TryResolve<Core::Kernel>();
    _testScrollViewPos = Vec2(0);
    // The text picker starts on "Value1", and a choice made earlier survives reopening the page.
    if (_test6.empty())
        _test6 = _values.front();
    _test5Open = false;
    _test6Open = false;
    _collapsibleOpen = false;
}

void TestUIGameEditorMenu::DrawEditor() {
    DebugGui::Box("Current SceneController");
    // The conditional yields a temporary, which this reference keeps alive until the function
    // ends.
    const auto& scene = kernel ? kernel->CurrentScene() : nullptr;
    DebugGui::Label(scene ? scene->sceneControllerName : "");
    DebugGui::Box("Test Settings");

    BeginPageScrollView(_testScrollViewPos, 100);
    // The name is the one that TestUIGameEditorMenu2::Name returns. That page stays out of the
    // menu bar, so this button is the way to it.
    if (DebugGui::Button("TestUI2"))
        Core::GameEditor::Instance()->PushMenu("TestUI2");
    DebugGui::BeginVertical(DebugGui::Style::Box);
    _test1 = Toggle("Toggle", _test1);
    SeparatorThin();
    _test2 = IntField("IntField", _test2);
    SeparatorMedium();
    _test3 = FloatField("FloatField", _test3);
    SeparatorWide();
    _test4 = TextField("TextField", _test4);
    DebugGui::EndVertical();

    _collapsibleOpen = StartCollapse("Collapsible", _collapsibleOpen);
    if (_collapsibleOpen) {
        // Both pickers share the same three values. The selection is a number here and a text in
        // the next call, and its type tells the two calls apart.
        _test5 = ListPicker("ListPickerInt", _test5, _values, _test5Open);
        _test6 = ListPicker("ListPickerStr", _test6, _values, _test6Open);
    }
    EndCollapse();
    DebugGui::EndScrollView();
}

std::shared_ptr<TestUIGameEditorMenu2> TestUIGameEditorMenu2::Instance() {
    static const auto instance = std::make_shared<TestUIGameEditorMenu2>();
    return instance;
}

void TestUIGameEditorMenu2::DrawEditor() {
    DebugGui::Box("Test Settings 2");
    BeginPageScrollView(_testScrollViewPos, 100);
    _test1 = TextField("IntField", _test1);
    BackButton();
    DebugGui::EndScrollView();
}

} // namespace Velkaro::App
