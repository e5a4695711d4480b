/*
 * Runs the mission system and its screens in a small city whose data holds a single mission, so
 * that what gets offered is certain. One test reads the loaded model, one drives offers through
 * the system alone, and one goes by finger through the widget and the menu. The system is reached
 * through a static instance and gets its time from the Tick calls made here. Both tests that drive
 * it therefore call Initialize first, tick past the one second interval and end with Dispose.
 */
#include "city/progression/missions/missions_system.h"
#include "city/screens/kit/ui_system.h"
#include "city/screens/missions/mission_widget.h"
#include "city/simulation/game/game_static_model.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "tests/city/support/city_engine.h"
#include "tests/engine/support/test_finger.h"

#include <gmock/gmock.h>

namespace Velkaro::Kelm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;

// Offered every second while no market stands.
constexpr const char* OneMission = R"({
  "globals": {
    "missions-generation-min": {"id": "missions-generation-min", "value": "1"},
    "missions-generation-max": {"id": "missions-generation-max", "value": "1"},
    "missions-petitions-min": {"id": "missions-petitions-min", "value": "3"},
    "missions-petitions-max": {"id": "missions-petitions-max", "value": "3"}},
  "missions": {"NO_MARKET": {"id": "NO_MARKET", "type": "PETITION",
    "requirements": ["MARKET_BUILT"], "requirements_operators": ["LESS"], "requirements_values": [1],
    "goals": ["FARM_BUILT", "HOUSING_BUILT"], "goals_scope": ["LOCAL"], "goals_values": [1, 2],
    "rewards": ["money", "gems"], "rewards_amounts": [50],
    "effects": ["NONE", "NOTHING"], "effectValues": [0.5]}}})";

MissionsSystem& Missions() {
    return *MissionsSystem::Instance();
}

/// The lines that a pool shows.
std::ptrdiff_t LinesShown(const SceneObject& pool) {
    // A pool can hold children that are switched off, so counting the children alone could give
    // more lines than the player sees.
    return std::ranges::count_if(pool.Children(), [](const auto& line) { return line->IsActiveSelf(); });
}

// Goals come with two names and two values but one scope, so HOUSING_BUILT is dropped although its
// value 2 is there. In the same way gems has no amount and the second effect has no value.
TEST(Missions, EntriesWithoutAPartnerInTheParallelArraysAreReportedAndLeftOut) {
    Testing::CityEngine city({.gameData = OneMission});
    const MissionStaticModel& mission = *city.Resolve<GameStaticModel>().missions.at("NO_MARKET");
    EXPECT_THAT(mission.Goals(), ElementsAre(Key("FARM_BUILT")));
    EXPECT_THAT(mission.Rewards(), ElementsAre(Key("money")));
    const auto errors = city.log.Take(LogLevel::Error);
    for (const char* arrays : {"goals", "rewards", "effects"})
        EXPECT_THAT(errors, Contains(HasSubstr(std::string(arrays) + " arrays do not have same length"))) << arrays;
}

TEST(Missions, AnOfferThatNoMissionQualifiesForAnyMoreIsDropped) {
    Testing::CityEngine city({.gameData = OneMission});
    Missions().Initialize();
    // The shortest and the longest interval are both 1, so a tick of 1.5 is sure to pass it and
    // bring the offer.
    Missions().Tick(1.5f);
    ASSERT_TRUE(Missions().IsNewMissionAvailable());

    city.Build("MARKET", {0, 0});
    // The requirement is MARKET_BUILT LESS 1. With one market standing it reads 1 < 1 and fails,
    // so generating again finds no candidate and must also withdraw the offer already made.
    Missions().GenerateMissionAvailable();
    EXPECT_FALSE(Missions().IsNewMissionAvailable());
    EXPECT_FALSE(Missions().IsMissionActive());

    // A new interval is drawn, but with no candidate nothing is offered.
    Missions().Tick(1.5f);
    EXPECT_FALSE(Missions().IsNewMissionAvailable());
    Missions().Dispose();
}

// A crisis of a minute, offered every second.
constexpr const char* OneCrisis = R"({
  "globals": {
    "missions-generation-min": {"id": "missions-generation-min", "value": "1"},
    "missions-generation-max": {"id": "missions-generation-max", "value": "1"},
    "missions-petitions-min": {"id": "missions-petitions-min", "value": "0"},
    "missions-petitions-max": {"id": "missions-petitions-max", "value": "0"}},
  "missions": {"MISSION_HARVEST_FESTIVAL": {"id": "MISSION_HARVEST_FESTIVAL", "type": "CRISIS", "duration": 60,
    "goals": ["FARM_BUILT"], "goals_scope": ["LOCAL"], "goals_values": [1],
    "rewards": ["money"], "rewards_amounts": [500], "localization": "MISSION_HARVEST_FESTIVAL_DESC"}}})";

// The city does not drive missions, so the test plays the part of the heads-up display.
TEST(MissionScreens, AnOfferOnTheWidgetOpensTheMenuWhichStartsAndListsTheMission) {
    Testing::CityEngine city({.gameData = OneCrisis});
    Testing::TestFinger finger(city);
    MissionWidget& widget = city.Find<MissionWidget>("MissionWidget");
    widget.Initialize();
    Missions().Initialize();
    Missions().Tick(1.5f);
    // The offer was made by the system's tick; the widget takes it up on Refresh, and the 0.3
    // seconds that follow let its group reach full alpha.
    widget.Refresh();
    city.Run(0.3);
    EXPECT_EQ(city.Find<CanvasGroup>("MissionWidget").Alpha(), 1);
    EXPECT_TRUE(city.Find("MissionWidget/NewMission").IsActiveSelf());

    finger.Tap("MissionWidget");
    city.Run(0.6);
    ASSERT_EQ(UISystem::Instance()->MenuStackList(), "MissionMenu");
    // The tap that opens the menu has also started the mission, without a separate step to accept
    // it.
    EXPECT_TRUE(Missions().IsMissionActive());
    EXPECT_THAT(city.Find<Label>("Story").PlainText(), HasSubstr("festival"));
    EXPECT_TRUE(city.Find("MissionMenu/Panel/Content/Crisis").IsActiveSelf());
    EXPECT_THAT(city.Find<Label>("Crisis/Timer").PlainText(), testing::EndsWith("left"));
    // The crisis names no effects, so the menu shows its line for none. Its goal of one farm is
    // not met in this empty city, which keeps the claim button hidden.
    EXPECT_TRUE(city.Find("NoEffect").IsActiveSelf());
    EXPECT_FALSE(city.Find("MissionClaimButton").IsActiveSelf());
    EXPECT_EQ(LinesShown(city.Find("MissionMenu/Panel/Content/Goals")), 1);
    EXPECT_EQ(LinesShown(city.Find("MissionMenu/Panel/Content/Rewards")), 1);

    // Starting the mission from the menu leaves the widget to be refreshed once more before it is
    // checked for the running mission.
    widget.Refresh();
    EXPECT_TRUE(city.Find("MissionWidget/RunningMission").IsActiveSelf());
    EXPECT_EQ(city.Find<Label>("RunningMission/Body/Title").PlainText(), "Harvest festival");
    EXPECT_TRUE(city.Find("RunningMission/Body/TimeLeft").IsActiveSelf());
    Missions().Dispose();
}

} // namespace
} // namespace Velkaro::Kelm
