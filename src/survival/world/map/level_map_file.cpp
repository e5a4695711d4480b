/*
 * Turns the JSON of a level map into a `LevelSerializationModel` and back. Reading goes down from
 * the root through one small reader per record, each copying the members it finds into a record
 * that already holds its defaults, so a missing or null member keeps the default and an unknown
 * key is ignored. Region entries differ by class: a leading "$type" chooses the class, and a chain
 * of casts then handles that class's own members. Writing uses the same keys and the same chain,
 * so a new region class or member has to be added on both sides.
 */
#include "survival/world/map/level_map_file.h"

#include "engine/assets/asset.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/text/strings.h"

#include <functional>
#include <limits>

namespace Velkaro::Drovane {
namespace {

using Engine::Json;
using Engine::ParseError;

/// The member under this key: exactly first, then ignoring case.
const Json* Member(const Json& object, std::string_view key) {
    // Something that is not an object simply has no members here. A terrain item given as the
    // number 5 therefore reads as a cell with all its defaults instead of raising an error.
    if (!object.IsObject())
        return nullptr;
    // The exact spelling wins wherever it stands: in {"Type": 1, "type": 2} the key "type" gives
    // 2. Only without an exact match does the loop below take the first member that differs in
    // case alone.
    if (const Json* exact = object.Find(key))
        return exact;
    for (const auto& [name, value] : object.Members())
        if (Engine::Strings::EqualsIgnoreCase(name, key))
            return &value;
    return nullptr;
}

/// Whether the member is there and not null; a null member leaves the field as it was, like an absent one.
const Json* Present(const Json& object, std::string_view key) {
    const Json* value = Member(object, key);
    return value && !value->IsNull() ? value : nullptr;
}

void ReadInt(const Json& object, std::string_view key, int& field) {
    if (const Json* value = Present(object, key))
        field = value->AsInt();
}

void ReadUint(const Json& object, std::string_view key, std::uint32_t& field) {
    if (const Json* value = Present(object, key)) {
        // Read as 64 bits so that the range can be tested before narrowing. Without the test, the
        // cast would turn -1 into 4294967295.
        const std::int64_t number = value->AsInt64();
        if (number < 0 || number > std::numeric_limits<std::uint32_t>::max())
            throw ParseError("{} does not fit \"{}\" (line {})", number, key, value->Line());
        field = static_cast<std::uint32_t>(number);
    }
}

void ReadFloat(const Json& object, std::string_view key, float& field) {
    if (const Json* value = Present(object, key))
        field = value->AsFloat();
}

void ReadBool(const Json& object, std::string_view key, bool& field) {
    if (const Json* value = Present(object, key))
        field = value->AsBool();
}

void ReadText(const Json& object, std::string_view key, std::string& field) {
    if (const Json* value = Present(object, key))
        field = value->AsText();
}

// Enums are stored in the file as their numbers, not their names. Renumbering an enumerator
// therefore changes the meaning of maps that are already written, while renaming one does not.
template <class E>
void ReadEnum(const Json& object, std::string_view key, E& field) {
    if (const Json* value = Present(object, key))
        field = static_cast<E>(value->AsInt());
}

/// Each item read by `read`; null or absent leaves the array absent.
template <class T>
void ReadArray(const Json& object, std::string_view key, std::optional<std::vector<T>>& field,
               const std::function<T(const Json&)>& read) {
    const Json* value = Present(object, key);
    if (!value)
        return;
    // Done before the items are read, so an empty list in the file gives an array that is present
    // and empty. This differs from an absent one, which the records keep apart as `std::nullopt`.
    if (!field)
        field.emplace();
    for (const Json& item : value->Items())
        field->push_back(read(item));
}

/// Appended to what the array holds already.
template <class T>
void AppendArray(const Json& object, std::string_view key, std::vector<T>& field,
                 const std::function<T(const Json&)>& read) {
    // For arrays that are plain vectors rather than optional ones: a missing or null list adds
    // nothing, and can't be told from an empty list afterwards.
    if (const Json* value = Present(object, key))
        for (const Json& item : value->Items())
            field.push_back(read(item));
}

// Coordinates that are left out stay 0, so {"x": 2} reads as (2, 0, 0).
Vector3Data ReadVector(const Json& source) {
    Vector3Data vector;
    ReadFloat(source, "x", vector.x);
    ReadFloat(source, "y", vector.y);
    ReadFloat(source, "z", vector.z);
    return vector;
}

QuaternionData ReadQuaternion(const Json& source) {
    QuaternionData rotation;
    ReadFloat(source, "x", rotation.x);
    ReadFloat(source, "y", rotation.y);
    ReadFloat(source, "z", rotation.z);
    ReadFloat(source, "w", rotation.w);
    return rotation;
}

void ReadWorld(const Json& source, WorldSerializationModel& record) {
    if (const Json* transform = Present(source, "transform")) {
        // The transform exists from here on, even if nothing is found inside it. An entry with
        // "transform": {} gets a transform full of zeros, whereas an entry without the key, or
        // with null, keeps none at all.
        TransformData& data = record.transform.emplace();
        if (const Json* position = Present(*transform, "position"))
            data.position = ReadVector(*position);
        if (const Json* scale = Present(*transform, "scale"))
            data.scale = ReadVector(*scale);
        if (const Json* rotation = Present(*transform, "rotation"))
            data.rotation = ReadQuaternion(*rotation);
    }
}

int ReadIntItem(const Json& item) {
    return item.AsInt();
}

template <class E>
E ReadEnumItem(const Json& item) {
    return static_cast<E>(item.AsInt());
}

// The same range test as in `ReadUint`, for items of an array. These have no key of their own, so
// the message names just the number and its line.
std::uint32_t ReadUintItem(const Json& item) {
    const std::int64_t number = item.AsInt64();
    if (number < 0 || number > std::numeric_limits<std::uint32_t>::max())
        throw ParseError("{} is no unsigned 32-bit number (line {})", number, item.Line());
    return static_cast<std::uint32_t>(number);
}

/// The class that a leading "$type" names; a later "$type" is an ordinary, unknown key.
std::shared_ptr<RegionSerializationModel> CreateRegion(const Json& source) {
    // The tests run in this order because `front` needs at least one member. The comparison is
    // exact, unlike the lookup of other keys: "$Type" in front does not count. Such an entry
    // becomes a plain record, and so does one without "$type"; members that belong to a subclass
    // are then not read.
    if (!source.IsObject() || source.Members().empty() || source.Members().front().first != "$type")
        return std::make_shared<RegionSerializationModel>();
    const Json& named = source.Members().front().second;
    const std::string name = named.AsText();
    // The whole name has to match, case and the ", Core" at the end included.
    const auto is = [&](std::string_view typeName) { return name == typeName; };
    if (is(ConsumableRegionSerializationModel::TYPE_NAME))
        return std::make_shared<ConsumableRegionSerializationModel>();
    if (is(ResourcesRegionSerializationModel::TYPE_NAME))
        return std::make_shared<ResourcesRegionSerializationModel>();
    if (is(TriggerRegionSerializationModel::TYPE_NAME))
        return std::make_shared<TriggerRegionSerializationModel>();
    if (is(EnemySpawnRegionWorldElementModel::TYPE_NAME))
        return std::make_shared<EnemySpawnRegionWorldElementModel>();
    if (is(TrapRegionWorldElementModel::TYPE_NAME))
        return std::make_shared<TrapRegionWorldElementModel>();
    if (is(SensorRegionWorldElementModel::TYPE_NAME))
        return std::make_shared<SensorRegionWorldElementModel>();
    if (is(EventRegionWorldElementModel::TYPE_NAME))
        return std::make_shared<EventRegionWorldElementModel>();
    // The plain class is accepted by name as well, although its `TypeName` is empty and
    // `WriteRegion` gives it no "$type". A map that names it loses that entry when it is written
    // again, and still reads as the same class.
    if (is("Velkaro.Drovane.Modules.Grid.RegionSerializationModel, Core"))
        return std::make_shared<RegionSerializationModel>();
    throw ParseError("\"{}\" is no kind of region record (line {})", name, named.Line());
}

// The class comes from "$type" and the region's kind from "type", and the two are not compared. An
// entry with "type": 6 but no "$type" is a plain record of kind `Trap`, and its "trapType" is
// ignored.
std::shared_ptr<RegionSerializationModel> ReadRegion(const Json& source) {
    std::shared_ptr<RegionSerializationModel> region = CreateRegion(source);
    ReadWorld(source, *region);
    ReadEnum(source, "type", region->type);
    // The subclasses are final and derive directly from the base, so at most one cast succeeds and
    // the order of the branches doesn't matter. A plain record matches none and is complete
    // already.
    if (auto* consumable = dynamic_cast<ConsumableRegionSerializationModel*>(region.get())) {
        ReadEnum(source, "consumableType", consumable->consumableType);
    } else if (auto* resources = dynamic_cast<ResourcesRegionSerializationModel*>(region.get())) {
        ReadEnum(source, "resourceType", resources->resourceType);
        ReadInt(source, "resourceAmount", resources->resourceAmount);
    } else if (auto* trigger = dynamic_cast<TriggerRegionSerializationModel*>(region.get())) {
        ReadEnum(source, "triggerType", trigger->triggerType);
        ReadFloat(source, "interactionTime", trigger->interactionTime);
        // The four arrays are read independently, and their lengths are not compared here. Each
        // can be absent, empty or of a different length from its partner.
        ReadArray<int>(source, "requirementAmount", trigger->requirementAmount, ReadIntItem);
        ReadArray<eResource>(source, "requirementType", trigger->requirementType, ReadEnumItem<eResource>);
        ReadArray<eConsumable>(source, "rewardType", trigger->rewardType, ReadEnumItem<eConsumable>);
        ReadArray<int>(source, "rewardAmount", trigger->rewardAmount, ReadIntItem);
        ReadBool(source, "hasGoalRequirement", trigger->hasGoalRequirement);
        ReadInt(source, "requiredGoalNumber", trigger->requiredGoalNumber);
    } else if (auto* enemies = dynamic_cast<EnemySpawnRegionWorldElementModel*>(region.get())) {
        ReadArray<std::string>(source, "enemyTypes", enemies->enemyTypes,
                               [](const Json& item) { return item.AsText(); });
        ReadArray<std::uint32_t>(source, "enemyAmount", enemies->enemyAmount, ReadUintItem);
        ReadText(source, "eventName", enemies->eventName);
    } else if (auto* trap = dynamic_cast<TrapRegionWorldElementModel*>(region.get())) {
        ReadEnum(source, "trapType", trap->trapType);
    } else if (auto* sensor = dynamic_cast<SensorRegionWorldElementModel*>(region.get())) {
        ReadText(source, "sensorID", sensor->sensorID);
        // Without a size the sensor keeps (0, 0, 0).
        if (const Json* size = Present(source, "size"))
            sensor->size = ReadVector(*size);
    } else if (auto* event = dynamic_cast<EventRegionWorldElementModel*>(region.get())) {
        ReadText(source, "eventName", event->eventName);
        ReadBool(source, "triggerOnEnter", event->triggerOnEnter);
        ReadBool(source, "triggerOnExit", event->triggerOnExit);
        ReadBool(source, "isOneShot", event->isOneShot);
    }
    return region;
}

TerrainSerializationModel ReadTerrain(const Json& source) {
    TerrainSerializationModel terrain;
    ReadInt(source, "x", terrain.x);
    ReadInt(source, "y", terrain.y);
    ReadEnum(source, "type", terrain.type);
    ReadEnum(source, "tileType", terrain.tileType);
    ReadEnum(source, "borderType", terrain.borderType);
    ReadInt(source, "variant", terrain.variant);
    return terrain;
}

DecorationSerializationModel ReadDecoration(const Json& source) {
    DecorationSerializationModel decoration;
    ReadWorld(source, decoration);
    ReadText(source, "name", decoration.name);
    return decoration;
}

// Each of the three arrays may be missing on its own, and the record keeps that apart from an
// empty list. An error in any item ends the reading of the whole level, since nothing here catches
// it.
MapHeightSerializationModel ReadHeight(const Json& source) {
    MapHeightSerializationModel height;
    ReadInt(source, "height", height.height);
    ReadArray<TerrainSerializationModel>(source, "terrains", height.terrains, ReadTerrain);
    ReadArray<std::shared_ptr<RegionSerializationModel>>(source, "regions", height.regions, ReadRegion);
    ReadArray<DecorationSerializationModel>(source, "decorations", height.decorations, ReadDecoration);
    return height;
}

GoalSerializationModel ReadGoal(const Json& source) {
    GoalSerializationModel goal;
    ReadEnum(source, "type", goal.type);
    ReadText(source, "targetId", goal.targetId);
    ReadUint(source, "targetAmount", goal.targetAmount);
    ReadBool(source, "requiresOtherGoals", goal.requiresOtherGoals);
    // `ReadArray` fills an optional array while the goal holds a plain one, so the list takes this
    // detour. A missing or null list ends up empty.
    std::optional<std::vector<int>> required;
    ReadArray<int>(source, "requiredGoalsNumbers", required, ReadIntItem);
    goal.requiredGoalsNumbers = required.value_or(std::vector<int>{});
    ReadBool(source, "overrideDescription", goal.overrideDescription);
    ReadText(source, "customDescription", goal.customDescription);
    return goal;
}

// These keys start with a capital, unlike those of the other records. `SerializeObject` writes
// them the same way, and reading accepts either case.
DialogLine ReadLine(const Json& source) {
    DialogLine line;
    ReadText(source, "EventName", line.EventName);
    ReadText(source, "Character", line.Character);
    ReadText(source, "MessageKey", line.MessageKey);
    return line;
}

Json Write(const Vector3Data& vector) {
    return Json::MakeObject({{"x", vector.x}, {"y", vector.y}, {"z", vector.z}});
}

Json Write(const TransformData& transform) {
    const QuaternionData& rotation = transform.rotation;
    return Json::MakeObject(
        {{"position", Write(transform.position)},
         {"scale", Write(transform.scale)},
         {"rotation", Json::MakeObject({{"x", rotation.x}, {"y", rotation.y}, {"z", rotation.z}, {"w", rotation.w}})}});
}

// A record without a transform gets an empty `Json` value instead of a transform of zeros, so that
// its lack is not hidden by the writing.
Json WriteTransform(const WorldSerializationModel& record) {
    return record.transform ? Write(*record.transform) : Json();
}

// The counterpart of `ReadArray`: an absent array becomes an empty `Json` value and a present one
// becomes a list, even with no items. Starting with `MakeArray` in both cases would lose that
// difference.
template <class T, class Item>
Json WriteArray(const std::optional<std::vector<T>>& items, Item write) {
    if (!items)
        return {};
    Json array = Json::MakeArray();
    for (const T& item : *items)
        array.Add(write(item));
    return array;
}

template <class E>
Json WriteEnums(const std::optional<std::vector<E>>& items) {
    return WriteArray(items, [](E value) { return Json(static_cast<int>(value)); });
}

// Has to stay in step with `ReadRegion`: a member written here under another key, or left out,
// falls back to its default at the next load.
Json WriteRegion(const RegionSerializationModel& region) {
    Json record = Json::MakeObject();
    // Set before any other member, because `CreateRegion` looks for "$type" only in first place.
    // Further down, it would be taken for an unknown key and the entry would read as a plain
    // record. The plain class has an empty name and goes without the key, which reads back as the
    // plain class too.
    if (!region.TypeName().empty())
        record["$type"] = region.TypeName();
    record["transform"] = WriteTransform(region);
    record["type"] = static_cast<int>(region.type);
    if (const auto* consumable = dynamic_cast<const ConsumableRegionSerializationModel*>(&region)) {
        record["consumableType"] = static_cast<int>(consumable->consumableType);
    } else if (const auto* resources = dynamic_cast<const ResourcesRegionSerializationModel*>(&region)) {
        record["resourceType"] = static_cast<int>(resources->resourceType);
        record["resourceAmount"] = resources->resourceAmount;
    } else if (const auto* trigger = dynamic_cast<const TriggerRegionSerializationModel*>(&region)) {
        record["triggerType"] = static_cast<int>(trigger->triggerType);
        record["interactionTime"] = trigger->interactionTime;
        record["requirementAmount"] = WriteArray(trigger->requirementAmount, [](int value) { return Json(value); });
        record["requirementType"] = WriteEnums(trigger->requirementType);
        record["rewardType"] = WriteEnums(trigger->rewardType);
        record["rewardAmount"] = WriteArray(trigger->rewardAmount, [](int value) { return Json(value); });
        record["hasGoalRequirement"] = trigger->hasGoalRequirement;
        record["requiredGoalNumber"] = trigger->requiredGoalNumber;
    } else if (const auto* enemies = dynamic_cast<const EnemySpawnRegionWorldElementModel*>(&region)) {
        record["enemyTypes"] = WriteArray(enemies->enemyTypes, [](const std::string& name) { return Json(name); });
        record["enemyAmount"] = WriteArray(enemies->enemyAmount, [](std::uint32_t value) { return Json(value); });
        record["waitForEvent"] = false;
        record["eventName"] = enemies->eventName;
    } else if (const auto* trap = dynamic_cast<const TrapRegionWorldElementModel*>(&region)) {
        record["trapType"] = static_cast<int>(trap->trapType);
    } else if (const auto* sensor = dynamic_cast<const SensorRegionWorldElementModel*>(&region)) {
        record["sensorID"] = sensor->sensorID;
        record["size"] = Write(sensor->size);
    } else if (const auto* event = dynamic_cast<const EventRegionWorldElementModel*>(&region)) {
        record["sizeX"] = 0.0f;
        record["sizeZ"] = 0.0f;
        record["eventName"] = event->eventName;
        record["triggerOnEnter"] = event->triggerOnEnter;
        record["triggerOnExit"] = event->triggerOnExit;
        record["isOneShot"] = event->isOneShot;
    }
    return record;
}

} // namespace

bool GridSerialization::LoadForPlayMode(const Engine::TextAsset* textAsset,
                                        std::optional<LevelSerializationModel>& levelModel) {
    // Emptied first, so that a level from an earlier call doesn't survive a failure. If the text
    // does not read, the error leaves this method before the assignment below, and `levelModel` is
    // still empty.
    levelModel.reset();
    if (!textAsset) {
        Log::Message("#Grid# <color=#A41F29>TextAsset file provided is null. Do nothing.</color>");
        return false;
    }
    levelModel = DeserializeObject(textAsset->Text());
    return true;
}

LevelSerializationModel GridSerialization::DeserializeObject(std::string_view text) {
    const Json root = Json::Parse(text, "level map");
    LevelSerializationModel level;
    ReadUint(root, "timeLimit", level.timeLimit);
    // Goals and heights are plain vectors, so a map without them loads as a level with none.
    AppendArray<GoalSerializationModel>(root, "goals", level.goals, ReadGoal);
    AppendArray<MapHeightSerializationModel>(root, "heights", level.heights, ReadHeight);
    // The lines sit one object deeper than the other lists. If either "dialogs" or its "lines" is
    // missing or null, `lines` stays as a new level has it.
    if (const Json* dialogs = Present(root, "dialogs"))
        ReadArray<DialogLine>(*dialogs, "lines", level.dialogs.lines, ReadLine);
    return level;
}

std::string GridSerialization::SerializeObject(const LevelSerializationModel& level) {
    Json root = Json::MakeObject();
    root["timeLimit"] = level.timeLimit;
    // The reference points into `root` and is used only until the next member is added to it, and
    // the same goes for `heights` below. Keep it so when adding members, as an insertion may move
    // what the object holds.
    Json& goals = root["goals"] = Json::MakeArray();
    for (const GoalSerializationModel& goal : level.goals) {
        // Written even when empty: unlike the optional arrays, this one has no absent state to
        // preserve.
        Json required = Json::MakeArray();
        for (const int number : goal.requiredGoalsNumbers)
            required.Add(number);
        goals.Add(Json::MakeObject({{"type", static_cast<int>(goal.type)},
                                    {"targetId", goal.targetId},
                                    {"targetAmount", goal.targetAmount},
                                    {"requiresOtherGoals", goal.requiresOtherGoals},
                                    {"requiredGoalsNumbers", std::move(required)},
                                    {"overrideDescription", goal.overrideDescription},
                                    {"customDescription", goal.customDescription}}));
    }
    Json& heights = root["heights"] = Json::MakeArray();
    for (const MapHeightSerializationModel& height : level.heights) {
        Json record = Json::MakeObject({{"height", height.height}});
        record["terrains"] = WriteArray(height.terrains, [](const TerrainSerializationModel& terrain) {
            return Json::MakeObject({{"x", terrain.x},
                                     {"y", terrain.y},
                                     {"type", static_cast<int>(terrain.type)},
                                     {"tileType", static_cast<int>(terrain.tileType)},
                                     {"borderType", static_cast<int>(terrain.borderType)},
                                     {"variant", terrain.variant}});
        });
        // Each pointer has to be set, since it is dereferenced at once; `ReadRegion` always
        // returns a record. `WriteRegion` takes the base class and finds the actual one by
        // casting.
        record["regions"] = WriteArray(height.regions, [](const std::shared_ptr<RegionSerializationModel>& region) {
            return WriteRegion(*region);
        });
        record["decorations"] = WriteArray(height.decorations, [](const DecorationSerializationModel& decoration) {
            return Json::MakeObject({{"transform", WriteTransform(decoration)}, {"name", decoration.name}});
        });
        heights.Add(std::move(record));
    }
    // The "dialogs" object is written even for a level without lines. Its "lines" member then
    // holds an empty `Json` value rather than an empty list.
    root["dialogs"] = Json::MakeObject({{"lines", WriteArray(level.dialogs.lines, [](const DialogLine& line) {
                                             return Json::MakeObject({{"EventName", line.EventName},
                                                                      {"Character", line.Character},
                                                                      {"MessageKey", line.MessageKey}});
                                         })}});
    return root.Dump(2);
}

} // namespace Velkaro::Drovane
