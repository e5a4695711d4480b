/*
 * Drives buttons in a loaded scene with a simulated finger and checks which gestures count as
 * clicks. The fixture installs an economy, loads a list with a button in it and several
 * free-standing buttons, then records the time of each onClick. The tests separate a tap from a
 * drag of the surrounding list, spoil presses in several ways, and cover price checks,
 * accelerating repeats and the toggle, along with the sounds and script events that go with a
 * click.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "modules/buttons/buy_button.h"
#include "modules/buttons/toggle_button.h"
#include "tests/engine/support/test_finger.h"
#include "tests/modules/support/module_services.h"

#include <gmock/gmock.h>

namespace Velkaro::Prototype {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The names correspond to the resource ids "money" and "food" in the economy below, apart from
// case.
VELKARO_ENUM(Goods, MONEY, FOOD);

class ButtonsTest : public testing::Test {
protected:
    ButtonsTest() {
        Testing::TestEconomy::Install(engine.GetContainer(),
                                      R"([{"resource": "money", "initial": 1500}, {"resource": "food"}])");
        // The economy is set up before the scene is loaded, so the buy buttons find their
        // resources when they are initialized.
        Resources().Initialize();
        engine.LoadScene(R"(
- name: Screen
  RectTransform: {}
  Canvas: {}
  children:
    - name: List
      template: ui/scroll_view
      RectTransform: {anchor: Top, size: [800, 600]}
      overrides:
        Viewport/Content:
          RectTransform: {height: 2000}
          children: [{name: Row, template: ui/game/button, RectTransform: {anchor: Top, position: [0, -300]}}]
    - {name: Lone, template: ui/game/button}
    - {name: Buy, template: ui/game/buy_button, RectTransform: {position: [0, -200]}}
    - {name: Repeat, template: ui/game/buy_button_repeatable, RectTransform: {position: [0, -400]}}
    - name: Music
      template: ui/game/toggle_button
      RectTransform: {position: [0, -600]}
      ToggleButton: {soundOnName: switched_on}
)");
        for (BasicButton* button : engine.Find("Screen").GetComponentsInChildren<BasicButton>()) {
            button->Initialize();
            // Stores times instead of a count because the repeat test measures the gaps between
            // clicks.
            button->onClick.Add({Unowned, [this] { clicks.push_back(Time::Now()); }});
        }
        engine.Run(1);
    }

    IResourcesSystem& Resources() { return engine.Resolve<IResourcesSystem>(); }
    float Scrolled() { return engine.Find<ScrollView>("List").Content().AnchoredPosition().y; }

    Testing::ModulesEngine engine;
    Testing::TestFinger finger{engine};
    std::vector<double> clicks;
};

TEST_F(ButtonsTest, AShortTravelInAListIsStillAClick) {
    finger.Press("Row");
    finger.MoveBy({0, 19}, 4);
    finger.Release();
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_THAT(engine.Sounds().played, ElementsAre("ui_click"));
    EXPECT_THAT(engine.scriptEvents.heard, ElementsAre("UI/BUTTON/Row", "ON_BUTTON_CLICKED"));
}

TEST_F(ButtonsTest, AListIsDraggedByItsButtonWithoutAClick) {
    finger.Press("Row");
    finger.MoveBy({0, 20}, 4);
    // The first 20 units reach the drag threshold and do not scroll, so the list follows just
    // these 200. In the test above, 19 units still made a click.
    finger.MoveBy({0, 200}, 10);
    EXPECT_NEAR(Scrolled(), 200, 1);
    finger.Release();
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_THAT(engine.scriptEvents.heard, IsEmpty());
    EXPECT_FALSE(engine.Find<ScrollView>("List").IsDragging());
}

TEST_F(ButtonsTest, ARowThatVanishesInADragLetsGoOfTheListAndWorksWhenItIsBack) {
    finger.Press("Row");
    finger.MoveBy({0, 40}, 2);
    engine.Find("Row").SetActive(false);
    finger.Release();
    EXPECT_FALSE(engine.Find<ScrollView>("List").IsDragging());
    // Ends leftover gliding, so that the tap meets a row at rest.
    engine.Find<ScrollView>("List").StopMovement();
    engine.Find("Row").SetActive(true);
    finger.Tap("Row");
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ButtonsTest, OutsideAListOnlyLeavingSwitchingOffOrHidingSpoilsAPress) {
    BasicButton& button = engine.Find<BasicButton>("Lone");
    const std::function<void()> spoilers[] = {[&] {
                                                  finger.MoveBy({400, 0}, 2);
                                              },
                                              [&] { button.SetInteractable(false); },
                                              [&] { button.Owner().SetActive(false); }};
    for (const auto& spoil : spoilers) {
        finger.Press("Lone");
        // Makes sure the press registered; otherwise a press that never began would look like a
        // spoiled one.
        ASSERT_TRUE(button.IsPressedDown());
        spoil();
        finger.Release();
        EXPECT_FALSE(button.IsPressedDown());
        button.SetInteractable(true);
        button.Owner().SetActive(true);
    }
    EXPECT_THAT(clicks, IsEmpty());

    finger.Press("Lone");
    // 150 units is far beyond the list's drag threshold, but this button has no list around it and
    // the finger is still on it, so the click counts.
    finger.MoveBy({150, 0}, 3);
    finger.Release();
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ButtonsTest, ABuyButtonWorksOnlyWhileEveryPriceIsAffordable) {
    BuyButton& button = engine.Find<BuyButton>("Buy");
    button.SetPrice(std::map<Goods, double>{{Goods::MONEY, 900}, {Goods::FOOD, 0}});
    // The zero price for food is left out of the caption.
    EXPECT_EQ(engine.Find<Label>("Buy/Body/Caption").Text(), "<sprite name=\"gold\"> 900  ");

    // Money matches the 1500 in stock exactly, which is enough, so the missing food alone blocks
    // the purchase. Adding 2 food makes the same price affordable.
    button.SetPrice(std::map<Goods, double>{{Goods::MONEY, 1500}, {Goods::FOOD, 2}});
    button.Tick(0);
    finger.Tap("Buy");
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_TRUE(engine.Find<Image>("Buy/Body").IsGreyscale());

    Resources().Find(Goods::FOOD)->Add(2);
    // Affordability is refreshed in Tick, so the added food takes effect here.
    button.Tick(0);
    finger.Tap("Buy");
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ButtonsTest, AHeldRepeatButtonSpeedsUpUntilItIsSwitchedOff) {
    // Clicks land on frame boundaries, so a gap may be off by one frame; the extra millisecond
    // absorbs rounding.
    constexpr double Frame = Testing::TestEngine::FrameSeconds + 0.001;
    finger.Press("Repeat");
    ASSERT_EQ(clicks.size(), 1u);
    engine.Run(5);
    // Guards the index 30 used below. The first click came with the press itself, not the release.
    ASSERT_GT(clicks.size(), 30u);
    const auto gapBefore = [&](std::size_t click) { return clicks[click] - clicks[click - 1]; };
    EXPECT_NEAR(gapBefore(1), 0.5, Frame);
    EXPECT_NEAR(gapBefore(2), 0.2, Frame);
    EXPECT_NEAR(gapBefore(15), 0.11, Frame);
    EXPECT_NEAR(gapBefore(30), 0.05, Frame);
    // Some repeats are silent.
    EXPECT_LT(engine.Sounds().played.size(), clicks.size());

    clicks.clear();
    // One step switched off ends the repeat for good: re-enabling under the same held finger does
    // not resume it, and the release adds no click.
    engine.Find<BasicButton>("Repeat").SetInteractable(false);
    engine.Step();
    engine.Find<BasicButton>("Repeat").SetInteractable(true);
    engine.Run(1);
    finger.Release();
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(ButtonsTest, AToggleSlidesAndTellsItsValueInsteadOfAClick) {
    std::vector<bool> values;
    engine.Find<ToggleButton>("Music").OnValueChanged.Add({Unowned, [&](bool isOn) { values.push_back(isOn); }});
    // With game time stopped the handle must still arrive, so the slide cannot depend on scaled
    // time.
    Time::SetScale(0);
    finger.Tap("Music");
    engine.Run(0.5);
    EXPECT_THAT(values, ElementsAre(true));
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_THAT(engine.Sounds().played, ElementsAre("ui_click", "switched_on"));
    EXPECT_NEAR(finger.CenterOf("Music/Handle").x, finger.CenterOf("Music/OnPosition").x, 0.01);
    EXPECT_EQ(engine.Find<Image>("Music/BackgroundOff").Alpha(), 0);
}

} // namespace
} // namespace Velkaro::Prototype
