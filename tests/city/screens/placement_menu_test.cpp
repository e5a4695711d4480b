/*
 * Covers the placing of a zone and the sentences that describe its bonuses. The PlacementMenu
 * tests go through the build menu, drag the ghost from cell to cell and confirm or cancel, then
 * look at the notes, the grid and the money. The BonusTexts tests skip the menus and feed models
 * from one-line rows that Bonus turns into static data. They still start a CityPlayer first,
 * because the models need its zones system, population and localization.
 */
#include "city/screens/kit/localization_utils.h"
#include "city/screens/placement/bonuses_ui_service.h"
#include "city/screens/placement/placement_widgets.h"
#include "city/screens/placement/zone_adjacency_bonus_model.h"
#include "city/simulation/attributes/zone_bonus_static_model.h"
#include "city/simulation/game/game_static_model.h"
#include "city/simulation/grid/cell_controller.h"
#include "city/simulation/grid/grid_system.h"
#include "city/simulation/placement/placeholder_system.h"
#include "city/simulation/population/population_system.h"
#include "city/simulation/zones/kelm_zone_controller.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "engine/render/camera.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "tests/city/support/city_player.h"

#include <gmock/gmock.h>

namespace Velkaro::Kelm {
namespace {

using Testing::CityPlayer;
using testing::ElementsAre;
using testing::StartsWith;

/// From "id zone scope element subtype resource type value".
std::shared_ptr<ZoneBonusStaticModel> Bonus(std::string_view row) {
    // A row needs all eight words, with NONE for a part that does not apply. "A MARKET ADJACENT
    // ZONE FARM MONEY ADD_FLAT 4" becomes bonus A on MONEY_GENERATION with the single value 4.
    const auto words = Strings::Split(row, ' ');
    return std::make_shared<ZoneBonusStaticModel>(ZoneBonusStaticModel{
        words[0], words[1], words[2], words[3], words[4], words[5] + "_GENERATION", words[6], {ParseDouble(words[7])}});
}

// Returns one text per label under the notes, in hierarchy order, so a test also notices a line
// too many.
std::vector<std::string> BonusLines(CityPlayer& city) {
    std::vector<std::string> lines;
    for (const Label* label : city.Find("Notes/Bonuses").GetComponentsInChildren<Label>())
        lines.push_back(label->Text());
    return lines;
}

// Drags the ghost as a finger would: press on its present cell, move, release, settle. The
// placement menu must be open with an active ghost.
void DragGhostTo(CityPlayer& city, Vec2Int cell) {
    const auto onScreen = [](Vec2Int index) {
        // Turning the result into a Vec2 drops the depth that the camera returns with a screen
        // point.
        return Vec2(Camera::Main()->WorldToScreenPoint(GridSystem::Instance()->GetCell(index)->WorldPosition()));
    };
    const Vec2 from = onScreen(PlaceholderSystem::Instance()->CurrentIndex());
    Testing::TestFinger finger(city);
    finger.Press(from);
    // MoveBy takes a distance, so the target is given as the difference between the two screen
    // points.
    finger.MoveBy(onScreen(cell) - from, 10);
    finger.Release();
    city.Settle();
    // A failed ASSERT leaves this helper but not the test that called it, so later checks may then
    // fail as well.
    ASSERT_EQ(PlaceholderSystem::Instance()->CurrentIndex(), cell);
}

TEST(PlacementMenu, RestrictionsFollowTheGhostAndDecideWhetherItCanBePlaced) {
    // Restriction B belongs to FARM and must not show up for a MARKET. The description is a key,
    // which the text file added here turns into a sentence.
    CityPlayer city({.gameData = R"({"restrictions": {
      "A": {"id": "A", "zone": "MARKET", "adjacentBuildingTypes": ["TOWNHALL"], "description": "BY_HALL"},
      "B": {"id": "B", "zone": "FARM", "cellTypes": ["River"], "description": "ON_RIVER"}}})",
                     .files = {{"city/texts/test/REQUIREMENTS.csv", "key,EN\nBY_HALL,By the hall\n"}}});
    city.Tap("BuildButton");
    city.Tap("ZoneBuildWidget_MARKET");
    EXPECT_EQ(city.TextOf("Notes/Restrictions"), "By the hall");
    EXPECT_EQ(city.Find("Notes/Restrictions").GetComponentsInChildren<RestrictionWidget>().size(), 1u);

    // This cell does not touch the town hall, so the restriction is unmet and the OK button leaves
    // the menu open.
    DragGhostTo(city, {2, 4});
    EXPECT_TRUE(city.Sees("NotMet"));
    city.Tap("OkButton");
    EXPECT_EQ(city.TopMenu(), "PlaceholderMenu");

    DragGhostTo(city, {2, 3});
    EXPECT_TRUE(city.Sees("Met"));
    EXPECT_FALSE(city.Sees("NotMet"));
    city.Tap("OkButton");
    EXPECT_EQ(city.TopMenu(), "");
    ASSERT_TRUE(city.ZoneAt({2, 3}));
    // The market's price of 100 is taken once, at the accepted tap. The refused one cost nothing.
    EXPECT_EQ(city.Amount(eResource::MONEY), 900);
}

TEST(PlacementMenu, BonusesAreListedOnceUnlockedAndScaledForAZoneThatMoves) {
    // Both bonuses belong to MARKET, but B is unlocked by an innovation the player does not have,
    // so A is listed alone.
    CityPlayer city({.gameData = R"({
      "zones": {"MARKET": {"productionBonus": 0.5}},
      "zoneBonuses": {
        "A": {"id": "A", "zone": "MARKET", "bonusScopeType": "ADJACENT", "bonusElementType": "ZONE", "modifierValues": [4],
              "bonusElementSubtype": "FARM", "attributeToModify": "MONEY_GENERATION", "attributeModifierType": "ADD_FLAT"},
        "B": {"id": "B", "zone": "MARKET", "bonusScopeType": "ADJACENT", "bonusElementType": "ZONE", "modifierValues": [9],
              "bonusElementSubtype": "HOUSING", "attributeToModify": "MONEY_GENERATION", "attributeModifierType": "ADD_FLAT"}},
      "innovationsTiers": {"T0": {"id": "T0", "tier": 0}},
      "innovations": {"RENT": {"id": "RENT", "category": "RENT", "unlocksTypes": ["BONUS"], "unlocksIds": ["B"],
                               "unlocksValues": [""]}}})"});
    city.Tap("BuildButton");
    city.Tap("ZoneBuildWidget_MARKET");
    EXPECT_THAT(BonusLines(city), ElementsAre(AllOf(StartsWith("+4 <sprite"),
                                                    testing::EndsWith(LocalizationUtils::GetZoneName("FARM")))));
    // Cancelling must give up the ghost with the full 1000 still there.
    city.Tap("PlaceholderMenu/Panel/Content/Buttons/CancelButton");
    EXPECT_FALSE(PlaceholderSystem::Instance()->IsActive());
    EXPECT_EQ(city.Amount(eResource::MONEY), 1000);

    KelmZoneController& market = city.Build("MARKET", {3, 2});
    market.StartBuilding();
    UISystem::Instance()->ShowZoneMenu(market);
    city.Settle();
    city.Tap("MoveButton");
    // The bonus of 4 now reads +8, because the line is scaled for the zone being moved instead of
    // showing the raw value.
    EXPECT_THAT(BonusLines(city), ElementsAre(StartsWith("+8 ")));
    DragGhostTo(city, {3, 3});
    city.Tap("OkButton");
    // The same controller must stand on the new cell and the old cell must be empty: a move makes
    // no second zone.
    EXPECT_EQ(city.ZoneAt({3, 3}), &market);
    EXPECT_FALSE(city.ZoneAt({3, 2}));
}

TEST(BonusTexts, APercentageIsNotCutShortByItsBinaryError) {
    CityPlayer city;
    // In binary, 0.29 * 100 comes out just below 29, so plain truncation would print 28. The 1.5
    // shows that a real fraction is still cut, to x1. The space that ends each expected text rules
    // out further digits.
    const std::pair<std::string, std::string> cases[] = {{"ADD_PERCENTAGE 0.29", "+29% "},
                                                         {"ADD_BASE_PERCENTAGE 0.57", "+57% "},
                                                         {"SUBSTRACT_PERCENTAGE 0.58", "-58% "},
                                                         {"MULTIPLIER 1.5", "x1 "},
                                                         {"SUBSTRACT_FLAT 3", "-3 "}};
    for (const auto& [modifier, text] : cases) {
        const ZoneAdjacencyBonusModel line(*Bonus("A MARKET ADJACENT ZONE FARM MONEY " + modifier),
                                           city.Resolve<IKelmZonesSystem>(), *PopulationSystem::Instance());
        EXPECT_THAT(line.GetDescription(), StartsWith(text));
    }
}

TEST(BonusTexts, ALineForTheCellsNearbyNamesThem) {
    CityPlayer city;
    const ZoneAdjacencyBonusModel river(*Bonus("A FISHERY ADJACENT CELL River FOOD ADD_FLAT 1"),
                                        city.Resolve<IKelmZonesSystem>(), *PopulationSystem::Instance());
    // The cell type appears in lower case inside the sentence, and this model does not put the
    // name of the bonus's zone in front.
    EXPECT_EQ(river.GetDescription(), "+1 <sprite name=\"food\"> for each nearby river");
}

TEST(BonusTexts, ALineTakesInTheBonusesThatBuildOnIt) {
    CityPlayer city;
    // Not built until its first construction ends, so it counts for no bonus yet.
    city.Place("HOUSING", {3, 2});
    // Each row is offered to a line worth 0.1, and nullopt means that it must be refused. Accepted
    // percentages compound, 0.1 * 1.1 = 0.11, and multipliers scale, 0.1 * 3 = 0.3. Flat bonuses
    // count finished zones: one town hall gives 0.1 + 2 * 1 = 2.1, while the unfinished housing
    // gives 0.1 + 2 * 0, a merge that changes nothing. The same id, another value, another
    // neighbour or another resource is refused.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"A MARKET ADJACENT ZONE FARM MONEY ADD_PERCENTAGE 0.1", std::nullopt},
        {"B MARKET ADJACENT ZONE FARM MONEY ADD_PERCENTAGE 0.1", 0.11},
        {"B MARKET ADJACENT ZONE FARM MONEY ADD_PERCENTAGE 0.2", std::nullopt},
        {"B MARKET ADJACENT ZONE HOUSING MONEY ADD_PERCENTAGE 0.1", std::nullopt},
        {"B MARKET GENERAL NONE NONE MONEY MULTIPLIER 3", 0.3},
        {"B ANY GENERAL NONE NONE FOOD MULTIPLIER 3", std::nullopt},
        {"B ANY GENERAL ZONE TOWNHALL MONEY ADD_FLAT 2", 2.1},
        {"B ANY GENERAL ZONE HOUSING MONEY ADD_FLAT 2", 0.1}};
    for (const auto& [row, merged] : cases) {
        // Merging changes the line's value, so each row needs a new line. A reused one would carry
        // over the rows before it.
        ZoneAdjacencyBonusModel line(*Bonus(cases[0].first), city.Resolve<IKelmZonesSystem>(),
                                     *PopulationSystem::Instance());
        EXPECT_EQ(line.TryMergeBonus(*Bonus(row)), merged.has_value()) << row;
        // A refused bonus must also leave the value at 0.1.
        EXPECT_DOUBLE_EQ(line.value, merged.value_or(0.1)) << row;
    }
}

TEST(BonusTexts, EachKindOfBonusHasItsOwnSentence) {
    CityPlayer city;
    // Names are taken from the localization, so the expected sentences follow the zone texts.
    const std::string market = LocalizationUtils::GetZoneName("MARKET");
    const std::string farm = LocalizationUtils::GetZoneName("FARM");
    // LUCK has no icon, which leaves two spaces where the sprite would stand. ADJACENT adds the
    // word nearby, and a bonus that depends on a resource has no sentence, so its text is empty.
    // Here a multiplier keeps its fraction, x1.5, unlike in the lines of the placement menu.
    const std::pair<const char*, std::string> cases[] = {
        {"A ANY GENERAL NONE NONE MONEY ADD_PERCENTAGE 0.07", "+7% <sprite name=\"money\"> everywhere"},
        {"A ANY GENERAL ZONE FARM LUCK MULTIPLIER 1.5", "x1.5  everywhere for each " + farm},
        {"A MARKET GENERAL POPULATION NONE FOOD ADD_FLAT 2", "+2 <sprite name=\"food\"> for each villager"},
        {"A MARKET ADJACENT CELL River LUCK SUBSTRACT_FLAT 2", market + ": -2  for each nearby river"},
        {"A MARKET GENERAL CELL River LUCK ADD_FLAT 2", market + ": +2  for each river"},
        {"A MARKET GENERAL RESOURCE money MONEY ADD_FLAT 2", ""}};
    for (const auto& [row, text] : cases) {
        // Replaces the entry in the city's shared game data, so the service finds the new row
        // under the same id on every pass.
        city.Resolve<GameStaticModel>().zoneBonuses["A"] = Bonus(row);
        EXPECT_EQ(BonusesUIService::Instance()->GetBonusDescription("A", 0), text);
    }
    // An unknown id is an error, not an empty text.
    EXPECT_THROW(BonusesUIService::Instance()->GetBonusDescription("GONE", 0), Error);
}

} // namespace
} // namespace Velkaro::Kelm
