/*
 * Follows movement input from keys and an on-screen stick to the value a character reads. The
 * stick writes to a virtual control, the Move action combines that control with the keys, and a
 * component on the player picks up the result in its update. Run reads the same action by name
 * from the run-wide set instead, so the tests can compare both ways. Key changes need a step of
 * the engine before they show.
 */
#include "engine/input/input_actions.h"
#include "engine/input/on_screen_stick.h"
#include "engine/runtime/time.h"
#include "tests/engine/support/test_canvas.h"

namespace Velkaro::Testing {

/// Reads "Move" in its update, as a character would.
struct MoveReader : Component {
    void OnUpdate() override { seen = Owner().GetComponent<PlayerInput>()->ReadValue("Move"); }

    // A value that no input gives, so a test can't pass by accident when the update hasn't run.
    Vec2 seen{-9};
};

namespace {

// The player and the stick know each other just through the control path stick/left, which has to
// match in both. The base is 100 wide, so the stick's radius is 50, and at rest its centre is at
// (200, 200).
constexpr std::string_view Stick = R"(
{name: Player, PlayerInput: {actions: [{name: Move, keys: [{}], virtualControls: [stick/left]}]}},
{name: Stick, RectTransform: {anchor: Fill}, OnScreenStick: {controlPath: stick/left, base: Base, handle: Base/Handle},
 children: [{name: Base, RectTransform: {anchor: BottomLeft, position: [150, 150], size: 100},
             children: [{name: Handle, RectTransform: {size: 40}}]}]})";

class InputActionsTest : public CanvasTest {
protected:
    void LoadStick() {
        Load(Stick);
        engine.Find("Player").AddComponent<MoveReader>();
    }

    Vec2 Seen() { return engine.Find<MoveReader>("Player").seen; }
    Vec2 Run(std::string_view action) const { return Runtime::Get<InputActions>().ReadValue(action); }
    Vec2 Centre(std::string_view name) { return RectTransform::Of(engine.Find(name)).ScreenRect().Center(); }

    InputFeed& feed = Runtime::Get<InputFeed>();
};

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST_F(InputActionsTest, KeysMoveInTheFrameTheyChangeAlsoAtTimeScaleZero) {
    LoadStick();
    // The second round repeats everything with the time scale at zero, as in a paused game, where
    // input still has to work.
    for (const float scale : {1.0f, 0.0f}) {
        Time::SetScale(scale);
        feed.PressKey(Key::W);
        engine.Step();
        ExpectNear(Seen(), {0, 1});
        feed.PressKey(Key::D);
        engine.Step();
        // Two keys together give a diagonal of length 1, about 0.71 each way, so moving diagonally
        // is no faster.
        ExpectNear(Seen(), Normalized(Vec2(1, 1)));
        ExpectNear(Run("Move"), Normalized(Vec2(1, 1)));
        feed.ReleaseKey(Key::W);
        feed.ReleaseKey(Key::D);
        engine.Step();
        EXPECT_EQ(Seen(), Vec2(0));
    }
    // A key pressed and let go between two frames still counts for one.
    feed.PressKey(Key::A);
    // Both changes arrive before the step, so the press has to be remembered for one frame
    // although the key is already up.
    feed.ReleaseKey(Key::A);
    engine.Step();
    ExpectNear(Seen(), {-1, 0});
    engine.Step();
    EXPECT_EQ(Seen(), Vec2(0));
}

TEST_F(InputActionsTest, AFloatingStickMovesThePlayerFromWhereverTheFingerLands) {
    LoadStick();
    const Vec2 rest = Centre("Base");
    for (const float scale : {1.0f, 0.0f}) {
        Time::SetScale(scale);
        // The base jumps to the finger, so the offset starts at zero and the player doesn't move
        // yet.
        finger.Press({700, 400});
        ExpectNear(Centre("Base"), {700, 400});
        EXPECT_EQ(Seen(), Vec2(0));

        finger.MoveBy({30, 0});
        // 30 of a radius of 50 is 0.6.
        ExpectNear(Seen(), {0.6f, 0});
        ExpectNear(Centre("Handle"), {730, 400});
        // Beyond the rim the value keeps its direction at length 1.
        finger.MoveBy({-30, 200});
        // The offset is now (0, 200). It is cut to the radius, so the value is (0, 1) and the
        // handle stops 50 above the base.
        ExpectNear(Seen(), {0, 1});
        ExpectNear(Centre("Handle"), {700, 450});

        finger.Release();
        EXPECT_EQ(Seen(), Vec2(0));
        EXPECT_EQ(Run("Move"), Vec2(0));
        // Letting go also takes the base back to its place, ready for the second round.
        ExpectNear(Centre("Base"), rest);
        ExpectNear(Centre("Handle"), rest);
    }
}

TEST_F(InputActionsTest, OnlyTheFirstFingerSteersAndDisablingLetsGo) {
    LoadStick();
    OnScreenStick& stick = engine.Find<OnScreenStick>("Stick");
    TestFinger second(engine, 1);
    finger.Press({300, 300});
    second.Press({800, 800});
    // This finger moves while the first holds the stick, so its drag must change nothing.
    second.MoveBy({50, 0});
    EXPECT_EQ(Seen(), Vec2(0));
    finger.MoveBy({0, -50});
    ExpectNear(Seen(), {0, -1});
    // Keys and the stick: the longer of the two wins.
    feed.PressKey(Key::Right);
    engine.Step();
    ExpectNear(Seen(), {0, -1});

    stick.SetEnabled(false);
    engine.Step();
    EXPECT_EQ(Seen(), Vec2(0));
    // The first finger is still down here, but disabling has ended its hold on the stick.
    EXPECT_FALSE(stick.IsPressed());
    finger.Release();
    second.Release();
    stick.SetEnabled(true);
    // Steering again takes a new press after the stick is enabled. Moving 25 to the left of it is
    // half the radius.
    finger.Press({500, 500});
    finger.MoveBy({-25, 0});
    ExpectNear(Seen(), {-0.5f, 0});
}

TEST_F(InputActionsTest, AFixedStickTakesOnlyPressesOnItsBase) {
    // Replaces zero characters, which inserts the setting in front of "base: Base" and leaves the
    // rest of the scene as it is.
    Load(std::string(Stick).replace(Stick.find("base: Base"), 0, "floating: false, "));
    engine.Find("Player").AddComponent<MoveReader>();
    finger.Press({700, 400});
    // The press missed the base, so dragging that finger does nothing either.
    finger.MoveBy({10, 0});
    EXPECT_EQ(Seen(), Vec2(0));
    finger.Release();

    // 25 to the right of the centre at (200, 200) gives 0.5 at once, because a fixed base doesn't
    // move under the finger.
    finger.Press({225, 200});
    ExpectNear(Seen(), {0.5f, 0});
    ExpectNear(Centre("Base"), {200, 200});
    finger.MoveBy({0, -100});
    // The offset from the centre is (25, -100), a ratio of 1 to -4, and it lies beyond the rim, so
    // just its direction is left.
    ExpectNear(Seen(), Normalized(Vec2(1, -4)));
    finger.Release();
    EXPECT_EQ(Seen(), Vec2(0));
}

TEST_F(InputActionsTest, PlayerInputLendsItsActionsToTheRunWhileEnabled) {
    LoadStick();
    PlayerInput& input = engine.Find<PlayerInput>("Player");
    Runtime::Get<InputActions>().SetVirtualControl("stick/left", {0.25f, 0});
    EXPECT_NE(Runtime::Get<InputActions>().Find("Move"), nullptr);
    ExpectNear(input.ReadValue("Move"), {0.25f, 0});
    // An action that doesn't exist reads as zero instead of failing.
    EXPECT_EQ(input.ReadValue("Jump"), Vec2(0));
    input.SetEnabled(false);
    EXPECT_EQ(Runtime::Get<InputActions>().Find("Move"), nullptr);
    EXPECT_EQ(Run("Move"), Vec2(0));
    // Disabling withdraws the actions from the run, while the component can still read its own.
    ExpectNear(input.ReadValue("Move"), {0.25f, 0});
}

} // namespace
} // namespace Velkaro::Testing
