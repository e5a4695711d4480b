#pragma once

#include "model/records/character_records.h"
#include "model/records/prize_records.h"
#include "model/stats/stats_collection.h"
#include "systems/objects/items.h"

namespace Velkaro::Core {

class IGameStaticModel;

/// A character of the player, with its hit points as stats and the items of its owner-affecting inventories on them.
class Character {
public:
    using Template = std::shared_ptr<CharacterStaticModel>;
    using Data = std::shared_ptr<CharacterDynamicModel>;
    using Leveling = RecordMap<LevelingStaticModel>;
    /// By inventory template id.
    using Inventories = OrderedMap<std::string, std::shared_ptr<Inventory>>;

    Character(Leveling leveling, Template characterTemplate, Data data, Inventories inventories);
    virtual ~Character() = default;

    /// "id[templateId]".
    virtual std::string ToString() const;

    const Template& GetTemplate() const { return _template; }
    const Data& GetData() const { return _data; }
    const std::string& Id() const { return _data->id; }
    const std::string& TemplateId() const { return _data->templateId; }
    const std::string& staticId() const { return TemplateId(); }
    int Level() const { return _data->level.Get(); }
    void SetLevel(int level) { _data->level.Set(level); }
    int ExperiencePoints() const { return _data->xp.Get(); }
    void SetExperiencePoints(int xp) { _data->xp.Set(xp); }
    int Fragments() const { return _data->fragments; }
    void SetFragments(int fragments) { _data->fragments = fragments; }
    int HealthPoints() const { return _data->current_health; }
    void SetHealthPoints(int health) { _data->current_health = health; }
    std::string Name() const { return _template ? _template->name : std::string(); }
    int Rarity() const { return _template ? _template->rarity : 0; }
    int MaxLevel() const { return _template ? _template->max_level : 0; }
    const std::vector<std::string>& InventoriesIDs() const { return _data->inventories; }

    std::shared_ptr<IStat> GetStat(const StatType& type) const { return _statsCollection.GetStat(type); }
    float GetStatValue(const StatType& type) const { return GetStat(type)->GetCurrentValue(); }
    const StatsCollection& Stats() const { return _statsCollection; }
    const std::shared_ptr<Stat>& HP() const { return _hp; }
    const std::shared_ptr<Stat>& MAX_HP() const { return _maxHp; }

    void EquipItem(const std::shared_ptr<Item>& item);
    void EquipItems(const std::vector<std::shared_ptr<Item>>& items);
    void UnEquipitem(const std::shared_ptr<Item>& item);
    void UnEquipItems(const std::vector<std::shared_ptr<Item>>& items);
    /// Takes off everything, then puts on every item of the inventories that affect their owner.
    void EquipAllItems();
    const std::vector<std::shared_ptr<Item>>& EquippedItems() const { return _equipedItems; }

    /// Null when the character has none of that template.
    std::shared_ptr<Inventory> GetInventoryByTemplate(const std::string& inventoryTemplateId) const;

    /// Set by the character warehouse.
    std::shared_ptr<Character> EvolutionTarget;

protected:
    /// For derived characters, which add stats of their own; called once both hit-point stats exist.
    virtual void SetupStats() {}
    /// Between the template's least and most, along its curve by the character's level.
    float CalculateStatValue(const std::vector<int>& statLimits, const std::vector<float>& curve) const;

    StatsCollection _statsCollection;

private:
    Leveling _leveling;
    Template _template;
    Data _data;
    Inventories _inventories;
    std::vector<std::shared_ptr<Item>> _equipedItems;
    std::shared_ptr<Stat> _hp;
    std::shared_ptr<Stat> _maxHp;
};

template <class TCharacter, class TTemplate, class TData>
class ICharacterFactory {
public:
    virtual ~ICharacterFactory() = default;
    virtual std::shared_ptr<TCharacter> Create(std::shared_ptr<TTemplate> characterTemplate,
                                               std::shared_ptr<TData> data) = 0;
};

/// Gives a character the inventories of its record that the inventory warehouse holds.
class CharacterFactory : public ICharacterFactory<Character, CharacterStaticModel, CharacterDynamicModel> {
public:
    static void Describe(Type<CharacterFactory>& type);

    std::shared_ptr<Character> Create(std::shared_ptr<CharacterStaticModel> characterTemplate,
                                      std::shared_ptr<CharacterDynamicModel> data) override;

private:
    Injected<IGameStaticModel> _gameModel;
    Injected<IWarehouse<Inventory>> _inventoryWarehouse;
};

/// Links each character to the one it evolves into.
class CharacterWarehouse : public DataWarehouse<Character> {
public:
    bool ResolveReferences(Character& character) override;
    using DataWarehouse<Character>::ResolveReferences;
};

/// A player, and the characters that it owns.
class Player {
public:
    explicit Player(std::shared_ptr<PlayerDynamicModel> data) { Init(std::move(data)); }
    virtual ~Player() = default;

    virtual void Init(std::shared_ptr<PlayerDynamicModel> data) { _data = std::move(data); }
    const std::shared_ptr<PlayerDynamicModel>& GetData() const { return _data; }

    /// Filled by the player warehouse.
    std::vector<std::shared_ptr<Character>> OwnedCharacters;

private:
    std::shared_ptr<PlayerDynamicModel> _data;
};

class PlayerWarehouse : public DataWarehouse<Player> {
public:
    static void Describe(Type<PlayerWarehouse>& type);

    bool ResolveReferences(Player& player) override;
    using DataWarehouse<Player>::ResolveReferences;

private:
    Injected<IWarehouse<Character>> _charactersWarehouse;
};

/// A chest of the player, with its template.
class ChestModel {
public:
    void Init(std::shared_ptr<ChestDynamicModel> newData, std::shared_ptr<ChestStaticModel> newTemplate) {
        data = std::move(newData);
        chestTemplate = std::move(newTemplate);
    }

    std::shared_ptr<ChestDynamicModel> data;
    std::shared_ptr<ChestStaticModel> chestTemplate;
};

using ChestFactory = Engine::Factory<ChestModel>;
class ChestWarehouse : public DataWarehouse<ChestModel> {};

} // namespace Velkaro::Core
