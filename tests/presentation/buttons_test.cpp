/*
 * Drives the button components with a simulated finger and checks what their signals report. Each
 * test loads its own widgets under a screen template, initializes the component, attaches a
 * counter to one signal, then presses, moves and runs engine time. The counters are live
 * references, so a check reads the total at that moment. Counting starts after Initialize, which
 * keeps anything signalled during setup out of the totals.
 */
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/window/screen.h"
#include "presentation/buttons/button_toggle.h"
#include "presentation/buttons/tab_button.h"
#include "tests/presentation/support/presentation_engine.h"

#include <gtest/gtest.h>

namespace Velkaro::Core {
namespace {

class ButtonsTest : public testing::Test {
protected:
    void Load(const std::string& children) {
        // The text lands inside a YAML flow list, so a caller with several nodes has to join them
        // with commas and stay in flow style.
        engine.LoadScene("- {template: ui/screen, children: [" + children + "]}");
    }

    Testing::PresentationEngine engine;
};

TEST_F(ButtonsTest, APressThatBecomesAScrollNeverClicks) {
    Screen::SetDpi(160);
    Load(R"({template: ui/scroll_list, overrides: {Viewport/Content: {children: [
        {name: Row, RectTransform: {size: [900, 1800]}, LayoutElement: {preferred: [900, 1800]}, Image: {},
         ButtonBase: {background: .}},
        {name: Rest, LayoutElement: {preferred: [900, 1800]}}]}}})");
    auto& button = engine.Find<ButtonBase>("Row");
    button.Initialize();
    const int& clicks = engine.Count(button.onClick);
    engine.Step();

    // The two passes lie on either side of the border of 80 used in the check. At 30 the list
    // isn't dragging and the release clicks; at 200 the press has turned into a drag and adds
    // nothing, so the total stays at 1 and one sound is heard.
    for (const float distance : {30.0f, 200.0f}) {
        engine.finger.Press("Row");
        engine.finger.MoveBy({0, distance}, 10);
        EXPECT_EQ(Scenes::FindComponent<ScrollView>()->IsDragging(), distance > 80);
        engine.finger.Release();
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(engine.Sounds().played, std::vector<std::string>{"ui_button_click"});
}

TEST_F(ButtonsTest, ARepeatableButtonClicksAtThePressAndThenFasterAndFaster) {
    Load("{name: More, Image: {}, ButtonRepeatable: {background: .}}");
    auto& button = engine.Find<ButtonRepeatable>("More");
    button.Initialize();
    const int& clicks = engine.Count(button.onClick);

    engine.finger.Press("More");
    engine.Run(0.6);
    // One click comes from the press itself and one repeat has followed by 0.6 seconds.
    EXPECT_EQ(clicks, 2);
    engine.Run(4);
    // This must be a copy. A reference would follow the counter and the difference below would be
    // zero.
    const int before = clicks;
    engine.Run(1);
    engine.finger.Release();
    // By now the repeats have sped up: between 15 and 21 in one second, against a single repeat in
    // the first 0.6.
    EXPECT_NEAR(clicks - before, 18, 3);
}

TEST_F(ButtonsTest, AReleaseEndsWithItsFadeUnlessANewPressCutsIt) {
    Load("{name: Ok, Image: {}, ButtonBase: {background: .}}");
    auto& button = engine.Find<ButtonBase>("Ok");
    button.Initialize();
    const int& released = engine.Count(button.onClickReleased);

    engine.finger.Tap("Ok");
    engine.Run(0.05);
    // The second press lands 0.05 seconds into the first release's fade. The half second of
    // holding that follows is long enough to show that the cut fade never reports its end.
    engine.finger.Press("Ok");
    engine.Run(0.5);
    EXPECT_EQ(released, 0);

    engine.finger.Release();
    // The signal waits for the fade, so it's still silent 0.1 seconds after lifting and has come
    // once by 0.3.
    engine.Run(0.1);
    EXPECT_EQ(released, 0);
    engine.Run(0.2);
    EXPECT_EQ(released, 1);
}

TEST_F(ButtonsTest, OneTabIsSelectedAndOnlyAClickChangesIt) {
    // The doubled braces are fmt escapes that come out as single YAML braces; only the name and x
    // are filled in.
    const auto tab = [](const std::string& name, int x) {
        return fmt::format(R"({{name: {}, RectTransform: {{position: [{}, 0]}}, Image: {{}}, CanvasGroup: {{}},
            TabButton: {{background: ., selectedArea: Lit, nonSelectedArea: Dim, resizableArea: .,
                         nonSelectedWidth: 100, selectedWidth: 200}},
            children: [{{name: Lit, active: false, CanvasGroup: {{}}}}, {{name: Dim, CanvasGroup: {{}}}}]}})",
                           name, x);
    };
    Load("{name: Tabs, TabButtonsGroup: {}, children: [" + tab("A", -300) + "," + tab("B", 300) + "]}");
    auto& group = engine.Find<TabButtonsGroup>("Tabs");
    group.Initialize();
    const int& changes = engine.Count(group.onTabSelected);
    engine.Run(0.3);

    // Three ways that must not change the selection: an index past the two tabs (0 and 1), a tap
    // on the tab already selected, and a press on B that leaves it before the release.
    group.Select(2);
    engine.finger.Tap("A");
    engine.finger.Press("B");
    engine.finger.MoveBy({0, 300}, 3);
    engine.finger.Release();
    EXPECT_EQ(changes, 0);

    // No time runs between these taps, so the one on A comes while the change to B is under way
    // and is dropped. That leaves one change, index 1 and B at its selected width of 200.
    engine.finger.Tap("B");
    engine.finger.Tap("A");
    engine.Run(0.3);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(group.SelectedTabButtonIndex(), 1);
    EXPECT_FALSE(engine.Find("A/Lit").IsActiveSelf());
    EXPECT_EQ(engine.Find<RectTransform>("B").Size().x, 200);
}

TEST_F(ButtonsTest, AToggleExpandsWhileItIsOn) {
    Load(R"({name: Filter, Image: {}, Toggle: {}, LayoutElement: {},
             ButtonToggle: {element: ., background: ., normalSize: 100, expandedSize: 300}})");
    auto& toggle = engine.Find<ButtonToggle>("Filter");
    toggle.Initialize();
    const int& selections = engine.Count(toggle.onSelected);
    // The first tap turns the toggle on and the size goes to 300, the second turns it off and
    // returns it to 100. Only turning on counts as a selection.
    for (const float size : {300.0f, 100.0f}) {
        engine.finger.Tap("Filter");
        engine.Run(0.3);
        EXPECT_EQ(engine.Find<LayoutElement>("Filter").PreferredSize(), Vec2(size));
    }
    EXPECT_EQ(selections, 1);
}

} // namespace
} // namespace Velkaro::Core
