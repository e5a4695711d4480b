/*
 * Plays menus through a MainMenuStack in a small UI scene: a main menu, a popup called Shop and a
 * sheet called Offer that hides the header. Showing and hiding are requests that play out over
 * later frames, so tests call Settle before they look at the outcome, and skip it to catch a menu
 * in transition. The fixture initializes the stack and shows the main menu first; scripts, sounds
 * and the log then tell what happened.
 */
#include "engine/reflect/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "modules/menus/menu.h"
#include "modules/menus/menu_stack.h"
#include "modules/menus/visibility_animation.h"
#include "modules/widgets/base_widget.h"
#include "tests/engine/support/test_finger.h"
#include "tests/modules/support/module_services.h"

#include <gmock/gmock.h>

namespace Velkaro::Prototype {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class TickedMenu : public Menu {
public:
    int ticks = 0;

private:
    void TickInternal(float) override { ++ticks; }
};

class StackHeader : public BaseWidget {};

class Screens : public Core::SingletonBehaviour<Screens, MainMenuStack> {
    Menu& GetMainMenu() const override { return *Owner().Find("Main")->GetComponent<Menu>(); }
    BaseWidget& GetHeader() const override {
        // The header object is switched off while a menu such as Offer hides it, so the search has
        // to include inactive objects.
        return *Owner().GetComponentInChildren<StackHeader>(Search::IncludeInactive);
    }
};

class MenuStackTest : public testing::Test {
protected:
    MenuStackTest() {
        engine.LoadScene(R"(
- name: UI
  RectTransform: {}
  Canvas: {}
  Screens: {openMenuSound: open, closeMenuSound: close, unscaledTime: true}
  children:
    - {name: Header, StackHeader: {}}
    - {name: Main, Canvas: {}, CanvasGroup: {}, FadeUIAnimation: {content: .}, TickedMenu: {}}
    - name: Shop
      template: ui/game/popup_menu
      TickedMenu: {closeButton: Panel/CloseButton}
      children: [{name: Badge, Canvas: {sortingOrder: 2}}]
    - name: Offer
      template: ui/game/sheet_menu
      TickedMenu: {closeButton: Panel/CloseButton, hideHeader: true}
)");
        stack = Screens::Instance();
        stack->Initialize();
        stack->ShowMainMenu();
        main = &engine.Find<TickedMenu>("Main");
        shop = &engine.Find<TickedMenu>("Shop");
        offer = &engine.Find<TickedMenu>("Offer");
        Settle();
    }

    void Settle() { engine.Run(0.5); }
    bool HeaderShows() { return engine.Find("Header").IsActiveSelf(); }

    // The scene names these classes as components, so they are registered with the engine before
    // the constructor loads it.
    Testing::ModulesEngine engine{[](TypeRegistry& types) { types.Add<TickedMenu, StackHeader, Screens>(); }};
    Testing::TestFinger finger{engine};
    Ref<Screens> stack;
    Ref<TickedMenu> main, shop, offer;
};

TEST_F(MenuStackTest, OnlyTheTopMenuListensAndScriptsHearOfEachStep) {
    stack->ShowMenu(*shop);
    Settle();
    EXPECT_FALSE(main->IsVisible());
    stack->ShowMenu(*offer);
    Settle();
    // The list runs from the top of the stack down.
    EXPECT_EQ(stack->MenuStackList(), "Offer\nShop");
    EXPECT_FALSE(HeaderShows());

    // Without the dimmer in the way, the covered menu's button is hit, and still nothing closes.
    engine.Find("Offer/Dimmer").SetActive(false);
    finger.Tap("Shop/Panel/CloseButton");
    Settle();
    EXPECT_EQ(stack->MenuStackList(), "Offer\nShop");

    finger.Tap("Offer/Panel/CloseButton");
    Settle();
    EXPECT_TRUE(shop->HasFocus());
    EXPECT_TRUE(HeaderShows());
    finger.Tap("Shop/Panel/CloseButton");
    engine.Run(1);
    EXPECT_TRUE(stack->IsOnMainMenu());
    EXPECT_TRUE(main->HasFocus());
    EXPECT_FALSE(shop->Owner().IsActiveSelf());

    const std::string button = "UI/BUTTON/CloseButton", clicked = "ON_BUTTON_CLICKED";
    // The first button and click pair is the tap on the covered Shop: scripts hear the click, but
    // no hide follows it. The main menu coming and going sends no show or hide event.
    EXPECT_THAT(engine.scriptEvents.heard, ElementsAre("UI/SHOW/Shop", "UI/SHOW/Offer", button, clicked, button,
                                                       clicked, "UI/HIDE/Offer", button, clicked, "UI/HIDE/Shop"));
    // Clicks make a sound of their own; removing them leaves one sound for each menu opened or
    // closed.
    std::erase(engine.Sounds().played, "ui_click");
    EXPECT_THAT(engine.Sounds().played, ElementsAre("open", "open", "close", "close"));
}

TEST_F(MenuStackTest, AMenuTakesNoTapsWhileItComesIn) {
    stack->ShowMenu(*shop);
    engine.Run(0.1);
    finger.Tap("Shop/Panel/CloseButton");
    // Confirms that the tap fell inside the transition, without which the empty list below would
    // prove little. The show event has not been sent yet either.
    ASSERT_TRUE(shop->IsTransitioning());
    EXPECT_THAT(engine.scriptEvents.heard, IsEmpty());
}

TEST_F(MenuStackTest, TwoShowsInOneFrameStackInOrderWithOneFocus) {
    stack->ShowMenu(*shop);
    stack->ShowMenu(*shop);
    stack->ShowMenu(*offer);
    Settle();
    EXPECT_TRUE(engine.log.Contains("already somewhere in the menus stack"));
    EXPECT_EQ(stack->MenuStackList(), "Offer\nShop");
    // Orders count up from 100 with the place in the stack. Badge has an order of 2 within its
    // menu, so it ends at 100 + 2.
    EXPECT_EQ(shop->SortingOrder(), 100);
    EXPECT_EQ(engine.Find<Canvas>("Badge").SortingOrder(), 102);
    EXPECT_EQ(offer->SortingOrder(), 101);
    EXPECT_FALSE(shop->HasFocus());
    EXPECT_TRUE(offer->HasFocus());
}

TEST_F(MenuStackTest, SwappingMenusInOneFrameKeepsTheMainMenuAwayAndNothingHiddenOnTheStack) {
    stack->ShowMenu(*shop);
    Settle();
    // All three requests are made before a frame passes. The renewed show does not bring Shop
    // back, and Offer ends up alone, with the main menu still hidden.
    stack->HideMenu(*shop);
    stack->ShowMenu(*shop);
    stack->ShowMenu(*offer);
    engine.Run(1);
    EXPECT_EQ(stack->MenuStackList(), "Offer");
    EXPECT_FALSE(main->HasFocus());
    EXPECT_FALSE(main->IsVisible());
}

TEST_F(MenuStackTest, RefusedHidesLogWhenTheyPlayAndStillComplete) {
    stack->ShowMenu(*shop);
    Settle();
    stack->HideMenu(*offer);
    stack->ShowMenu(*offer);
    // Two frames are enough for Offer to start coming in but not to finish, so hiding it is
    // refused as transitioning and hiding Shop as not on top.
    engine.Step(2);
    stack->HideMenu(*offer);
    bool completed = false;
    stack->HideMenu(*shop).OnComplete({Unowned, [&] { completed = true; }});
    // A refusal is logged when its turn comes, not when HideMenu is called. Its completion still
    // fires, so a caller waiting for it is not left hanging.
    EXPECT_FALSE(engine.log.Contains("top most"));
    Settle();
    EXPECT_THAT(engine.log.Take(LogLevel::Error),
                ElementsAre(HasSubstr("Offer (TickedMenu) is not on the menus stack"), HasSubstr("is transitioning"),
                            HasSubstr("is not the top most menu")));
    EXPECT_TRUE(completed);
    EXPECT_EQ(stack->MenuStackList(), "Offer\nShop");
}

TEST_F(MenuStackTest, TicksTheStackOrElseTheMainMenuAndRunsInAPausedGame) {
    Time::SetScale(0);
    stack->Tick(1);
    stack->ShowMenu(*shop);
    stack->ShowMenu(*offer);
    // The transitions finish at a time scale of 0 because the scene sets unscaledTime on the
    // stack.
    Settle();
    stack->Tick(1);
    EXPECT_TRUE(offer->IsVisible());
    // The main menu got the first tick while alone, and the two stacked menus got the second. The
    // header took both, hence 2.
    EXPECT_THAT((std::array{main->ticks, shop->ticks, offer->ticks}), ElementsAre(1, 1, 1));
    EXPECT_EQ(engine.Find<StackHeader>("Header").TimeElapsed(), 2);
}

TEST_F(MenuStackTest, DisposingHidesEverythingQuietly) {
    // Taken before Offer is first shown, to check that disposing puts the sliding panel back where
    // it was.
    const Vec2 rest = RectTransform::Of(engine.Find("Offer/Panel")).AnchoredPosition();
    stack->ShowMenu(*shop);
    stack->ShowMenu(*offer);
    Settle();
    engine.scriptEvents.heard.clear();
    stack->Dispose();
    EXPECT_FALSE(stack->TopMostMenu());
    // Running on after Dispose shows that no leftover transition brings a menu back or sends an
    // event.
    Settle();
    EXPECT_FALSE(shop->IsInitialized() || shop->IsVisible() || shop->Owner().IsActiveSelf() || main->IsVisible());
    EXPECT_EQ(engine.Find<CanvasGroup>("Shop/Panel").Alpha(), 0);
    EXPECT_EQ(engine.Find("Shop/Panel").GetTransform().LocalScale(), UIAnimations::SmallVector);
    EXPECT_EQ(RectTransform::Of(engine.Find("Offer/Panel")).AnchoredPosition(), rest);
    EXPECT_THAT(engine.scriptEvents.heard, IsEmpty());
}

} // namespace
} // namespace Velkaro::Prototype
