#pragma once

#include "engine/core/enum.h"
#include "survival/characters/enemies/enemy_type.h"
#include "survival/economy/consumables/consumable_type.h"
#include "survival/economy/resources/resource_type.h"
#include "survival/economy/traps/trap_types.h"
#include "survival/world/dialogs/dialog_line.h"
#include "survival/world/terrain/terrain_types.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velkaro::Engine {
class TextAsset;
}

namespace Velkaro::Drovane {

/// The kind of a region, which chooses its template.
VELKARO_ENUM(eRegionType, PlayerSpawn = 0, EnemySpawn = 1, Resources = 2, Consumable = 4, Ammo = 5, Trap = 6,
             Trigger = 100, Sensor = 103, Event = 104);

/// What an interaction trigger stands for.
VELKARO_ENUM(eTriggerType, Loot = 0, Turret = 1, Bridge = 2, Corpse = 3, Interactable = 4);

/// The kinds of goal; their names are also the keys of their descriptions.
VELKARO_ENUM(eGoalType, KILL = 0, GATHER = 1, INTERACTION_COMPLETE = 2, EVENT = 3);

struct Vector3Data {
    float x = 0;
    float y = 0;
    float z = 0;
};

/// The rotation quaternion, not angles.
struct QuaternionData {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;
};

/// Absent members read as zero: an absent rotation is no valid rotation, so writers always give all three.
struct TransformData {
    Vector3Data position;
    Vector3Data scale;
    QuaternionData rotation;
};

/// A cell of a height's grid: (x, y, 0).
struct GridSerializationModel {
    int x = 0;
    int y = 0;
};

/// A terrain cell with the tile that was chosen for it.
struct TerrainSerializationModel : GridSerializationModel {
    eTerrainType type = eTerrainType::None;
    eTileType tileType = eTileType::B;
    eTerrainType borderType = eTerrainType::None;
    int variant = 0;
};

/// Something placed freely on a height.
struct WorldSerializationModel {
    /// Building an element without one is an error.
    std::optional<TransformData> transform;
};

struct DecorationSerializationModel : WorldSerializationModel {
    /// The template's name in the decoration settings.
    std::string name;
};

/// A region without data of its own kind; the subclasses carry that data.
struct RegionSerializationModel : WorldSerializationModel {
    virtual ~RegionSerializationModel() = default;

    /// What "$type" says of this class; empty for the plain record, which carries none.
    virtual std::string_view TypeName() const { return {}; }

    eRegionType type = eRegionType::PlayerSpawn;
};

struct ConsumableRegionSerializationModel final : RegionSerializationModel {
    static constexpr std::string_view TYPE_NAME =
        "Velkaro.Drovane.Modules.Grid.ConsumableRegionSerializationModel, Core";
    std::string_view TypeName() const override { return TYPE_NAME; }

    eConsumable consumableType{};
};

struct ResourcesRegionSerializationModel final : RegionSerializationModel {
    static constexpr std::string_view TYPE_NAME =
        "Velkaro.Drovane.Modules.Grid.ResourcesRegionSerializationModel, Core";
    std::string_view TypeName() const override { return TYPE_NAME; }

    eResource resourceType{};
    int resourceAmount = 0;
};

/// The four arrays are two pairs of parallel arrays; each pair counts as long as its shorter array.
struct TriggerRegionSerializationModel final : RegionSerializationModel {
    static constexpr std::string_view TYPE_NAME = "Velkaro.Drovane.Modules.Grid.TriggerRegionSerializationModel, Core";
    std::string_view TypeName() const override { return TYPE_NAME; }

    eTriggerType triggerType = eTriggerType::Loot;
    float interactionTime = 0;
    // Building a trigger from a record that lacks any of the four is an error.
    std::optional<std::vector<int>> requirementAmount;
    std::optional<std::vector<eResource>> requirementType;
    std::optional<std::vector<eConsumable>> rewardType;
    std::optional<std::vector<int>> rewardAmount;
    bool hasGoalRequirement = false;
    /// From 1.
    int requiredGoalNumber = 0;
};

struct EnemySpawnRegionWorldElementModel final : RegionSerializationModel {
    static constexpr std::string_view TYPE_NAME =
        "Velkaro.Drovane.Modules.Grid.EnemySpawnRegionWorldElementModel, Core";
    std::string_view TypeName() const override { return TYPE_NAME; }

    /// `eEnemyType` names, matched exactly when the group is built; building without them is an error.
    std::optional<std::vector<std::string>> enemyTypes;
    /// Beside `enemyTypes`; building stops with an error at the first type without an amount.
    std::optional<std::vector<std::uint32_t>> enemyAmount;
    /// Written as false and never read: a group waits whenever `eventName` names an event.
    bool waitForEvent = false;
    /// Empty means "LEVEL_LOADED".
    std::string eventName;
};

struct TrapRegionWorldElementModel final : RegionSerializationModel {
    static constexpr std::string_view TYPE_NAME = "Velkaro.Drovane.Modules.Grid.TrapRegionWorldElementModel, Core";
    std::string_view TypeName() const override { return TYPE_NAME; }

    eTrap trapType = eTrap::JAW;
};

struct SensorRegionWorldElementModel final : RegionSerializationModel {
    static constexpr std::string_view TYPE_NAME = "Velkaro.Drovane.Modules.Grid.SensorRegionWorldElementModel, Core";
    std::string_view TypeName() const override { return TYPE_NAME; }

    std::string sensorID;
    Vector3Data size;
};

struct EventRegionWorldElementModel final : RegionSerializationModel {
    static constexpr std::string_view TYPE_NAME = "Velkaro.Drovane.Modules.Grid.EventRegionWorldElementModel, Core";
    std::string_view TypeName() const override { return TYPE_NAME; }

    /// Written as 0 and never read: the volume comes from the transform and the template.
    float sizeX = 0;
    float sizeZ = 0;
    std::string eventName;
    bool triggerOnEnter = false;
    bool triggerOnExit = false;
    bool isOneShot = false;
};

/// One height level of the map. An absent array stays absent: no terrain, a logged lack of decorations, or an error
/// for the regions, which cannot be enumerated.
struct MapHeightSerializationModel {
    int height = 0;
    std::optional<std::vector<TerrainSerializationModel>> terrains;
    std::optional<std::vector<std::shared_ptr<RegionSerializationModel>>> regions;
    std::optional<std::vector<DecorationSerializationModel>> decorations;
};

/// A goal of the level file, copied one to one into the goal's parameters.
struct GoalSerializationModel {
    eGoalType type = eGoalType::KILL;
    std::string targetId;
    std::uint32_t targetAmount = 0;
    bool requiresOtherGoals = false;
    /// From 1.
    std::vector<int> requiredGoalsNumbers;
    bool overrideDescription = false;
    std::string customDescription;
};

/// A level's map file.
struct LevelSerializationModel {
    /// Seconds.
    std::uint32_t timeLimit = 0;
    std::vector<GoalSerializationModel> goals;
    std::vector<MapHeightSerializationModel> heights;
    DialogsModel dialogs;
};

/// Reads and writes level map files. Keys are matched without regard to case; "$type" counts only as the first key
/// of a region entry, and names the record's class and then ", Core".
class GridSerialization {
public:
    static constexpr std::string_view FOLDER = "Levels/";
    static constexpr std::string_view PREFIX = "level_";
    static constexpr std::string_view EXTENSION = ".json";
    static constexpr std::string_view PATH_2 = "content/survival/Levels/";

    /// False, after logging, when there is no asset. A file that does not read throws `ParseError`.
    static bool LoadForPlayMode(const Engine::TextAsset* textAsset, std::optional<LevelSerializationModel>& levelModel);
    /// Throws `ParseError` for bad text, a number that does not fit, an unknown "$type", or a member whose absence
    /// leaves a record unusable.
    static LevelSerializationModel DeserializeObject(std::string_view text);
    /// Indented; a region of a subclass leads with its "$type".
    static std::string SerializeObject(const LevelSerializationModel& level);

    static std::string GetFileName(int level) {
        return std::string(PREFIX) + std::to_string(level) + std::string(EXTENSION);
    }
    static std::string GetFolder() { return std::string(PATH_2); }
    static std::string GetFilePath(int level) { return GetFolder() + GetFileName(level); }
    /// Where the game loads level n from.
    static std::string GetFilePathWithoutResources(int level) {
        return std::string(FOLDER) + std::string(PREFIX) + std::to_string(level);
    }
};

} // namespace Velkaro::Drovane
