/*
 * Checks what the city reports about itself: the model attached to analytics events, the design
 * events sent as population grows, and the reminders for buildings under construction. Each test
 * starts its own CityEngine, changes the city through its systems and then reads what was sent or
 * generated.
 */
#include "city/progression/quests/local_quests_system.h"
#include "city/simulation/analytics/building_notifications.h"
#include "city/simulation/analytics/ga_analytics_use_cases.h"
#include "city/simulation/regions/regions_system.h"
#include "city/simulation/zones/kelm_zone_controller.h"
#include "server/analytics/bi_game_event_system.h"
#include "tests/city/support/city_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Kelm {
namespace {

using Testing::CityEngine;
using testing::ElementsAre;

TEST(CityReporting, TheGoalFollowsTheRegionsAndTheSubGoalTheQuests) {
    CityEngine city({.gameData = R"({
        "localQuestGroups": {"G": {"id": "G", "active_quests": 2, "quests": ["ONE", "TWO"]}},
        "localQuests": {
          "ONE": {"id": "ONE", "goal_context": ["MAP"], "goal_parameter": ["MARKET_BUILT"], "goal_value": [1]},
          "TWO": {"id": "TWO", "goal_context": ["MAP"], "goal_parameter": ["MARKET_BUILT"], "goal_value": [2]}}})"});
    // Builds a fresh model at each call, so the expectations below see the city as it is at that
    // moment.
    const auto event = [&] { return city.Resolve<Core::IBiGameEventSystem>().DataProvider()->CreateEventModelBase(); };
    EXPECT_EQ(event().current_goal, "MAP_01_REGION_01");
    EXPECT_THAT(event().current_subgoals, ElementsAre("ONE"));

    city.Build("MARKET", {3, 2});
    // One market meets ONE's goal of 1 but not TWO's goal of 2, so TWO is still open once ONE is
    // claimed.
    city.Resolve<ILocalQuestsSystem>().FindQuest("ONE")->Claim(nullptr);
    RegionsUseCases::Instance()->UnlockRegion(2);
    // The region opens on a timer and not with the call, so the run has to outlast it.
    city.Run(4.1);
    EXPECT_EQ(event().current_goal, "MAP_01_REGION_02");
    EXPECT_THAT(event().current_subgoals, ElementsAre("TWO"));
    EXPECT_EQ(event().current_resources.at("money"), city.Amount(eResource::MONEY));
}

TEST(CityReporting, PopulationIsReportedOnlyOnceTheWatchIsInitialised) {
    CityEngine city;
    city.GetClock().Advance(2.5 * 3600);
    // Drops what the start-up sent, so that the count of one covers only the additions below.
    city.Analytics().Clear();
    city.Resource(eResource::POPULATION).Add(1);
    // The person added before this call sends nothing but still counts, hence one event that says
    // 3. Its value is 2 because the 2.5 hours are cut to whole ones.
    GAAnalyticsUseCases::Instance()->Initialize();
    city.Resource(eResource::POPULATION).Add(1);
    city.Resource(eResource::MONEY).Add(1);

    const auto events = city.Analytics().Sent<Core::DesignEvent>();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_THAT(events[0].categories, ElementsAre("Progress", "Map_01", "Population", "3"));
    EXPECT_EQ(events[0].value, 2);
}

TEST(CityReporting, EachRunningBuildGetsAReminderForItsEnd) {
    CityEngine city;
    city.Build("HOUSING", {1, 1});
    // Four seconds ahead of the farm, so its reminder falls due four seconds earlier. The finished
    // housing gets none.
    city.Place("MARKET", {3, 2}).AddBuildingTime(4);
    city.Place("FARM", {3, 3});

    const auto reminders = Scenes::FindComponent<KelmLocalPushNotificationGenerator>()->GenerateNotifications();
    ASSERT_EQ(reminders.size(), 2u);
    EXPECT_THAT(reminders[0].title, testing::EndsWith(" is finished!"));
    EXPECT_EQ(reminders[0].trackingType, "Building Finished");
    EXPECT_EQ(reminders[0].date.AddSeconds(4), reminders[1].date);
}

} // namespace
} // namespace Velkaro::Kelm
