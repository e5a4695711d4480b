/*
 * Turns item and inventory records into working objects and moves items in and out of slots. A
 * slot stores only an item id, so reading an item goes from the inventory's record through the
 * slot to the item warehouse, and can end in null at either step. Adding first looks for a slot
 * that takes the item, then either grows a stack of the same template or writes the id into that
 * slot. An absent slot is the shared Slot::NullSlot, recognised by its address and not by its
 * content.
 */
#include "systems/objects/items.h"

#include "engine/reflect/type.h"
#include "model/game_dynamic_model.h"
#include "model/stats/stat_type.h"

namespace Velkaro::Core {

void Item::Init(Template itemTemplate, Data data) {
    _modifiers.clear();
    _template = std::move(itemTemplate);
    _data = std::move(data);
    _type = _template ? &EnumBaseType::Parse<ItemType>(_template->type) : &ItemType::NONE;
    _categories =
        _template ? EnumBaseType::Parse<ItemCategory>(_template->categories) : std::vector<const ItemCategory*>();
    // When the Item constructor runs Init, this virtual call reaches Item's own version, not an
    // override in a derived class. The data must not be null here, while the template may be.
    CreateAndSetModifiers();
}

void Item::CreateAndSetModifiers() {
    _modifiers.clear();
    const auto& stats = _data->stats_modified;
    const auto& values = _data->stats_modified_values;
    // Names and values pair up by index, so a skipped name still uses up its position: with names
    // "", "A" and values "1", "2", A gets "2".
    for (std::size_t i = 0; i < stats.size(); ++i) {
        if (stats[i].empty())
            continue;
        const StatType& type = EnumBaseType::Parse<StatType>(stats[i]);
        if (type == StatType::NONE)
            continue;
        if (i >= values.size())
            throw Error("Item {} names the stat {} without a value", _data->id, stats[i]);
        _modifiers.push_back(StatModifierFactory::Parse(values[i], type, false, false, EStatValueType::Equipped));
    }
}

bool Item::HasCategory(const ItemCategory& category) const {
    return std::ranges::any_of(_categories, [&](const ItemCategory* own) { return *own == category; });
}

void Inventory::Describe(Type<Inventory>& type) {
    type.Inject<&Inventory::_itemsWarehouse>();
    type.Inject<&Inventory::_gameDynamicModel>();
}

void Inventory::Init(Template inventoryTemplate, Data data) {
    _template = std::move(inventoryTemplate);
    _data = std::move(data);
    _categoriesAllowed.clear();
    if (!_template || _template->size.empty())
        return;
    const std::vector<const ItemCategory*> groups = EnumBaseType::Parse<ItemCategory>(_template->slot_groups);
    // The slot count comes from the last size entry, and the last group covers the slots beyond
    // the list: sizes 4, 6 with groups WEAPON, HEAD give one WEAPON slot and five HEAD slots.
    const int slots = std::max(_template->size.back(), 0);
    for (int i = 0; i < slots; ++i)
        _categoriesAllowed.push_back(groups.empty() ? &ItemCategory::NONE
                                                    : groups[std::min<std::size_t>(i, groups.size() - 1)]);
}

// The level is a zero-based index: with sizes 4, 6, level 1 gives 6 and level 2 throws.
int Inventory::Size() const {
    if (!_template || _data->level < 0 || _data->level >= int(_template->size.size()))
        throw Error("Inventory {} has no size for level {}", _data->id, _data->level);
    return _template->size[_data->level];
}

int Inventory::UpgradeCost() const {
    if (!_template || _data->level < 0 || _data->level >= int(_template->upgrade_cost.size()))
        throw Error("Inventory {} has no upgrade cost for level {}", _data->id, _data->level);
    return _template->upgrade_cost[_data->level];
}

std::shared_ptr<Item> Inventory::GetItemBySlotPosition(int position) const {
    const Slot& slot = _data->GetSlotByPosition(position);
    return &slot == &Slot::NullSlot ? nullptr : _itemsWarehouse->Find(slot.itemId);
}

// An item that is registered but has no slot in this inventory gives null.
std::shared_ptr<Item> Inventory::GetItemById(const std::string& itemId) const {
    return Contains(itemId) ? _itemsWarehouse->Find(itemId) : nullptr;
}

std::shared_ptr<Item> Inventory::GetitemByTemplate(const std::string& templateId) const {
    std::shared_ptr<Item> empty;
    for (const auto& item : GetItems()) {
        if (item->TemplateId() != templateId)
            continue;
        if (item->Quantity() >= 1)
            return item;
        empty = item;
    }
    return empty;
}

std::vector<std::shared_ptr<Item>> Inventory::GetItems() const {
    std::vector<std::shared_ptr<Item>> items;
    // Slots whose item is unknown are left out, so an index into the result is not a slot
    // position.
    for (const Slot& slot : _data->Slots())
        if (auto item = _itemsWarehouse->Find(slot.itemId))
            items.push_back(std::move(item));
    return items;
}

bool Inventory::Contains(const std::string& itemId) const {
    return &_data->GetSlotByItemId(itemId) != &Slot::NullSlot;
}

bool Inventory::IsValidSlot(int slotIndex, const Item& item) const {
    if (slotIndex < 0 || slotIndex >= int(_categoriesAllowed.size()))
        return false;
    const ItemCategory& allowed = *_categoriesAllowed[slotIndex];
    if (!(allowed == ItemCategory::ALL) && !item.HasCategory(allowed))
        return false;
    if (&_data->GetSlotByPosition(slotIndex) == &Slot::NullSlot)
        return true;
    // An occupied slot whose id the warehouse cannot resolve is refused, since its template cannot
    // be compared.
    const std::shared_ptr<Item> held = GetItemBySlotPosition(slotIndex);
    return held && held->TemplateId() == item.TemplateId();
}

// The lowest matching index wins, and a slot that already holds the same template counts as free.
int Inventory::FindFreeValidSlotForItem(const Item& item) const {
    for (int i = 0; i < int(_categoriesAllowed.size()); ++i)
        if (IsValidSlot(i, item))
            return i;
    return -1;
}

bool Inventory::AddItem(Item& item) {
    const int slot = FindFreeValidSlotForItem(item);
    return slot >= 0 && DoAddItemAtSlot(slot, item);
}

void Inventory::AddItemAtSlot(int position, Item& item) {
    if (IsValidSlot(position, item))
        DoAddItemAtSlot(position, item);
}

bool Inventory::DoAddItemAtSlot(int position, Item& item) {
    if (Contains(item.Id()))
        return false;
    // Growing a stack ignores the position and leaves the added item's own record alone. A
    // quantity below 1 counts as 1, so a stack of 3 plus an item of quantity 0 becomes 4.
    if (const auto stack = GetitemByTemplate(item.TemplateId()))
        stack->SetQuantity(stack->Quantity() + std::max(item.Quantity(), 1));
    else
        _data->SetSlot(position, item.Id());
    return true;
}

void Inventory::RemoveSlot(int position) {
    const Slot& slot = _data->GetSlotByPosition(position);
    if (&slot == &Slot::NullSlot)
        return;
    // The id is copied first because the slot is a reference into the record that the next line
    // changes.
    const std::string itemId = slot.itemId;
    _data->RemoveSlot(position);
    if (_itemsWarehouse->Find(itemId))
        _itemsWarehouse->Unregister(itemId);
    _gameDynamicModel->RemoveItem(itemId);
}

void Inventory::Remove(const Item& item) {
    const Slot& slot = _data->GetSlotByItemId(item.Id());
    if (&slot != &Slot::NullSlot)
        _data->RemoveSlot(slot.position);
}

int Inventory::GetSlotPostion(const std::shared_ptr<Item>& item) {
    std::string id = item->Id();
    // GetItems skips a slot whose item is not registered yet, so such an item finds no stack, gets
    // registered here, and its slot is then found by id.
    if (const auto stack = GetitemByTemplate(item->TemplateId()))
        id = stack->Id();
    else
        _itemsWarehouse->Register(id, item);
    return GetSlotPostion(id);
}

int Inventory::GetSlotPostion(const std::string& itemId) const {
    const Slot& slot = _data->GetSlotByItemId(itemId);
    return &slot == &Slot::NullSlot ? -1 : slot.position;
}

} // namespace Velkaro::Core
