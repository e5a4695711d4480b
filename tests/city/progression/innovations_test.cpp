/*
 * Tests the innovation tree from its purchase rules to the screens that sell it. The tests share
 * the small tree below, in which each refusal has its own cause: price, requirement, order within
 * a category or tier. Rule tests call the use cases directly, while screen tests tap widgets by
 * name and wait for the menus to settle. What a purchase unlocks is then read where it takes
 * effect, in zone attributes, the build menu or the level cap.
 */
#include "city/progression/innovations/innovations_use_cases.h"
#include "city/screens/innovations/innovation_category_menu.h"
#include "city/screens/innovations/innovation_category_widget.h"
#include "city/screens/innovations/innovations_menu.h"
#include "city/screens/kit/ui_system.h"
#include "city/screens/placement/bonuses_ui_service.h"
#include "city/simulation/features/feature_type.h"
#include "city/simulation/zones/kelm_zone_controller.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "tests/city/support/city_engine.h"
#include "tests/engine/support/test_finger.h"

#include <gmock/gmock.h>
#include <set>

namespace Velkaro::Kelm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// FIRE and TOOLS open the tree. TRADE needs both, and LAW needs TRADE and four innovations in all.
constexpr const char* Tree = R"({
  "innovationsTiers": {"T0": {"id": "T0", "tier": 0}, "T1": {"id": "T1", "tier": 1, "requirement": 4}},
  "innovations": {
    "FIRE": {"id": "FIRE", "category": "FIRE", "price": 2, "icon": "innovation_fire",
      "unlocksTypes": ["ZONE_BUILD"], "unlocksIds": ["FARM"], "unlocksValues": [""]},
    "TOOLS": {"id": "TOOLS", "category": "TOOLS", "price": 1, "icon": "innovation_stone_tools",
      "unlocksTypes": ["FEATURE", "ZONE_MAX_LEVEL"], "unlocksIds": ["HOUSING", "HOUSING"], "unlocksValues": ["DEER", "5"]},
    "TOOLS_3": {"id": "TOOLS_3", "category": "TOOLS", "categoryOrder": 2, "price": 1, "icon": "innovation_iron"},
    "TOOLS_2": {"id": "TOOLS_2", "category": "TOOLS", "categoryOrder": 1, "price": 1, "icon": "innovation_bronze"},
    "TRADE": {"id": "TRADE", "category": "TRADE", "price": 1, "icon": "innovation_trade",
      "requirements": ["FIRE", "TOOLS"],
      "unlocksTypes": ["BONUS"], "unlocksIds": ["HAGGLING"], "unlocksValues": [""]},
    "TRADE_2": {"id": "TRADE_2", "category": "TRADE", "categoryOrder": 1, "requirements": ["TRADE"],
      "unlocksTypes": ["BONUS"], "unlocksIds": ["GONE"]},
    "LAW": {"id": "LAW", "category": "LAW", "tier": 1, "price": 1, "icon": "innovation_law", "requirements": ["TRADE", "FIRE"]}},
  "zoneBonuses": {
    "HAGGLING": {"id": "HAGGLING", "zone": "MARKET", "bonusScopeType": "GENERAL", "bonusElementType": "NONE",
      "attributeToModify": "MONEY_GENERATION", "attributeModifierType": "ADD_FLAT", "modifierValues": [5, 5, 5]}}})";

// Starts a city with the tree for each test, so purchases do not carry over from one to the next.
class InnovationsTest : public testing::Test {
protected:
    static InnovationsUseCases& Rules() { return *InnovationsUseCases::Instance(); }
    static UISystem& UI() { return *UISystem::Instance(); }

    // Adds exactly the price before each purchase, so the balance is the same afterwards as
    // before. The ids must come in an order the rules accept. A failed ASSERT leaves only this
    // helper, and the test itself goes on.
    void Buy(std::initializer_list<const char*> ids) {
        for (const char* id : ids) {
            city.Resource(eResource::INNOVATION).Add(InnovationsSystem::Instance()->Find(id)->StaticModel().price);
            ASSERT_TRUE(Rules().CanUnlockInnovation(id)) << id;
            Rules().UnlockInnovation(id);
        }
    }
    void TapAndSettle(std::string_view name) {
        finger.Tap(name);
        // Menus open and close with a transition; a tap during it could miss its target.
        city.Run(0.6);
    }
    // Opens the build menu, looks for the zone's widget and closes the menu again, so the next
    // step starts from the main screen.
    bool BuildMenuOffers(const std::string& zone) {
        TapAndSettle("BuildButton");
        const bool offered = Scenes::FindObject("ZoneBuildWidget_" + zone) != nullptr;
        UI().HideTopMostMenu();
        city.Run(0.6);
        return offered;
    }
    // Counts an object under a hidden parent as not shown, whatever its own switch says.
    bool Shows(std::string_view path) { return city.Find(path).IsActiveInHierarchy(); }

    Testing::CityEngine city{{.gameData = Tree}};
    // Declared after the city because it is built from it.
    Testing::TestFinger finger{city};
};

TEST_F(InnovationsTest, APurchaseNeedsPointsRequirementsOrderAndTier) {
    city.Resource(eResource::INNOVATION).Set(1);
    // FIRE costs 2 and there is 1 point. The request must change neither the points nor the count.
    Rules().UnlockInnovation("FIRE");
    EXPECT_EQ(city.Amount(eResource::INNOVATION), 1);
    EXPECT_EQ(InnovationsSystem::Instance()->UnlockedCount(), 0);

    city.Resource(eResource::INNOVATION).Set(10);
    Buy({"TOOLS"});
    // With 10 points in hand, none of these fails on its price. TOOLS is already bought, TOOLS_3
    // has to wait for TOOLS_2, TRADE lacks FIRE and UNKNOWN does not exist.
    for (const char* refused : {"TOOLS", "TOOLS_3", "TRADE", "UNKNOWN"})
        EXPECT_FALSE(Rules().CanUnlockInnovation(refused)) << refused;

    Buy({"FIRE", "TRADE"});
    // The requirements of LAW are met, but three innovations are bought and its tier asks for
    // four. TOOLS_2 is the fourth and opens it.
    EXPECT_FALSE(Rules().CanUnlockInnovation("LAW"));
    EXPECT_FALSE(Rules().IsCategoryUnlocked("LAW"));
    Buy({"TOOLS_2", "LAW"});
    EXPECT_EQ(InnovationsSystem::Instance()->GetCurrentTier(), 1);
    EXPECT_EQ(city.Amount(eResource::INNOVATION), 10);
}

TEST_F(InnovationsTest, ALevelCapIsReadOnlyFromItsOwnEntryAndLiftsWithThePurchase) {
    // The three unlock lists of an innovation are read by position. TOOLS pairs FEATURE with
    // HOUSING and DEER, then ZONE_MAX_LEVEL with HOUSING and 5. The cap must come from the second
    // entry: level 4 is free and level 5 is locked.
    EXPECT_FALSE(Rules().IsZoneLevelLockedByInnovation("HOUSING", 4));
    EXPECT_EQ(Rules().GetInnovationLockingLevelUp("HOUSING", 5)->Id(), "TOOLS");
    // FIRE names FARM too, but to allow building it, which must not be taken for a level cap.
    EXPECT_FALSE(Rules().IsZoneLevelLockedByInnovation("FARM", 9));
    EXPECT_FALSE(Rules().CanZoneUseFeature("HOUSING", eFeatureType::Deer));
    // Only the pair of zone and feature named in the tree is locked. The same zone may use another
    // feature, and another zone may use deer.
    EXPECT_TRUE(Rules().CanZoneUseFeature("HOUSING", eFeatureType::Berries));
    EXPECT_TRUE(Rules().CanZoneUseFeature("FARM", eFeatureType::Deer));

    Buy({"TOOLS"});
    // Buying TOOLS removes the cap altogether, so 6 is free as well and not just the 5 it names.
    EXPECT_FALSE(Rules().IsZoneLevelLockedByInnovation("HOUSING", 6));
    EXPECT_TRUE(Rules().CanZoneUseFeature("HOUSING", eFeatureType::Deer));
}

TEST_F(InnovationsTest, ABoughtBonusReachesStandingZonesAndOutlivesACrash) {
    city.Build("MARKET", {0, 0});
    const auto yield = [&] { return city.ZoneAt({0, 0})->Attributes().GetAttribute("MONEY_GENERATION")->Value(); };
    const double before = yield();
    Buy({"FIRE", "TOOLS", "TRADE", "TRADE_2"});
    // The market was built before the purchase and still has to gain the bonus.
    EXPECT_EQ(yield(), before + 5);
    // TRADE_2 names a bonus that has no row. That is logged, but the purchase itself stands, as
    // the saved list below shows.
    EXPECT_THAT(city.log.Take(LogLevel::Error), Contains("#INNOVATIONS# Cannot find zone bonus with id GONE"));

    // The game is killed and started again, so the purchases must already have been saved by then.
    city.KillToSplash();
    city.RunToGame();
    EXPECT_THAT(InnovationsSystem::Instance()->GeneratePersistentModel().unlockedInnovations,
                ElementsAre("FIRE", "TOOLS", "TRADE", "TRADE_2"));
    // The bonus is applied again on loading and must count once: 5 more than before, not 10.
    EXPECT_EQ(yield(), before + 5);
}

TEST_F(InnovationsTest, ATapOnANodeBuysItAndFreesItsBuilding) {
    EXPECT_FALSE(Shows("InnovationsButton/Body/Alert"));
    city.Resource(eResource::INNOVATION).Add(3);
    // With 3 points something can be bought, and the alert says so.
    EXPECT_TRUE(Shows("InnovationsButton/Body/Alert"));
    EXPECT_FALSE(BuildMenuOffers("FARM"));

    TapAndSettle("InnovationsButton");
    TapAndSettle("InnovationCategoryWidget_TRADE");
    // TRADE still needs FIRE and TOOLS, so the tap must leave it locked and cost nothing.
    EXPECT_TRUE(Shows("InnovationCategoryWidget_TRADE/Body/Locked"));
    TapAndSettle("InnovationCategoryWidget_FIRE");
    // FIRE is the only innovation in its category, so one purchase completes it. It costs 2 of the
    // 3 points and leaves 1.
    EXPECT_TRUE(Shows("InnovationCategoryWidget_FIRE/Body/Max"));
    EXPECT_EQ(city.Find<Label>("Points/Value").Text(), "1");
    EXPECT_THAT(city.Sounds().played, Contains("innovation_started"));

    TapAndSettle("InnovationsMenu/Panel/CloseButton");
    EXPECT_TRUE(BuildMenuOffers("FARM"));
}

TEST_F(InnovationsTest, AnUnreachedTiersBannerStandsBeforeItsRowAtEveryShow) {
    Buy({"FIRE"});
    // The second pass checks that opening the menu again does not add another banner or another
    // set of nodes.
    for (int show = 0; show < 2; ++show) {
        TapAndSettle("InnovationsButton");
        const SceneObject& row = *city.Find("InnovationCategoryWidget_LAW").Parent();
        // The banner must be the sibling directly above the row, since that is what places it
        // there on the screen.
        const SceneObject& banner = *row.Parent()->Children().at(row.SiblingIndex() - 1);
        EXPECT_TRUE(banner.IsActiveInHierarchy());
        // One innovation bought of the four that the tier requires.
        EXPECT_EQ(banner.Find("Bar/Caption")->GetComponent<Label>()->Text(), "1/4");
        EXPECT_EQ(row.Parent()->GetComponentsInChildren<InnovationTierWidget>().size(), 1);
        EXPECT_EQ(row.Parent()->GetComponentsInChildren<InnovationCategoryWidget>().size(), 4);
        TapAndSettle("InnovationsMenu/Panel/CloseButton");
    }
}

TEST(InnovationTitles, TheTitlesOfARowShareOneSizeThatIsNeverBelowTheLeast) {
    // The long title for TOOLS does not fit at the size of its short neighbours, so the whole row
    // has to shrink with it.
    Testing::CityEngine city(
        {.gameData = Tree,
         .files = {{"city/texts/hud/INNOVATIONS.csv",
                    "key,EN\nFIRE_NAME,Fire\nTOOLS_NAME,Toolmaking by hand\nTRADE_NAME,Trade\n"}}});
    Testing::TestFinger(city).Tap("InnovationsButton");
    city.Run(0.6);
    for (const char* row : {"InnovationCategoryWidget_FIRE", "InnovationCategoryWidget_TRADE"}) {
        // A set keeps one entry for each different size, so a single entry means that the titles
        // agree exactly.
        std::set<float> sizes;
        for (const Label* label : city.Find(row).Parent()->GetComponentsInChildren<Label>())
            if (label->Owner().Name() == "Title")
                sizes.insert(label->FittedFontSize());
        EXPECT_EQ(sizes.size(), 1) << row;
        EXPECT_GE(*sizes.begin(), 30) << row;
    }
}

TEST_F(InnovationsTest, ScrollToBringsARowIntoView) {
    TapAndSettle("InnovationsButton");
    const ScrollView& view = city.Find<ScrollView>("Tree");
    // An unknown id must leave the list at the top, which is position 1. LAW is in the last row
    // and brings it to the bottom, position 0.
    UI().innovationsMenu->ScrollTo("UNKNOWN");
    city.Run(0.5);
    EXPECT_NEAR(view.VerticalNormalizedPosition(), 1, 0.01);
    UI().innovationsMenu->ScrollTo("LAW");
    city.Run(0.25);
    EXPECT_NEAR(view.VerticalNormalizedPosition(), 0, 0.01);
}

// Builds the model without a widget, so a node's row and text can be read with no menu open. It
// needs a running city.
InnovationCategoryWidgetModel Node(std::string category) {
    return InnovationCategoryWidgetModel(*InnovationsSystem::Instance(), *InnovationsUseCases::Instance(),
                                         std::move(category));
}

TEST_F(InnovationsTest, ANodeTellsItsRowAndWhatItUnlocks) {
    EXPECT_EQ(Node("TRADE").Row(), 1);
    // A row lies one below the deepest requirement. LAW needs FIRE and also TRADE in row 1, so it
    // goes to row 2.
    EXPECT_EQ(Node("LAW").Row(), 2);
    EXPECT_THAT(Node("TOOLS").GetDescription(*BonusesUIService::Instance()),
                testing::AllOf(HasSubstr("<sprite name=\"feature_deer\">"), testing::EndsWith(" can reach level 5")));
}

TEST_F(InnovationsTest, TheCategoryMenuSellsOneInnovationAfterAnother) {
    city.Resource(eResource::INNOVATION).Add(3);
    // The menu has to know its category before it is shown.
    UI().categoryMenu->SetData("TOOLS");
    UI().ShowMenu(*UI().categoryMenu);
    city.Run(0.6);
    // The order comes from categoryOrder; in the data TOOLS_3 stands before TOOLS_2.
    for (const char* next : {"TOOLS", "TOOLS_2", "TOOLS_3"}) {
        // Read again in each pass, because a purchase changes what is on offer. The first widget
        // is already selected, so the buy button works without a tap on it.
        const auto offered = city.Find<InnovationInfoWidgetsPool>("ToBuy").Widgets();
        EXPECT_EQ(offered.at(0)->Model().Id(), next);
        EXPECT_TRUE(offered.at(0)->Owner().Find("Selected")->IsActiveSelf());
        TapAndSettle("BuyInnovationButton");
    }
    EXPECT_TRUE(Shows("AllBought"));
    EXPECT_FALSE(Shows("BuyInnovationButton"));
    EXPECT_EQ(city.Amount(eResource::INNOVATION), 0);
}

TEST(InnovationTree, ARequirementCycleIsReportedAndCut) {
    Testing::CityEngine city({.gameData = R"({"innovations": {
        "A": {"id": "A", "category": "A", "requirements": ["B"]},
        "B": {"id": "B", "category": "B", "requirements": ["A", "NOBODY"]}}})"});
    // A needs B and B needs A. The link back to A is cut, which leaves B at the top and A one row
    // below. The requirement NOBODY has no innovation behind it and does not push B down.
    EXPECT_EQ(Node("A").Row(), 1);
    EXPECT_THAT(city.log.Take(LogLevel::Error), Contains(HasSubstr("closes a cycle")));
    // No tier is given in this data, and the current tier then reads -1, not 0.
    EXPECT_EQ(InnovationsSystem::Instance()->GetCurrentTier(), -1);
}

} // namespace
} // namespace Velkaro::Kelm
