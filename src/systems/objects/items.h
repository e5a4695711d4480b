#pragma once

#include "engine/container/container.h"
#include "kernel/mvc/model.h"
#include "kernel/utils/enum_base_type.h"
#include "model/data_warehouse.h"
#include "model/records/item_records.h"
#include "model/stats/stat.h"

namespace Velkaro::Core {

class IGameDynamicModel;

/// What an item is good for, and what a slot takes.
class ItemCategory : public EnumBaseType {
public:
    static const ItemCategory NONE, WEAPON, SHIELD, HEAD, CHEST, FEET, ONE_HAND, EQUIPPABLE, CONSUMABLE, CRAFTING,
        FRAGMENTS, ALL;

    static std::vector<const ItemCategory*> Members() {
        return {&NONE,     &WEAPON,     &SHIELD,     &HEAD,     &CHEST,     &FEET,
                &ONE_HAND, &EQUIPPABLE, &CONSUMABLE, &CRAFTING, &FRAGMENTS, &ALL};
    }

    explicit ItemCategory(std::string_view name) : EnumBaseType(name) {}
    const EnumBaseType& GetDefaultValue() const override { return NONE; }
};

inline const ItemCategory ItemCategory::NONE{"NONE"}, ItemCategory::WEAPON{"WEAPON"}, ItemCategory::SHIELD{"SHIELD"},
    ItemCategory::HEAD{"HEAD"}, ItemCategory::CHEST{"CHEST"}, ItemCategory::FEET{"FEET"},
    ItemCategory::ONE_HAND{"ONE_HAND"}, ItemCategory::EQUIPPABLE{"EQUIPPABLE"}, ItemCategory::CONSUMABLE{"CONSUMABLE"},
    ItemCategory::CRAFTING{"CRAFTING"}, ItemCategory::FRAGMENTS{"FRAGMENTS"}, ItemCategory::ALL{"ALL"};

class ItemType : public EnumBaseType {
public:
    static const ItemType NONE, ITEM, CRAFTING, PETFRAGMENT, SLOTITEM, CHEST;

    static std::vector<const ItemType*> Members() { return {&NONE, &ITEM, &CRAFTING, &PETFRAGMENT, &SLOTITEM, &CHEST}; }

    explicit ItemType(std::string_view name) : EnumBaseType(name) {}
    const EnumBaseType& GetDefaultValue() const override { return NONE; }
};

inline const ItemType ItemType::NONE{"NONE"}, ItemType::ITEM{"ITEM"}, ItemType::CRAFTING{"CRAFTING"},
    ItemType::PETFRAGMENT{"PETFRAGMENT"}, ItemType::SLOTITEM{"SLOTITEM"}, ItemType::CHEST{"CHEST"};

/// An item or a stack of the player. Its modifiers come from its record, not from its template.
class Item : public IModel {
public:
    using Template = std::shared_ptr<ItemStaticModel>;
    using Data = std::shared_ptr<ItemDynamicModel>;
    using Factory = Engine::Factory<Item, Template, Data>;

    Item(Template itemTemplate, Data data) { Init(std::move(itemTemplate), std::move(data)); }

    std::string Id() const override { return _data->id; }
    void SetId(std::string id) override { _data->id = std::move(id); }

    virtual void Init(Template itemTemplate, Data data);
    virtual void CreateAndSetModifiers();
    /// Leaves the modifiers as they are.
    virtual void LevelUp() { ++_data->level; }
    virtual void Refresh() { CreateAndSetModifiers(); }

    const Template& GetTemplate() const { return _template; }
    const Data& GetData() const { return _data; }
    const ItemType& Type() const { return *_type; }
    const std::vector<const ItemCategory*>& Categories() const { return _categories; }
    bool HasCategory(const ItemCategory& category) const;

    std::string TemplateId() const { return _data->templateId; }
    int Quantity() const { return _data->quantity; }
    void SetQuantity(int quantity) { _data->quantity = quantity; }
    /// The first level reads 1.
    int Level() const { return _data->level + 1; }
    bool IsStackable() const { return _template && _template->is_stackable; }
    int StackSize() const { return _template ? _template->stack_size : 0; }
    std::string DescriptionKey() const { return _template ? _template->definition_key : std::string(); }
    const std::vector<std::string>& StatsModified() const { return _data->stats_modified; }
    const std::vector<std::string>& StatsModifiedValues() const { return _data->stats_modified_values; }
    std::vector<std::string> StatsStaticModified() const { return Of(&ItemStaticModel::stats_modified); }
    std::vector<std::string> StatsStaticModifiedValues() const { return Of(&ItemStaticModel::stats_modified_values); }
    std::vector<std::string> CraftingMaterials() const { return Of(&ItemStaticModel::crafting_materials); }
    std::vector<int> CraftingAmount() const { return Of(&ItemStaticModel::crafting_amount); }
    std::vector<std::string> CraftingStats() const { return Of(&ItemStaticModel::crafting_stats); }
    std::vector<int> CraftingStatsAmount() const { return Of(&ItemStaticModel::crafting_stats_amount); }
    std::string GetCraftingCurrency() const { return _template ? _template->crafting_currency : std::string(); }
    int GetCraftingCost() const { return _template ? _template->crafting_cost : 0; }
    const Stat::Modifiers& Modifiers() const { return _modifiers; }

private:
    template <class T>
    std::vector<T> Of(std::vector<T> ItemStaticModel::*member) const {
        return _template ? (*_template).*member : std::vector<T>();
    }

    Template _template;
    Data _data;
    const ItemType* _type = &ItemType::NONE;
    std::vector<const ItemCategory*> _categories;
    Stat::Modifiers _modifiers;
};

/// An inventory of the player. Its slots hold item ids; the items are in the item warehouse.
class Inventory : public Object, public IModel {
public:
    using Template = std::shared_ptr<InventoryStaticModel>;
    using Data = std::shared_ptr<InventoryDynamicModel>;
    using Factory = Engine::Factory<Inventory, Template, Data>;

    static void Describe(Type<Inventory>& type);

    Inventory(Template inventoryTemplate, Data data) { Init(std::move(inventoryTemplate), std::move(data)); }

    std::string Id() const override { return _data->id; }
    void SetId(std::string id) override { _data->id = std::move(id); }
    virtual void Init(Template inventoryTemplate, Data data);

    const Template& GetTemplate() const { return _template; }
    const Data& GetData() const { return _data; }
    std::string TemplateId() const { return _data->templateId; }
    bool IsOwnerAffected() const { return _template && _template->affect_owner; }
    int Level() const { return _data->level; }
    /// Throw when the template has no entry for the level.
    int Size() const;
    int UpgradeCost() const;
    /// The category that each slot takes, one per slot of the highest level.
    const std::vector<const ItemCategory*>& CategoriesAllowed() const { return _categoriesAllowed; }

    // Null when there is none.
    std::shared_ptr<Item> GetItemBySlotPosition(int position) const;
    std::shared_ptr<Item> GetItemById(const std::string& itemId) const;
    /// The first stack of the template that holds anything, or else the last empty one.
    std::shared_ptr<Item> GetitemByTemplate(const std::string& templateId) const;
    /// In slot order, without ids that the warehouse lacks.
    std::vector<std::shared_ptr<Item>> GetItems() const;
    bool Contains(const std::string& itemId) const;

    /// A slot that takes the item's category and is empty or holds the same template.
    bool IsValidSlot(int slotIndex, const Item& item) const;
    /// -1 when there is none.
    int FindFreeValidSlotForItem(const Item& item) const;
    bool CanStoreItem(const Item& item) const { return FindFreeValidSlotForItem(item) >= 0; }
    bool AddItem(Item& item);
    void AddItemAtSlot(int position, Item& item);
    /// An item of a template that is held already grows that stack instead of taking the slot.
    bool DoAddItemAtSlot(int position, Item& item);

    void SetOrRemoveSlot(int position, std::string itemId) { _data->SetOrRemoveSlot(position, std::move(itemId)); }
    /// The item goes too: from the slot, the warehouse and the dynamic model.
    void RemoveSlot(int position);
    /// Only the slot goes; the item stays registered.
    void Remove(const Item& item);
    void Remove(const Slot& slot) { _data->RemoveSlot(slot.position); }

    /// Registers the item when the inventory has no stack of its template. -1 when no slot holds it.
    int GetSlotPostion(const std::shared_ptr<Item>& item);
    int GetSlotPostion(const std::string& itemId) const;

private:
    Template _template;
    Data _data;
    std::vector<const ItemCategory*> _categoriesAllowed;
    Injected<IWarehouse<Item>> _itemsWarehouse;
    Injected<IGameDynamicModel> _gameDynamicModel;
};

class ItemWarehouse : public DataWarehouse<Item> {};
class InventoryWarehouse : public DataWarehouse<Inventory> {};

} // namespace Velkaro::Core
