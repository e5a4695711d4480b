/*
 * Defines how the static tables are read from and written to JSON, and the lookups over them.
 * Describe ties each table to its key in the data, and the Codec specialization handles the tables
 * whose record class a game may narrow. The lookups by id go through Require, which reports a
 * missing entry and returns an empty value. The tables are reached through the virtual Tables(),
 * so the same functions serve a game's derived model.
 */
#include "model/game_static_model.h"

#include "engine/reflect/type.h"
#include "model/records/character_records.h"
#include "model/records/configuration_records.h"
#include "model/records/item_records.h"
#include "model/records/prize_records.h"
#include "model/records/progress_records.h"
#include "model/records/store_records.h"
#include "rules/buildings/building_models.h"

namespace Velkaro::Engine {

/// The map knows the class of its templates, so the text names none.
template <class Record>
struct Codec<Core::ExtensibleRecordMap<Record>> {
    using Map = Core::ExtensibleRecordMap<Record>;

    // Works entry by entry on the map as it stands: ids in the source are added or replaced, and
    // ids it does not mention stay. A null or empty source is left to the codec of the plain
    // record map.
    static void Read(Map& map, const Json& source, Reader& reader) {
        if (source.IsNull() || source.Size() == 0)
            return Codec<Core::RecordMap<Record>>::Read(map, source, reader);
        for (const auto& [id, json] : source.Members()) {
            // Stays null when the JSON value is null, and the id is stored all the same. With
            // {"a": {}, "b": null}, "a" gets a new record and "b" a null one; Require then finds
            // "b" and returns null without a report.
            std::shared_ptr<Record> record;
            if (!json.IsNull()) {
                // The object is made from the class the map names at run time, which may be
                // derived from Record. The static cast does no check, so RecordType() has to be
                // Record or a class derived from it.
                record = std::static_pointer_cast<Record>(Detail::CreateShared(map.RecordType(), TypeOf<Record>()));
                // The members are filled before the record enters the map. If reading throws, this
                // id keeps its former entry, while the entries handled before it are already in
                // place.
                reader.ReadMembers(Reflect(*record), json);
            }
            // An existing id gets a new object instead of having its old one updated, so pointers
            // taken earlier still show the former template.
            map.insert_or_assign(id, std::move(record));
        }
    }

    // Keeps the map's order and keeps ids whose record is null, giving them a blank value, so that
    // no entry is dropped from the text.
    static Json Write(const Map& map) {
        Json object = Json::MakeObject();
        for (const auto& [id, record] : map)
            object.Members().emplace_back(id, record ? WriteMembers(Reflect(*record), false) : Json());
        return object;
    }
};

} // namespace Velkaro::Engine

namespace Velkaro::Core {

// The strings are the keys in the game data and have to match it; the C++ members may be renamed
// without them. A table that is not listed here is not filled from a bundle.
void GameStaticTables::Describe(Type<GameStaticTables>& type) {
    type.Field<&GameStaticTables::crcList>("crcList");
    type.Field<&GameStaticTables::inApps>("inApps");
    type.Field<&GameStaticTables::inGames>("inGames");
    // This table, `questGroups` and `quests` are extensible maps. Their Codec specialization has
    // to be declared before code that uses it, which is why it stands above this function.
    type.Field<&GameStaticTables::resources>("resources");
    type.Field<&GameStaticTables::characters>("characters");
    type.Field<&GameStaticTables::leveling>("leveling");
    type.Field<&GameStaticTables::items>("items");
    type.Field<&GameStaticTables::buildings>("buildings");
    type.Field<&GameStaticTables::inventories>("inventories");
    type.Field<&GameStaticTables::config>("config");
    type.Field<&GameStaticTables::spins>("spins");
    type.Field<&GameStaticTables::bundles>("bundles");
    type.Field<&GameStaticTables::arenas>("arenas");
    type.Field<&GameStaticTables::questGroups>("questGroups");
    type.Field<&GameStaticTables::quests>("quests");
    type.Field<&GameStaticTables::chests>("chests");
}

// The table holds plain strings, so a missing id gives an empty text after the report, where the
// other lookups give null.
std::string IGameStaticModel::GetCrc(const std::string& id) const {
    return Require(Tables().crcList, "Crc", id);
}

std::shared_ptr<InAppStaticModel> IGameStaticModel::GetInApp(const std::string& id) const {
    return Require(Tables().inApps, "InApp", id);
}

std::shared_ptr<InGameStaticModel> IGameStaticModel::GetInGame(const std::string& id) const {
    return Require(Tables().inGames, "InGame", id);
}

// The pointer is of the framework's class even when the game has narrowed the table, so a caller
// that needs the game's own fields has to cast it.
std::shared_ptr<ResourceStaticModel> IGameStaticModel::GetResource(const std::string& id) const {
    return Require(Tables().resources, "Resource", id);
}

std::shared_ptr<CharacterStaticModel> IGameStaticModel::GetCharacter(const std::string& id) const {
    return Require(Tables().characters, "Character", id);
}

std::shared_ptr<ItemStaticModel> IGameStaticModel::GetItem(const std::string& id) const {
    return Require(Tables().items, "Item", id);
}

std::shared_ptr<BuildingStaticModel> IGameStaticModel::GetBuilding(const std::string& id) const {
    return Require(Tables().buildings, "Building", id);
}

std::shared_ptr<InventoryStaticModel> IGameStaticModel::GetInventory(const std::string& id) const {
    return Require(Tables().inventories, "Inventory", id);
}

// The id is fixed: the table is a map like the others, but only its entry "config" is used here.
// As the table's key is "config" too, the data has to read {"config": {"config": {...}}}.
std::shared_ptr<ConfigurationStaticModel> IGameStaticModel::GetConfiguration() const {
    return Require(Tables().config, "Configuration", "config");
}

std::shared_ptr<GachaSpinStaticModel> IGameStaticModel::GetGachaSpin(const std::string& id) const {
    return Require(Tables().spins, "Spin", id);
}

std::shared_ptr<BundleModel> IGameStaticModel::GetBundleModel(const std::string& id) const {
    return Require(Tables().bundles, "Bundle", id);
}

std::shared_ptr<ArenaStaticModel> IGameStaticModel::GetArena(const std::string& id) const {
    return Require(Tables().arenas, "Arena", id);
}

std::shared_ptr<QuestGroupStaticModel> IGameStaticModel::GetQuestGroup(const std::string& id) const {
    return Require(Tables().questGroups, "QuestGroup", id);
}

std::shared_ptr<QuestStaticModel> IGameStaticModel::GetQuest(const std::string& id) const {
    return Require(Tables().quests, "Quest", id);
}

std::shared_ptr<ChestStaticModel> IGameStaticModel::GetChest(const std::string& id) const {
    return Require(Tables().chests, "Chest", id);
}

// Takes the first match in the map's order and skips null records, which the reader can store. The
// result is the record's own id field, not the map key. Finding none is not reported, as this does
// not go through Require.
std::string IGameStaticModel::GetPremiumResourceId() const {
    for (const auto& [id, resource] : Tables().resources)
        if (resource && resource->premium)
            return resource->id;
    return {};
}

// Like the functions below, this builds the JSON of the whole table and then its text on each
// call, so the cost grows with the table; keep the result if it is needed repeatedly.
std::string IGameStaticModel::GetSerializedInAppData() const {
    return ToJson(Tables().inApps).Dump();
}

std::string IGameStaticModel::GetSerializedInGameData() const {
    return ToJson(Tables().inGames).Dump();
}

std::string IGameStaticModel::GetSerializedResourceData() const {
    return ToJson(Tables().resources).Dump();
}

std::string IGameStaticModel::GetSerializedCharacterData() const {
    return ToJson(Tables().characters).Dump();
}

std::string IGameStaticModel::GetSerializedLevelingData() const {
    return ToJson(Tables().leveling).Dump();
}

std::string IGameStaticModel::GetSerializedItemData() const {
    return ToJson(Tables().items).Dump();
}

std::string IGameStaticModel::GetSerializedBuildingData() const {
    return ToJson(Tables().buildings).Dump();
}

std::string IGameStaticModel::GetSerializedInventoryData() const {
    return ToJson(Tables().inventories).Dump();
}

// Writes every entry of the table, not just the "config" one that GetConfiguration returns.
std::string IGameStaticModel::GetSerializedConfigurationData() const {
    return ToJson(Tables().config).Dump();
}

std::string IGameStaticModel::GetSerializedGachaSpinData() const {
    return ToJson(Tables().spins).Dump();
}

std::string IGameStaticModel::GetSerializedArenaData() const {
    return ToJson(Tables().arenas).Dump();
}

std::string IGameStaticModel::GetSerializedQuestGroupData() const {
    return ToJson(Tables().questGroups).Dump();
}

std::string IGameStaticModel::GetSerializedQuestData() const {
    return ToJson(Tables().quests).Dump();
}

std::string IGameStaticModel::GetSerializedChestData() const {
    return ToJson(Tables().chests).Dump();
}

// A table added to GameStaticTables needs a line here as well as in Describe, or its old entries
// survive. Tables that a game adds in its own class are not reached from here. Templates still
// held elsewhere live on after this.
void IGameStaticModel::Clear() {
    GameStaticTables& tables = Tables();
    tables.crcList.clear();
    tables.inApps.clear();
    tables.inGames.clear();
    tables.resources.clear();
    tables.characters.clear();
    tables.leveling.clear();
    tables.items.clear();
    tables.buildings.clear();
    tables.inventories.clear();
    // From here until a bundle is applied again, GetConfiguration reports a missing template and
    // gives null.
    tables.config.clear();
    tables.spins.clear();
    tables.bundles.clear();
    tables.arenas.clear();
    tables.questGroups.clear();
    tables.quests.clear();
    tables.chests.clear();
}

} // namespace Velkaro::Core
