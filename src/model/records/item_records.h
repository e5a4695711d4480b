#pragma once

#include "engine/core/ordered_map.h"

#include <string>
#include <vector>

namespace Velkaro::Core {

/// The template of an item.
struct ItemStaticModel {
    static void Describe(Type<ItemStaticModel>& type);

    std::string id;
    /// The name of an `ItemType`.
    std::string type;
    bool is_stackable = false;
    int stack_size = 0;
    /// Names of `ItemCategory` members.
    std::vector<std::string> categories;
    /// The text key of the description.
    std::string definition_key;
    std::vector<std::string> stats_modified;
    std::vector<std::string> stats_modified_values;
    std::vector<std::string> crafting_materials;
    std::vector<int> crafting_amount;
    std::vector<std::string> crafting_stats;
    std::vector<int> crafting_stats_amount;
    std::string crafting_currency;
    int crafting_cost = 0;
    std::vector<std::string> find_in_levels;
    std::vector<int> sell_price;

    int SellPrice() const { return sell_price.empty() ? 0 : sell_price.front(); }
};

/// One item, or one stack, of the player.
struct ItemDynamicModel {
    static void Describe(Type<ItemDynamicModel>& type);

    std::string id;
    std::string templateId;
    /// Counted from 0.
    int level = 0;
    int quantity = 0;
    /// Names of `StatType` members, each paired with a modifier text.
    std::vector<std::string> stats_modified;
    std::vector<std::string> stats_modified_values;
    std::string inventory;
};

/// The template of an inventory.
struct InventoryStaticModel {
    static void Describe(Type<InventoryStaticModel>& type);

    std::string id;
    /// Whether its items count for the stats of the character that owns it.
    bool affect_owner = false;
    /// Slots, by level.
    std::vector<int> size;
    std::string upgrade_resource;
    std::vector<int> upgrade_cost;
    /// The `ItemCategory` that each slot takes.
    std::vector<std::string> slot_groups;
};

/// A place in an inventory, and the item in it.
struct Slot {
    static void Describe(Type<Slot>& type);

    /// Stands for the absence of a slot; compare addresses.
    static const Slot NullSlot;

    int position = -1;
    std::string itemId;
};

/// One inventory of the player. Its slots travel as a list.
struct InventoryDynamicModel {
    static void Describe(Type<InventoryDynamicModel>& type);

    std::string id;
    std::string templateId;
    int level = 0;

    std::vector<Slot> Slots() const;
    /// Throws when two have the same position.
    void SetSlots(const std::vector<Slot>& slots);
    int Count() const { return int(_slots.size()); }

    // These give `Slot::NullSlot` when there is none. The reference holds until the slots change.
    const Slot& GetSlotByPosition(int position) const;
    const Slot& GetSlotByItemId(const std::string& itemId) const;

    void SetSlot(int position, std::string itemId);
    void RemoveSlot(int position) { _slots.erase(position); }
    void RemoveSlot(const Slot& slot) { RemoveSlot(slot.position); }
    /// An empty id removes the slot.
    void SetOrRemoveSlot(int position, std::string itemId);

private:
    OrderedMap<int, Slot> _slots;
};

} // namespace Velkaro::Core
