/*
 * Holds the changing state of a game as maps of records by id, ties it to its JSON form and
 * answers lookups on it. Describe sets how incoming data enters each field: merged by entry,
 * replaced whole or passed to a setter. The lookups, the serialized dumps and Clear all reach the
 * same maps through the model's records, so each sees what the last read or Clear left. The
 * constructor adds a character under MainPlayerId, which Characters leaves out of its list.
 */
#include "model/game_dynamic_model.h"

#include "engine/reflect/type.h"
#include "model/records/character_records.h"
#include "model/records/friend_records.h"
#include "model/records/game_variable_model.h"
#include "model/records/inbox_records.h"
#include "model/records/item_records.h"
#include "model/records/prize_records.h"
#include "model/records/progress_records.h"
#include "model/records/quest_records.h"
#include "model/records/store_records.h"
#include "rules/buildings/building_models.h"

namespace Velkaro::Core {

template <auto Member>
Json GameDynamicRecords::Written() const {
    return ToJson(this->*Member);
}

// Assigns a freshly read value instead of merging, so nothing of the former one remains in the
// member. The type follows from the member itself; decltype of this->*Member is a reference, which
// has to be stripped before FromJson can create a value.
template <auto Member>
void GameDynamicRecords::Replace(const Json& source) {
    this->*Member = FromJson<std::remove_reference_t<decltype(this->*Member)>>(source);
}

// Updates the existing character in place, so whoever shares the pointer sees the new values. It
// looks under main_player_id, so that id and its entry in characters must be there first; without
// the entry, or with a null source, nothing changes.
void GameDynamicRecords::ReadMainPlayer(const Json& source) {
    if (const auto character = ValueOr(characters, main_player_id); character && !source.IsNull())
        Populate(*character, source);
}

void GameDynamicRecords::Describe(Type<GameDynamicRecords>& type) {
    using Self = GameDynamicRecords;
    type.Field<&Self::main_player_id>("main_player_id");
    type.Field<&Self::players>("players").MergeEntries();
    type.Field<&Self::characters>("characters").MergeEntries();
    type.Field<&Self::items>("items").MergeEntries();
    type.Field<&Self::buildings>("buildings").MergeEntries();
    type.Field<&Self::inventories>("inventories").MergeEntries();
    type.Field<&Self::progress>("progress").MergeEntries();
    type.Field<&Self::quests>("quests").MergeEntries();
    type.Field<&Self::questGroups>("questGroups").MergeEntries();
    type.Field<&Self::statistics>("statistics").MergeEntries();
    // Sales are replaced whole rather than merged by entry, so one that new data leaves out does
    // not linger.
    type.Field<&Self::sales>("sales").ReplaceWhole();
    type.Field<&Self::incrementalSales>("incrementalSales").ReplaceWhole();
    type.Field<&Self::playerChests>("playerChests").MergeEntries();
    type.Field<&Self::freeChests>("freeChests").MergeEntries();
    type.Field<&Self::gameVariables>("gameVariables").MergeEntries().InputOnly();
    type.Property<&Self::Written<&Self::inbox>, &Self::Replace<&Self::inbox>>("inbox").OmitNull();
    type.Property<&Self::Written<&Self::friends>, &Self::Replace<&Self::friends>>("friends").OmitNull();
    type.Property<&Self::Written<&Self::suggested_friends>, &Self::Replace<&Self::suggested_friends>>(
            "suggested_friends")
        .OmitNull();
    // With no getter this property is read but not written. The data it brings ends up in
    // characters, and is written from there.
    type.Property<nullptr, &Self::ReadMainPlayer>("main_player");
}

IGameDynamicModel::Ids IGameDynamicModel::Characters() const {
    Ids ids = IdsOf(Records().characters);
    std::erase(ids, GameDynamicRecords::MainPlayerId);
    return ids;
}

std::shared_ptr<PlayerDynamicModel> IGameDynamicModel::GetPlayer(const std::string& id) const {
    // Only a missing id throws. An id that is present with a null record returns that null, so the
    // result may still need a check.
    if (const auto* player = FindValue(Records().players, id))
        return *player;
    throw Error("No player with id {}", id);
}

// The map is keyed by inventory id, so finding a template means walking it. Null records are
// skipped, and when several inventories share a template the first in map order is returned.
std::shared_ptr<InventoryDynamicModel>
IGameDynamicModel::GetInventoryByTemplateId(const std::string& templateId) const {
    for (const auto& [id, inventory] : Records().inventories)
        if (inventory && inventory->templateId == templateId)
            return inventory;
    return nullptr;
}

int IGameDynamicModel::GetProgressLevel(const std::string& templateId) const {
    const auto progress = GetProgressByTemplateId(templateId);
    // -1 tells a template without progress from one whose level is 0.
    return progress ? progress->currentLevel : -1;
}

// Like the other GetSerialized functions, this converts one whole map to JSON text on every call.
// The text is a snapshot that later changes to the records do not reach.
std::string IGameDynamicModel::GetSerializedPlayerData() const {
    return ToJson(Records().players).Dump();
}

std::string IGameDynamicModel::GetSerializedCharacterData() const {
    return ToJson(Records().characters).Dump();
}

std::string IGameDynamicModel::GetSerializedItemsData() const {
    return ToJson(Records().items).Dump();
}

std::string IGameDynamicModel::GetSerializedBuildingsData() const {
    return ToJson(Records().buildings).Dump();
}

std::string IGameDynamicModel::GetSerializedInventoryData() const {
    return ToJson(Records().inventories).Dump();
}

std::string IGameDynamicModel::GetSerializedProgressData() const {
    return ToJson(Records().progress).Dump();
}

std::string IGameDynamicModel::GetSerializedQuestsData() const {
    return ToJson(Records().quests).Dump();
}

std::string IGameDynamicModel::GetSerializedQuestsGroupsData() const {
    return ToJson(Records().questGroups).Dump();
}

std::string IGameDynamicModel::GetSerializedStatisticsData() const {
    return ToJson(Records().statistics).Dump();
}

std::string IGameDynamicModel::GetSerializedSalesData() const {
    return ToJson(Records().sales).Dump();
}

std::string IGameDynamicModel::GetSerializedIncrementalSalesData() const {
    return ToJson(Records().incrementalSales).Dump();
}

std::string IGameDynamicModel::GetSerializedPlayerChestData() const {
    return ToJson(Records().playerChests).Dump();
}

std::string IGameDynamicModel::GetSerializedFreeChestData() const {
    return ToJson(Records().freeChests).Dump();
}

// The fallback is used twice: it is returned when the variable is missing or null, and otherwise
// handed to the variable's own conversion. The other typed GetVariable functions follow the same
// pattern.
std::int64_t IGameDynamicModel::GetVariableLong(const std::string& name, std::int64_t fallback) const {
    const auto variable = ValueOr(GetGameVariables(), name);
    return variable ? variable->GetAsLong(fallback) : fallback;
}

std::string IGameDynamicModel::GetVariableString(const std::string& name, const std::string& fallback) const {
    const auto variable = ValueOr(GetGameVariables(), name);
    return variable ? variable->GetAsString(fallback) : fallback;
}

DateTime IGameDynamicModel::GetVariableDateTime(const std::string& name, DateTime fallback) const {
    const auto variable = ValueOr(GetGameVariables(), name);
    return variable ? variable->GetAsDateTime(fallback) : fallback;
}

double IGameDynamicModel::GetVariableDouble(const std::string& name, double fallback) const {
    const auto variable = ValueOr(GetGameVariables(), name);
    return variable ? variable->GetAsDouble(fallback) : fallback;
}

std::shared_ptr<Sprite> IGameDynamicModel::GetVariableSprite(const std::string& name,
                                                             std::shared_ptr<Sprite> fallback) const {
    const auto variable = ValueOr(GetGameVariables(), name);
    return variable ? variable->GetAsSprite(fallback) : fallback;
}

RecordSequence<GameVariableModel> IGameDynamicModel::GetVariablesStartingWith(std::string_view prefix) const {
    // The filter runs later, while the sequence is walked, so it owns a copy of the prefix. A
    // captured view could outlive the caller's text.
    return RecordSequence<GameVariableModel>(
        GetGameVariables(), [prefix = std::string(prefix)](const std::string& name, const GameVariableModel&) {
            return name.starts_with(prefix);
        });
}

// Empties the maps but leaves main_player_id, inbox, friends and suggested_friends as they are.
// Records that are still shared elsewhere stay alive there, no longer connected to the model.
void IGameDynamicModel::Clear() {
    GameDynamicRecords& records = Records();
    records.players.clear();
    records.characters.clear();
    records.items.clear();
    records.buildings.clear();
    records.inventories.clear();
    records.progress.clear();
    records.quests.clear();
    records.questGroups.clear();
    records.statistics.clear();
    records.sales.clear();
    records.incrementalSales.clear();
    records.playerChests.clear();
    records.freeChests.clear();
    records.gameVariables.clear();
}

// Adds no fields of its own, so the model has the same JSON form as its records.
void GameDynamicModel::Describe(Type<GameDynamicModel>& type) {
    type.Base<GameDynamicRecords>();
}

GameDynamicModel::GameDynamicModel() {
    // Gives lookups under MainPlayerId a character before any data is read. Clear removes it with
    // the others and does not put it back.
    characters[MainPlayerId] = std::make_shared<CharacterDynamicModel>();
}

} // namespace Velkaro::Core
