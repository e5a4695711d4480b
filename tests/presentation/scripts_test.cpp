/*
 * Runs text scripts through the command engine and checks their effect on dialog, pointer, input
 * filter, camera, lists and images. The fixture mounts a small text table, binds a camera that
 * only writes down its calls, loads the scene and initializes the dialog. Launch starts a script
 * and its callback sets a flag; RunToEnd advances the engine until that flag is set or the limit
 * is reached. Scripts and tests meet through named events, which a test sends to let a waiting
 * line go on. Starting a script replaces the one still running, and several tests use that to end
 * a wait.
 */
#include "engine/assets/assets.h"
#include "engine/core/error.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "kernel/utils/color_library.h"
#include "presentation/buttons/button_base.h"
#include "presentation/dialog/dialog_character.h"
#include "presentation/dialog/dialog_message_widget.h"
#include "presentation/dialog/dialog_service.h"
#include "presentation/scripts/scroll_rect_utils.h"
#include "presentation/scripts/targetable.h"
#include "presentation/scripts/txt_command_engine.h"
#include "presentation/scripts/txt_command_ports.h"
#include "presentation/scripts/txt_event_service.h"
#include "presentation/ui/input_constants.h"
#include "tests/presentation/support/presentation_engine.h"

#include <gtest/gtest.h>

namespace Velkaro::Core {
namespace {

// Build can be found in three ways: by object name, by the target key BUILD and by the tag first.
// Old Mill has a space in its name so that quoting can be tested, and its position is the base for
// the camera sums. The list holds two rows of 600 in a height of 400, so it has something to
// scroll.
constexpr const char* ScriptsScene = R"(
- template: project/input
  DIBundleInstaller: {atlasSettings: settings/atlases}
- template: project/scripts
- {name: Old Mill, Transform: {position: [1, 2, 3]}}
- template: ui/screen
  children:
    - name: Build
      template: ui/button
      RectTransform: {position: [250, 0]}
      Targetable: {keyId: BUILD}
      ComponentFindable: {tag: first}
    - {name: Shop, template: ui/button, RectTransform: {position: [-250, 0]}}
    - {name: Held, RectTransform: {position: [0, -300]}, Image: {}, ButtonBase: {background: .}}
    - name: List
      template: ui/scroll_list
      RectTransform: {anchor: Top, size: 400}
      overrides:
        Viewport/Content:
          children:
            - {name: First, LayoutElement: {preferred: 600}}
            - {name: Second, LayoutElement: {preferred: 600}}
)";

// Turns each call into a short word with its arguments and a trailing space, so that comparing one
// string checks which calls came, with what values and in what order.
struct RecordingCamera : ITxtCommandsCameraService {
    void CenterOn(Vec3 at, float time) override {
        calls += fmt::format("center({},{},{};{}) ", at.x, at.y, at.z, time);
    }
    void Lock() override { calls += "lock "; }
    void LockOnElement(SceneObject& element) override { calls += "follow(" + element.Name() + ") "; }
    void Unlock() override { calls += "unlock "; }
    void ZoomTo(float zoom, float time) override { calls += fmt::format("zoom({};{}) ", zoom, time); }

    std::string calls;
};

class ScriptsTest : public testing::Test {
protected:
    // The texts and the camera are in place before the scene loads, so that its services can find
    // them. The camera member is already built here, since default member initializers run before
    // the constructor body.
    ScriptsTest() {
        Assets::Mount("shared/texts/test/DIALOG.csv",
                      "key,EN\nADA,Ada\nhello,Welcome! Let us raise a <b>cottage</b> before the sun goes down.\n");
        engine.GetContainer().BindInstance(camera).As<ITxtCommandsCameraService>();
        engine.LoadScene(ScriptsScene);
        Dialog().Initialize();
        engine.Step();
    }

    IDialogService& Dialog() { return engine.InScene<IDialogService>(); }
    void Send(std::string_view event) { engine.InScene<ITxtEventService>().SendEvent(event); }

    void Launch(const std::string& script) {
        // Cleared before the launch, because a script with nothing to wait for calls back before
        // Launch returns. Clearing it afterwards would lose that result.
        finished = false;
        engine.InScene<ITxtCommandEngine>().Launch(script, {Unowned, [this] { finished = true; }}, "test");
    }
    // False means the script was still waiting when the limit of 5 ran out.
    bool RunToEnd() {
        return engine.RunUntil([this] { return finished; }, 5);
    }

    Testing::PresentationEngine engine;
    std::shared_ptr<RecordingCamera> camera = std::make_shared<RecordingCamera>();
    bool finished = false;
};

TEST_F(ScriptsTest, AGuideSpeaksAndThenPointsAtTheOnlyButtonThatWorks) {
    const int& builds = engine.Count(engine.Find<Button>("Build").onClick);
    const int& shops = engine.Count(engine.Find<Button>("Shop").onClick);
    // The script's click line waits for this event, not for the click itself, so the button has to
    // send it as the game would.
    engine.Find<Button>("Build").onClick.Add({Unowned, [this] { Send("UI/BUTTON/Build"); }});
    // The call fills $1 with ADA and $2 with hello, and the macro becomes three commands: show the
    // character on the left, say the line, hide the dialog. The lower-case "click" shows that
    // commands ignore case.
    Launch("MACRO Speak\n CHARACTER $1 LEFT\n SAY $2\n DIALOG HIDE\nEND MACRO\n"
           "// The lesson\nSpeak ADA hello\nclick BUILD UI/BUTTON/Build");

    engine.Run(1.1);
    auto& portrait = *Ref(Scenes::FindComponent<DialogCharacterWidget>());
    EXPECT_EQ(RectTransform::Of(portrait).AnchoredPosition().x, -270);
    EXPECT_EQ(engine.Find<Label>("Speaker/Title").Text(), "Ada");
    const Label& line = engine.Find<Label>("Speech/Line/Message");
    EXPECT_GT(line.MaxVisibleCharacters(), 0);
    // At 1.1 seconds the line is still being typed out, with some but not all of its characters
    // visible.
    EXPECT_LT(line.MaxVisibleCharacters(), line.CharacterCount());

    // While text is being typed, a tap anywhere completes it and doesn't reach the shop, whose
    // counter is still 0 further down.
    engine.finger.Tap("Shop");
    EXPECT_EQ(line.MaxVisibleCharacters(), line.CharacterCount());
    // A complete line stays for as long as the player likes; only the next tap lets the script
    // move on to hiding the dialog.
    engine.Run(1);
    EXPECT_TRUE(Dialog().IsVisible());
    engine.finger.Tap("Speech");
    engine.Run(1);
    EXPECT_FALSE(Dialog().IsVisible());

    const auto& hand = engine.Find<RectTransform>("ScreenPointer/Pointer");
    EXPECT_NEAR(hand.AnchoredPosition().x, 250, 0.01);
    // A negative x scale mirrors the hand for a button on the right side of the screen.
    EXPECT_EQ(hand.LocalScale().x, -1);
    EXPECT_EQ(hand.GetComponent<CanvasGroup>()->Alpha(), 1);
    // The shop is filtered out while the hand points at Build. The first tap on Build satisfies
    // the script, and the second, with no time run between them, is no longer let through, so one
    // click is counted.
    engine.finger.Tap("Shop");
    engine.finger.Tap("Build");
    engine.finger.Tap("Build");
    EXPECT_EQ(shops, 0);
    EXPECT_EQ(builds, 1);

    ASSERT_TRUE(RunToEnd());
    // The end of the script hides the hand and lifts the filter, and the shop reacts again.
    EXPECT_FALSE(hand.Owner().IsActiveInHierarchy());
    engine.finger.Tap("Shop");
    EXPECT_EQ(shops, 1);
    EXPECT_EQ(engine.log.Take(LogLevel::Error), std::vector<std::string>());
}

TEST_F(ScriptsTest, TheHandReachesDownFromAboveToAButtonByTheLowerEdge) {
    // Positions are measured from the middle of the parent, so 100 - half is a point 100 above its
    // lower edge.
    const float half = RectTransform::Of(engine.Find("Build")).ParentRect()->Size().y / 2;
    const auto& hand = engine.Find<RectTransform>("ScreenPointer/Pointer");
    // In the middle of the screen the hand stands upright; near the lower edge it's flipped on y
    // and comes from above.
    for (const auto& [y, upright] : {std::pair(0.0f, true), std::pair(100 - half, false)}) {
        RectTransform::Of(engine.Find("Build")).SetAnchoredPosition({250, y});
        Launch("click BUILD UI/BUTTON/Build");
        engine.Run(1);
        EXPECT_EQ(hand.LocalScale().y, upright ? 1 : -1) << y;
        // Sending the event ends the wait without a tap, so the next pass starts with no script
        // pending.
        Send("UI/BUTTON/Build");
        ASSERT_TRUE(RunToEnd());
    }
}

TEST_F(ScriptsTest, AMalformedScriptRunsNothingAndLeavesInputUnfiltered) {
    for (const std::string line : {"MACRO", "WAIT", "SAY", "CAMERA ZOOM", "SCROLL List", "PARTICLE PLAY dust",
                                   "POINT Build 0,0,0 FOLLOW", "WAIT_EVENT go CHECK_HISTORY"}) {
        // A script is already waiting when the malformed one is launched, so the checks also cover
        // what becomes of it: its filter is gone and its callback doesn't come.
        Launch("WAIT 100");
        try {
            Launch("CAMERA LOCK\n" + line);
            ADD_FAILURE() << line;
        } catch (const ParseError& error) {
            EXPECT_NE(std::string_view(error.what()).find("cannot run: Malformed script line 2:"),
                      std::string_view::npos)
                << error.what();
        }
        engine.Step();
        EXPECT_FALSE(engine.Filter().clickableObject) << line;
        EXPECT_FALSE(finished);
    }
    EXPECT_EQ(camera->calls, "");

    Launch("WAIT 100");
    // A script of comments alone is valid. It ends inside Launch and still replaces the waiting
    // one, whose filter must be gone.
    Launch("// Nothing to do yet\n\n// and nothing later");
    EXPECT_TRUE(finished);
    EXPECT_FALSE(engine.Filter().clickableObject);
}

// The cases run in order on one engine, and macros outlive the script that defined them. The
// second definition of Z therefore doesn't replace the first: "Z 1 1" still zooms, with 10 and 1,
// instead of unlocking.
TEST_F(ScriptsTest, TokensAndMacros) {
    // Quotes keep a name with a space together, and the time and the offset may come in either
    // order: (1,2,3) + (1,0,1) = (2,2,4). An offset that isn't numeric, such as 1,x,1, is dropped.
    // In $10 the parameter is $1 followed by a literal 0, so 3 gives 30. Macro names are
    // case-sensitive, unlike commands, so "z 1 1" does nothing. A macro without its end line
    // swallows the rest of the script.
    const std::pair<const char*, const char*> cases[] = {
        {"// nothing\r\n\n", ""},
        {"CAMERA CENTER \"Old Mill\" 0.5 (1,0,1) NO_WAIT", "lock center(2,2,4;0.5) "},
        {"CAMERA CENTER \"Old Mill\" NO_WAIT 1,x,1", "lock center(1,2,3;0) "},
        {"camera LOCK BUILD\nCAMERA UNLOCK", "follow(Build) unlock "},
        {"CAMERA\tUNLOCK\nDANCE\nCAMERA LOCK", "lock "},
        {"MACRO Z\nCAMERA ZOOM $10 $2 0 NO_WAIT\nend macro\nZ 3 2\nz 1 1", "lock zoom(30;2) "},
        {"MACRO Z\nCAMERA UNLOCK\nEND MACRO\nZ 1 1", "lock zoom(10;1) "},
        {"MACRO Open\nCAMERA UNLOCK", ""},
    };
    for (const auto& [script, calls] : cases) {
        Launch(script);
        EXPECT_TRUE(finished) << script;
        // The exchange empties the record as it's read, so calls from one case can't leak into the
        // next.
        EXPECT_EQ(std::exchange(camera->calls, ""), calls) << script;
    }
    // A tab doesn't separate words: it's dropped and the two words merge into one unknown command.
    // That's logged, and the lines after it still run.
    EXPECT_TRUE(engine.log.Contains("Not recognized command on dialog. Command CAMERAUNLOCK"));
}

TEST_F(ScriptsTest, AFilterLastsThroughTheWaitsBehindIt) {
    // Sent before the script starts, so only a wait with CHECK_HISTORY can count it. The
    // multi-event wait names it too, but without that option it has to wait for something new.
    Send("early");
    Launch("FILTER_FINDABLE first\nWAIT_EVENT early false CHECK_HISTORY\nWAIT_MULTI_EVENT early late\n"
           "WAIT_EVENT last true");
    engine.Run(1);
    EXPECT_EQ(engine.Filter().clickableObject, "Build");
    // One of the names listed in the multi-event wait is enough. The script then reaches the last
    // line, whose "true" replaces the filter on Build with the lock on everything.
    Send("late");
    engine.Step();
    EXPECT_EQ(engine.Filter().clickableObject, InputConstants::LOCK_ALL_FILTER);
    Send("last");
    EXPECT_TRUE(RunToEnd());
}

TEST_F(ScriptsTest, WhatCannotBeDoneIsReportedAndNeverStallsTheScript) {
    // Five of the six lines leave a report, four as errors and one as an exception. No event is
    // ever sent, so a click on a missing target must give up instead of waiting.
    Launch("CLICK Ghost\nPOINT Ghost\nSCROLL Build 0\nPARTICLE PLAY nothing Build\nDIALOG MAYBE\nCAMERA SPIN");
    EXPECT_TRUE(RunToEnd());
    EXPECT_EQ(engine.log.Take(LogLevel::Error).size(), 4u);
    EXPECT_EQ(engine.log.Take(LogLevel::Exception).size(), 1u);
}

TEST_F(ScriptsTest, ListsScrollAndHoldStillUnderTheHand) {
    auto& list = engine.Find<ScrollView>("List");
    Launch("SCROLL List 0 0.2\nCLICK Second");
    // The scroll takes 0.2 seconds, so by now the list is at its end and the script waits on the
    // click. The list is switched off meanwhile, so that the target can't slide away from the
    // hand.
    engine.Run(0.5);
    EXPECT_NEAR(list.VerticalNormalizedPosition(), 0, 0.001);
    EXPECT_FALSE(list.IsEnabled());
    // Replacing the waiting script also has to give the list back to the player.
    Launch("");
    EXPECT_TRUE(list.IsEnabled());

    const auto& second = engine.Find<RectTransform>("Second");
    ScrollRectUtils::ScrollToTarget(list, second);
    // The target's upper edge is brought level with the upper edge of the viewport.
    EXPECT_NEAR(second.ScreenRect().Max().y, list.Viewport().ScreenRect().Max().y, 0.01);
}

TEST_F(ScriptsTest, ReleaseButtonLetsAHeldButtonUp) {
    auto& button = engine.Find<ButtonBase>("Held");
    button.Initialize();
    engine.finger.Press("Held");
    ASSERT_TRUE(button.IsPressedDown());
    // The finger is still down here. The command takes effect inside Launch, as no frame runs
    // before the check.
    Launch("RELEASE_BUTTON Held");
    EXPECT_FALSE(button.IsPressedDown());
}

TEST_F(ScriptsTest, AKeyIsTakenUntilItsHolderIsDestroyed) {
    auto& rival = engine.Find("Shop").AddComponent<Targetable>();
    // The first holder keeps the key; the rival's claim is logged and refused.
    rival.SetKey("BUILD");
    EXPECT_TRUE(engine.log.Contains("Shop is trying to register the id BUILD, but it's already registered to Build"));
    // Destroying the holder frees the key but doesn't pass it on, so the rival has to register
    // again. The immediate form is used because no frame runs before the check.
    DestroyImmediate(&engine.Find("Build"));
    EXPECT_FALSE(engine.InScene<ITargetableService>().HasTarget("BUILD"));
    rival.Register();
    EXPECT_EQ(engine.InScene<ITargetableService>().GetTarget("BUILD"), &rival);
}

TEST_F(ScriptsTest, ALaterLineOfTheSameScriptKeepsThePose) {
    // The second line names only the lost focus, so side, flip and expression must carry over from
    // the first. Of the two expressions the character ends with the latter.
    Launch("CHARACTER ADA right FLIPPED worried happy\nCHARACTER ADA LOST_FOCUS\nWAIT 0.5");
    ASSERT_TRUE(RunToEnd());
    auto& portrait = *Ref(Scenes::FindComponent<DialogCharacterWidget>());
    EXPECT_EQ(portrait.CurrentData().alignment, eCharacterAlignment::Right);
    EXPECT_EQ(portrait.CurrentData().expression, "happy");
    // The minus sign on x is the flip, and 0.95 is the slight shrinking of a character without
    // focus.
    EXPECT_EQ(portrait.GetTransform().LocalScale(), Vec3(-0.95f, 0.95f, 0.95f));

    // After the exit the character's data is gone, and a line spoken by nobody leaves the title
    // plate invisible.
    Launch("CHARACTER ADA EXIT\nCHARACTER NONE\nSAY hello NO_WAIT\nWAIT 1");
    ASSERT_TRUE(RunToEnd());
    EXPECT_FALSE(Dialog().GetActiveCharacterData("ADA"));
    EXPECT_EQ(engine.Find<CanvasGroup>("Speaker").Alpha(), 0);
}

TEST_F(ScriptsTest, ExtraImagesFollowOneAnotherAndAnEarlyHideIsIgnored) {
    // The hide comes straight after the first image, with no wait between them, and must not win
    // over the image that follows.
    Launch("DIALOG SHOW\nIMAGE gold\nIMAGE hide\nIMAGE gems\nWAIT 1");
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(engine.Find<Image>("ExtraImage/Picture").GetSprite()->Name(), "gems");
    EXPECT_EQ(engine.Find<CanvasGroup>("ExtraImage").Alpha(), 1);
    // Once the picture has settled, the same command does hide it.
    Launch("IMAGE HIDE\nWAIT 0.5");
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(engine.Find<CanvasGroup>("ExtraImage").Alpha(), 0);
}

TEST_F(ScriptsTest, TheHintBoxLetsTapsThrough) {
    const int& shops = engine.Count(engine.Find<Button>("Shop").onClick);
    // The line is still on show when the shop is tapped, yet the tap reaches the button. The
    // speech box, by contrast, takes taps for itself.
    Launch("BOX 5\nSAY hello NO_WAIT\nWAIT 1");
    ASSERT_TRUE(RunToEnd());
    engine.finger.Tap("Shop");
    EXPECT_TRUE(engine.Find("Hint").IsActiveInHierarchy());
    EXPECT_EQ(shops, 1);
}

TEST_F(ScriptsTest, TheBoxesTakeTheirColoursFromTheSceneLibrary) {
    const Color narrator{0.2f, 0.3f, 0.4f, 1}, page{0.9f, 0.8f, 0.7f, 1}, plate{0.5f, 0, 0, 1}, unknown{0, 0.5f, 0, 1};
    auto palette = std::make_shared<ColorLibrary>();
    // The narrator's message colour is listed twice with different values; the first entry is the
    // one that must be found.
    palette->colors = {{"dialog_message_NARRATOR", narrator},
                       {"dialog_background_NARRATOR", page},
                       {"dialog_message_NARRATOR", unknown},
                       {"dialog_title_DEFAULT", plate}};
    palette->defaultColor = unknown;
    Container& scene = Scenes::Active().GetContainer();
    scene.BindInstance(palette).As<IColorLibrary>();
    // The palette is bound only after the scene was loaded, so these widgets were built without it
    // and have to be injected again.
    for (const char* box : {"Speech", "Hint"})
        scene.Inject(engine.Find<DialogMessageWidget>(box));
    scene.Inject(engine.Find<DialogTitleWidget>("Speaker"));

    // With no character the boxes look up the narrator's entries.
    Launch("CHARACTER NONE\nSAY hello NO_WAIT\nWAIT 1");
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(engine.Find<Label>("Speech/Line/Message").GetColor(), narrator);
    EXPECT_EQ(engine.Find<Image>("Speech").GetColor(), page);

    // ADA has no entries of her own. The title text falls back to the DEFAULT entry for titles,
    // while the other colours have no such entry and end at the palette's default colour.
    Launch("CHARACTER ADA LEFT\nSAY hello NO_WAIT\nWAIT 1");
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(engine.Find<Label>("Speaker/Title").GetColor(), plate);
    EXPECT_EQ(engine.Find<Image>("Speaker").GetColor(), unknown);
    EXPECT_EQ(engine.Find<Label>("Speech/Line/Message").GetColor(), unknown);
}

TEST(DialogMessageWidget, CountsOnlyUpperCaseColourTagsAsText) {
    // Plain tags and the lower-case colour tag disappear together with the closing tags. The
    // upper-case colour tag stays, and so does the unfinished one at the end, which has no closing
    // bracket.
    EXPECT_EQ(DialogMessageWidget::RemoveBBCodeTags("<b>a</b><color=#ff00aa>b</color><color=#FF00AA>c<color=#"),
              "ab<color=#FF00AA>c<color=#");
}

} // namespace
} // namespace Velkaro::Core
