/*
 * Checks quests from their data to the screen: claiming, the group prize that opens a region, the
 * order and saving of quests, the parsing of goal ids, and the search button. Small quest tables
 * stand in for the game's own, so progress can be moved by building one zone or by asking for
 * zero. The fixture shares one city and one finger among the tests that need the same two quests,
 * while the others set up a city of their own. Relaunches in the middle of a test show what
 * survives in a save.
 */
#include "city/progression/goals/goal_utils.h"
#include "city/progression/navigation/navigation_use_cases.h"
#include "city/progression/quests/kelm_quest_static_model.h"
#include "city/progression/quests/local_quests_system.h"
#include "city/screens/kit/ui_system.h"
#include "city/screens/zone/zone_menu.h"
#include "city/simulation/game/game_static_model.h"
#include "city/simulation/regions/regions_system.h"
#include "city/simulation/zones/kelm_zone_controller.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "tests/city/support/city_player.h"
#include "tests/city/support/quest_data.h"
#include "tests/engine/support/test_finger.h"

#include <gmock/gmock.h>

namespace Velkaro::Kelm {
namespace {

using Testing::GroupRow;
using Testing::QuestRow;

UISystem& UI() {
    return *UISystem::Instance();
}

// Resolved anew at each call, so a helper used after a relaunch gets the system of the city now
// running.
ILocalQuestsSystem& Quests(Testing::CityEngine& city) {
    return city.Resolve<ILocalQuestsSystem>();
}

bool RegionOpen(int region) {
    return RegionsSystem::Instance()->Find(region)->IsUnlocked();
}

// The finger is built from the city, so the city has to stay declared first; members are
// constructed in that order and destroyed in reverse.
class QuestsTest : public testing::Test {
protected:
    // The run after the tap gives menus and cards time to finish moving, so that the next lookup
    // or tap meets a settled screen.
    void TapAndSettle(std::string_view name) {
        finger.Tap(name);
        city.Run(0.6);
    }
    std::string Text(std::string_view name) { return city.Find<Label>(name).PlainText(); }

    // A market to build, and a quest that asks for nothing and so is done at once.
    Testing::CityEngine city{Testing::WithQuests({GroupRow("G1", R"("Q1", "Q2")", 2, 2)},
                                                 {QuestRow("Q1", "MARKET_BUILT", 1), QuestRow("Q2", "FARM_BUILT", 0)})};
    Testing::TestFinger finger{city};
};

TEST_F(QuestsTest, QuestsAreClaimedFromTheirMenuAndTheGroupPrizeOpensItsRegion) {
    ASSERT_TRUE(city.Find("LocalQuestsWidget").IsActiveInHierarchy());
    EXPECT_EQ(Text("LocalQuestsWidget/Body/Completed/Title"), "Build a farm");
    ILocalQuestController& nothingAsked = *Quests(city).FindQuest("Q2");
    // Q2 asks for zero farms. Its progress has to be 1 with no farm built, which is why the widget
    // already lists it as completed.
    EXPECT_EQ(nothingAsked.Progress(), 1);

    TapAndSettle("LocalQuestsWidget");
    ASSERT_EQ(UI().MenuStackList(), "LocalQuestsMenu");
    // The bar counts claimed quests, not completed ones: Q2 is done by now, yet the caption still
    // says 0.
    EXPECT_EQ(Text("Prize/Bar/Caption"), "0/2");
    EXPECT_TRUE(city.Find("SearchButton_Q1").IsActiveInHierarchy());

    city.Build("MARKET", {0, 0});
    city.Run(0.1);
    const double money = city.Amount(eResource::MONEY);
    // Both taps use the same path. Once the first quest is claimed, the path has to lead to the
    // card of the other one, and the two rewards together make 200.
    TapAndSettle("QuestCard(Clone)/Completed/ClaimButton");
    TapAndSettle("QuestCard(Clone)/Completed/ClaimButton");
    EXPECT_EQ(city.Amount(eResource::MONEY), money + 200);
    EXPECT_EQ(Text("Prize/Bar/Caption"), "2/2");
    EXPECT_EQ(city.Find<Slider>("Prize/Bar").Value(), 1);
    EXPECT_TRUE(city.Find("Celebration").IsActiveInHierarchy());

    // Closing the menu takes the prize as well.
    EXPECT_FALSE(RegionOpen(2));
    TapAndSettle("LocalQuestsMenu/Panel/CloseButton");
    EXPECT_EQ(UI().MenuStackList(), "");
    // The region does not open in the frame of the claim, so the test waits for it, with a limit
    // of 8.
    EXPECT_TRUE(city.RunUntil([] { return RegionOpen(2); }, 8));
    EXPECT_FALSE(city.Find("LocalQuestsWidget").IsActiveSelf());
}

TEST_F(QuestsTest, AClaimedPrizeOpensItsRegionAlsoWhenTheAppDiedBeforeTheRegionWasOpen) {
    city.Build("MARKET", {0, 0});
    for (const char* id : {"Q1", "Q2"})
        Quests(city).FindQuest(id)->Claim(nullptr);
    // No time runs between this claim and the relaunch. The save therefore holds a claimed prize
    // and a closed region, and the next start has to finish the opening.
    Quests(city).GetActiveQuestGroup()->ClaimCompletionRewards();
    city.Relaunch();
    EXPECT_FALSE(RegionOpen(2));
    EXPECT_TRUE(city.RunUntil([] { return RegionOpen(2); }, 8));

    // The second relaunch needs no waiting: by now the open region itself is in the save.
    city.Relaunch();
    EXPECT_TRUE(RegionOpen(2));
    EXPECT_FALSE(city.Find("LocalQuestsWidget").IsActiveSelf());
}

// The group has no quests, so its claimed share is 0 of 0. It must come out as 1, or an empty
// group could never be completed.
TEST(QuestProgress, NothingToReachIsReachedAndAnEmptyGroupIsDone) {
    Testing::CityEngine city(Testing::WithQuests({GroupRow("EMPTY", "", 2, 2)}, {}));
    ILocalQuestGroupController& group = *city.Resolve<ILocalQuestsSystem>().FindQuestGroup("EMPTY");
    EXPECT_EQ(group.GroupClaimedProgress(), 1);
}

// Gives the ids in the order the group shows them. There has to be an active group, since the
// result is dereferenced directly.
std::vector<std::string> ShownQuests(Testing::CityEngine& city) {
    std::vector<std::string> ids;
    for (const auto& quest : Quests(city).GetActiveQuestGroup()->ActiveQuests())
        ids.push_back(quest->Id());
    return ids;
}

TEST(QuestProgress, QuestsAreShownInTheOrderOfTheirIdsAndKeepTheirPlaceAcrossARelaunch) {
    Testing::CityEngine city(Testing::WithQuests({GroupRow("G1", R"("Q2", "Q10", "Q1", "Q3", "Q4")", 2, 2)},
                                                 {QuestRow("Q1", "FARM_BUILT", 0), QuestRow("Q2", "FARM_BUILT", 0),
                                                  QuestRow("Q3", "FARM_BUILT", 0), QuestRow("Q4", "FARM_BUILT", 0),
                                                  QuestRow("Q10", "FARM_BUILT", 0)}));
    // Ids are compared as text, so Q10 comes before Q2.
    EXPECT_THAT(ShownQuests(city), testing::ElementsAre("Q1", "Q10"));
    for (const char* id : {"Q1", "Q10"})
        Quests(city).FindQuest(id)->Claim(nullptr);
    // Claiming both shown quests frees two places, filled by the next ids in text order. That
    // order is Q1, Q10, Q2, Q3, Q4, so Q4 is still waiting.
    EXPECT_THAT(ShownQuests(city), testing::ElementsAre("Q2", "Q3"));

    // The shown quests first, then the claimed ones in the group's order; Q4 has nothing to keep.
    const LocalQuestGroupSaveModel saved = Quests(city).SaveQuests().questGroups.at(0);
    std::vector<std::pair<std::string, bool>> records;
    for (const LocalQuestSaveModel& quest : saved.quests)
        records.emplace_back(quest.id, quest.isActive);
    // Q10 stands before Q1 because the group's row lists them that way, unlike the sorted order
    // used for showing.
    EXPECT_THAT(records, testing::ElementsAre(std::pair("Q2", true), std::pair("Q3", true), std::pair("Q10", false),
                                              std::pair("Q1", false)));

    city.Relaunch();
    EXPECT_THAT(ShownQuests(city), testing::ElementsAre("Q2", "Q3"));
    EXPECT_TRUE(Quests(city).FindQuest("Q1")->IsClaimed());
    EXPECT_TRUE(Quests(city).FindQuest("Q10")->IsClaimed());
    // Q4 was neither shown nor claimed and so has no record. Loading must take that as unclaimed
    // and must not put it in one of the two places.
    EXPECT_FALSE(Quests(city).FindQuest("Q4")->IsClaimed());
}

// The setters accept the base types, but a template that is not of the city's own type is stored
// as null. The key stays in the map, since at() would throw without it, so a lookup that finds an
// id can still yield an empty pointer.
TEST_F(QuestsTest, TheGameDataTakesOnlyQuestTemplatesOfTheCity) {
    GameStaticModel& data = city.Resolve<GameStaticModel>();
    data.SetQuest("plain", std::make_shared<Core::QuestStaticModel>());
    data.SetQuest("local", std::make_shared<KelmQuestStaticModel>());
    data.SetQuestGroup("plain", std::make_shared<Core::QuestGroupStaticModel>());
    data.SetQuestGroup("local", std::make_shared<KelmQuestGroupStaticModel>());
    EXPECT_FALSE(data.quests.at("plain"));
    EXPECT_TRUE(data.quests.at("local"));
    EXPECT_FALSE(data.questGroups.at("plain"));
    EXPECT_TRUE(data.questGroups.at("local"));
}

// Each row gives a goal id and what the separate parsers should read from it. A level or tier
// counts when it is a number: HOUSING_LVL_2_BUILT is level 2 of HOUSING, while HOUSING_LVL_X_BUILT
// is an ordinary goal for a zone called HOUSING_LVL_X.
TEST(GoalIds, TellWhatTheyAreAboutAndWhereTheirDescriptionIs) {
    struct Case {
        std::string goal;
        eGoalType type;
        std::optional<std::string> zone;
        std::optional<int> level;
        std::optional<int> tier;
        // Taken from the text before the first underscore with its case kept, so
        // MAX_POPULATION_AMOUNT yields MAX although its type is the population.
        std::optional<std::string> resource;
        std::optional<std::string> feature;
        // The key of the description, empty when there is none: WOOD_DELTA has a type and a
        // resource but no description. Keys leave out the number and are in capitals, so
        // money_DELTA gives MONEY_DELTA, and a resource's AMOUNT becomes ACCUMULATED.
        std::optional<std::string> key;
    };
    using std::nullopt;
    using enum eGoalType;
    const Case cases[] = {
        {"HOUSING_LVL_2_BUILT", ZONE_LVL_BUILT, "HOUSING", 2, nullopt, nullopt, nullopt, "HOUSING_LVL_BUILT"},
        {"HOUSING_TIER_3_BUILT", ZONE_TIER_BUILT, "HOUSING", nullopt, 3, nullopt, nullopt, "HOUSING_TIER_BUILT"},
        {"HOUSING_BUILT", ZONE_BUILT, "HOUSING", nullopt, nullopt, nullopt, nullopt, "HOUSING_BUILT"},
        {"HOUSING_LVL_X_BUILT", ZONE_BUILT, "HOUSING_LVL_X", nullopt, nullopt, nullopt, nullopt, "HOUSING_LVL_X_BUILT"},
        {"POPULATION_AMOUNT", POPULATION_AMOUNT, nullopt, nullopt, nullopt, "POPULATION", nullopt, "POPULATION_AMOUNT"},
        {"MAX_POPULATION_AMOUNT", POPULATION_AMOUNT, nullopt, nullopt, nullopt, "MAX", nullopt,
         "MAX_POPULATION_AMOUNT"},
        // Neither ends with what it is about, yet both are amounts.
        {"GEMS_AMOUNT_X", RESOURCE_AMOUNT, nullopt, nullopt, nullopt, "GEMS", nullopt, "GEMS_ACCUMULATED"},
        {"money_DELTA", RESOURCE_DELTA, nullopt, nullopt, nullopt, "money", nullopt, "MONEY_DELTA"},
        {"money_AMOUNT", RESOURCE_AMOUNT, nullopt, nullopt, nullopt, "money", nullopt, "MONEY_ACCUMULATED"},
        {"MONEY_TOTAL_SPENT", RESOURCE_TOTAL_SPENT, nullopt, nullopt, nullopt, "MONEY", nullopt, "MONEY_TOTAL_SPENT"},
        {"FOOD_TOTAL_EARNED", RESOURCE_TOTAL_EARNED, nullopt, nullopt, nullopt, "FOOD", nullopt, "FOOD_TOTAL_EARNED"},
        {"Deer_FEATURE_ACCESS", FEATURE_ACCESS, nullopt, nullopt, nullopt, nullopt, "Deer", "DEER_FEATURE_ACCESS"},
        {"WOOD_DELTA", RESOURCE_DELTA, nullopt, nullopt, nullopt, "WOOD", nullopt, nullopt},
        {"", NONE, nullopt, nullopt, nullopt, nullopt, nullopt, nullopt},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.goal);
        EXPECT_EQ(GoalUtils::GetGoalType(expected.goal), expected.type);
        EXPECT_EQ(GoalUtils::TryGetZoneID(expected.goal), expected.zone);
        EXPECT_EQ(GoalUtils::TryGetZoneTargetLevel(expected.goal), expected.level);
        EXPECT_EQ(GoalUtils::TryGetZoneTargetTier(expected.goal), expected.tier);
        EXPECT_EQ(GoalUtils::TryGetResourceID(expected.goal), expected.resource);
        EXPECT_EQ(GoalUtils::TryGetFeatureID(expected.goal), expected.feature);
        const std::optional<GoalData> data = GoalUtils::GetGoalData(expected.goal);
        EXPECT_EQ(data ? std::optional(data->key) : nullopt, expected.key);
    }
    // The parameters are ordered with the level at 0 and the zone at 1, which a pattern may use in
    // either order.
    EXPECT_EQ(FillPattern("{1} at {0}", GoalUtils::GetGoalData("HOUSING_LVL_2_BUILT")->parameters), "HOUSING at 2");
}

/// Through its first rank and into the second.
void RankUp(KelmZoneController& zone) {
    // Steps below a rank are taken one after another without passing time. The loop stops just
    // before the step that changes the rank, as that one takes building time.
    while (!zone.Model().NextLevelIsTierUp())
        zone.StartBuilding();
    zone.StartBuilding();
    // One second more than what remains makes sure that the build ends within this single tick.
    zone.Tick(zone.Model().RemainingBuildingTime() + 1);
}

// The quest wants three HOUSING zones of tier 2. With two zones standing, whatever their tier, one
// more has to be built first; with three, the search turns to a zone that still lacks the tier.
TEST(QuestSearch, AZoneGoalOpensTheBuildMenuUntilThereAreEnoughZonesAndThenTheZoneClosestToIt) {
    Testing::CityPlayer city(Testing::WithQuests({GroupRow("G1", R"("Q1")", 1, 2)},
                                                 {QuestRow("Q1", "HOUSING_TIER_2_BUILT", 3)},
                                                 R"("zones": {"HOUSING": {"category": "Advanced"}},)"));
    // Goes through the interface as a player would, from the widget to the quest's search button,
    // and settles before anything is checked.
    const auto search = [&] {
        city.Tap("LocalQuestsWidget");
        city.Tap("SearchButton_Q1");
        city.Settle();
    };
    KelmZoneController& first = city.Build("HOUSING", {0, 0});
    RankUp(first);
    const KelmZoneController& second = city.Build("HOUSING", {3, 2});
    search();
    ASSERT_EQ(city.TopMenu(), "BuildMenu");
    EXPECT_TRUE(city.Sees("ZoneBuildWidget_HOUSING"));
    EXPECT_FALSE(city.Sees("ZoneBuildWidget_MARKET"));
    EXPECT_FALSE(NavigationUseCases::Instance()->IsNavigating());

    // The build menu is closed first so that the next search starts again from the widget.
    UI().HideTopMostMenu();
    city.Settle();
    city.Build("HOUSING", {1, 0});
    search();
    ASSERT_EQ(city.TopMenu(), "ZoneMenu");
    // The first zone already has its tier and is passed over. Comparing addresses proves that the
    // very zone at {3, 2} is selected, and not another HOUSING with equal values.
    EXPECT_EQ(UI().zoneMenu->SelectedZone(), &second.KelmModel());
    EXPECT_FALSE(NavigationUseCases::Instance()->IsNavigating());
}

} // namespace
} // namespace Velkaro::Kelm
