/*
 * Checks how level text becomes a level model and back again. One sample text is read and compared
 * field by field, then written and read once more, while short texts cover bad input and missing
 * parts. Regions are the delicate part: a leading type name selects the subclass to create, so
 * writing has to put that name first for reading to restore the same class. The last test covers
 * loading without an asset and the names of level files.
 */
#include "engine/assets/asset.h"
#include "engine/core/error.h"
#include "engine/json/json.h"
#include "survival/world/map/level_map_file.h"
#include "tests/engine/support/test_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using Engine::ParseError;
using Testing::LogCapture;

// The oddities are deliberate: the time limit key is in capitals, the second region has its type
// name after another key, and the last region has neither a type name nor a transform.
constexpr std::string_view LEVEL = R"({
  "TIMELIMIT": 90,
  "goals": [{"type": 1, "targetId": "wood", "targetAmount": 3, "requiresOtherGoals": true,
             "requiredGoalsNumbers": [1], "overrideDescription": true, "customDescription": "GOAL_WOOD"}],
  "heights": [{
    "height": 2,
    "terrains": [{"x": -1, "y": 4, "type": 1, "tileType": 11, "borderType": 3, "variant": 2}],
    "regions": [
      {"$type": "Velkaro.Drovane.Modules.Grid.TrapRegionWorldElementModel, Core",
       "transform": {"position": {"x": 1.5, "y": 0, "z": -2}}, "type": 6, "trapType": 3},
      {"transform": {"scale": {"x": 1, "y": 1, "z": 1}},
       "$type": "Velkaro.Drovane.Modules.Grid.TrapRegionWorldElementModel, Core", "type": 6, "trapType": 3},
      {"$type": "Velkaro.Drovane.Modules.Grid.EnemySpawnRegionWorldElementModel, Core", "transform": {}, "type": 1,
       "enemyTypes": ["ZOMBIE_FAST"], "enemyAmount": [2], "waitForEvent": true, "eventName": ""},
      {"type": 0}
    ]
  }],
  "dialogs": {"lines": [{"EventName": "GOAL_1_COMPLETED", "Character": "Player", "MessageKey": "HI"}]},
  "sizeX": 4
})";

TEST(LevelMapFileTest, AFileIsReadWithKeysOfAnyCaseAndTypeNamesOnlyWhereTheyLead) {
    const LevelSerializationModel level = GridSerialization::DeserializeObject(LEVEL);
    EXPECT_EQ(level.timeLimit, 90u);
    ASSERT_EQ(level.goals.size(), 1u);
    EXPECT_EQ(level.goals[0].type, eGoalType::GATHER);
    EXPECT_EQ(level.goals[0].requiredGoalsNumbers, std::vector<int>{1});
    EXPECT_EQ(level.goals[0].customDescription, "GOAL_WOOD");

    ASSERT_EQ(level.heights.size(), 1u);
    const MapHeightSerializationModel& height = level.heights[0];
    EXPECT_EQ(height.height, 2);
    ASSERT_TRUE(height.terrains);
    const TerrainSerializationModel& cell = height.terrains->at(0);
    // Comparing tuples checks the six fields at once and ties the numbers to their enumerators:
    // terrain 1 is Grassland, tile 11 is TR and border 3 is Water.
    EXPECT_EQ(std::tie(cell.x, cell.y, cell.type, cell.tileType, cell.borderType, cell.variant),
              std::tuple(-1, 4, eTerrainType::Grassland, eTileType::TR, eTerrainType::Water, 2));
    // A list missing from the text stays absent instead of becoming an empty list.
    EXPECT_FALSE(height.decorations);

    ASSERT_TRUE(height.regions);
    ASSERT_EQ(height.regions->size(), 4u);
    // The list holds base pointers, so the cast shows which class the reader really created from
    // the type name.
    const auto* trap = dynamic_cast<const TrapRegionWorldElementModel*>(height.regions->at(0).get());
    ASSERT_TRUE(trap);
    EXPECT_EQ(trap->trapType, eTrap::EXPLOSIVE_MINE);
    EXPECT_EQ(trap->transform->position.x, 1.5f);
    // Absent parts of a placement read as zero, the rotation too.
    EXPECT_EQ(trap->transform->scale.x, 0.f);
    EXPECT_EQ(trap->transform->rotation.w, 0.f);

    // "$type" after another key is no type name: the entry is a plain region and its trap type is dropped.
    const RegionSerializationModel& late = *height.regions->at(1);
    EXPECT_TRUE(late.TypeName().empty());
    EXPECT_EQ(late.type, eRegionType::Trap);

    const auto* enemies = dynamic_cast<const EnemySpawnRegionWorldElementModel*>(height.regions->at(2).get());
    ASSERT_TRUE(enemies);
    EXPECT_THAT(*enemies->enemyTypes, testing::ElementsAre("ZOMBIE_FAST"));
    // The text sets this flag to true, yet it reads as false, so it is not a plain copy of what
    // the file says.
    EXPECT_FALSE(enemies->waitForEvent);
    EXPECT_FALSE(height.regions->at(3)->transform);

    ASSERT_TRUE(level.dialogs.lines);
    EXPECT_EQ(level.dialogs.lines->at(0).EventName, "GOAL_1_COMPLETED");
}

TEST(LevelMapFileTest, BadTextNumbersThatDoNotFitAndUnknownTypeNamesAreReadErrors) {
    // In turn: text that breaks off, a negative number for an unsigned field, a full type name
    // that is unknown, and a known class without its namespace and assembly. The short name is
    // refused, not guessed at.
    for (const std::string_view text : {
             std::string_view(R"({"timeLimit": 90,)"),
             std::string_view(R"({"timeLimit": -1})"),
             std::string_view(
                 R"({"heights": [{"regions": [{"$type": "Velkaro.Drovane.Modules.Grid.Nothing, Core"}]}]})"),
             std::string_view(R"({"heights": [{"regions": [{"$type": "TrapRegionWorldElementModel"}]}]})"),
         })
        EXPECT_THROW(GridSerialization::DeserializeObject(text), ParseError) << text;
}

TEST(LevelMapFileTest, AnEmptyLevelHasNoHeightsNoGoalsAndNoLines) {
    // A null list of goals reads like a missing one, as an empty list, while the dialog lines stay
    // absent.
    const LevelSerializationModel level = GridSerialization::DeserializeObject(R"({"timeLimit": 0, "goals": null})");
    EXPECT_EQ(level.timeLimit, 0u);
    EXPECT_TRUE(level.goals.empty());
    EXPECT_TRUE(level.heights.empty());
    EXPECT_FALSE(level.dialogs.lines);
}

TEST(LevelMapFileTest, WritingLeadsEachSubclassRegionWithItsTypeAndReadsBackTheSame) {
    LevelSerializationModel level = GridSerialization::DeserializeObject(LEVEL);
    const std::string written = GridSerialization::SerializeObject(level);
    // Writing uses its own spelling of the key, although the sample was read with TIMELIMIT, and
    // indents by two spaces.
    EXPECT_THAT(written, testing::HasSubstr("\n  \"timeLimit\": 90"));
    const Engine::Json tree = Engine::Json::Parse(written);
    const auto& regions = tree["heights"].Items()[0]["regions"].Items();
    EXPECT_EQ(regions[0].Members().front().first, "$type");
    // The second region was read as a plain one, so it has no subclass name to write.
    EXPECT_FALSE(regions[1].Contains("$type"));
    EXPECT_EQ(regions[2]["eventName"].AsText(), "");

    const LevelSerializationModel again = GridSerialization::DeserializeObject(written);
    // Comparing the two written texts covers the fields that are written without needing an
    // equality operator on the models.
    EXPECT_EQ(GridSerialization::SerializeObject(again), written);
    EXPECT_TRUE(dynamic_cast<const EnemySpawnRegionWorldElementModel*>(again.heights[0].regions->at(2).get()));
}

TEST(LevelMapFileTest, WithoutItsAssetALevelLoadsNothingAndSaysSo) {
    Testing::TestEngine engine;
    LogCapture log;
    // Starts with a value so that the check below proves a failed load empties it, rather than
    // leaving an old level in place.
    std::optional<LevelSerializationModel> level = LevelSerializationModel{};
    EXPECT_FALSE(GridSerialization::LoadForPlayMode(nullptr, level));
    EXPECT_FALSE(level);
    EXPECT_TRUE(log.Contains("#Grid# <color=#A41F29>TextAsset file provided is null. Do nothing.</color>"));
    // The asset path carries the folder but no extension, while the file name has the extension
    // but no folder.
    EXPECT_EQ(GridSerialization::GetFilePathWithoutResources(7), "Levels/level_7");
    EXPECT_EQ(GridSerialization::GetFileName(7), "level_7.json");
}

} // namespace
} // namespace Velkaro::Drovane
