/*
 * Checks three visual helpers in small scenes: rectangle tests against a viewport, an audio
 * listener that follows the camera, and the widget that shows what a turn earned. The first two
 * lay out scenes whose geometry can be worked out by hand. The third runs a whole city and waits
 * for its turns, so it depends on the payout of a built market.
 */
#include "city/simulation/effects/sound_helpers.h"
#include "city/simulation/effects/ui_rect_utils.h"
#include "city/simulation/effects/world_resource_delta_widget.h"
#include "city/types.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "tests/city/support/city_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Kelm {
namespace {

using namespace UIRectUtils;

TEST(UIRectUtils, TellsWhatIsInsideAndChangesPivotAndAnchorsInPlace) {
    Testing::TestEngine engine;
    engine.LoadScene(R"(
- name: Canvas
  RectTransform: {}
  Canvas: {}
  children:
    - name: Viewport
      RectTransform: {size: [400, 200], pivot: [0, 1]}
      children:
        - {name: Item, RectTransform: {size: [100, 40], position: [-190, 110]}}
)");
    engine.Step();
    auto& viewport = engine.Find<RectTransform>("Viewport");
    auto& item = engine.Find<RectTransform>("Item");
    // The viewport hangs from the middle of the canvas, spanning 0 to 400 across and -200 to 0 up.
    // The item's pivot lies 190 left of its centre and 110 above it, at (10, 10), which is (10,
    // 210) from the bottom left corner.
    EXPECT_EQ(GetElementPosInViewport(item, viewport, nullptr, 0, 0), Vec2(10, 210));

    // The item covers -40 to 60 across and -10 to 30 up, so it crosses the left and the top
    // border. Its pivot is 10 inside the left one but 10 above the top one, hence the distances 10
    // and -10.
    const std::tuple<CheckMode, bool, bool> cases[] = {{CheckMode::FullyInside, false, false},
                                                       {CheckMode::PivotInside, true, false},
                                                       {CheckMode::PartiallyInside, true, true}};
    for (const auto& [mode, horizontally, vertically] : cases) {
        InsideViewportHorizontalInfo across;
        InsideViewportVerticalInfo down;
        EXPECT_EQ(IsInsideViewportHorizontally(item, viewport, across, mode), horizontally);
        EXPECT_EQ(IsInsideViewportVertically(item, viewport, down, mode), vertically);
        EXPECT_EQ(across.isOutsideFromLeft, !horizontally);
        EXPECT_EQ(down.isOutsideFromTop, !vertically);
        EXPECT_EQ(across.pivotDistanceFromLeftBorder, 10);
        EXPECT_EQ(down.pivotDistanceFromTopBorder, -10);
    }

    const Rect place = item.ScreenRect();
    SetPivot(item, 1, 0);
    SetAnchors(item, 0, 0, 1, 0.5f);
    EXPECT_EQ(item.ScreenRect(), place);
    SetPivotToPoint(viewport, item);
    // The item's pivot is now its bottom right corner at (60, -10). Within the viewport that is 60
    // / 400 = 0.15 across and 190 / 200 = 0.95 up.
    EXPECT_EQ(viewport.Pivot(), Vec2(0.15f, 0.95f));
}

TEST(AudioListenerController, StandsOnTheGroundInTheMiddleOfTheView) {
    Testing::TestEngine engine{RegisterCityTypes};
    engine.LoadScene(R"(
- {name: Camera, active: false, Transform: {position: [2, 10, 0], rotation: [45, 0, 0]}, Camera: {}}
- {name: Ear, AudioListener: {}, AudioListenerController: {}}
)");
    engine.Step();
    EXPECT_EQ(engine.Find<Transform>("Ear").Position(), Vec3(0));
    engine.Find("Camera").SetActive(true);
    engine.Step();
    // From a height of 10, a view tilted down by 45 degrees meets the ground 10 further along z,
    // at (2, 0, 10). While the camera was inactive, the listener stayed at the origin.
    EXPECT_LT(glm::distance(engine.Find<Transform>("Ear").Position(), Vec3(2, 0, 10)), 0.01f);
}

TEST(WorldResourceDeltaWidget, ShowsATurnsGainsAndGoesBackToItsPool) {
    Testing::CityEngine city(
        {.gameData = R"({"globals": {"show-world-deltas": {"id": "show-world-deltas", "value": "true"}}})",
         .files = {{"city/texts/a_test/ATTRIBUTES.csv", "key,EN\nMONEY_GENERATION_DESC,+{0}\n"}}});
    city.Build("MARKET", {3, 2});
    const auto shown = [] { return Scenes::FindComponent<WorldResourceDeltaWidget>(); };

    for (int turn = 0; turn < 2; ++turn) {
        ASSERT_TRUE(city.RunUntil(shown));
        EXPECT_THAT(shown()->Owner().GetComponentInChildren<Label>()->Text(), testing::HasSubstr("10"));
        EXPECT_TRUE(city.RunUntil([&] { return !shown(); }, 2));
    }
    // Inactive widgets are counted too, so a single one after two turns shows that the second turn
    // reused the first one's widget.
    EXPECT_EQ(Scenes::FindComponents<WorldResourceDeltaWidget>(Search::IncludeInactive).size(), 1u);
}

} // namespace
} // namespace Velkaro::Kelm
