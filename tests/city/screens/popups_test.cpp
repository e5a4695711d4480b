/*
 * Walks through the popups that interrupt the city: level rewards, the welcome back menu, the
 * question menu and game over. Each test runs the whole engine, taps with a TestFinger and lets
 * time pass through Run or RunUntil, since menus take time to open, close and hand over to one
 * another. Several tests relaunch the city first, because rewards and earnings are also offered at
 * start-up. What counts is the order: who pays, which menu follows and when the city runs again.
 */
#include "city/screens/kit/ui_system.h"
#include "city/screens/popups/game_over_menu.h"
#include "city/screens/popups/welcome_back_menu.h"
#include "city/simulation/game/game_system.h"
#include "city/simulation/prosperity/prosperity_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "modules/resources/resource_controller.h"
#include "tests/city/support/city_engine.h"
#include "tests/engine/support/test_finger.h"

#include <gmock/gmock.h>

namespace Velkaro::Kelm {
namespace {

constexpr std::string_view Claim = "ProsperityRewardsMenu/Panel/Content/ClaimButton";

// Looks the instance up at every call, so no test holds on to a reference across a relaunch.
UISystem& UI() {
    return *UISystem::Instance();
}

/// Waits until that level is on offer and listening.
bool RunToLevel(Testing::CityEngine& city, std::string_view level) {
    // The same menu serves every level, so the badge tells which one is on offer, and without
    // focus a tap could come too early. The label is looked up last, once the menu is known to be
    // open.
    return city.RunUntil([&] {
        return UI().MenuStackList() == "ProsperityRewardsMenu" && UI().TopMostMenu()->HasFocus() &&
               city.Find<Label>("Badge/Level").Text() == level;
    });
}

TEST(ProsperityRewards, LevelsPendingAtStartUpAreClaimedInTurnAndThenTheCityResumes) {
    Testing::CityEngine city;
    Testing::TestFinger finger(city);
    // Enough for levels 2 and 3 at once. It is added before the relaunch, so both are pending at
    // start-up.
    city.Resource(eResource::PROSPERITY).Add(2500);
    city.RelaunchToSplash();
    city.RunToFirstMenu();
    finger.Tap("CollectButton");

    ASSERT_TRUE(RunToLevel(city, "2"));
    finger.Tap(Claim);
    // The second tap comes while the first claim is under way and must not claim level 3 as well,
    // or the wait below would fail.
    finger.Tap(Claim);
    ASSERT_TRUE(RunToLevel(city, "3"));
    EXPECT_EQ(city.Amount(eResource::MONEY), 1200);
    EXPECT_FALSE(city.IsRunning());

    finger.Tap(Claim);
    // The city stays stopped between the levels and resumes after the last one, when the
    // innovations menu opens.
    EXPECT_TRUE(city.RunUntil([&] { return city.IsRunning() && UI().MenuStackList() == "InnovationsMenu"; }));
    EXPECT_EQ(city.Amount(eResource::SUPPLIES), 30);
    EXPECT_EQ(city.Amount(eResource::GEMS), 55);

    city.Run(0.6);
    finger.Tap("InnovationsMenu/Panel/CloseButton");
    city.Run(0.8);
    finger.Tap("InnovationsButton");
    EXPECT_EQ(UI().MenuStackList(), "InnovationsMenu");
}

TEST(ProsperityRewards, AFlightThatOutlastsTheTimeLimitLeavesTheNextLevelOpen) {
    // The large population reward makes the flight long enough to outlast the menu's time limit.
    Testing::CityEngine city(
        {.gameData = R"({"prosperity": {"L2": {"rewards": ["POPULATION"], "rewardsAmount": [110]}}})"});
    city.Resource(eResource::PROSPERITY).Add(2500);
    ASSERT_TRUE(RunToLevel(city, "2"));
    Testing::TestFinger(city).Tap(Claim);
    city.Run(3.9);
    EXPECT_EQ(city.Find<Label>("Badge/Level").Text(), "2");

    ASSERT_TRUE(RunToLevel(city, "3"));
    // From here the log covers level 3 alone. The time limit of the earlier claim must not close
    // the menu that now shows the next level.
    city.log.Clear();
    city.Run(4);
    EXPECT_FALSE(city.log.Contains("Removed menu"));
    EXPECT_EQ(ProsperitySystem::Instance()->LastClaimedRewardLevel(), 2);
}

TEST(ProsperityRewards, ALevelReachedDuringAClaimWaitsItsTurn) {
    Testing::CityEngine city(
        {.gameData = R"({"prosperity": {"L2": {"rewards": ["POPULATION"], "rewardsAmount": [110]}}})"});
    city.Resource(eResource::PROSPERITY).Add(1000);
    ASSERT_TRUE(RunToLevel(city, "2"));
    Testing::TestFinger(city).Tap(Claim);
    // Level 3 is reached while the claim of level 2 is still running. It must neither be claimed
    // along with it nor get lost.
    city.Resource(eResource::PROSPERITY).Add(1000);
    city.Run(5);
    EXPECT_EQ(ProsperitySystem::Instance()->LastClaimedRewardLevel(), 2);
    EXPECT_TRUE(RunToLevel(city, "3"));
}

class WelcomeBackTest : public testing::Test {
protected:
    WelcomeBackTest() {
        city.Build("MARKET", {0, 0});
        city.Build("HOUSING", {1, 0});
        // With no money to begin with, the amount after collecting is exactly the reward.
        city.Resource(eResource::MONEY).Set(0);
    }
    void ComeBack() {
        city.RelaunchToSplash(302);
        city.RunToFirstMenu();
        city.Step(2);
    }
    std::string Reward() { return city.Find<Label>("WelcomeBackMenu/Panel/Content/Inset/Reward").Text(); }

    // The finger is built from the city, so the city has to be declared first.
    Testing::CityEngine city;
    Testing::TestFinger finger{city};
};

TEST_F(WelcomeBackTest, PaysWhatItShowsAndHandsOverToAPendingLevel) {
    city.Resource(eResource::PROSPERITY).Add(1000);
    ComeBack();
    EXPECT_EQ(Reward(), "<nobr><sprite name=\"money\"> 600</nobr>  ");
    finger.Tap("CollectButton");
    EXPECT_EQ(city.Amount(eResource::MONEY), 600);
    // The pending level must wait until the welcome back menu has been collected.
    EXPECT_TRUE(RunToLevel(city, "2"));
}

TEST_F(WelcomeBackTest, AnAbsenceShorterThanATurnSaysThatNothingWasMadeAndOffersNoDoubling) {
    city.RelaunchToSplash(1);
    city.RunToFirstMenu();
    city.Run(1);
    EXPECT_THAT(Reward(), testing::HasSubstr("Nothing to collect yet"));
    EXPECT_FALSE(city.Find("DoubleButton").IsActiveSelf());
}

TEST_F(WelcomeBackTest, AVideoDoublesItOnce) {
    ComeBack();
    // The button's content appears once a video is ready, so a tap before that would be wasted.
    ASSERT_TRUE(city.RunUntil([&] { return city.Find("DoubleButton/Body/Content").IsActiveSelf(); }));
    finger.Tap("DoubleButton");
    ASSERT_TRUE(city.RunUntil([&] { return city.Find("Doubled").IsActiveSelf(); }, 60));
    // With the button gone the reward cannot be doubled again: 600 becomes 1,200 and stays there.
    EXPECT_FALSE(city.Find("DoubleButton").IsActiveSelf());
    EXPECT_THAT(Reward(), testing::HasSubstr("1,200"));

    city.Run(0.5);
    finger.Tap("CollectButton");
    EXPECT_EQ(city.Amount(eResource::MONEY), 1200);
    EXPECT_TRUE(city.RunUntil([&] { return city.IsRunning() && UI().IsOnMainMenu(); }));
    // The menu's close has shown the main menu already when the city resumes, which shows it too.
    city.Run(1);
    EXPECT_FALSE(city.log.Contains("already visible"));
}

TEST(GenericMenu, RunsTheChosenActionOnceItHasHidden) {
    Testing::CityEngine city;
    std::string chosen;
    for (const std::string button : {"AcceptButton", "CancelButton"}) {
        chosen.clear();
        // The actions append instead of assigning, so one that ran twice, or both running, would
        // show in the text.
        UI().ShowGenericMenu("Sure?", "Warning!", {Unowned, [&] { chosen += "AcceptButton"; }},
                             {Unowned, [&] { chosen += "CancelButton"; }});
        city.Run(0.6);
        Testing::TestFinger(city).Tap("GenericMenu/Panel/Content/Buttons/" + button);
        // Right after the tap the menu is still closing, and the action must wait until that is
        // done.
        EXPECT_EQ(chosen, "");
        city.Run(0.8);
        EXPECT_EQ(chosen, button);
    }
    // Without actions there is nothing to refuse, so the cancel button is hidden.
    UI().ShowGenericMenu("Done.", "Warning!");
    EXPECT_FALSE(city.Find("GenericMenu/Panel/Content/Buttons/CancelButton").IsActiveSelf());
}

TEST(GameOverMenu, StopsTheCityUntilItsButtonRestartsTheApp) {
    Testing::CityEngine city;
    // The reference turns false when its object is destroyed, which is how the restart is noticed
    // further down.
    const Ref<GameSystem> stopped = GameSystem::Instance();
    UI().ShowMenu(*UI().gameOverMenu);
    city.Run(0.2);
    // At 0.2 seconds the dimmer is still fading in. The menu must finish opening although the city
    // stops, so the panel has to be fully opaque afterwards.
    EXPECT_LT(city.Find<CanvasGroup>("GameOverMenu/Dimmer").Alpha(), 1);
    city.Run(0.4);
    EXPECT_FALSE(city.IsRunning());
    EXPECT_TRUE(UI().gameOverMenu->IsVisible());
    EXPECT_EQ(city.Find<CanvasGroup>("GameOverMenu/Panel").Alpha(), 1);

    Testing::TestFinger(city).Tap("ResetButton");
    ASSERT_TRUE(city.RunUntil([&] { return !stopped; }));
    // The old game system being gone proves half of it. The new one must also start up as far as
    // the game.
    city.RunToGame();
}

} // namespace
} // namespace Velkaro::Kelm
