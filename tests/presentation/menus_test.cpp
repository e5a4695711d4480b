/*
 * Checks the menu stack, its transitions, the input filter, remote customisation of menus, UI
 * animations and the safe area fitter. The fixture loads one scene with a main menu and two
 * popups, initializes the stack and ticks it from the engine's update phase, so that running the
 * engine advances the menus. Tests that need a settled menu use Open, while those about
 * transitions call ShowMenu directly and act before time has run. The fitter test builds an engine
 * of its own for its table of cases.
 */
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/window/screen.h"
#include "model/game_dynamic_model.h"
#include "model/records/game_variable_model.h"
#include "presentation/ui/menu.h"
#include "presentation/ui/safe_area_fitter.h"
#include "presentation/ui/ui_animations.h"
#include "presentation/ui/ui_system.h"
#include "tests/presentation/support/presentation_engine.h"

#include <gtest/gtest.h>

namespace Velkaro::Core {
namespace {

// All three menus start inactive and appear only through the stack. The canvas nested in Shop has
// order 2 of its own, which lets a test see it raised by its menu's order. The Play button belongs
// to the screen below the popups.
constexpr const char* MenusScene = R"(
- template: project/input
- name: Root
  template: ui/screen
  UISystem: {uiContainer: ., menusContainer: SafeArea, topBarRect: Header, mainMenu: /Main}
  DIUIInstaller: {uiSystem: .}
  children:
    - name: Header
    - {name: Play, template: ui/button}
- {name: Main, template: ui/popup, active: false, PopupMenu: {contentArea: .}}
- name: Shop
  template: ui/popup
  active: false
  PopupMenu: {contentArea: Panel, closeButton: Panel/CloseButton}
  overrides: {Panel: {CanvasGroup: {}}, Panel/Content: {Canvas: {sortingOrder: 2}}}
- name: Confirm
  template: ui/popup
  active: false
  PopupMenu: {contentArea: Panel, closeButton: Panel/CloseButton}
  overrides: {Panel: {CanvasGroup: {}}}
)";

class MenusTest : public testing::Test {
protected:
    // The scene has to exist before Stack() can find Root, and the stack is initialized before its
    // first tick. Tick is hooked into the update phase here and gets the delta of each frame.
    MenusTest() {
        engine.LoadScene(MenusScene);
        Stack().Initialize();
        engine.GetRuntime().On(Phase::Update).Add({&Stack(), [this] { Stack().Tick(Time::Delta()); }});
    }

    UISystem& Stack() { return engine.Find<UISystem>("Root"); }
    Menu& Named(std::string_view name) { return engine.Find<Menu>(name); }

    // The 0.3 seconds let the opening transition end. Input sent sooner would be blocked.
    void Open(std::string_view name) {
        Stack().ShowMenu(Named(name));
        engine.Run(0.3);
    }

    // The step falls between press and release so that one whole frame sees the key down.
    void PressBack() {
        Runtime::Get<InputFeed>().PressKey(Key::Escape);
        engine.Step();
        Runtime::Get<InputFeed>().ReleaseKey(Key::Escape);
    }

    // Puts a fresh record under the name, replacing any earlier one. The returned reference stays
    // good only while the map still holds that record, so use it at once, as the image case does.
    GameVariableModel& Variable(const std::string& name, std::string value, std::string type = "string") {
        auto& variable = engine.Resolve<IGameDynamicModel>().Records().gameVariables[name];
        variable = std::make_shared<GameVariableModel>();
        variable->name = name;
        variable->type = std::move(type);
        variable->value = std::move(value);
        return *variable;
    }

    Testing::PresentationEngine engine;
};

TEST_F(MenusTest, StackAndCloseTopFirstByButtonOrBackKey) {
    Open("Shop");
    Open("Confirm");
    // Menus take rising orders from 100 in the sequence they open. The nested canvas keeps its
    // offset: 100 + 2 = 102.
    EXPECT_EQ(Named("Shop").SortingOrder(), 100);
    EXPECT_EQ(engine.Find<Canvas>("Shop/Panel/Content").SortingOrder(), 102);
    EXPECT_EQ(Named("Confirm").SortingOrder(), 101);
    EXPECT_FALSE(Named("Shop").HasFocus());

    // Both calls are refused with a log entry: a covered menu can't be hidden, and one already in
    // the stack can't be shown again. The stack stays as it was, which the closing steps below
    // rely on.
    Stack().HideMenu(Named("Shop"));
    Open("Shop");
    EXPECT_TRUE(engine.log.Contains("Shop (PopupMenu) is not the top most menu"));
    EXPECT_TRUE(engine.log.Contains("already somewhere in the menus stack"));

    engine.finger.Tap("Confirm/Panel/CloseButton");
    engine.Run(0.3);
    EXPECT_FALSE(engine.Find("Confirm").IsActiveSelf());
    EXPECT_TRUE(Named("Shop").HasFocus());

    PressBack();
    engine.Run(0.3);
    EXPECT_EQ(Stack().TopMostMenu(), nullptr);
    EXPECT_FALSE(Named("Shop").IsVisible());
}

TEST_F(MenusTest, ATransitionBlocksTapsAndTheBackKeyAndEndsAnyFilter) {
    const int& plays = engine.Count(engine.Find<Button>("Play").onClick);
    // With the dimmer off and the panel ignoring raycasts, nothing in Confirm covers Play.
    // Together with a filter that allows Play, this leaves the transition as the only thing that
    // can stop the tap.
    engine.Find("Confirm/Dimmer").SetActive(false);
    engine.Find<Image>("Confirm/Panel").SetRaycastTarget(false);
    engine.Filter().clickableObject = "Play";

    // No time runs between showing the menu and these inputs, so both arrive during the
    // transition. The tap doesn't click, and the back key doesn't close Confirm.
    Stack().ShowMenu(Named("Confirm"));
    engine.finger.Tap("Play");
    PressBack();
    engine.Run(0.5);
    EXPECT_EQ(plays, 0);
    EXPECT_TRUE(Named("Confirm").IsVisible());
    // The filter set above is gone once the transition is over, and the next tap on Play gets
    // through.
    EXPECT_FALSE(engine.Filter().clickableObject);

    engine.finger.Tap("Play");
    EXPECT_EQ(plays, 1);
}

TEST_F(MenusTest, TheMainMenuKeepsItsFocusUnderTheStack) {
    bool shown = false;
    Stack().ShowMainMenu({Unowned, [&] { shown = true; }});
    engine.Run(0.3);
    // Shop would take the focus from a menu below it in the stack, but the main menu keeps its own
    // and goes on counting its visible time.
    Open("Shop");
    EXPECT_TRUE(shown);
    EXPECT_TRUE(Named("Main").HasFocus());
    EXPECT_GT(Named("Main").VisibleElapsedTime(), 0.25f);
}

TEST_F(MenusTest, GameVariablesCustomiseAMenu) {
    const std::shared_ptr<Sprite> picture = Sprite::Find("ribbon_blue");
    // A name is the object path joined by dots, then a plus sign and the property to change. The
    // English entry is chosen over the Spanish one before it, and of the two English ones the
    // first wins, giving "Sale".
    Variable("Shop.Panel.Ribbon.Title+LabelText", "ES::Hola;;EN::Sale;;EN::Second");
    Variable("Shop.Panel.Ribbon.Title+LabelColor", "FF0000FF");
    Variable("Shop.Panel.Ribbon+ImageSprite", "ribbon.png", "image").SetFinalImage(picture);
    // Six digits, without the alpha pair that the other colours carry; the ribbon is expected to
    // keep the default colour.
    Variable("Shop.Panel.Ribbon+ImageColor", "00FF00");
    Variable("Shop.Panel+ImageColor", "0000FFFF");
    Variable("Shop.Panel+LabelText", "EN::Lost");
    Variable("Shop.Panel+Sparkle", "on");
    // This name shares its first letters with Shop but belongs to another menu. A match by prefix
    // alone would paint the panel black instead of blue. The path on the next line leads to no
    // object and is passed over without an error.
    Variable("ShopFront.Panel+ImageColor", "000000FF");
    Variable("Shop.Nowhere+ImageColor", "000000FF");
    Open("Shop");

    EXPECT_EQ(engine.Find<Label>("Shop/Panel/Ribbon/Title").Text(), "Sale");
    EXPECT_EQ(engine.Find<Label>("Shop/Panel/Ribbon/Title").GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(engine.Find<Image>("Shop/Panel/Ribbon").GetSprite(), picture);
    EXPECT_EQ(engine.Find<Image>("Shop/Panel/Ribbon").GetColor(), Color());
    EXPECT_EQ(engine.Find<Image>("Shop/Panel").GetColor(), (Color{0, 0, 1, 1}));
    // Exactly two errors are expected, in this order: a text for an object with no Label, and a
    // property with no customizer.
    EXPECT_EQ(engine.log.Take(LogLevel::Error),
              (std::vector<std::string>{"Unable to customize Text in Panel, because I can't find the Label component",
                                        "I can't find customizer for Sparkle"}));
}

TEST_F(MenusTest, TheFilterTellsRightTapsFromWrongOnes) {
    const int& plays = engine.Count(engine.Find<Button>("Play").onClick);
    std::string heard;
    engine.Filter().onTouchHandled = {Unowned, [&] { heard += "+"; }};
    engine.Filter().onTouchUnhandled = {Unowned, [&] { heard += "-"; }};
    // A tap on the object the filter names is heard as "+" and clicks; with another name in the
    // filter it's heard as "-" and doesn't.
    for (const char* filter : {"Play", "Other", ""}) {
        engine.Filter().clickableObject = filter;
        engine.finger.Tap("Play");
    }
    // A listed object still clicks under the lock but tells neither listener. That's why four taps
    // leave only three marks while the clicks come to two.
    engine.Filter().clickableWithoutCallbackObjects = {"Play"};
    engine.Filter().Lock();
    engine.finger.Tap("Play");
    EXPECT_EQ(heard, "+--");
    EXPECT_EQ(plays, 2);
}

TEST_F(MenusTest, AppearingTakesPositionsAndDisappearingOffsets) {
    CanvasGroup& element = engine.Find("Header").AddComponent<CanvasGroup>();
    element.GetRectTransform().SetAnchoredPosition({10, 50});
    // The vertical values are offsets from where the element stands: 50 - 100 = -50. Complete
    // jumps to the end, so no engine time is needed, and the object is switched off there.
    UIAnimations::DisappearVertical(element, 0, -100, 0.2f).Complete();
    EXPECT_EQ(element.GetRectTransform().AnchoredPosition(), Vec2(10, -50));
    EXPECT_FALSE(element.Owner().IsActiveSelf());

    // Here the values are positions: x ends at 30 itself, not at 10 + 30, and y keeps the -50 left
    // by the first animation.
    UIAnimations::AppearHorizontal(element, 500, 30, 0.2f).Complete();
    EXPECT_EQ(element.GetRectTransform().AnchoredPosition(), Vec2(30, -50));
    EXPECT_TRUE(element.Owner().IsActiveSelf());
    EXPECT_EQ(element.Alpha(), 1);
}

TEST(SafeAreaFitter, AnchorsToTheSafeAreaAndLeavesThemInAnUnknownOrientation) {
    // On a height of 2000 the safe area runs from 50 to 1900, hence 0.025 and 0.95. Symmetry
    // applies the larger inset, 100, at both ends, so the minimum becomes 0.05. An explicit
    // setting for the top edge outranks the vertical one, which then frees only the bottom. The
    // offset of 50 adds 0.025 at each end, giving 0.05 and 0.925, while 1500 on a width of 1000
    // overshoots and is clamped to 1 and 0.
    const struct {
        std::string options;
        Vec2 min, max;
    } cases[] = {
        {"{}", {0, 0.025f}, {1, 0.95f}},
        {"{ensureNotchSymmetry: true}", {0, 0.05f}, {1, 0.95f}},
        {"{ignoreVerticalSafeArea: true, ignoreTopSafeArea: false}", {0, 0}, {1, 0.95f}},
        {"{applyOffset: true, offset: [1500, 50]}", {1, 0.05f}, {0, 0.925f}},
    };
    Testing::PresentationEngine engine;
    for (const auto& [options, min, max] : cases) {
        Screen::SetOrientation(ScreenOrientation::Portrait);
        engine.LoadScene("- {name: Area, RectTransform: {}, SafeAreaFitter: " + options + "}");
        // Size and safe area change after loading, so the fitter has to pick them up during the
        // step.
        Screen::SetSize({1000, 2000});
        Screen::SetSafeArea({0, 50, 1000, 1850});
        engine.Step();
        // The second step would move the anchors if an unknown orientation were applied; the
        // values from portrait must survive it.
        Screen::SetOrientation(ScreenOrientation::Unknown);
        engine.Step();
        EXPECT_EQ(engine.Find<RectTransform>("Area").AnchorMin(), min) << options;
        EXPECT_EQ(engine.Find<RectTransform>("Area").AnchorMax(), max) << options;
    }
}

} // namespace
} // namespace Velkaro::Core
