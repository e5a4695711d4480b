#include "city/progression/quests/kelm_quest_static_model.h"
#include "city/progression/quests/local_quests_system.h"
#include "city/screens/kit/ui_system.h"
#include "city/simulation/game/game_static_model.h"
#include "city/simulation/regions/regions_system.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "tests/city/support/city_engine.h"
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

ILocalQuestsSystem& Quests(Testing::CityEngine& city) {
    return city.Resolve<ILocalQuestsSystem>();
}

bool RegionOpen(int region) {
    return RegionsSystem::Instance().Find(region)->IsUnlocked();
}

class QuestsTest : public testing::Test {
protected:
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
    EXPECT_EQ(nothingAsked.Progress(), 1);

    TapAndSettle("LocalQuestsWidget");
    ASSERT_EQ(UI().MenuStackList(), "LocalQuestsMenu");
    EXPECT_EQ(Text("Prize/Bar/Caption"), "0/2");
    EXPECT_TRUE(city.Find("SearchButton_Q1").IsActiveInHierarchy());

    city.Build("MARKET", {0, 0});
    city.Run(0.1);
    const double money = city.Amount(eResource::MONEY);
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
    EXPECT_TRUE(city.RunUntil([] { return RegionOpen(2); }, 8));
    EXPECT_FALSE(city.Find("LocalQuestsWidget").IsActiveSelf());
}

TEST_F(QuestsTest, AClaimedPrizeOpensItsRegionAlsoWhenTheAppDiedBeforeTheRegionWasOpen) {
    city.Build("MARKET", {0, 0});
    for (const char* id : {"Q1", "Q2"})
        Quests(city).FindQuest(id)->Claim(nullptr);
    Quests(city).GetActiveQuestGroup()->ClaimCompletionRewards();
    city.Relaunch();
    EXPECT_FALSE(RegionOpen(2));
    EXPECT_TRUE(city.RunUntil([] { return RegionOpen(2); }, 8));

    city.Relaunch();
    EXPECT_TRUE(RegionOpen(2));
    EXPECT_FALSE(city.Find("LocalQuestsWidget").IsActiveSelf());
}

TEST(QuestProgress, NothingToReachIsReachedAndAnEmptyGroupIsDone) {
    Testing::CityEngine city(Testing::WithQuests({GroupRow("EMPTY", "", 2, 2)}, {}));
    ILocalQuestGroupController& group = *city.Resolve<ILocalQuestsSystem>().FindQuestGroup("EMPTY");
    EXPECT_EQ(group.GroupClaimedProgress(), 1);
}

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
    EXPECT_THAT(ShownQuests(city), testing::ElementsAre("Q2", "Q3"));

    // The shown quests first, then the claimed ones in the group's order; Q4 has nothing to keep.
    const LocalQuestGroupSaveModel saved = Quests(city).SaveQuests().questGroups.at(0);
    std::vector<std::pair<std::string, bool>> records;
    for (const LocalQuestSaveModel& quest : saved.quests)
        records.emplace_back(quest.id, quest.isActive);
    EXPECT_THAT(records, testing::ElementsAre(std::pair("Q2", true), std::pair("Q3", true), std::pair("Q10", false),
                                              std::pair("Q1", false)));

    city.Relaunch();
    EXPECT_THAT(ShownQuests(city), testing::ElementsAre("Q2", "Q3"));
    EXPECT_TRUE(Quests(city).FindQuest("Q1")->IsClaimed());
    EXPECT_TRUE(Quests(city).FindQuest("Q10")->IsClaimed());
    EXPECT_FALSE(Quests(city).FindQuest("Q4")->IsClaimed());
}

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

} // namespace
} // namespace Velkaro::Kelm
