/*
 * Drives an immediate-mode debug page through simulated touches, typing and wheel turns, and
 * checks that the game underneath doesn't get the touches the page has used. Draw describes the
 * page anew on each pass and stores what the controls return in the fixture, so a test reads
 * results from plain members. Tests look up a control by name in the list of shown controls, tap
 * its centre and let a few frames pass before they check.
 */
#include "engine/debug_gui/debug_gui.h"

#include "engine/core/error.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "tests/engine/support/test_engine.h"

#include <gtest/gtest.h>

namespace Velkaro {
namespace {

struct DebugGuiTest : testing::Test, Object {
    DebugGuiTest() {
        DebugGui::Pass().Add({this, &DebugGuiTest::Draw});
        Gestures::Current().simpleTap.Add({this, [this](const Gesture&) { ++worldTaps; }});
        // Lets the page be drawn first, because Find can only see controls that have been shown.
        engine.Step(3);
    }

    void Draw() {
        DebugGui::BeginArea({10, 10, 300, 400});
        DebugGui::BeginVertical(DebugGui::Style::Box);
        DebugGui::BeginHorizontal();
        DebugGui::Label("Name");
        // The control keeps no text of its own: it gets the current value and returns the edited
        // one, so dropping the result would lose the typing.
        name = DebugGui::TextField(name);
        DebugGui::EndHorizontal();
        muted = DebugGui::Toggle(muted, "Muted");
        DebugGui::Label("Speed");
        speed = DebugGui::HorizontalSlider(speed, 0, 10);
        // The throw skips the End calls below, so the next pass has to cope with groups left open.
        if (DebugGui::Button("Fail"))
            throw Error("The page failed");
        scroll = DebugGui::BeginScrollView(scroll, {.height = 100});
        // Keeps the earlier pick unless this row was pressed in this pass.
        for (int row = 0; row < 20; ++row)
            picked = DebugGui::Button(fmt::format("Row {}", row)) ? row : picked;
        DebugGui::EndScrollView();
        DebugGui::EndVertical();
        DebugGui::EndArea();
    }

    // Labels are passed over. The text field and the slider are found by the label drawn just
    // before them, as they are given no name themselves.
    static std::optional<Vec2> Find(std::string_view wanted) {
        for (const DebugGui::Control& control : DebugGui::ShownControls())
            if (control.interactive && control.name == wanted)
                return control.screenRect.Center();
        return std::nullopt;
    }

    void Tap(std::optional<Vec2> point) {
        // value() throws if the control wasn't found, so a missing control fails the test here.
        Runtime::Get<InputFeed>().Press(0, point.value());
        Runtime::Get<InputFeed>().Release(0, point.value());
        engine.Step(4);
    }

    Testing::TestEngine engine;
    std::string name = "Ada";
    bool muted = false;
    float speed = 0;
    Vec2 scroll{0};
    int picked = -1;
    int worldTaps = 0;
};

TEST_F(DebugGuiTest, ControlsAnswerTouchesAndKeepThemFromTheGame) {
    Tap(Find("Muted"));
    // The middle of a slider from 0 to 10 is about 5.
    Tap(Find("Speed"));
    Tap(Find("Row 1"));
    Tap(Find("Name"));
    Runtime::Get<InputFeed>().TypeText("m");
    engine.Step();

    EXPECT_TRUE(muted);
    EXPECT_NEAR(speed, 5, 0.1f);
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(name, "Adam");
    EXPECT_EQ(worldTaps, 0);
    // Lies to the right of the page's area, so this tap reaches the game.
    Tap(Vec2(400, 100));
    EXPECT_EQ(worldTaps, 1);
}

TEST_F(DebugGuiTest, AScrollViewFollowsTheWheelAndItsStoredPosition) {
    // Rows scrolled out of the view, 100 high, are not listed as shown.
    EXPECT_FALSE(Find("Row 19"));
    // The wheel acts on what is under the pointer, so the pointer goes onto a row first.
    Runtime::Get<InputFeed>().Move(0, Find("Row 1").value());
    Runtime::Get<InputFeed>().TurnWheel(-100);
    engine.Step(3);
    EXPECT_TRUE(Find("Row 19"));
    EXPECT_GT(scroll.y, 100);

    scroll = {0, 0};
    engine.Step(3);
    EXPECT_TRUE(Find("Row 0"));
}

TEST_F(DebugGuiTest, APageThatThrowsIsLoggedAndDrawnAgain) {
    Tap(Find("Fail"));
    // One entry, although several frames were drawn since the tap.
    EXPECT_EQ(engine.log.Take(LogLevel::Exception).size(), 1u);
    Tap(Find("Row 0"));
    EXPECT_EQ(picked, 0);
}

} // namespace
} // namespace Velkaro
