/*
 * Holds what the server has told about the player, in maps from id to shared record, and gives the
 * rest of the game typed access to them. GameDynamicRecords is the store, IGameDynamicModel the
 * set of queries and edits, and GameDynamicModel joins the two by handing itself out as the store.
 * The interface's inline lookups, setters and removals go through the virtual Records(), so they
 * work on one shared state. Records are held by shared pointer, so a caller's pointer outlives the
 * record's place in its map.
 */
#pragma once

#include "engine/text/date_time.h"
#include "engine/ui/fwd.h"
#include "model/record_map.h"

#include <cstdint>
#include <string_view>

namespace Velkaro::Core {

// Declarations are enough here, since the records are only named inside shared pointers and maps
// of them. Code that looks into a record has to include that record's own header.
struct BuildingDynamicModel;
struct CharacterDynamicModel;
struct ChestDynamicModel;
struct FriendModel;
struct GameVariableModel;
struct InBoxModel;
struct IncrementalSaleDynamicModel;
struct InventoryDynamicModel;
struct ItemDynamicModel;
struct PlayerDynamicModel;
struct ProgressDynamicModel;
struct QuestDynamicModel;
struct QuestGroupDynamicModel;
struct SaleDynamicModel;
struct StatisticsDynamicModel;
struct SuggestedFriendsModel;

/// What the server keeps of a player: the "dynamicData" of a reply. Plain data, which needs no running engine.
/// A reply is merged into the records that exist, so they keep their identity; only the two kinds of sales, the inbox
/// and the friend lists are replaced.
struct GameDynamicRecords {
    // The key of the player's own character until main_player_id is given another value.
    static constexpr const char* MainPlayerId = "MAIN_PLAYER";

    static void Describe(Type<GameDynamicRecords>& type);

    // A key into `characters`, not a record. GetMainCharacter resolves it anew on each call, so
    // this id and the entry under it have to change together; otherwise the main character is
    // null.
    std::string main_player_id = MainPlayerId;
    RecordMap<PlayerDynamicModel> players;
    RecordMap<CharacterDynamicModel> characters;
    RecordMap<ItemDynamicModel> items;
    RecordMap<BuildingDynamicModel> buildings;
    RecordMap<InventoryDynamicModel> inventories;
    RecordMap<ProgressDynamicModel> progress;
    RecordMap<QuestDynamicModel> quests;
    RecordMap<QuestGroupDynamicModel> questGroups;
    RecordMap<StatisticsDynamicModel> statistics;
    RecordMap<SaleDynamicModel> sales;
    RecordMap<IncrementalSaleDynamicModel> incrementalSales;
    // Both chest maps hold the same record class but are separate, so one id may stand in each
    // with different records. GetPlayerChest and GetFreeChest look into their own map only.
    RecordMap<ChestDynamicModel> playerChests;
    RecordMap<ChestDynamicModel> freeChests;
    RecordMap<GameVariableModel> gameVariables;
    // A single object where the fields above are maps. These three pointers have no initial object
    // in this struct, so plain records start with them null.
    std::shared_ptr<InBoxModel> inbox;
    std::shared_ptr<FriendModel> friends;
    std::shared_ptr<SuggestedFriendsModel> suggested_friends;

private:
    // The member is a compile-time argument, so one body serves maps of different record classes
    // and each use becomes a function of its own that needs no field name at run time.
    template <auto Member>
    Json Written() const;
    template <auto Member>
    void Replace(const Json& source);
    void ReadMainPlayer(const Json& source);
};

/// The player's state on the server, as the replies so far have told it.
class IGameDynamicModel {
public:
    using Ids = std::vector<std::string>;

    // Lets a model be destroyed through a pointer to this interface.
    virtual ~IGameDynamicModel() = default;

    // The one thing an implementation supplies for the queries and edits below. Both overloads
    // have to give the same object, or lookups, which use the const one, would miss what the
    // setters wrote through this one.
    virtual GameDynamicRecords& Records() = 0;
    // Const covers the maps, not the records in them: a lookup on a const model still hands out a
    // pointer through which the record can be changed.
    virtual const GameDynamicRecords& Records() const = 0;

    // This list and those below are copies of the keys, so a caller may remove records while
    // walking one. An id can then outlive its record, and looking it up gives what an unknown id
    // gives.
    Ids Players() const { return IdsOf(Records().players); }
    /// Without "MAIN_PLAYER".
    Ids Characters() const;
    Ids Items() const { return IdsOf(Records().items); }
    Ids Buildings() const { return IdsOf(Records().buildings); }
    Ids Inventories() const { return IdsOf(Records().inventories); }
    Ids Progress() const { return IdsOf(Records().progress); }
    Ids Quests() const { return IdsOf(Records().quests); }
    Ids QuestsGroups() const { return IdsOf(Records().questGroups); }
    Ids Statistics() const { return IdsOf(Records().statistics); }
    Ids Sales() const { return IdsOf(Records().sales); }
    Ids IncrementalSales() const { return IdsOf(Records().incrementalSales); }
    Ids PlayerChests() const { return IdsOf(Records().playerChests); }
    Ids FreeChests() const { return IdsOf(Records().freeChests); }

    /// Throws for an unknown id; all other lookups give null.
    std::shared_ptr<PlayerDynamicModel> GetPlayer(const std::string& id) const;
    // The map is const here, so asking for an unknown id adds no entry. A null stored under an id
    // looks the same to the caller as an id that is missing.
    std::shared_ptr<CharacterDynamicModel> GetCharacter(const std::string& id) const {
        return ValueOr(Records().characters, id);
    }
    std::shared_ptr<ItemDynamicModel> GetItem(const std::string& id) const { return ValueOr(Records().items, id); }
    std::shared_ptr<BuildingDynamicModel> GetBuilding(const std::string& id) const {
        return ValueOr(Records().buildings, id);
    }
    std::shared_ptr<InventoryDynamicModel> GetInventory(const std::string& id) const {
        return ValueOr(Records().inventories, id);
    }
    // The id asked for is the key of the progress map itself, so SetProgress has to be given the
    // same id for the record to be found here.
    std::shared_ptr<ProgressDynamicModel> GetProgressByTemplateId(const std::string& id) const {
        return ValueOr(Records().progress, id);
    }
    std::shared_ptr<QuestDynamicModel> GetQuest(const std::string& id) const { return ValueOr(Records().quests, id); }
    std::shared_ptr<QuestGroupDynamicModel> GetQuestGroup(const std::string& id) const {
        return ValueOr(Records().questGroups, id);
    }
    std::shared_ptr<StatisticsDynamicModel> GetStatistic(const std::string& id) const {
        return ValueOr(Records().statistics, id);
    }
    std::shared_ptr<SaleDynamicModel> GetSale(const std::string& id) const { return ValueOr(Records().sales, id); }
    std::shared_ptr<IncrementalSaleDynamicModel> GetIncrementalSale(const std::string& id) const {
        return ValueOr(Records().incrementalSales, id);
    }
    std::shared_ptr<ChestDynamicModel> GetPlayerChest(const std::string& id) const {
        return ValueOr(Records().playerChests, id);
    }
    std::shared_ptr<ChestDynamicModel> GetFreeChest(const std::string& id) const {
        return ValueOr(Records().freeChests, id);
    }
    std::shared_ptr<InventoryDynamicModel> GetInventoryByTemplateId(const std::string& templateId) const;
    /// -1 without a record.
    int GetProgressLevel(const std::string& templateId) const;
    // Shares the current inbox. As a reply replaces the inbox, a pointer kept across replies goes
    // on showing the old one; ask again after each reply.
    std::shared_ptr<InBoxModel> GetInbox() const { return Records().inbox; }
    // Takes two steps, first the id and then the character under it. With the default id, this is
    // the entry "MAIN_PLAYER", which Characters() leaves out.
    std::shared_ptr<CharacterDynamicModel> GetMainCharacter() const { return GetCharacter(Records().main_player_id); }
    // The vector is new but its pointers are shared: adding to it or sorting it leaves the map
    // alone, while changing a building through it changes the model's record.
    std::vector<std::shared_ptr<BuildingDynamicModel>> GetBuildingsArray() const {
        return RecordsOf(Records().buildings);
    }

    // Like the setters below, this adds the id or puts the new pointer in place of the old one,
    // with no merging. Whoever still holds the former record keeps an object that the model no
    // longer knows. Only the id passed decides the key; the record is not looked at, so null is
    // stored as it is.
    void SetPlayer(const std::string& id, std::shared_ptr<PlayerDynamicModel> record) {
        Records().players[id] = record;
    }
    void SetCharacter(const std::string& id, std::shared_ptr<CharacterDynamicModel> record) {
        Records().characters[id] = record;
    }
    void SetItem(const std::string& id, std::shared_ptr<ItemDynamicModel> record) { Records().items[id] = record; }
    void SetBuilding(const std::string& id, std::shared_ptr<BuildingDynamicModel> record) {
        Records().buildings[id] = record;
    }
    void SetInventory(const std::string& id, std::shared_ptr<InventoryDynamicModel> record) {
        Records().inventories[id] = record;
    }
    void SetProgress(const std::string& id, std::shared_ptr<ProgressDynamicModel> record) {
        Records().progress[id] = record;
    }
    void SetQuest(const std::string& id, std::shared_ptr<QuestDynamicModel> record) { Records().quests[id] = record; }
    void SetQuestsGroup(const std::string& id, std::shared_ptr<QuestGroupDynamicModel> record) {
        Records().questGroups[id] = record;
    }
    void SetStatistic(const std::string& id, std::shared_ptr<StatisticsDynamicModel> record) {
        Records().statistics[id] = record;
    }
    void SetSale(const std::string& id, std::shared_ptr<SaleDynamicModel> record) { Records().sales[id] = record; }
    void SetIncrementalSale(const std::string& id, std::shared_ptr<IncrementalSaleDynamicModel> record) {
        Records().incrementalSales[id] = record;
    }
    void SetPlayerChest(const std::string& id, std::shared_ptr<ChestDynamicModel> record) {
        Records().playerChests[id] = record;
    }
    void SetFreeChest(const std::string& id, std::shared_ptr<ChestDynamicModel> record) {
        Records().freeChests[id] = record;
    }

    void RemovePlayer(const std::string& id) { Records().players.erase(id); }
    // Removing the id in main_player_id leaves that id unchanged, so GetMainCharacter gives null
    // until a character is set under it again.
    void RemoveCharacter(const std::string& id) { Records().characters.erase(id); }
    void RemoveItem(const std::string& id) { Records().items.erase(id); }
    void RemoveBuilding(const std::string& id) { Records().buildings.erase(id); }
    void RemoveInventory(const std::string& id) { Records().inventories.erase(id); }
    void RemoveProgress(const std::string& id) { Records().progress.erase(id); }
    void RemoveQuest(const std::string& id) { Records().quests.erase(id); }
    void RemoveQuestsGroup(const std::string& id) { Records().questGroups.erase(id); }
    void RemoveStatistic(const std::string& id) { Records().statistics.erase(id); }
    void RemoveSale(const std::string& id) { Records().sales.erase(id); }
    void RemoveIncrementalSale(const std::string& id) { Records().incrementalSales.erase(id); }
    void RemovePlayerChest(const std::string& id) { Records().playerChests.erase(id); }
    void RemoveFreeChest(const std::string& id) { Records().freeChests.erase(id); }

    // The size is unsigned and is cast to int for the callers. Counts are of entries, so an id
    // that was set to null is counted too.
    int GetPlayerCount() const { return int(Records().players.size()); }
    // Counts the main character, unlike Characters(). With "MAIN_PLAYER" and two more characters
    // in the map this gives 3, while that list has 2 ids.
    int GetCharacterCount() const { return int(Records().characters.size()); }
    int GetItemCount() const { return int(Records().items.size()); }
    int GetBuildingCount() const { return int(Records().buildings.size()); }
    int GetInventoryCount() const { return int(Records().inventories.size()); }
    int GetProgressCount() const { return int(Records().progress.size()); }
    int GetQuestsCount() const { return int(Records().quests.size()); }
    int GetQuestsGroupsCount() const { return int(Records().questGroups.size()); }
    int GetStatisticsCount() const { return int(Records().statistics.size()); }
    int GetSalesCount() const { return int(Records().sales.size()); }
    int GetIncrementalSalesCount() const { return int(Records().incrementalSales.size()); }
    int GetPlayerChestsCount() const { return int(Records().playerChests.size()); }
    int GetFreeChestsCount() const { return int(Records().freeChests.size()); }

    // The texts are returned by value, so a later change to the records does not show in a text
    // already taken.
    std::string GetSerializedPlayerData() const;
    std::string GetSerializedCharacterData() const;
    std::string GetSerializedItemsData() const;
    std::string GetSerializedBuildingsData() const;
    std::string GetSerializedInventoryData() const;
    std::string GetSerializedProgressData() const;
    std::string GetSerializedQuestsData() const;
    std::string GetSerializedQuestsGroupsData() const;
    std::string GetSerializedStatisticsData() const;
    std::string GetSerializedSalesData() const;
    std::string GetSerializedIncrementalSalesData() const;
    std::string GetSerializedPlayerChestData() const;
    std::string GetSerializedFreeChestData() const;

    // An unknown name gives the fallback quietly; a variable of another type gives it with an error in the log.
    std::int64_t GetVariableLong(const std::string& name, std::int64_t fallback) const;
    std::string GetVariableString(const std::string& name, const std::string& fallback) const;
    DateTime GetVariableDateTime(const std::string& name, DateTime fallback) const;
    double GetVariableDouble(const std::string& name, double fallback) const;
    // The fallback may be null, and then a null result is what the caller gets for an unknown
    // name.
    std::shared_ptr<Sprite> GetVariableSprite(const std::string& name, std::shared_ptr<Sprite> fallback) const;
    // A reference to the live map, unlike the id lists: later edits show through it, and it must
    // not be used after the model is gone. Iterators into it should not be kept across a reply or
    // Clear().
    const RecordMap<GameVariableModel>& GetGameVariables() const { return Records().gameVariables; }
    /// Lazy: walked afresh each time, in the map's order.
    RecordSequence<GameVariableModel> GetVariablesStartingWith(std::string_view prefix) const;

    /// The server keeps this model, so the client has nothing to write.
    void Save() const {}
    /// Empties the maps, the main character included. The inbox and the friend lists stay.
    void Clear();
};

/// Starts with a blank main character. Every game uses it as it is.
class GameDynamicModel : public Object, public IGameDynamicModel, public GameDynamicRecords {
public:
    static void Describe(Type<GameDynamicModel>& type);

    GameDynamicModel();

    // The model is its own store, so the reference is valid as long as the model is. The maps are
    // also public members of it, and a change made directly to them is seen by the interface at
    // once.
    GameDynamicRecords& Records() override { return *this; }
    const GameDynamicRecords& Records() const override { return *this; }
};

} // namespace Velkaro::Core
