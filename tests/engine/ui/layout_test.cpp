/*
 * Loads small scenes and compares the boxes that anchors, canvases, rows, columns, grids and
 * fitters give their objects. BoxOf yields left, bottom, width and height in pixels, with y
 * growing upwards, on a screen of 1000 x 1000 unless a test resizes it. Changes to anchors and
 * parents are read back at once, whereas the row and column tests call engine.Step first so that
 * the layout runs again.
 */
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "tests/engine/support/test_canvas.h"

namespace Velkaro::Testing {
namespace {

using testing::ElementsAre;
using LayoutTest = CanvasTest;

TEST_F(LayoutTest, AnchorsFollowTheParentAtOnceAndSurviveCopying) {
    Load(R"({name: Box, RectTransform: {anchor: TopLeft, position: [10, -20], size: [400, 200]}, children: [
              {name: Stripe, RectTransform: {margin: [10, 0, 30, 0], size: 50, anchor: FillBottom}}]})");
    // The box hangs from the top left corner, so its bottom is 1000 - 20 - 200 = 780. The stripe
    // loses 10 on the left and 30 on the right, which leaves 400 - 40 = 360.
    EXPECT_THAT(BoxOf("Box"), ElementsAre(10, 780, 400, 200));
    EXPECT_THAT(BoxOf("Stripe"), ElementsAre(20, 780, 360, 50));

    RectTransform::Of(engine.Find("Box")).SetSizeDelta({600, 100});
    EXPECT_THAT(BoxOf("Stripe"), ElementsAre(20, 880, 560, 50));

    RectTransform::Of(engine.Find("Stripe")).SetPosition({400, 500, 0});
    // The position is that of the pivot, here the middle of the bottom edge: 400 - 560 / 2 = 120.
    EXPECT_THAT(BoxOf("Stripe"), ElementsAre(120, 500, 560, 50));
    Instantiate(engine.Find("Stripe"), &engine.Find("Box"));
    EXPECT_EQ(BoxOf("Stripe(Clone)"), BoxOf("Stripe"));
}

TEST_F(LayoutTest, TheDesignFitsEveryScreenAndKeepsOutOfTheNotch) {
    engine.LoadScene("- template: ui/screen");
    const RectTransform& canvas = RectTransform::Of(engine.Find("Screen"));
    // The smaller of the two ratios to 1080 x 1920 sets the scale, so the design fits whole and
    // the other axis gains room. For 768 x 1024 that is 1024 / 1920 = 0.533, and 768 / 0.533 gives
    // 1440 units of width.
    for (const auto& [pixels, units] : {std::pair<Vec2Int, Vec2Int>{{540, 960}, {1080, 1920}},
                                        {{1080, 2400}, {1080, 2400}},
                                        {{768, 1024}, {1440, 1920}}}) {
        Screen::SetSize(pixels);
        engine.Step();
        // Converting to integers truncates, so adding a half rounds to the nearest unit.
        EXPECT_EQ(Vec2Int(canvas.Size() + 0.5f), units);
        EXPECT_THAT(BoxOf("Screen"), ElementsAre(0, 0, pixels.x, pixels.y));
    }
    // The screen is still 768 x 1024 from the last case of the loop.
    Screen::SetSafeArea({0, 20, 768, 950});
    engine.Step();
    EXPECT_THAT(BoxOf("SafeArea"), ElementsAre(0, 20, 768, 950));
}

TEST_F(LayoutTest, ARowSharesItsRoomAndClosesGaps) {
    Load(R"({name: Row, RectTransform: {anchor: BottomLeft, size: [600, 100]}, RowLayout: {padding: 10, spacing: 20},
             children: [{name: Fixed, RectTransform: {size: [100, 40]}},
                        {name: One, LayoutElement: {flexible: [1, 1]}},
                        {name: Free, LayoutElement: {ignore: true}},
                        {name: Three, LayoutElement: {flexible: [3, -1], preferred: [40, 20]}}]})");
    // Inside the padding are 580 units. Two gaps of 20, the fixed 100 and the preferred 40 of
    // Three leave 400, shared 1 to 3: One gets 100 and Three 40 + 300 = 340.
    EXPECT_THAT(BoxOf("Fixed"), ElementsAre(10, 30, 100, 40));
    EXPECT_THAT(BoxOf("One"), ElementsAre(130, 10, 100, 80));
    EXPECT_THAT(BoxOf("Three"), ElementsAre(250, 40, 340, 20));
    // An ignored child takes neither room nor a gap, and keeps its own centred box of 100 x 100.
    EXPECT_THAT(BoxOf("Free"), ElementsAre(250, 0, 100, 100));

    engine.Find("One").SetActive(false);
    engine.Step();
    // One gap and one share fewer: 580 - 20 - 100 = 460, all of it for Three.
    EXPECT_THAT(BoxOf("Three"), ElementsAre(130, 40, 460, 20));
}

TEST_F(LayoutTest, NestedFittersGrowWithWrappedTextInOneFrame) {
    Load(R"({name: Column, RectTransform: {anchor: TopLeft, width: 300}, SizeFitter: {height: true},
             ColumnLayout: {childWidth: Expand}, children: [
               {name: Text, Label: {text: One, size: 50}, SizeFitter: {height: true}},
               {name: Grid, GridLayout: {cellSize: [140, 50], spacing: 10}, SizeFitter: {height: true},
                children: [{name: A}, {name: B}, {name: C}]}]})");
    // Two cells of 140 with a gap of 10 fit into 300, so three cells make two rows, 110 high. The
    // single line of text adds 60.
    EXPECT_THAT(BoxOf("Column"), ElementsAre(0, 830, 300, 170));

    engine.Find<Label>("Text").SetText("Harbour harbour harbour");
    engine.Step();
    // The text now wraps to three lines of 60, so the column is 180 + 110 = 290 high. One step has
    // to carry that from the text's fitter up to the column's.
    EXPECT_THAT(BoxOf("Column"), ElementsAre(0, 710, 300, 290));
    EXPECT_THAT(BoxOf("B"), ElementsAre(155, 770, 140, 50));
    EXPECT_THAT(BoxOf("C"), ElementsAre(5, 710, 140, 50));
}

TEST_F(LayoutTest, AScreenCanvasPutInsideAnotherGoesByItsAnchors) {
    Load("{name: Holder, RectTransform: {size: 400}}");
    engine.LoadScene("- template: ui/popup", LoadMode::Additive, "Other");
    EXPECT_THAT(BoxOf("Popup"), ElementsAre(0, 0, 1000, 1000));
    engine.Find("Popup").SetParent(&engine.Find("Holder"), Keep::LocalPose);
    // Beneath a parent the popup fills the holder, which is centred: (1000 - 400) / 2 = 300. As a
    // root it fills the screen again.
    EXPECT_THAT(BoxOf("Popup"), ElementsAre(300, 300, 400, 400));
    engine.Find("Popup").SetParent(nullptr, Keep::LocalPose);
    EXPECT_THAT(BoxOf("Popup"), ElementsAre(0, 0, 1000, 1000));
}

TEST_F(LayoutTest, ACanvasTakenFromAnInactiveHolderLeavesTheOneInsideOutermost) {
    engine.LoadScene("- template: ui/popup", LoadMode::Additive, "Other");
    engine.LoadScene("- {name: Shelf, active: false, RectTransform: {size: 400}, Canvas: {}}", LoadMode::Additive,
                     "Shelf");
    engine.Find("Popup").SetParent(&engine.Find("Shelf"), Keep::LocalPose);
    // The holder is inactive when its canvas goes, so the popup must find out on activation that
    // it is now the outermost canvas. Otherwise it would keep to the 400 units of its parent.
    DestroyImmediate(&engine.Find<Canvas>("Shelf"));
    engine.Find("Shelf").SetActive(true);
    EXPECT_THAT(BoxOf("Popup"), ElementsAre(0, 0, 1000, 1000));
}

TEST_F(LayoutTest, APictureMadeAfterTheFramesLayoutFitsWhatChangedSince) {
    engine.LoadScene(R"(- {name: Camera, Transform: {position: [0, 0, -10]}, Camera: {}}
- {name: Screen, RectTransform: {}, Canvas: {}, CanvasScaler: {reference: [500, 2000]}}
- {name: Sign, RectTransform: {size: 100, scale: 0.01}, Canvas: {space: World}})");
    // This is the only step of the test. What the cases change later has to be picked up by Draw
    // itself.
    engine.Step();
    const Transform& camera = engine.Find("Camera").GetTransform();
    const RectTransform& screen = RectTransform::Of(engine.Find("Screen"));
    const RectTransform& sign = RectTransform::Of(engine.Find("Sign"));
    // The cases run in order on one scene and build on each other: matching the width gives 1000 /
    // 500 = 2, and the later widening gives 2000 / 500 = 4 only because that setting still holds.
    const struct {
        std::string_view change;
        std::function<void()> make;
        std::function<bool()> holds;
    } cases[] = {
        {"the camera turns",
         [&] {
             // The check takes the absolute dot product because a quaternion and its negative are
             // the same rotation.
             engine.Find("Camera").GetTransform().SetRotation(FromEuler({0, 30, 0}));
         },
         [&] { return Approximately(std::abs(glm::dot(sign.Rotation(), camera.Rotation())), 1); }},
        {"the scaler goes by the width", [&] { engine.Find<CanvasScaler>("Screen").SetMatchWidthOrHeight(0); },
         [&] { return screen.LocalScale() == Vec3(2); }},
        {"the screen widens",
         [] {
             Screen::SetSize({2000, 1000});
         },
         [&] { return screen.LocalScale() == Vec3(4); }},
        {"the sign goes onto the screen", [&] { engine.Find<Canvas>("Sign").SetSpace(CanvasSpace::Screen); },
         [&] { return sign.Size() == Vec2(2000, 1000) && sign.LocalScale() == Vec3(1); }},
    };
    for (const auto& test : cases) {
        // Once a fitting has changed nothing, the next one fits again only after a change that it reads.
        Draw();
        Draw();
        test.make();
        Draw();
        EXPECT_TRUE(test.holds()) << test.change;
    }
}

} // namespace
} // namespace Velkaro::Testing
