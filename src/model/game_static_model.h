#pragma once

#include "engine/container/injected.h"
#include "model/record_map.h"
#include "model/records/quest_templates.h"
#include "rules/resources/resource_static_model.h"

#include <optional>
#include <string_view>

namespace Velkaro::Core {

class CoreServerSettings;
class IAnalyticsProvider;
class ISecuritySigner;
struct ArenaStaticModel;
struct BuildingStaticModel;
struct BundleModel;
struct CharacterStaticModel;
struct ChestStaticModel;
struct ConfigurationStaticModel;
struct GachaSpinStaticModel;
struct InAppStaticModel;
struct InGameStaticModel;
struct InventoryStaticModel;
struct ItemStaticModel;
struct LevelingStaticModel;

/// The framework's templates by id: the "gameData" of a bundle. Plain data, which needs no running engine.
struct GameStaticTables {
    static void Describe(Type<GameStaticTables>& type);

    OrderedMap<std::string, std::string> crcList;
    RecordMap<InAppStaticModel> inApps;
    RecordMap<InGameStaticModel> inGames;
    ExtensibleRecordMap<ResourceStaticModel> resources;
    RecordMap<CharacterStaticModel> characters;
    RecordMap<LevelingStaticModel> leveling;
    RecordMap<ItemStaticModel> items;
    RecordMap<BuildingStaticModel> buildings;
    RecordMap<InventoryStaticModel> inventories;
    RecordMap<ConfigurationStaticModel> config;
    RecordMap<GachaSpinStaticModel> spins;
    RecordMap<BundleModel> bundles;
    RecordMap<ArenaStaticModel> arenas;
    ExtensibleRecordMap<QuestGroupStaticModel> questGroups;
    ExtensibleRecordMap<QuestStaticModel> quests;
    RecordMap<ChestStaticModel> chests;
};

/// The templates of the game, filled once at log-in and read everywhere.
class IGameStaticModel {
public:
    using Ids = std::vector<std::string>;

    virtual ~IGameStaticModel() = default;

    virtual GameStaticTables& Tables() = 0;
    virtual const GameStaticTables& Tables() const = 0;
    /// Logs, and tells analytics, that the game data lacks a template.
    virtual void SendMissingDefinitionError(std::string_view elementType, std::string_view templateId) const = 0;

    /// The user id that this device remembers; empty when it has none.
    virtual std::string LocalUserId() const = 0;
    virtual void SetLocalUserId(std::string_view id) = 0;

    /// Applies the built-in or the cached copy of a bundle to `target` (`Reflect(call)`), whose "gameData" is this
    /// model. False means that the bundle has to be downloaded.
    virtual bool UseBundleInCache(Instance target, const std::string& bundleName, const std::string& crc) = 0;
    /// Applies a bundle's plain text and, if that works, keeps it for later starts under its own checksum.
    virtual bool SetAndSave(Instance target, const std::string& bundleName, const std::string& content) = 0;

    Ids Crcs() const { return IdsOf(Tables().crcList); }
    Ids InApps() const { return IdsOf(Tables().inApps); }
    Ids InGames() const { return IdsOf(Tables().inGames); }
    Ids Resources() const { return IdsOf(Tables().resources); }
    Ids Characters() const { return IdsOf(Tables().characters); }
    Ids Levelings() const { return IdsOf(Tables().leveling); }
    Ids Items() const { return IdsOf(Tables().items); }
    Ids Buildings() const { return IdsOf(Tables().buildings); }
    Ids Inventories() const { return IdsOf(Tables().inventories); }
    Ids Configurations() const { return IdsOf(Tables().config); }
    Ids GachaSpins() const { return IdsOf(Tables().spins); }
    Ids Bundles() const { return IdsOf(Tables().bundles); }
    Ids Arenas() const { return IdsOf(Tables().arenas); }
    Ids QuestGroups() const { return IdsOf(Tables().questGroups); }
    Ids Quests() const { return IdsOf(Tables().quests); }
    Ids Chests() const { return IdsOf(Tables().chests); }

    // A lookup that finds nothing reports it, and gives null or an empty text.
    std::string GetCrc(const std::string& id) const;
    std::shared_ptr<InAppStaticModel> GetInApp(const std::string& id) const;
    std::shared_ptr<InGameStaticModel> GetInGame(const std::string& id) const;
    std::shared_ptr<ResourceStaticModel> GetResource(const std::string& id) const;
    std::shared_ptr<CharacterStaticModel> GetCharacter(const std::string& id) const;
    const RecordMap<LevelingStaticModel>& GetLeveling() const { return Tables().leveling; }
    std::shared_ptr<ItemStaticModel> GetItem(const std::string& id) const;
    std::shared_ptr<BuildingStaticModel> GetBuilding(const std::string& id) const;
    std::shared_ptr<InventoryStaticModel> GetInventory(const std::string& id) const;
    std::shared_ptr<ConfigurationStaticModel> GetConfiguration() const;
    std::shared_ptr<GachaSpinStaticModel> GetGachaSpin(const std::string& id) const;
    std::shared_ptr<BundleModel> GetBundleModel(const std::string& id) const;
    std::shared_ptr<ArenaStaticModel> GetArena(const std::string& id) const;
    std::shared_ptr<QuestGroupStaticModel> GetQuestGroup(const std::string& id) const;
    std::shared_ptr<QuestStaticModel> GetQuest(const std::string& id) const;
    std::shared_ptr<ChestStaticModel> GetChest(const std::string& id) const;

    std::vector<std::shared_ptr<ResourceStaticModel>> GetResourcesArray() const {
        return RecordsOf(Tables().resources);
    }
    /// Of the first premium resource; empty when there is none.
    std::string GetPremiumResourceId() const;

    void SetCrc(const std::string& id, const std::string& crc) { Tables().crcList[id] = crc; }
    void SetInApp(const std::string& id, std::shared_ptr<InAppStaticModel> record) { Tables().inApps[id] = record; }
    void SetInGame(const std::string& id, std::shared_ptr<InGameStaticModel> record) { Tables().inGames[id] = record; }
    void SetResource(const std::string& id, std::shared_ptr<ResourceStaticModel> record) {
        Tables().resources.Set(id, record);
    }
    void SetCharacter(const std::string& id, std::shared_ptr<CharacterStaticModel> record) {
        Tables().characters[id] = record;
    }
    void SetLeveling(const std::string& id, std::shared_ptr<LevelingStaticModel> record) {
        Tables().leveling[id] = record;
    }
    void SetItem(const std::string& id, std::shared_ptr<ItemStaticModel> record) { Tables().items[id] = record; }
    void SetBuilding(const std::string& id, std::shared_ptr<BuildingStaticModel> record) {
        Tables().buildings[id] = record;
    }
    void SetInventory(const std::string& id, std::shared_ptr<InventoryStaticModel> record) {
        Tables().inventories[id] = record;
    }
    void SetGachaSpin(const std::string& id, std::shared_ptr<GachaSpinStaticModel> record) {
        Tables().spins[id] = record;
    }
    void SetArena(const std::string& id, std::shared_ptr<ArenaStaticModel> record) { Tables().arenas[id] = record; }
    void SetQuestGroup(const std::string& id, std::shared_ptr<QuestGroupStaticModel> record) {
        Tables().questGroups.Set(id, record);
    }
    void SetQuest(const std::string& id, std::shared_ptr<QuestStaticModel> record) { Tables().quests.Set(id, record); }
    void SetChest(const std::string& id, std::shared_ptr<ChestStaticModel> record) { Tables().chests[id] = record; }

    std::string GetSerializedInAppData() const;
    std::string GetSerializedInGameData() const;
    std::string GetSerializedResourceData() const;
    std::string GetSerializedCharacterData() const;
    std::string GetSerializedLevelingData() const;
    std::string GetSerializedItemData() const;
    std::string GetSerializedBuildingData() const;
    std::string GetSerializedInventoryData() const;
    std::string GetSerializedConfigurationData() const;
    std::string GetSerializedGachaSpinData() const;
    std::string GetSerializedArenaData() const;
    std::string GetSerializedQuestGroupData() const;
    std::string GetSerializedQuestData() const;
    std::string GetSerializedChestData() const;

    /// Empties the framework's tables. The cached bundle stays.
    void Clear();

protected:
    /// The entry of any table, a game's own too; a missing one is reported under `elementType`.
    template <class Map>
    typename Map::mapped_type Require(const Map& table, std::string_view elementType, const std::string& id) const {
        if (const auto found = table.find(id); found != table.end())
            return found->second;
        SendMissingDefinitionError(elementType, id);
        return {};
    }
};

/// The static model with the framework's tables only. A game derives its own: its constructor narrows tables
/// (`resources.Narrow<MyResource>()`), and its `Describe` lists this class as a base and adds more `RecordMap`s.
class GameStaticModel : public Object, public IGameStaticModel, public GameStaticTables {
public:
    static void Describe(Type<GameStaticModel>& type);

    GameStaticTables& Tables() override { return *this; }
    const GameStaticTables& Tables() const override { return *this; }
    void SendMissingDefinitionError(std::string_view elementType, std::string_view templateId) const override;

    std::string LocalUserId() const override;
    void SetLocalUserId(std::string_view id) override;

    bool UseBundleInCache(Instance target, const std::string& bundleName, const std::string& crc) override;
    bool SetAndSave(Instance target, const std::string& bundleName, const std::string& content) override;

private:
    std::optional<std::string> FindBuiltInBundle(const std::string& lookupName, const std::string& crc) const;

    Injected<CoreServerSettings> _settings;
    Injected<ISecuritySigner> _security;
    Injected<IAnalyticsProvider> _analyticsProvider;
};

} // namespace Velkaro::Core
