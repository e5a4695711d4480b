/*
 * Plays the build menu as a player would and checks which cards, tabs, alert dots and card states
 * appear. A test starts its own CityPlayer, whose JSON is laid over the standard game data, so an
 * entry such as FARM names just the fields it changes. Taps then open the menu and choose tabs or
 * cards, and the outcome is read from scene paths or from the UISystem and PlaceholderSystem
 * singletons. Those belong to the running city, so the CityPlayer must exist before anything else
 * is called.
 */
#include "city/progression/navigation/navigation_use_cases.h"
#include "city/screens/build/build_menu.h"
#include "city/simulation/placement/placeholder_system.h"
#include "engine/ui/rect_transform.h"
#include "modules/resources/resource_controller.h"
#include "tests/city/support/city_player.h"

#include <gmock/gmock.h>

namespace Velkaro::Kelm {
namespace {

using Testing::CityPlayer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// Searches below the menu's own object, so the ids come back in the order of the hierarchy and a
// test can check the sorting as well as the content.
std::vector<std::string> ShownCards() {
    std::vector<std::string> ids;
    for (const auto* card : UISystem::Instance()->buildMenu->Owner().GetComponentsInChildren<ZoneBuildWidget>())
        ids.push_back(card->Model()->TemplateId());
    return ids;
}

TEST(BuildMenu, TabsSortTheCardsAndCallWhileOneCanBeBought) {
    // Moving FARM to another category at a price of 5000 leaves Basic with two cards the player
    // can pay for and Advanced with one that is out of reach.
    CityPlayer city({.gameData = R"({"zones": {"FARM": {"category": "Advanced", "pricePerTier": [5000]}}})"});
    city.Tap("BuildButton");
    EXPECT_THAT(ShownCards(), ElementsAre("MARKET", "HOUSING"));
    EXPECT_TRUE(city.Sees("Toggle_Basic/AlertDot"));
    EXPECT_FALSE(city.Sees("Toggle_Advanced/AlertDot"));

    // Drops the sounds made by opening the menu, so that the next check sees those of this one
    // tap.
    city.Sounds().played.clear();
    city.Tap("Toggle_Special");
    EXPECT_THAT(ShownCards(), ElementsAre()) << "the town hall has no card";
    EXPECT_THAT(city.Sounds().played, UnorderedElementsAre("ui_click", "ui_toggle_on")) << "the tab left says nothing";
    city.Sounds().played.clear();
    // The tab is already selected, so its toggle does not change and the click is heard alone.
    city.Tap("Toggle_Special");
    EXPECT_THAT(city.Sounds().played, ElementsAre("ui_click"));
    // Exactly the price of FARM: an amount equal to the price counts as affordable.
    city.Resource(eResource::MONEY).Set(5000);
    city.Tap("Toggle_Advanced");
    EXPECT_THAT(ShownCards(), ElementsAre("FARM"));
    EXPECT_TRUE(city.Sees("Toggle_Advanced/AlertDot"));

    // The point lies 100 units off the ribbon's centre, outside the panel, where a tap closes the
    // menu.
    Testing::TestFinger(city).Tap(city.Find<RectTransform>("BuildMenu/Panel/Ribbon").ScreenRect().Center() +
                                  Vec2{0, 100});
    city.Settle();
    EXPECT_EQ(city.TopMenu(), "");
    // Advanced was open when the menu closed, yet reopening starts on Basic again.
    city.Tap("BuildButton");
    EXPECT_TRUE(city.Sees("Toggle_Basic/Body/Selected"));
    UISystem::Instance()->buildMenu->SetOnTabForZone("FARM");
    // An id without a card must leave the tab chosen by the call before it.
    UISystem::Instance()->buildMenu->SetOnTabForZone("PALACE");
    EXPECT_THAT(ShownCards(), ElementsAre("FARM"));
}

TEST(BuildMenu, AShortcutLightsTheTabThatItShowsAndBringsTheCardIntoSight) {
    // Enough cards of one tab to fill more than the list's height, the sought one last.
    std::string zones = R"("FARM": {"category": "Advanced"})";
    for (const char* id : {"TABERN", "GRANARY", "SAWMILL", "CAMP", "MINE", "PLANTATION", "WATERMILL"})
        zones += fmt::format(R"(, "{}": {{"templateId": "{}", "category": "Basic", "buildProduction": [10],
            "maxLevelByTier": [3], "multiplierByTier": [1], "levelUpBase": 10, "levelUpGrowth": 1,
            "pricePerTier": [20], "priceExponentialGrowth": 1, "levelUpPriceExponentialGrowth": 1,
            "maxPerTownhallTier": [200], "requiredPopulationByTier": [0], "requiredTownhallTierByTier": [0],
            "attributes": [], "attributeBaseValues": [], "prosperityRewardPerTier": [0]}})",
                             id, id);
    // fmt reads doubled braces as literal ones, so the three opening braces in a row are one
    // literal brace and the placeholder, and the entries land inside the zones object.
    CityPlayer city({.gameData = fmt::format(R"({{"zones": {{{}}}}})", zones)});

    NavigationUseCases::Instance()->GoToBuildZone("FARM");
    city.Settle();
    EXPECT_THAT(ShownCards(), ElementsAre("FARM"));
    EXPECT_TRUE(city.Sees("Toggle_Advanced/Body/Selected"));
    EXPECT_FALSE(city.Sees("Toggle_Basic/Body/Selected"));
    // Closes the menu while Advanced is selected, so the second shortcut has to open it, change
    // the tab and scroll.
    UISystem::Instance()->HideTopMostMenu();
    city.Settle();

    NavigationUseCases::Instance()->GoToBuildZone("WATERMILL");
    city.Settle();
    EXPECT_TRUE(city.Sees("Toggle_Basic/Body/Selected"));
    const Rect list = city.Find<RectTransform>("BuildMenu/Panel/Content/List/Viewport").ScreenRect();
    const Rect card = city.Find<RectTransform>("ZoneBuildWidget_WATERMILL").ScreenRect();
    // Both corners must lie inside the viewport, so a card that is half scrolled in fails.
    EXPECT_TRUE(list.Contains(card.Min()) && list.Contains(card.Max()))
        << "the card at " << card.y << ".." << card.y + card.height << ", the list at " << list.y << ".."
        << list.y + list.height;
    // Proves that scrolling was needed: if all cards fitted the view, the check above would pass
    // without it.
    const Rect first = city.Find<RectTransform>("ZoneBuildWidget_MARKET").ScreenRect();
    EXPECT_FALSE(list.Contains(first.Center())) << "the list is longer than its view";
}

TEST(BuildMenu, ACardShowsItsTermsAndTakesATapOnceItIsAffordable) {
    CityPlayer city({.gameData = R"({"zones": {"FARM": {"maxPerTownhallTier": [3], "buildProduction": [3725]}}})"});
    // One finished FARM of the three allowed gives the note 1/3 and takes the New badge off its
    // card.
    city.Build("FARM", {0, 0});
    // One short of the price of 50. The build time of 3725 seconds is 1 h 2 min 5 s, and the card
    // drops the seconds.
    city.Resource(eResource::MONEY).Set(49);
    city.Tap("BuildButton");
    EXPECT_EQ(city.TextOf("ZoneBuildWidget_FARM/NotEnoughMoney/Price"), "<sprite name=\"gold\">50");
    EXPECT_EQ(city.TextOf("ZoneBuildWidget_FARM/NotEnoughMoney/Time"), "<sprite name=\"timer\">1h 2m");
    EXPECT_EQ(city.TextOf("ZoneBuildWidget_FARM/NotEnoughMoney/Note"), "1/3");
    EXPECT_FALSE(city.Sees("ZoneBuildWidget_FARM/New"));
    EXPECT_TRUE(city.Sees("ZoneBuildWidget_HOUSING/New"));
    EXPECT_TRUE(city.Sees("ZoneBuildWidget_HOUSING/Available"));

    city.Tap("ZoneBuildWidget_FARM");
    EXPECT_EQ(city.TopMenu(), "BuildMenu");
    city.Resource(eResource::MONEY).Set(50);
    // The card gets a step to take in the new amount before it is tapped again.
    city.Step();
    city.Tap("ZoneBuildWidget_FARM");
    EXPECT_EQ(city.TopMenu(), "PlaceholderMenu");
    EXPECT_EQ(PlaceholderSystem::Instance()->CurrentZoneTemplateId(), "FARM");
}

TEST(BuildMenu, ALockedCardNamesItsFirstLockAndAnUndiscoveredZoneHasNoCard) {
    // MARKET carries two locks and its note must name the town hall rank, not the population of 7.
    // HOUSING hangs on an innovation that has not been gained, so it gets no card at all, while
    // FARM is merely locked.
    CityPlayer city({.gameData = R"({
      "zones": {"MARKET": {"requiredPopulationByTier": [7], "requiredTownhallTierByTier": [3]},
                "FARM": {"requiredPopulationByTier": [7]}},
      "innovationsTiers": {"T0": {"id": "T0", "tier": 0}},
      "innovations": {"HUTS": {"id": "HUTS", "category": "HUTS", "unlocksTypes": ["ZONE_BUILD"],
                               "unlocksIds": ["HOUSING"], "unlocksValues": [""]}}})"});
    city.Tap("BuildButton");
    EXPECT_THAT(ShownCards(), ElementsAre("MARKET", "FARM"));
    EXPECT_THAT(city.TextOf("ZoneBuildWidget_MARKET/Locked/Note"), HasSubstr("rank 3"));
    EXPECT_THAT(city.TextOf("ZoneBuildWidget_FARM/Locked/Note"), HasSubstr("7"));
    EXPECT_THAT(city.TextOf("ZoneBuildWidget_FARM/Locked/Price"), HasSubstr("gold_disabled"));
    // Locked cards do not count as something to buy, whatever the player's money.
    EXPECT_FALSE(city.Sees("Toggle_Basic/AlertDot"));
    city.Tap("ZoneBuildWidget_FARM");
    EXPECT_EQ(city.TopMenu(), "BuildMenu");
}

TEST(BuildMenu, WithoutAFreeBuilderItWarnsAndStaysOpen) {
    CityPlayer city;
    // Place leaves the construction running, unlike Build, so these two farms keep the builders
    // busy.
    city.Place("FARM", {0, 0});
    city.Place("FARM", {1, 0});
    city.Tap("BuildButton");
    city.Tap("ZoneBuildWidget_MARKET");
    EXPECT_EQ(city.TopMenu(), "GenericMenu");
    // The warning lies on top of the build menu, which must stay open beneath it, and no ghost may
    // have been started.
    EXPECT_TRUE(UISystem::Instance()->buildMenu->IsVisible());
    EXPECT_FALSE(PlaceholderSystem::Instance()->IsActive());
}

} // namespace
} // namespace Velkaro::Kelm
