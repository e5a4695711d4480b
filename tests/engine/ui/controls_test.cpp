/*
 * Checks the UI controls by loading small scenes from text, acting on them with a simulated finger
 * or through setters, and reading back boxes, events and values. A gesture takes an object's name
 * or a screen point, and engine.Run gives animations, coasting and springs the time to settle.
 * Handlers capture the fixture or a test's locals by reference, so they must not be called after
 * that test has ended.
 */
#include "engine/input/event_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_particles.h"
#include "tests/engine/support/test_canvas.h"

namespace Velkaro::Testing {
namespace {

using testing::ElementsAre;

class ControlsTest : public CanvasTest {
protected:
    void CountClicks(std::string_view name) {
        engine.Find<Button>(name).onClick.Add({Unowned, [this] { ++clicks; }});
    }

    /// A list that shows 500 of its 2000 units.
    ScrollView& LoadList() {
        // With 2000 of content the list can scroll by 1500. The button sits near the top, so a
        // finger can press it and drag the list from there.
        Load(R"({template: ui/scroll_view, RectTransform: {anchor: Center, size: [500, 510]}, overrides: {
                  Viewport/Content: {RectTransform: {height: 2000}, children: [
                    {template: ui/button, RectTransform: {anchor: Top, position: [0, -200]}}]}}})");
        return engine.Find<ScrollView>("ScrollView");
    }

    int clicks = 0;
};

TEST_F(ControlsTest, AButtonSinksSoundsAndClicksUnlessItOrAGroupIsOff) {
    Load("{name: Group, CanvasGroup: {}, children: [{template: ui/button}]}");
    CountClicks("Button");
    std::vector<std::string> sounds;
    EventSystem::Current().playSound = {Unowned, [&](const std::string& name) { sounds.push_back(name); }};
    // Scaled time stands still, so the button has to sink and come back on unscaled time.
    Time::SetScale(0);
    const auto resting = BoxOf("Body");

    finger.Tap("Button");
    EXPECT_LT(BoxOf("Body")[1], resting[1]);
    engine.Run(0.3);
    EXPECT_EQ(BoxOf("Body"), resting);

    // First the group is off and the button on, then the other way round. Either alone must stop
    // the tap, which leaves one click and one sound from the first.
    engine.Find<CanvasGroup>("Group").SetInteractable(false);
    finger.Tap("Button");
    engine.Find<CanvasGroup>("Group").SetInteractable(true);
    engine.Find<Button>("Button").SetInteractable(false);
    finger.Tap("Button");
    EXPECT_EQ(BoxOf("Body"), resting);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(sounds, ElementsAre("ui_click"));
}

TEST_F(ControlsTest, OneTabIsOnAtATime) {
    Load("{template: ui/tab_bar, children: [{name: A, template: ui/tab, Toggle: {isOn: true}}, {name: B, template: "
         "ui/tab}]}");
    std::vector<std::string> heard;
    for (const char* name : {"A", "B"})
        engine.Find<Toggle>(name).onValueChanged.Add(
            {Unowned, [&heard, name](bool isOn) { heard.push_back(fmt::format("{} {}", name, isOn)); }});

    finger.Tap("B");
    // A second tap on the tab that is on must neither switch it off nor raise another event.
    finger.Tap("B");
    EXPECT_THAT(heard, ElementsAre("A false", "B true"));
    EXPECT_FALSE(engine.Find("A/Body/Selected").IsActiveSelf());
    EXPECT_TRUE(engine.Find("B/Body/Selected").IsActiveSelf());
}

TEST_F(ControlsTest, ASliderClampsSurvivesNaNAndFollowsTheFinger) {
    Load("{template: ui/slider, RectTransform: {width: 412}, Slider: {value: 15, min: 10, max: 20}}");
    Slider& slider = engine.Find<Slider>("Slider");
    EXPECT_EQ(BoxOf("Fill")[2], 200);
    slider.SetValue(99);
    EXPECT_EQ(slider.Value(), 20);
    // NaN compares false with everything, so a clamp made of plain comparisons could let it
    // through. The slider has to fall back to its minimum.
    slider.SetValue(std::nanf(""));
    EXPECT_EQ(slider.Value(), 10);

    // The fill can be 400 wide, from x 300 to 700. At 400 the finger is a quarter along, 10 + 10 /
    // 4 = 12.5, and at 600 three quarters, 17.5. The vertical part of the move does not count.
    finger.Press({400, 500});
    EXPECT_FLOAT_EQ(slider.Value(), 12.5f);
    finger.MoveBy({200, 300});
    EXPECT_FLOAT_EQ(slider.Value(), 17.5f);
}

TEST_F(ControlsTest, ADragThatStartsOnAButtonScrollsCoastsAndDoesNotClick) {
    const ScrollView& view = LoadList();
    CountClicks("Button");
    finger.Press("Button");
    // The drag takes the press away from the button, so the release is no click, and the speed at
    // that moment carries the content on.
    finger.MoveBy({0, 120}, 6);
    finger.Release();
    const float released = view.Content().AnchoredPosition().y;
    engine.Run(4);
    EXPECT_GT(view.Content().AnchoredPosition().y, released + 200);
    EXPECT_EQ(view.Velocity(), Vec2(0));
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, AListGivesAtItsEndAndSpringsBack) {
    ScrollView& view = LoadList();
    finger.Press("Button");
    finger.MoveBy({0, -400}, 10);
    // Beyond its end the list follows with resistance: a pull of 400 moves it by less than 300.
    EXPECT_THAT(view.Content().AnchoredPosition().y, testing::AllOf(testing::Lt(-50), testing::Gt(-300)));
    finger.Release();
    engine.Run(1);
    EXPECT_NEAR(view.VerticalNormalizedPosition(), 1, 1e-4);

    // 1 is the top and 0 the bottom, where the content has moved by 2000 - 500 = 1500.
    view.SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(view.Content().AnchoredPosition().y, 1500, 0.01);
    view.SetNormalizedPosition(view.NormalizedPositionOf(RectTransform::Of(engine.Find("Button"))));
    EXPECT_NEAR(finger.CenterOf("Button").y, finger.CenterOf("Viewport").y, 0.01);
}

struct NumberedRows : Object, IListSource {
    int GetNumberOfCells(RecyclingList&) override { return count; }
    float GetCellViewSize(RecyclingList&, int) override { return 200; }
    ListCell& GetCellView(RecyclingList& list, int dataIndex) override {
        ListCell& cell = list.GetCellView(*cellTemplate);
        // The list may hand back a cell that showed another row before, so the name is set on
        // every call.
        cell.Owner().SetName(fmt::format("Cell {}", dataIndex));
        return cell;
    }

    Ref<ListCell> cellTemplate;
    int count = 1000;
};

TEST_F(ControlsTest, ARecyclingListMakesOnlyTheCellsInSight) {
    Load("{template: ui/recycling_list}, {name: Template, active: false, ListCell: {}}");
    NumberedRows rows;
    rows.cellTemplate = &engine.Find<ListCell>("Template");
    engine.Find<RecyclingList>("List").SetSource(&rows);
    engine.Step();
    EXPECT_THAT(BoxOf("Cell 1"), ElementsAre(18, 570, 964, 200));

    engine.Find<ScrollView>("List").SetVerticalNormalizedPosition(0);
    engine.Step();
    EXPECT_EQ(BoxOf("Cell 999")[1], 16);
    // After a jump across 1000 rows the content still has six children at most: their number
    // follows the view, not the count.
    EXPECT_LE(engine.Find("Content").Children().size(), 6u);

    // The list stands at row 999 when the rows shrink to two, and has to find its way back to rows
    // that exist.
    rows.count = 2;
    engine.Find<RecyclingList>("List").ReloadData();
    engine.Run(2);
    EXPECT_EQ(engine.Find("Content").GetComponentsInChildren<ListCell>().size(), 2u);
}

TEST_F(ControlsTest, ADropdownMarksItsChoiceAndChoosesOrClosesOnATapOutside) {
    Load("{template: ui/dropdown, Dropdown: {options: [Oak, Elm, Ash]}}");
    finger.Tap("Dropdown");
    finger.Tap("Item 1");
    EXPECT_EQ(engine.Find<Label>("Dropdown/Body/Caption").Text(), "Elm");
    EXPECT_FALSE(engine.Find("Options").IsActiveSelf());

    finger.Tap("Dropdown");
    // The string_view makes this a comparison of text; two const char* would be compared by
    // address.
    for (const char* item : {"Item 0", "Item 1", "Item 2"})
        EXPECT_EQ(engine.Find(item).Find("Body/Check")->IsActiveSelf(), item == std::string_view("Item 1")) << item;
    finger.Tap({5, 995});
    EXPECT_FALSE(engine.Find("Options").IsActiveSelf());
    EXPECT_EQ(engine.Find<Dropdown>("Dropdown").Value(), 1);
}

TEST_F(ControlsTest, ADropdownOpensWithItsChoiceInSight) {
    Load("{template: ui/dropdown, RectTransform: {anchor: Top}}");
    auto& dropdown = engine.Find<Dropdown>("Dropdown");
    dropdown.SetOptions({"Oak", "Elm", "Ash", "Yew", "Fir", "Box", "Bay", "Elder", "Rowan"});
    // Last, first, middle: each opening has to scroll somewhere other than the one before.
    for (const int chosen : {8, 0, 4}) {
        dropdown.SetValue(chosen);
        finger.Tap("Dropdown");
        const Rect view = RectTransform::Of(engine.Find("Options/List/Viewport")).ScreenRect();
        const std::string item = fmt::format("Item {}", chosen);
        EXPECT_TRUE(view.Contains(RectTransform::Of(engine.Find(item)).ScreenRect().Center())) << item;
        dropdown.Hide();
        engine.Step();
    }
}

TEST_F(ControlsTest, EachParticleArrivesOnceToItsOwnEmitterAlsoAtAHiddenTarget) {
    Load(R"({name: Target, active: false, UIParticleAttractor: {}},
            {name: A, UIParticleEmitter: {burst: {count: 1, cycles: 5}}},
            {name: B, UIParticleEmitter: {burst: {count: 3}}})");
    std::map<std::string, int> arrivals;
    auto& attractor = engine.Find<UIParticleAttractor>("Target");
    attractor.attracted.Add({Unowned, [&](UIParticleEmitter& emitter) { ++arrivals[emitter.Name()]; }});
    for (const char* name : {"A", "B"}) {
        attractor.AddEmitter(engine.Find<UIParticleEmitter>(name));
        engine.Find<UIParticleEmitter>(name).Play();
    }
    engine.Step(2);
    EXPECT_TRUE(arrivals.empty());
    // One long frame, then short ones. A makes 1 * 5 particles and B 3, and comparing the whole
    // map also catches a particle counted twice or credited to the wrong emitter.
    engine.StepBy(5);
    engine.Run(2);
    EXPECT_EQ(arrivals, (std::map<std::string, int>{{"A", 5}, {"B", 3}}));
}

} // namespace
} // namespace Velkaro::Testing
