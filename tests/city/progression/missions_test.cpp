#include "city/progression/missions/missions_system.h"
#include "city/simulation/game/game_static_model.h"
#include "tests/city/support/city_engine.h"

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
    return MissionsSystem::Instance();
}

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
    Missions().Tick(1.5f);
    ASSERT_TRUE(Missions().IsNewMissionAvailable());

    city.Build("MARKET", {0, 0});
    Missions().GenerateMissionAvailable();
    EXPECT_FALSE(Missions().IsNewMissionAvailable());
    EXPECT_FALSE(Missions().IsMissionActive());

    // A new interval is drawn, but with no candidate nothing is offered.
    Missions().Tick(1.5f);
    EXPECT_FALSE(Missions().IsNewMissionAvailable());
    Missions().Dispose();
}

} // namespace
} // namespace Velkaro::Kelm
