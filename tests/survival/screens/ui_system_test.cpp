/*
 * Drives the menu system of a small scene through shows, hides, refusals and button taps, and
 * reads back the stack, the focus, the sort orders, the log and the script events. The fixture
 * loads one menu for each role and initialises the system by hand before it looks the menus up.
 * Shows and hides take time, so the tests call Settle to see the end state and leave it out where
 * the state in between matters. The loading menu is shown beside the stack, the others on it.
 */
#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "engine/tween/tween.h"
#include "modules/menus/menu.h"
#include "survival/screens/menus/drovane_ui_system.h"
#include "survival/screens/menus/popup_menus.h"
#include "survival/types.h"
#include "tests/engine/support/test_finger.h"
#include "tests/modules/support/module_services.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using testing::ElementsAre;

class ScreensTest : public testing::Test {
protected:
    ScreensTest() {
        // Completed has no `active: false`, unlike the other menus, so it is visible when the
        // system is initialised. The first test relies on that.
        engine.LoadScene(R"(
- name: UI
  RectTransform: {}
  Canvas: {}
  DrovaneUISystem:
    openMenuSound: open
    closeMenuSound: close
    levelLoadingMenu: Loading
    genericPopupMenu: Popup
    waitForServerPopupMenu: Wait
    levelCompletedMenu: Completed
  children:
    - name: Loading
      template: ui/game/popup_menu
      active: false
      Canvas: {sortingLayer: UI, sortingOrder: 300}
      LevelLoadingMenu: {closeButton: Panel/CloseButton}
    - {name: Wait, template: ui/game/popup_menu, active: false, WaitForServerPopupMenu: {closeButton: Panel/CloseButton}}
    - {name: Completed, template: ui/game/popup_menu, WaitForServerPopupMenu: {closeButton: Panel/CloseButton}}
    - name: Popup
      template: ui/game/popup_menu
      active: false
      GenericPopupMenu:
        closeButton: Panel/CloseButton
        titleLabel: Panel/Ribbon/Title
        descriptionLabel: Panel/Content/Description
        firstButton: Panel/Content/First
        firstLabel: Panel/Content/First/Body/Caption
        secondButton: Panel/Content/Second
        secondLabel: Panel/Content/Second/Body/Caption
      overrides:
        Panel/Content:
          children:
            - {name: Description, template: ui/text_body}
            - {name: First, template: ui/game/button, RectTransform: {anchor: BottomLeft, position: [10, 10], size: [300, 140]}}
            - {name: Second, template: ui/game/button, RectTransform: {anchor: BottomRight, position: [-10, 10], size: [300, 140]}}
)");
        screens = DrovaneUISystem::Instance();
        screens->Initialize();
        loading = &engine.Find<LevelLoadingMenu>("Loading");
        wait = &engine.Find<WaitForServerPopupMenu>("Wait");
        completed = &engine.Find<WaitForServerPopupMenu>("Completed");
        popup = &engine.Find<GenericPopupMenu>("Popup");
    }

    // The time scale is static and outlives the engine, so a test that pauses the game would
    // otherwise leave the next ones paused.
    ~ScreensTest() override { Time::SetScale(1); }

    // Half a second is enough for a show or a hide to end, also at time scale 0.
    void Settle() { engine.Run(0.5); }

    Testing::ModulesEngine engine{[](TypeRegistry& types) { RegisterScreensTypes(types); }};
    Testing::TestFinger finger{engine};
    Ref<DrovaneUISystem> screens;
    Ref<LevelLoadingMenu> loading;
    Ref<WaitForServerPopupMenu> wait, completed;
    Ref<GenericPopupMenu> popup;
};

TEST_F(ScreensTest, AMenuOverAnotherTakesTheFocusOnlyOnceShownAndOneSortOrderHigherEvenWhilePaused) {
    // A visible level-flow menu is put away at the start, and the pause stops no menu.
    EXPECT_FALSE(completed->IsVisible());
    Time::SetScale(0);

    screens->ShowMenu(eSurvivalMenu::WaitForServerPopup);
    Settle();
    ASSERT_TRUE(wait->HasFocus());
    screens->ShowMenu(*popup);
    // The lower menu loses the focus at once, while the new one gets it only at the end of its
    // show. In between neither has it.
    EXPECT_FALSE(wait->HasFocus());
    EXPECT_FALSE(popup->HasFocus());
    Settle();
    EXPECT_TRUE(popup->HasFocus());
    EXPECT_EQ(wait->SortingOrder(), 100);
    EXPECT_EQ(popup->SortingOrder(), 101);
    // The list runs from the top of the stack down: Popup at order 101, then Wait at 100.
    EXPECT_EQ(screens->MenuStackList(), "Popup\nWait");

    finger.Tap("Popup/Panel/CloseButton");
    Settle();
    EXPECT_EQ(screens->TopMostMenu(), wait);
    EXPECT_TRUE(wait->HasFocus());
    EXPECT_FALSE(popup->Owner().IsActiveSelf());
    EXPECT_THAT(engine.scriptEvents.heard, testing::IsSupersetOf({"UI/SHOW/Wait", "UI/SHOW/Popup", "UI/HIDE/Popup"}));
}

TEST_F(ScreensTest, AMenuShownTwiceBeforeItsShowBeginsIsStackedOnce) {
    screens->ShowMenu(*wait);
    // No frame passes between the two calls, so the first show has not begun when the second is
    // refused.
    screens->ShowMenu(*wait);
    Settle();
    EXPECT_EQ(screens->MenuStackList(), "Wait");
    EXPECT_TRUE(engine.log.Contains("#UI# Menu is already somewhere in the menus stack. It can't be shown again."));

    // Its hide is no longer blocked by a hidden copy.
    screens->HideMenu(*wait);
    Settle();
    EXPECT_EQ(screens->MenuStackList(), "");
    EXPECT_FALSE(wait->IsVisible());
}

TEST_F(ScreensTest, RefusalsLogAndStillCompleteTheirSequence) {
    screens->ShowMenu(*wait);
    Settle();
    screens->ShowMenu(*popup);
    Settle();
    bool completedHide = false, completedMissing = false;
    // Wait lies under Popup, so its hide is refused. The returned sequence must complete all the
    // same, or whoever chained a step to it would wait for ever.
    screens->HideMenu(*wait).OnComplete({Unowned, [&] { completedHide = true; }});
    // The scene gives the system no menu for this value. The answer is a log line and a sequence
    // that completes, not a null or an exception.
    screens->ShowMenu(eSurvivalMenu::SecondOportunity).OnComplete({Unowned, [&] { completedMissing = true; }});
    Settle();
    EXPECT_TRUE(completedHide);
    EXPECT_TRUE(completedMissing);
    EXPECT_EQ(screens->MenuStackList(), "Popup\nWait");
    EXPECT_TRUE(engine.log.Contains("is not the top most menu. Ignoring hide command."));
    EXPECT_TRUE(engine.log.Contains("#UI# The screens have no menu SecondOportunity."));
}

TEST_F(ScreensTest, TwoHidesInARowGiveTheFocusBackToTheHiddenMiddleMenu) {
    screens->ShowMenu(*wait);
    Settle();
    screens->ShowMenu(*popup);
    Settle();
    screens->HideMenu(*popup);
    // This hide is asked for while the one above is still under way. It is accepted, so Popup
    // already no longer counts as the top menu, and the stack ends empty.
    screens->HideMenu(*wait);
    Settle();
    EXPECT_EQ(screens->TopMostMenu(), nullptr);
    EXPECT_FALSE(wait->IsVisible());
    // Wait got the focus back when Popup left and keeps it after its own hide, so focus alone does
    // not tell that a menu is on screen.
    EXPECT_TRUE(wait->HasFocus());
}

TEST_F(ScreensTest, TheLoadingScreenComesAndGoesBesideTheStackAndClosesItselfWithItsButton) {
    screens->ShowMenu(*wait);
    Settle();
    const Sequence shown = screens->ShowMenuOutsideStack(eSurvivalMenu::LevelLoading);
    Settle();
    EXPECT_FALSE(shown.IsActive());
    EXPECT_TRUE(loading->IsVisible());
    EXPECT_EQ(screens->MenuStackList(), "Wait");
    // Being outside the stack, the loading menu neither appears in the list nor takes the focus
    // from Wait.
    EXPECT_TRUE(wait->HasFocus());
    EXPECT_TRUE(screens->IsMenuVisible(eSurvivalMenu::LevelLoading));

    // The handler is called directly instead of through a tap. It has to find its own way out
    // beside the stack, since a stack hide only accepts the top menu.
    loading->OnCloseButtonClicked();
    Settle();
    EXPECT_FALSE(loading->Owner().IsActiveSelf());
    EXPECT_EQ(screens->MenuStackList(), "Wait");
    EXPECT_THAT(engine.scriptEvents.heard, testing::IsSupersetOf({"UI/SHOW/Loading", "UI/HIDE/Loading"}));
}

TEST_F(ScreensTest, ThePopupAnswersOnlyWithItsButtonsAndItsOneAnswerFormHidesTheSecond) {
    std::vector<std::string> answers;
    // Show fills in the texts and answers but does not put the popup on the stack; ShowMenu does
    // that afterwards.
    popup->Show({Unowned, [&] { answers.push_back("buy"); }}, "Buy", {Unowned, [&] { answers.push_back("no"); }}, "No",
                "Out of stock", "Buy one?");
    screens->ShowMenu(*popup);
    Settle();
    EXPECT_TRUE(engine.Find("Popup/Panel/Content/Second").IsActiveSelf());
    // Both answers are heard in the order of the taps, "no" before "buy". The close button hides
    // the popup without adding an answer.
    finger.Tap("Popup/Panel/Content/Second");
    finger.Tap("Popup/Panel/Content/First");
    finger.Tap("Popup/Panel/CloseButton");
    Settle();
    EXPECT_THAT(answers, ElementsAre("no", "buy"));
    EXPECT_FALSE(popup->IsVisible());

    popup->Show({Unowned, [&] { answers.push_back("ok"); }}, "OK", "Done", "All done.");
    // The second button left over from the two-answer form is already off before the popup is
    // shown again.
    EXPECT_FALSE(engine.Find("Popup/Panel/Content/Second").IsActiveSelf());
    screens->ShowMenu(*popup);
    Settle();
    finger.Tap("Popup/Panel/CloseButton");
    Settle();
    EXPECT_THAT(answers, ElementsAre("no", "buy"));
}

} // namespace
} // namespace Velkaro::Drovane
