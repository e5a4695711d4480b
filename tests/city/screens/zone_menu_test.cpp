/*
 * Plays the zone menu by touch and checks its texts, buttons and locks against a running city. A
 * test lays its own numbers over the small game data, puts up a market, opens its menu with Open
 * and then taps through levels and ranks. The menu stays open while the zone changes beneath it,
 * so many checks also show that the screen follows the model.
 */
#include "city/screens/zone/zone_menu.h"
#include "city/simulation/grid/cell_controller.h"
#include "city/simulation/zones/kelm_zone_controller.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "modules/resources/resource_controller.h"
#include "tests/city/support/city_player.h"

#include <gmock/gmock.h>

namespace Velkaro::Kelm {
namespace {

using Testing::CityPlayer;
using testing::HasSubstr;
using testing::Not;

// The finger goes to the screen point of the zone's cell, so the cell has to be in the camera's
// view. A failed ASSERT_EQ ends just this helper, and the test that called it runs on.
void Open(CityPlayer& city, const KelmZoneController& zone) {
    Testing::TestFinger(city).Tap(Vec2(Camera::Main()->WorldToScreenPoint(zone.CurrentCell()->WorldPosition())));
    city.Settle();
    ASSERT_EQ(city.TopMenu(), "ZoneMenu");
}

/// At the last level of its first rank.
KelmZoneController& MarketAboutToRankUp(CityPlayer& city) {
    KelmZoneController& market = city.Build("MARKET", {3, 2});
    while (!market.Model().NextLevelIsTierUp())
        market.StartBuilding();
    return market;
}

TEST(ZoneMenu, LevelsUpThenRanksUpAndFinishesForGems) {
    CityPlayer city({.gameData = R"({"zones": {"MARKET": {"productionBonus": 0.5, "multiplierByTier": [1, 2, 3],
                                                          "buildProduction": [10, 125, 60]}}})"});
    const KelmZoneController& market = city.Build("MARKET", {3, 2});
    Open(city, market);
    EXPECT_EQ(city.TextOf("Rank/Normal"), "Rank 1");
    EXPECT_EQ(city.TextOf("Leveling/Bar"), "1/3");
    // Level 1 times the productionBonus of 0.5.
    EXPECT_THAT(city.TextOf("LevelSlider/Caption"), HasSubstr("50%"));

    city.Tap("LevelUpButton");
    EXPECT_EQ(city.TextOf("Leveling/Bar"), "2/3");
    EXPECT_FLOAT_EQ(city.Find<Slider>("Leveling/Bar").Value(), market.Model().LevelingProgress());
    city.Tap("LevelUpButton");
    // Two taps brought the market to the last level of its rank; x2 is the second entry of
    // multiplierByTier.
    EXPECT_EQ(city.TextOf("Rank/RankUp/Next"), "Rank 2");
    EXPECT_EQ(city.TextOf("RankUpReady/Multiplier"), "x2");
    EXPECT_THAT(city.TextOf("Yields/Attributes"), HasSubstr("<color=#4CFF4E>+ "));

    city.Tap("RankUpButton");
    ASSERT_TRUE(market.Model().IsBuilding());
    // The second entry of buildProduction is 125 seconds, and the 0.7 that Tap lets pass leave
    // 124.3, shown as 2m 4s. Another 70 leave 54.3, shown as 54s.
    EXPECT_EQ(city.TextOf("Upgrading/Bar"), "<sprite name=\"timer\">2m 4s");
    EXPECT_EQ(city.TextOf("Upgrading/Multiplier"), "x2");
    const std::string firstPrice = city.TextOf("FinishButton");
    city.ZoneAt({3, 2})->AddBuildingTime(70);
    city.Step();
    EXPECT_EQ(city.TextOf("Upgrading/Bar"), "<sprite name=\"timer\">54s");
    EXPECT_NE(city.TextOf("FinishButton"), firstPrice);

    city.Tap("FinishButton");
    ASSERT_TRUE(city.RunUntil([&] { return !market.Model().IsBuilding(); }, 2));
    EXPECT_EQ(city.Amount(eResource::GEMS), 48);
    EXPECT_EQ(city.TextOf("Rank/Normal"), "Rank 2");
}

TEST(ZoneMenu, ALockedRankCannotBeBoughtAndLeadsToItsCause) {
    // The second entry asks for a town hall of rank 2 before the market's second rank.
    CityPlayer city({.gameData = R"({"zones": {"MARKET": {"requiredTownhallTierByTier": [0, 2, 2]}}})"});
    const KelmZoneController& market = MarketAboutToRankUp(city);
    Open(city, market);
    EXPECT_THAT(city.TextOf("RankLock"), HasSubstr("rank 2"));
    city.Tap("RankUpButton");
    EXPECT_FALSE(market.Model().IsBuilding());

    city.Tap("RestrictionButton");
    city.Settle();
    ASSERT_EQ(city.TopMenu(), "ZoneMenu");
    // The town hall's menu has the same name as the market's, so the selected zone is what proves
    // the jump.
    EXPECT_EQ(UISystem::Instance()->zoneMenu->SelectedZone()->TemplateId(), "TOWNHALL");
    EXPECT_FALSE(city.Sees("RankLock"));
    EXPECT_FALSE(city.Sees("MoveButton"));
}

TEST(ZoneMenu, ACappedLevelLeadsToItsInnovation) {
    CityPlayer city({.gameData = R"({"innovationsTiers": {"T0": {"id": "T0", "tier": 0}},
      "innovations": {"COINS": {"id": "COINS", "category": "COINS", "price": 1, "icon": "innovation_coinage",
                                "unlocksTypes": ["ZONE_MAX_LEVEL"], "unlocksIds": ["MARKET"], "unlocksValues": ["2"]}}})"});
    // The market has just been built at its first level, and the innovation that would lift its
    // cap is still locked.
    Open(city, city.Build("MARKET", {3, 2}));
    EXPECT_FALSE(city.Sees("LevelUpButton"));
    city.Tap("InnovationButton");
    EXPECT_EQ(city.TopMenu(), "InnovationsMenu");
}

TEST(ZoneMenu, ANewRankNeedsAFreeBuilder) {
    CityPlayer city;
    const KelmZoneController& market = MarketAboutToRankUp(city);
    city.Resource(eResource::BUILDER).Set(0);
    Open(city, market);
    city.Tap("RankUpButton");
    EXPECT_EQ(city.TopMenu(), "GenericMenu");
    EXPECT_FALSE(market.Model().IsBuilding());
}

TEST(ZoneMenu, ShowsTheRangeTheFeaturesAndTheLastLevel) {
    CityPlayer city({.gameData = R"({"zones": {"MARKET": {"attributeBaseValues": [[10, 10.4, 10.4], [3, 4, 4]]}},
      "zoneBonuses": {"A": {"id": "A", "zone": "MARKET", "bonusScopeType": "ADJACENT", "bonusElementType": "FEATURE",
        "bonusElementSubtype": "FOREST", "attributeToModify": "MONEY_GENERATION", "attributeModifierType": "ADD_FLAT",
        "modifierValues": [4, 4, 0]}}})"});
    KelmZoneController& market = city.Build("MARKET", {1, 2});
    Open(city, market);
    // The second row of base values supplies both numbers, 3 and then 4. At the last level there
    // is no next value, so the 4 stands alone.
    EXPECT_EQ(city.TextOf("Range/Value"), "3 + <color=#4cff4e>4</color>");
    EXPECT_THAT(city.TextOf("Yields/Attributes"), Not(HasSubstr("<color=#4CFF4E>"))) << "0.4 rounds to no gain";
    EXPECT_TRUE(city.Sees("Features/Icons"));

    // EndBuilding is called without a StartBuilding before it, and no frame runs between this loop
    // and the checks, so the open menu has to follow the level changes at once.
    while (market.CanLevelUp())
        market.EndBuilding();
    EXPECT_EQ(city.TextOf("Range/Value"), "4");
    EXPECT_FALSE(city.Sees("Features/Icons")) << "the forest gives nothing at this rank";
    EXPECT_TRUE(city.Sees("ActionButton/Max"));
}

TEST(ZoneMenu, TheLevelBarSaysWhatTheNextStepBrings) {
    CityPlayer city({.gameData = R"({"zones": {"MARKET": {"multiplierByTier": [1, 1, 3]}}})"});
    // Place leaves the build unfinished, unlike Build.
    KelmZoneController& market = city.Place("MARKET", {3, 2});
    Open(city, market);
    EXPECT_EQ(city.TextOf("LevelSlider/Caption"), "Under construction");
    EXPECT_THAT(city.TextOf("Building/Bar"), HasSubstr("<sprite name=\"timer\">"));

    market.Tick(market.Model().RemainingBuildingTime() + 1);
    while (!market.Model().NextLevelIsTierUp())
        city.Tap("LevelUpButton");
    city.Tap("RankUpButton");
    ASSERT_TRUE(market.Model().IsBuilding());
    EXPECT_EQ(city.TextOf("LevelSlider/Caption"), "Growing to the next rank");
    EXPECT_FALSE(city.Sees("Upgrading/Multiplier")) << "the next rank multiplies by 1";
}

} // namespace
} // namespace Velkaro::Kelm
