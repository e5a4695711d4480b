/*
 * Builds the layers of one map height from small pieces of level JSON and checks what stands in
 * the scene, what a layer keeps as data and what it writes back. The text is parsed into a level
 * model, and a layer turns the model's records into scene objects and data entries, which are
 * checked apart because an object can outlive its entry. Later tests call the grid arithmetic, the
 * list of loaded heights and the terrain cells directly. The height comes from the fixture, and
 * the steps of a test build on each other through it.
 */
#include "engine/core/error.h"
#include "engine/scene/scene.h"
#include "engine/scene/square_grid.h"
#include "engine/scene/transform.h"
#include "survival/world/map/level_map_file.h"
#include "tests/survival/world/support/map_fixture.h"

namespace Velkaro::Drovane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct MapLayersTest : MapFixture {
    /// The regions of one height of a level file.
    void BuildRegions(const std::string& regions) {
        // The records are spliced into a level with a single height, so a test passes just the
        // JSON array, and "$type" goes through the real parser.
        const LevelSerializationModel level =
            GridSerialization::DeserializeObject(R"({"heights": [{"height": 0, "regions": )" + regions + "}]}");
        height->RegionsLayer()->Deserialize(level.heights[0].regions);
    }

    // Searches below the layer's owner rather than in its data, so it also returns objects that
    // have no entry.
    template <class T>
    std::vector<T*> Built() {
        return height->RegionsLayer()->Owner().GetComponentsInChildren<T>();
    }
};

// Has no outer braces, so that fmt can splice it into a record. The surrounding format text must
// double its own braces, while those in an argument are copied as they are.
constexpr std::string_view AT_ORIGIN = R"("transform": {"position": {}, "scale": {"x": 1, "y": 1, "z": 1},
                                                        "rotation": {"w": 1}})";

// Six records go in and five entries come out, because two of them are of type 0, the player
// start.
TEST_F(MapLayersTest, RegionsTakeTheirKindsDataAndALayerKeepsOnlyTheNewestPlayerStart) {
    BuildRegions(fmt::format(R"([
        {{{0}, "type": 0}},
        {{"transform": {{"position": {{"x": 5, "y": 0, "z": 1}}, "scale": {{"x": 2, "y": 1, "z": 2}},
                        "rotation": {{"w": 1}}}}, "type": 0}},
        {{"$type": "Velkaro.Drovane.Modules.Grid.TriggerRegionSerializationModel, Core", {0}, "type": 100,
          "triggerType": 2, "interactionTime": 4.5, "requirementType": [8, 9], "requirementAmount": [3],
          "rewardType": [6, 100], "rewardAmount": [2], "hasGoalRequirement": true, "requiredGoalNumber": 2}},
        {{"$type": "Velkaro.Drovane.Modules.Grid.EnemySpawnRegionWorldElementModel, Core", {0}, "type": 1,
          "enemyTypes": ["ZOMBIE_FAST", "ANIMAL_RABBIT"], "enemyAmount": [2, 1], "eventName": ""}},
        {{{0}, "type": 6, "trapType": 3}},
        {{"$type": "Velkaro.Drovane.Modules.Grid.EventRegionWorldElementModel, Core", {0}, "type": 104,
          "eventName": "GATE", "triggerOnEnter": false, "triggerOnExit": true, "isOneShot": false}}
    ])",
                             AT_ORIGIN));

    // Both player starts stand in the scene; only the second has an entry.
    ASSERT_EQ(Built<PlayerSpawnRegionWorldElement>().size(), 2u);
    const auto& entries = height->RegionsLayer()->Data();
    ASSERT_EQ(entries.size(), 5u);
    // Entry 0 is the second player start, told by its place and scale; the first stood at the
    // origin with scale 1.
    EXPECT_EQ(entries[0].element->GetTransform().Position(), Vec3(5, 0, 1));
    EXPECT_EQ(entries[0].element->GetTransform().LocalScale(), Vec3(2, 1, 2));
    // The file gives no id, so the entry got one of its own; 36 is the length of a GUID with
    // hyphens, 32 digits and 4 hyphens.
    EXPECT_EQ(entries[0].id.size(), 36u);

    const TriggerRegionWorldElement& trigger = *Built<TriggerRegionWorldElement>().at(0);
    EXPECT_EQ(trigger.triggerType, eTriggerType::Bridge);
    EXPECT_EQ(trigger.model.interactionTime, 4.5f);
    // Types and amounts are parallel lists. With types [8, 9] and amounts [3], 8 pairs with 3, and
    // 9 has no amount and yields no requirement.
    ASSERT_EQ(trigger.model.requirements.size(), 1u);
    EXPECT_EQ(trigger.model.requirements[0].amount, 3);
    // The reward of type 6 with amount 2 unfolds into two equal consumables; type 100 has no
    // amount and adds none.
    EXPECT_EQ(trigger.model.GetAsConsumables(), std::vector<eConsumable>(2, static_cast<eConsumable>(6)));
    EXPECT_TRUE(trigger.model.requiresActiveGoal);

    // The file's groups come after the template's; an empty event is the level's load.
    const EnemySpawnRegionWorldElement& enemies = *Built<EnemySpawnRegionWorldElement>().at(0);
    EXPECT_EQ(enemies.eventToSpawn, "LEVEL_LOADED");
    // One group from the template plus two from the file, so index 1 is the fast zombie and index
    // 2 the rabbit with its amount of 1.
    ASSERT_EQ(enemies.EnemiesToSpawn.size(), 3u);
    EXPECT_EQ(enemies.EnemiesToSpawn[1].Type, eEnemyType::ZOMBIE_FAST);
    EXPECT_EQ(enemies.EnemiesToSpawn[2].Amount, 1u);

    // Without "$type" the trap keeps its template's kind.
    EXPECT_EQ(Built<TrapRegionWorldElement>().at(0)->trapType, eTrap::SPIKES);
    const EventRegionWorldElement& gate = *Built<EventRegionWorldElement>().at(0);
    EXPECT_EQ(std::tie(gate.eventName, gate.triggerOnEnter, gate.triggerOnExit, gate.isOneShot),
              std::tuple("GATE", false, true, false));
}

TEST_F(MapLayersTest, RegionsThatCannotBeBuiltStopTheHeightWithAnError) {
    // A missing list of regions throws, whereas the decorations layer logs the same case and goes
    // on.
    EXPECT_THROW(height->RegionsLayer()->Deserialize(std::nullopt), Error);
    // A trap record on a player start: the start is made, then its data does not fit.
    EXPECT_THROW(
        BuildRegions(fmt::format(R"([{{"$type": "Velkaro.Drovane.Modules.Grid.TrapRegionWorldElementModel, Core",
                                             {}, "type": 0, "trapType": 2}}, {{"type": 5}}])",
                                 AT_ORIGIN)),
        Error);
    // What was made before the throw stays in the scene, and nothing is made from the record after
    // the failing one.
    EXPECT_EQ(Built<PlayerSpawnRegionWorldElement>().size(), 1u);
    EXPECT_THAT(Built<AmmoRegionWorldElement>(), IsEmpty());
    // In order: no transform, a type 3 region, one enemy name in two spellings, two enemy types
    // with one amount, and a trigger without requirementAmount. The text is printed on failure to
    // show which record it was.
    for (const std::string& records : std::vector<std::string>{
             R"([{"type": 5}])",
             fmt::format(R"([{{{}, "type": 3}}])", AT_ORIGIN),
             fmt::format(R"([{{"$type": "Velkaro.Drovane.Modules.Grid.EnemySpawnRegionWorldElementModel, Core", {},
                             "type": 1, "enemyTypes": ["ZOMBIE_FAST", "zombie_fast"], "enemyAmount": [1, 1]}}])",
                         AT_ORIGIN),
             fmt::format(R"([{{"$type": "Velkaro.Drovane.Modules.Grid.EnemySpawnRegionWorldElementModel, Core", {},
                             "type": 1, "enemyTypes": ["ZOMBIE_FAST", "ZOMBIE_STRONG"], "enemyAmount": [1]}}])",
                         AT_ORIGIN),
             fmt::format(R"([{{"$type": "Velkaro.Drovane.Modules.Grid.TriggerRegionSerializationModel, Core", {},
                             "type": 100, "rewardType": [], "rewardAmount": [], "requirementType": []}}])",
                         AT_ORIGIN),
         })
        EXPECT_THROW(BuildRegions(records), Error) << records;
}

TEST_F(MapLayersTest, WrittenRegionsReadBackAsTheSameKinds) {
    BuildRegions(fmt::format(R"([{{{0}, "type": 5}}, {{{0}, "type": 0}},
        {{"$type": "Velkaro.Drovane.Modules.Grid.SensorRegionWorldElementModel, Core", {0}, "type": 103,
          "sensorID": "camp", "size": {{"x": 2, "y": 1, "z": 3}}}}])",
                             AT_ORIGIN));
    LevelSerializationModel level;
    // The checks below rely on the records being written in the order they were built: ammo,
    // player start, sensor.
    level.heights.push_back({.height = 0, .regions = height->RegionsLayer()->Serialize()});
    const std::string written = GridSerialization::SerializeObject(level);
    const LevelSerializationModel read = GridSerialization::DeserializeObject(written);
    const auto& records = *read.heights[0].regions;
    ASSERT_EQ(records.size(), 3u);
    // A plain record came in without "$type" and must go out without one.
    EXPECT_TRUE(records[0]->TypeName().empty());
    EXPECT_EQ(records[0]->type, eRegionType::Ammo);
    EXPECT_EQ(records[1]->type, eRegionType::PlayerSpawn);
    // The cast works only if "$type" survived the text, since a plain record could not carry the
    // sensor's id and size.
    const auto* sensor = dynamic_cast<const SensorRegionWorldElementModel*>(records[2].get());
    ASSERT_TRUE(sensor);
    EXPECT_EQ(sensor->sensorID, "camp");
    EXPECT_EQ(sensor->size.z, 3.f);
    EXPECT_EQ(records[2]->transform->rotation.w, 1.f);
}

// The limit is about 1.732.
TEST_F(MapLayersTest, TheNearestElementIsFoundOnlyWithinTheSquareRootOfThree) {
    RegionsWorldLayer& regions = *height->RegionsLayer();
    regions.Add(eRegionType::Ammo, Vec3(0), Vec3(1), Quat(1, 0, 0, 0));
    regions.Add(eRegionType::Trap, Vec3(1, 0, 0), Vec3(1), Quat(1, 0, 0, 0));
    // The ammo region is 1.7 away, just inside the limit; the trap is about 1.97 away.
    EXPECT_EQ(regions.FindElement(Vec3(0, 0, 1.7f))->element->type, eRegionType::Ammo);
    // Both regions are 0.5 away, and on a tie the one added first is found.
    EXPECT_EQ(regions.FindElement(Vec3(0.5f, 0, 0))->element->type, eRegionType::Ammo);
    // The ammo region is 1.75 away, just past the limit, so the result is empty.
    EXPECT_FALSE(regions.FindElement(Vec3(-1.75f, 0, 0)));
    // Removal goes by a point too. The trap is 0.1 away and the ammo region 1.1; both are within
    // reach, but only the nearest goes.
    regions.Remove(Vec3(1.1f, 0, 0));
    ASSERT_EQ(regions.Data().size(), 1u);
    EXPECT_EQ(regions.Data()[0].element->type, eRegionType::Ammo);
}

TEST_F(MapLayersTest, DecorationsComeFromTheFirstTemplateOfTheirNameAndUnknownNamesAreSkipped) {
    DecorationsWorldLayer& decorations = *height->DecorationsLayer();
    decorations.Deserialize(std::nullopt);
    // Taking the message here keeps it out of the next check of the log.
    EXPECT_THAT(log.Take(LogLevel::Error), ElementsAre("No Decorations found in serialized json level."));

    const LevelSerializationModel level = GridSerialization::DeserializeObject(fmt::format(
        R"({{"heights": [{{"height": 0, "decorations": [{{{0}, "name": "Tree"}}, {{{0}, "name": "Bush"}},
                                                       {{{0}, "name": "Rock"}}]}}]}})",
        AT_ORIGIN));
    decorations.Deserialize(level.heights[0].decorations);
    // Bush is passed over, so Rock moves up to index 1 and the indices no longer match the file's.
    ASSERT_EQ(decorations.Data().size(), 2u);
    EXPECT_EQ(decorations.Data()[0].element->Name(), "tree(Clone)");
    EXPECT_EQ(decorations.Data()[1].element->Type(), "Rock");
    EXPECT_THAT(log.Take(LogLevel::Error), ElementsAre("No decoration with name 'Bush' found in DecorationsSettings"));
    // The object is called "tree(Clone)", so the name written back is not the object's name as it
    // stands.
    EXPECT_EQ(decorations.Serialize().at(0).name, "Tree");
    // A single record with nothing filled in throws, unlike a record with an unknown name.
    EXPECT_THROW(decorations.Deserialize(std::vector<DecorationSerializationModel>{{}}), Error);

    height->Clear();
    EXPECT_THAT(decorations.Data(), IsEmpty());
    // The objects stay, to go with the level's scene.
    EXPECT_EQ(decorations.Owner().Children().size(), 2u);
}

/// A footprint of cells at a point.
struct Footprint : IGridElement {
    Footprint(Vec2Int size, Vec3 world) : size(size), world(world) {}

    Vec2Int Position() const override { return position; }
    void SetPosition(Vec2Int value) override { position = value; }
    Vec2Int Size() const override { return size; }
    void SetSize(Vec2Int value) override { size = value; }
    Vec3 WorldPosition() const override { return world; }

    // Stays at zero in the test below, whose cells are placed by the world point instead.
    Vec2Int position{0};
    Vec2Int size{1};
    Vec3 world{0};
};

TEST_F(MapLayersTest, AFootprintCoversItsCellsFromTheCellUnderItsCorner) {
    const Engine::SquareGrid& grid = *height->Grid();
    // The point is the centre. The corner lies at 10 - 2/2 = 9 and 10 - 3/2 = 8.5, in cell (9, 8),
    // and two cells by three give six, listed column by column. World z becomes the cell's y.
    const Footprint footprint({2, 3}, {10, 0, 10});
    EXPECT_THAT(GridService::GetCellsOcuppiedByElement(grid, footprint),
                ElementsAre(Vec3Int(9, 8, 0), Vec3Int(9, 9, 0), Vec3Int(9, 10, 0), Vec3Int(10, 8, 0), Vec3Int(10, 9, 0),
                            Vec3Int(10, 10, 0)));
    EXPECT_THAT(GridService::GetCellsOcuppiedByElement(grid, Footprint({0, 3}, Vec3(0))), IsEmpty());
    // The way back, from a first cell to the centre: 2 + 2/2 = 3 and 3 + 1/2 = 3.5.
    EXPECT_EQ(MapHeight::CalculateWorldPosition({2, 3, 0}, 2, 1, grid), Vec3(3, 0, 3.5f));
}

TEST_F(MapLayersTest, TheHeightsOfTheLoadedScenesAreThoseThatAWalkOfTheirObjectsFinds) {
    // Cliff is an inactive child and Ridge an inactive root, while Terrace hangs below an object
    // without a height.
    Engine::Scene& upper = engine.LoadScene(R"(
- name: Hill
  SquareGrid: {}
  MapHeight: {height: 1}
  children:
    - {name: Cliff, active: false, SquareGrid: {}, MapHeight: {height: 3}}
- {name: Ridge, active: false, SquareGrid: {}, MapHeight: {height: 2}}
- name: Plain
  children: [{name: Terrace, SquareGrid: {}, MapHeight: {height: 4}}]
)",
                                            LoadMode::Additive, "Upper");
    const auto heightsOf = [](const std::vector<MapHeight*>& heights) {
        std::vector<int> numbers;
        for (const MapHeight* found : heights)
            numbers.push_back(found->Height());
        return numbers;
    };
    for (const Search search : {Search::ActiveOnly, Search::IncludeInactive})
        EXPECT_EQ(MapHeight::InLoadedScenes(search), Scenes::FindComponents<MapHeight>(search));
    EXPECT_THAT(heightsOf(MapHeight::InLoadedScenes()), ElementsAre(0, 1, 4));
    // A branch is finished before the next root begins, so Cliff's 3 comes before Ridge's 2. The
    // leading 0 is the fixture's own height.
    EXPECT_THAT(heightsOf(MapHeight::InLoadedScenes(Search::IncludeInactive)), ElementsAre(0, 1, 3, 2, 4));

    // A height that comes or goes, or whose object is switched, is seen at once.
    Scenes::FindObject("Ridge", Search::IncludeInactive)->SetActive(true);
    DestroyImmediate(Ref(&engine.Find("Terrace")));
    engine.Find("Plain").AddComponent<MapHeight>();
    // Ridge's 2 has come in, Terrace's 4 is gone, and the last 0 is the new height on Plain with
    // its default number. Cliff is still switched off.
    EXPECT_THAT(heightsOf(MapHeight::InLoadedScenes()), ElementsAre(0, 1, 2, 0));
    EXPECT_EQ(MapHeight::InLoadedScenes(), Scenes::FindComponents<MapHeight>());

    Scenes::Unload(upper);
    // The inactive heights must go with their scene as well, or the list would keep pointers to
    // destroyed objects.
    EXPECT_THAT(MapHeight::InLoadedScenes(Search::IncludeInactive), ElementsAre(height));
}

TEST_F(MapLayersTest, TerrainDataKeepsOneEntryPerCellAndRegistersAnElementUpToATakenCell) {
    TerrainLayer& terrain = *height->GetTerrainLayer();
    terrain.ForceCellData({0, 0, 0}, eTerrainType::Grassland, eTileType::C, eTerrainType::None, 1);
    TerrainTile* tile = terrain.FindElement({0, 0, 0});
    ASSERT_TRUE(tile);
    // The cell is taken, so its entry changes type in place: the count stays at one, the tile is
    // the same object, and the entry is marked dirty.
    terrain.AddTerrainData(eTerrainType::Water, {0, 0, 0});
    ASSERT_EQ(terrain.Data.size(), 1u);
    EXPECT_EQ(terrain.FindElement({0, 0, 0}), tile);
    EXPECT_EQ(terrain.FindType({0, 0, 0}), eTerrainType::Water);
    EXPECT_TRUE(terrain.Data[0].isDirty);
    // A cell without an entry reads as None.
    EXPECT_EQ(terrain.FindType({4, 4, 0}), eTerrainType::None);

    // A two-cell tile whose second cell is taken registers its first only.
    terrain.AddTerrainData(eTerrainType::Water, {3, 1, 0});
    // Two cells wide and centred on x = 3, z = 1.5, the tile starts at 3 - 1 = 2 and 1.5 - 0.5 =
    // 1. It covers (2, 1) and (3, 1), and the water above holds the latter.
    tile->SetSize({2, 1});
    tile->GetTransform().SetPosition(Vec3(3, 0, 1.5f));
    terrain.AddDecorationOrRegionToData(tile);
    EXPECT_EQ(tile->Position(), Vec2Int(3, 1));
    ASSERT_EQ(terrain.Data.size(), 3u);
    EXPECT_EQ(terrain.Data[2].cell, Vec3Int(2, 1, 0));

    // One pass has to clear the marks of all three entries.
    terrain.ProcessDirtyCells();
    EXPECT_TRUE(std::none_of(terrain.Data.begin(), terrain.Data.end(), [](const auto& data) { return data.isDirty; }));
}

} // namespace
} // namespace Velkaro::Drovane
