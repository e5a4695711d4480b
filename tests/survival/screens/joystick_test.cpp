/*
 * Drives an on-screen stick with a simulated finger and checks where its base sits, what value it
 * reports and which pointer callbacks fire. Every test begins with Load, which builds the scene
 * and fills the pointers the helpers read. Finger events change the stick, and engine steps then
 * let the base move and a press pass between owners. The scene also holds a world button on a
 * canvas sorted below the stick, so one finger can be contested by both.
 */
#include "engine/input/on_screen_stick.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "modules/buttons/basic_button.h"
#include "survival/screens/widgets/joystick_position_behaviour.h"
#include "survival/types.h"
#include "tests/engine/support/test_finger.h"
#include "tests/modules/support/module_services.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

class JoystickTest : public testing::Test {
protected:
    // The scene text passes through fmt::format, so literal braces are doubled and the one plain
    // pair receives follow. The pointers set at the end stay null until this has run, so
    // BaseCenter cannot be used earlier.
    void Load(bool follow) {
        engine.LoadScene(fmt::format(R"(
- name: Stick
  RectTransform: {{anchor: Fill}}
  Canvas: {{}}
  CanvasGroup: {{}}
  OnScreenStick: {{controlPath: stick/left, base: Base, handle: Base/Handle}}
  JoystickPositionBehaviour: {{stick: ., handle: Base, joystickGroup: ., shouldFollowPointer: {}}}
  children:
    - name: Base
      RectTransform: {{size: 280}}
      JoystickHandle:
        alphaCurve: {{keys: [{{time: 0, value: 0.2}}, {{time: 1, value: 1}}]}}
        topLeftCorner: TL
        topRightCorner: TR
        bottomRightCorner: BR
        bottomLeftCorner: BL
      children:
        - {{name: Handle, RectTransform: {{size: 120}}}}
        - {{name: TL, RectTransform: {{}}, Image: {{}}}}
        - {{name: TR, RectTransform: {{}}, Image: {{}}}}
        - {{name: BR, RectTransform: {{}}, Image: {{}}}}
        - {{name: BL, RectTransform: {{}}, Image: {{}}}}
- name: World
  RectTransform: {{anchor: Fill}}
  Canvas: {{sortingOrder: -10}}
  children:
    - name: Lever
      layer: WorldUI
      template: ui/game/button
      RectTransform: {{anchor: BottomLeft, position: [100, 100], size: [200, 200]}}
)",
                                     follow));
        joystick = &engine.Find<JoystickPositionBehaviour>("Stick");
        stick = &engine.Find<Engine::OnScreenStick>("Stick");
        base = &engine.Find<RectTransform>("Base");
    }

    // Adding the rect's centre to the local position gives the middle of the base wherever its
    // pivot lies.
    Vec2 BaseCenter() const { return Vec2(base->LocalPosition()) + base->GetRect().Center(); }
    float Alpha(std::string_view corner) { return engine.Find<Image>(corner).GetColor().a; }

    Testing::ModulesEngine engine{[](TypeRegistry& types) { RegisterScreensTypes(types); }};
    // Constructed from engine, so it must stay declared after it.
    Testing::TestFinger finger{engine};
    JoystickPositionBehaviour* joystick = nullptr;
    Engine::OnScreenStick* stick = nullptr;
    RectTransform* base = nullptr;
};

TEST_F(JoystickTest, AFingerPulledPastTheRimDrawsTheBaseAfterItAThirdOfTheWayEachFrame) {
    Load(true);
    const Vec2 rest = BaseCenter();
    finger.Press({300, 500});
    engine.Step();
    const Vec2 pressed = BaseCenter();
    EXPECT_NE(pressed, rest);
    EXPECT_TRUE(joystick->IsPointerDown() && joystick->HasBeenMovedAtLeastOnce());

    const float radius = joystick->JoystickRadius();
    ASSERT_FLOAT_EQ(radius, 140);
    finger.MoveBy({3 * radius, 0});
    // The finger is 420 from the pressed centre, three radii, yet the value is held to length 1.
    // No step has run since the move, so the value does not wait for a frame.
    EXPECT_NEAR(glm::length(stick->Value()), 1, 1e-4f);
    // The base closes in on the point that leaves the finger one radius from its middle.
    const Vec2 end = pressed + Vec2(2 * radius, 0);
    // If the base has not moved yet, the gap is 2 * 140 = 280, and keeping 0.6233 of it per frame
    // leaves about 174.5, 108.8 and 67.8. Comparing each gap with the one before checks the rate
    // and not just the direction.
    float remaining = glm::distance(BaseCenter(), end);
    for (int frame = 0; frame < 3; ++frame) {
        engine.Step();
        const float now = glm::distance(BaseCenter(), end);
        EXPECT_NEAR(now / remaining, 0.6233f, 1e-3f) << frame;
        remaining = now;
    }

    // The push went right: the right-hand marks are lit, and they stay so after the release.
    EXPECT_GT(Alpha("TR"), Alpha("TL"));
    finger.Release();
    engine.Step();
    // The return to rest is complete after a single step, unlike the gradual chase above.
    EXPECT_EQ(BaseCenter(), rest);
    EXPECT_EQ(stick->Value(), Vec2(0));
    EXPECT_GT(Alpha("TR"), Alpha("TL"));
}

TEST_F(JoystickTest, WithoutFollowTheBaseStaysAndDisablingUnderTheFingerLetsGo) {
    Load(false);
    int downs = 0, ups = 0;
    joystick->onPointerDown = {Unowned, [&] { ++downs; }};
    joystick->onPointerUp = {Unowned, [&] { ++ups; }};
    finger.Tap({300, 500});
    // A tap with no travel is enough to set this flag.
    EXPECT_TRUE(joystick->HasBeenMovedAtLeastOnce());
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);

    finger.Press({300, 500});
    engine.Step();
    const Vec2 pressed = BaseCenter();
    finger.MoveBy({420, 0});
    engine.Step(5);
    EXPECT_EQ(BaseCenter(), pressed);

    joystick->SetEnableJoystick(false);
    // Disabling raises the callback itself, before any step. The real release that follows must
    // therefore not raise it a second time.
    EXPECT_EQ(ups, 2);
    EXPECT_FALSE(joystick->IsPointerDown());
    EXPECT_EQ(stick->Value(), Vec2(0));
    finger.Release();
    engine.Step();
    EXPECT_EQ(ups, 2);
    joystick->SetEnableJoystick(false);
    EXPECT_EQ(ups, 2);
    // Switching off says the finger is up even with none down.
    joystick->SetEnableJoystick(true);
    joystick->SetEnableJoystick(false);
    // The three ups come from the tap, from disabling under the finger and from disabling with no
    // finger down. The two downs are the tap and the press, so a listener cannot rely on the calls
    // pairing up.
    EXPECT_EQ(ups, 3);
    EXPECT_EQ(downs, 2);
}

TEST_F(JoystickTest, UnderAnotherMenuTheStickIsNotDrawnTakesNoFingerAndLetsGoOfOne) {
    Load(true);
    const auto group = [&] { return engine.Find<CanvasGroup>("Stick").Alpha(); };
    EXPECT_FLOAT_EQ(group(), 0.4f);
    finger.Press({300, 500});
    engine.Step();
    finger.MoveBy({100, 0});
    ASSERT_NE(stick->Value(), Vec2(0));

    joystick->SetCovered(true);
    EXPECT_FLOAT_EQ(group(), 0);
    EXPECT_FALSE(joystick->IsPointerDown());
    EXPECT_EQ(stick->Value(), Vec2(0));
    finger.Release();
    // The old touch has been released, so this is a fresh press: a covered stick must refuse a new
    // finger as well as drop the one it had.
    finger.Press({500, 900});
    engine.Step();
    finger.MoveBy({100, 0});
    EXPECT_FALSE(joystick->IsPointerDown());
    EXPECT_EQ(stick->Value(), Vec2(0));
    EXPECT_FLOAT_EQ(group(), 0);
    finger.Release();

    // Uncovered it shows faint again, unless it was switched off meanwhile.
    joystick->SetCovered(false);
    EXPECT_FLOAT_EQ(group(), 0.4f);
    joystick->SetCovered(true);
    joystick->SetEnableJoystick(false);
    joystick->SetEnableJoystick(true);
    // Being covered and being switched off are separate conditions, and either one holds the alpha
    // at 0. Switching on under a cover reveals nothing, and neither does uncovering while switched
    // off.
    EXPECT_FLOAT_EQ(group(), 0);
    joystick->SetEnableJoystick(false);
    joystick->SetCovered(false);
    EXPECT_FLOAT_EQ(group(), 0);
    EXPECT_TRUE(joystick->HasBeenMovedAtLeastOnce());
}

TEST_F(JoystickTest, APressOnTheWorldsInterfaceGoesThereAndSlidingOffTakesTheStick) {
    Load(true);
    int clicks = 0;
    engine.Find<Prototype::BasicButton>("Lever").onClick.Add({Unowned, [&] { ++clicks; }});
    finger.Tap(finger.CenterOf("Lever"));
    engine.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(stick->IsPressed());
    EXPECT_FALSE(joystick->HasBeenMovedAtLeastOnce());

    finger.Press(finger.CenterOf("Lever"));
    engine.Step();
    // While the button holds the finger the behaviour remembers an object here, and the stick
    // stays unpressed.
    EXPECT_NE(joystick->WorldUIObject(), nullptr);
    EXPECT_FALSE(stick->IsPressed());
    finger.MoveBy({600, 600});
    engine.Step();
    EXPECT_EQ(joystick->WorldUIObject(), nullptr);
    EXPECT_TRUE(stick->IsPressed());
    EXPECT_TRUE(joystick->IsPointerDown());
    finger.Release();
    engine.Step();
    // Still the one click from the tap: a press that slides off the button does not count as a
    // click.
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(stick->IsPressed());
}

} // namespace
} // namespace Velkaro::Drovane
