/*
 * Registers the item and inventory records under their data names and manages the slots of an
 * inventory. In data the slots are a list, while in memory they are a map keyed by position.
 * Slots() and SetSlots() convert between the two, and the lookups and edits work on the map. A
 * lookup that finds nothing answers with the shared NullSlot, so callers always get a valid
 * reference.
 */
#include "model/records/item_records.h"

#include "engine/reflect/type.h"

namespace Velkaro::Core {

void ItemStaticModel::Describe(Type<ItemStaticModel>& type) {
    type.Field<&ItemStaticModel::id>("id");
    type.Field<&ItemStaticModel::type>("type");
    type.Field<&ItemStaticModel::is_stackable>("is_stackable");
    type.Field<&ItemStaticModel::stack_size>("stack_size");
    type.Field<&ItemStaticModel::categories>("categories");
    type.Field<&ItemStaticModel::definition_key>("definition_key");
    type.Field<&ItemStaticModel::stats_modified>("stats_modified");
    type.Field<&ItemStaticModel::stats_modified_values>("stats_modified_values");
    type.Field<&ItemStaticModel::crafting_materials>("crafting_materials");
    type.Field<&ItemStaticModel::crafting_amount>("crafting_amount");
    type.Field<&ItemStaticModel::crafting_stats>("crafting_stats");
    type.Field<&ItemStaticModel::crafting_stats_amount>("crafting_stats_amount");
    type.Field<&ItemStaticModel::crafting_currency>("crafting_currency");
    type.Field<&ItemStaticModel::crafting_cost>("crafting_cost");
    type.Field<&ItemStaticModel::find_in_levels>("find_in_levels");
    type.Field<&ItemStaticModel::sell_price>("sell_price");
}

void ItemDynamicModel::Describe(Type<ItemDynamicModel>& type) {
    type.Field<&ItemDynamicModel::id>("id");
    type.Field<&ItemDynamicModel::templateId>("templateId");
    type.Field<&ItemDynamicModel::level>("level");
    type.Field<&ItemDynamicModel::quantity>("quantity");
    type.Field<&ItemDynamicModel::stats_modified>("stats_modified");
    type.Field<&ItemDynamicModel::stats_modified_values>("stats_modified_values");
    type.Field<&ItemDynamicModel::inventory>("inventory");
}

void InventoryStaticModel::Describe(Type<InventoryStaticModel>& type) {
    type.Field<&InventoryStaticModel::id>("id");
    type.Field<&InventoryStaticModel::affect_owner>("affect_owner");
    type.Field<&InventoryStaticModel::size>("size");
    type.Field<&InventoryStaticModel::upgrade_resource>("upgrade_resource");
    type.Field<&InventoryStaticModel::upgrade_cost>("upgrade_cost");
    type.Field<&InventoryStaticModel::slot_groups>("slot_groups");
}

void Slot::Describe(Type<Slot>& type) {
    type.Field<&Slot::position>("position");
    type.Field<&Slot::itemId>("itemId");
}

void InventoryDynamicModel::Describe(Type<InventoryDynamicModel>& type) {
    type.Field<&InventoryDynamicModel::id>("id");
    type.Field<&InventoryDynamicModel::templateId>("templateId");
    type.Field<&InventoryDynamicModel::level>("level");
    // Registered as a property and not a field, so that loading goes through SetSlots() and its
    // check for duplicate positions.
    type.Property<&InventoryDynamicModel::Slots, &InventoryDynamicModel::SetSlots>("slots");
}

// One object serves all failed lookups, so a caller can recognise a miss by its address.
const Slot Slot::NullSlot;

// Only the slots are copied out, without their keys. Nothing is lost, since each slot carries its
// own position.
std::vector<Slot> InventoryDynamicModel::Slots() const {
    std::vector<Slot> slots;
    for (const auto& [position, slot] : _slots)
        slots.push_back(slot);
    return slots;
}

// Replaces all slots at once. The new map is built aside first, so a list that is refused leaves
// the present slots as they were.
void InventoryDynamicModel::SetSlots(const std::vector<Slot>& slots) {
    OrderedMap<int, Slot> byPosition;
    // emplace does not overwrite: with two slots at position 3, the second insertion reports false
    // and the whole list is refused, where plain assignment would silently drop one item.
    for (const Slot& slot : slots)
        if (!byPosition.emplace(slot.position, slot).second)
            throw ParseError("two slots have the position {}", slot.position);
    _slots = std::move(byPosition);
}

// The result refers into the map, so do not hold on to it across a change of the slots; copy the
// slot if it must last longer.
const Slot& InventoryDynamicModel::GetSlotByPosition(int position) const {
    const Slot* slot = FindValue(_slots, position);
    return slot ? *slot : Slot::NullSlot;
}

// The map is keyed by position, so finding an item means walking through the slots. If several
// hold the same id, the first in the map's order is returned.
const Slot& InventoryDynamicModel::GetSlotByItemId(const std::string& itemId) const {
    for (const auto& [position, slot] : _slots)
        if (slot.itemId == itemId)
            return slot;
    return Slot::NullSlot;
}

void InventoryDynamicModel::SetSlot(int position, std::string itemId) {
    // The position is stored twice, as the key and inside the slot, and the two must agree:
    // Slots() passes on only the inner one, and SetSlots() builds the keys from it. An existing
    // slot at this position is overwritten.
    _slots[position] = {position, std::move(itemId)};
}

// An empty id means that the slot is to be cleared: (4, "sword_1") fills position 4, and (4, "")
// removes its entry. SetSlot() makes no such distinction and would store an entry with an empty
// id.
void InventoryDynamicModel::SetOrRemoveSlot(int position, std::string itemId) {
    if (itemId.empty())
        RemoveSlot(position);
    else
        SetSlot(position, std::move(itemId));
}

} // namespace Velkaro::Core
