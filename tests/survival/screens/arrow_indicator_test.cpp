/*
 * Checks where an on-screen arrow is placed and which way its tip points as a target moves
 * relative to a player. The fixture loads one scene, then initializes and hides the indicator; the
 * test moves the target, calls UpdateArrow by hand and compares the result in pixels from the
 * screen's centre. The steps share one indicator, so the last expectation depends on the position
 * left by the step before it.
 */
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "survival/screens/widgets/ui_arrow_indicator.h"
#include "survival/types.h"
#include "tests/modules/support/module_services.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

// An orthographic camera down +z whose half height of 5 units fills the 1920 pixels of the screen: 192 pixels a unit.
class ArrowIndicatorTest : public testing::Test {
protected:
    ArrowIndicatorTest() {
        engine.LoadScene(R"(
- name: Eye
  Camera: {orthographic: true, orthographicSize: 5}
- {name: Player, Transform: {position: [0, 0, 10]}}
- {name: Target, Transform: {position: [0, 0, 10]}}
- name: Hud
  RectTransform: {}
  Canvas: {}
  UIArrowIndicator: {worldCamera: ../Eye, arrowUI: Arrow}
  children:
    - {name: Arrow, RectTransform: {anchor: Center, size: 100}}
)");
        indicator = &engine.Find<UIArrowIndicator>("Hud");
        arrow = &RectTransform::Of(engine.Find("Hud/Arrow"));
        indicator->Initialize();
        indicator->Hide();
    }

    /// Where the arrow sits from the screen's centre, and where its tip points.
    void Expect(Vec2 position, Vec2 pointing, const char* what) {
        EXPECT_NEAR(arrow->AnchoredPosition().x, position.x, 0.5f) << what;
        EXPECT_NEAR(arrow->AnchoredPosition().y, position.y, 0.5f) << what;
        // The arrow's own up axis, turned by its rotation, is the tip. A pointing of {0, -1}
        // therefore means half a turn.
        const Vec3 tip = arrow->LocalRotation() * Vec3(0, 1, 0);
        EXPECT_NEAR(tip.x, pointing.x, 0.01f) << what;
        EXPECT_NEAR(tip.y, pointing.y, 0.01f) << what;
    }
    void PlaceTarget(float x, float y) { engine.Find("Target").GetTransform().SetPosition({x, y, 10}); }

    Testing::ModulesEngine engine{[](TypeRegistry& types) { RegisterScreensTypes(types); }};
    Ref<UIArrowIndicator> indicator;
    Ref<RectTransform> arrow;
};

TEST_F(ArrowIndicatorTest, PointsAtTheTargetFromShortOfItAboveItWhenCloseAndFromInsideTheEdgeWhenOffScreen) {
    EXPECT_FALSE(arrow->Owner().IsActiveSelf());
    indicator->Show(engine.Find("Player"), engine.Find("Target"));
    EXPECT_TRUE(arrow->Owner().IsActiveSelf());

    PlaceTarget(2, 0);
    indicator->UpdateArrow();
    // 2 units at 192 pixels each put the target at 384; the arrow stops 80 pixels short, at 304.
    Expect({384 - 80, 0}, {1, 0}, "two units to the right");

    PlaceTarget(0, 0.2f);
    indicator->UpdateArrow();
    // 0.2 units are 38.4 pixels, less than the 80 of the orbit, so the arrow goes above the target
    // rather than between it and the player.
    Expect({0, 38.4f + 80}, {0, -1}, "within the orbit: above, pointing down");

    PlaceTarget(100, 0);
    indicator->UpdateArrow();
    Expect({540 - 50 - 80, 0}, {1, 0}, "far off to the right, held 50 pixels inside the edge");

    // The target moves to the other side after hiding, so an update that still ran would show as a
    // changed position and a flipped tip.
    indicator->Hide();
    PlaceTarget(-2, 0);
    indicator->UpdateArrow();
    EXPECT_FALSE(arrow->Owner().IsActiveSelf());
    Expect({540 - 50 - 80, 0}, {1, 0}, "hidden, it stays where it was");
}

} // namespace
} // namespace Velkaro::Drovane
