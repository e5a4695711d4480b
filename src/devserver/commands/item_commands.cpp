/*
 * Moves, swaps, removes, improves and crafts the items of the calling player. Each handler works
 * on a CallerItems, which decodes an inventory or item from the player's JSON on first use and
 * hands out the same copy from then on. The handlers change those copies, and Keep writes them
 * back and fills the reply, so a handler that refuses before Keep leaves the stored items and
 * inventories as they were. Only the crafting price is taken from the player directly, which is
 * why it comes after the checks.
 */
#include "devserver/commands/commands.h"
#include "engine/reflect/codec.h"
#include "model/records/item_records.h"
#include "rules/error_codes.h"

namespace Velkaro::DevServer {
namespace {

namespace ErrorCodes = Core::ErrorCodes;
using Core::InventoryDynamicModel;
using Core::ItemDynamicModel;
using Core::ItemStaticModel;
using Core::Slot;

/// The caller's inventories and items, as the client's runtime objects see them, written back when the operation
/// has gone through.
class CallerItems {
public:
    explicit CallerItems(Request& request) : _request(request), _player(request.Caller()) {}

    // Two calls with one id, as in a swap, give the same object. References stay valid when more
    // inventories are loaded, because a std::map does not move its elements.
    InventoryDynamicModel& Inventory(const std::string& id) {
        auto found = _inventories.find(id);
        if (found == _inventories.end()) {
            const Json& source = std::as_const(_player.DynamicData())["inventories"][id];
            if (!source.IsObject())
                throw Refusal(ErrorCodes::InventoryInvalidInstanceId);
            found = _inventories.emplace(id, FromJson<InventoryDynamicModel>(source)).first;
        }
        return found->second;
    }

    /// Null when the player has no such item.
    ItemDynamicModel* Item(const std::string& id) {
        auto found = _items.find(id);
        if (found == _items.end()) {
            const Json& source = std::as_const(_player.DynamicData())["items"][id];
            if (!source.IsObject())
                return nullptr;
            found = _items.emplace(id, FromJson<ItemDynamicModel>(source)).first;
        }
        return &found->second;
    }

    /// The item in a slot, which must hold one that has some quantity.
    ItemDynamicModel& ItemAt(InventoryDynamicModel& inventory, int position) {
        const Slot& slot = inventory.GetSlotByPosition(position);
        // GetSlotByPosition answers with the shared NullSlot when nothing is there, so the test
        // compares addresses and not contents. A slot that names an item the player does not have
        // is refused in the same way as an empty one.
        ItemDynamicModel* item = &slot == &Slot::NullSlot ? nullptr : Item(slot.itemId);
        if (!item)
            throw Refusal(ErrorCodes::InventoryInvalidSlot);
        if (item->quantity <= 0)
            throw Refusal(ErrorCodes::ItemsNoQuantity);
        return *item;
    }

    /// The first stack of the template that holds anything, or else the last empty one.
    ItemDynamicModel* StackOf(const InventoryDynamicModel& inventory, const std::string& templateId) {
        // Remembered so that callers can tell a used-up stack from none at all: in
        // RequireMaterials a stack of 0 leads to ItemsCraftingInsufficientItems when some amount
        // is needed, while null leads to ItemsSourceItemNotFound. With stacks of 0, 0 and 4 the
        // third is returned.
        ItemDynamicModel* empty = nullptr;
        for (const Slot& slot : inventory.Slots()) {
            ItemDynamicModel* item = Item(slot.itemId);
            if (!item || item->templateId != templateId)
                continue;
            if (item->quantity >= 1)
                return item;
            empty = item;
        }
        return empty;
    }

    ItemStaticModel Template(const std::string& templateId) const {
        const Json& source = _request.game.content.gameData["items"][templateId];
        if (!source.IsObject())
            throw Refusal(ErrorCodes::ItemsInvalidTemplateId);
        return FromJson<ItemStaticModel>(source);
    }

    /// Checks that the stacks of the inventory hold every material of the template.
    void RequireMaterials(const ItemStaticModel& itemTemplate, const InventoryDynamicModel& inventory) {
        const auto& materials = itemTemplate.crafting_materials;
        // A first entry that contains "none", in any letter case, marks a template that can be
        // neither crafted nor improved. An empty list passes here and needs no materials.
        if (!materials.empty() && Lower(materials.front()).find("none") != std::string::npos)
            throw Refusal(ErrorCodes::ItemsInvalidOperation);
        for (std::size_t i = 0; i < materials.size(); ++i) {
            const ItemDynamicModel* stack = StackOf(inventory, materials[i]);
            if (!stack)
                throw Refusal(ErrorCodes::ItemsSourceItemNotFound);
            if (stack->quantity < AmountOf(itemTemplate, i))
                throw Refusal(ErrorCodes::ItemsCraftingInsufficientItems);
        }
    }

    // A material without an amount of its own counts as 0. With two materials and crafting_amount
    // {3}, the second needs 0, yet RequireMaterials still wants a stack of it to exist.
    static int AmountOf(const ItemStaticModel& itemTemplate, std::size_t material) {
        return material < itemTemplate.crafting_amount.size() ? itemTemplate.crafting_amount[material] : 0;
    }

    /// The first slot whose category takes the item and that is empty or holds the same template; -1 when none.
    int FreeValidSlot(const InventoryDynamicModel& inventory, const ItemDynamicModel& item) {
        const Json& source = _request.game.content.gameData["inventories"][inventory.templateId];
        if (!source.IsObject())
            return -1;
        const auto inventoryTemplate = FromJson<Core::InventoryStaticModel>(source);
        const ItemStaticModel itemTemplate = Template(item.templateId);
        // The last entry of size is the number of slots to try; a template without sizes has none,
        // and the answer is -1.
        const int slots = inventoryTemplate.size.empty() ? 0 : inventoryTemplate.size.back();
        const auto& groups = inventoryTemplate.slot_groups;
        for (int i = 0; i < slots; ++i) {
            // The last group covers all slots from its index on: with groups A and B and 4 slots,
            // slot 0 takes A and slots 1 to 3 take B. Without groups each slot asks for the
            // category "NONE", which the item must then list.
            const std::string allowed = groups.empty() ? "NONE" : groups[std::min<std::size_t>(i, groups.size() - 1)];
            if (allowed != "ALL" &&
                std::ranges::find(itemTemplate.categories, allowed) == itemTemplate.categories.end())
                continue;
            const Slot& slot = inventory.GetSlotByPosition(i);
            const ItemDynamicModel* held = &slot == &Slot::NullSlot ? nullptr : Item(slot.itemId);
            if (&slot == &Slot::NullSlot || (held && held->templateId == item.templateId))
                return i;
        }
        return -1;
    }

    void RemoveItem(const std::string& id) {
        _items.erase(id);
        _removed.push_back(id);
    }

    // An id that was removed before must leave _removed, because Keep applies the removals after
    // the writes and would drop the new item again. The reference points into _items and lasts
    // until that entry is erased.
    ItemDynamicModel& AddItem(ItemDynamicModel item) {
        std::erase(_removed, item.id);
        return _items.insert_or_assign(item.id, std::move(item)).first->second;
    }

    // Writes back every copy that was loaded, changed or not, then drops the removed items, and
    // fills the reply last so that it follows the new state. A handler calls it once, after its
    // last change.
    void Keep() {
        Json& dynamicData = _player.DynamicData();
        for (const auto& [id, inventory] : _inventories)
            dynamicData["inventories"][id] = ToJson(inventory);
        for (const auto& [id, item] : _items)
            dynamicData["items"][id] = ToJson(item);
        for (const std::string& id : _removed)
            dynamicData["items"].Remove(id);
        _request.ReplyWithPlayer();
        _request.ReplyWithDynamicData();
    }

    static std::string Lower(std::string text) {
        // std::tolower is undefined for negative values other than EOF, so the characters pass
        // through unsigned char.
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return text;
    }

private:
    Request& _request;
    PlayerState& _player;
    std::map<std::string, InventoryDynamicModel> _inventories;
    std::map<std::string, ItemDynamicModel> _items;
    std::vector<std::string> _removed;
};

/// Exchanges what two slots hold; an empty one takes the other's item and leaves that slot empty.
void Exchange(CallerItems& items, const std::string& sourceId, int sourceSlot, const std::string& targetId,
              int targetSlot) {
    InventoryDynamicModel& source = items.Inventory(sourceId);
    InventoryDynamicModel& target = items.Inventory(targetId);
    // Both ids are copied before either slot is written, since held refers into the target
    // inventory, which may be the source as well. Moving item a from slot 1 to an empty slot 2
    // gives replaced as empty, so slot 1 is cleared and slot 2 holds a.
    const std::string moved = items.ItemAt(source, sourceSlot).id;
    const Slot& held = target.GetSlotByPosition(targetSlot);
    const std::string replaced = &held == &Slot::NullSlot ? std::string() : held.itemId;
    source.SetOrRemoveSlot(sourceSlot, replaced);
    target.SetOrRemoveSlot(targetSlot, moved);
    // The items carry the id of their inventory too, so it must follow the slots when the two
    // inventories differ.
    items.Item(moved)->inventory = targetId;
    if (ItemDynamicModel* other = replaced.empty() ? nullptr : items.Item(replaced))
        other->inventory = sourceId;
}

void Move(Request& request) {
    CallerItems items(request);
    const Parameters& parameters = request.parameters;
    Exchange(items, parameters.Text("dynamicInventoryId"), parameters.Int("sourceSlotId"),
             parameters.Text("targetInventoryId"), parameters.Int("targetSlotId"));
    items.Keep();
}

void Swap(Request& request) {
    CallerItems items(request);
    const Parameters& parameters = request.parameters;
    const std::string inventory = parameters.Text("dynamicInventoryId");
    Exchange(items, inventory, parameters.Int("sourceSlotId"), inventory, parameters.Int("targetSlotId"));
    items.Keep();
}

void Remove(Request& request) {
    CallerItems items(request);
    InventoryDynamicModel& inventory = items.Inventory(request.parameters.Text("dynamicInventoryId"));
    const std::string itemId = request.parameters.Text("dynamicItemId");
    const int quantity = request.parameters.Amount("quantity");
    const Slot& slot = inventory.GetSlotByItemId(itemId);
    ItemDynamicModel* item = &slot == &Slot::NullSlot ? nullptr : items.Item(itemId);
    if (!item)
        throw Refusal(ErrorCodes::InventoryInvalidSlot);
    if (item->quantity <= 0 || item->quantity < quantity)
        throw Refusal(ErrorCodes::ItemsNoQuantity);

    // Asking for the whole quantity frees the slot and drops the item, so no stack of 0 stays
    // behind: 5 of 5 removes it, 2 of 5 leaves 3.
    if (item->quantity == quantity) {
        inventory.RemoveSlot(slot.position);
        items.RemoveItem(itemId);
    } else {
        item->quantity -= quantity;
    }
    items.Keep();
}

/// Takes each material from its stack; `removeEmptied` frees the slot of a stack that it empties.
void TakeMaterials(CallerItems& items, const ItemStaticModel& itemTemplate, InventoryDynamicModel& inventory,
                   bool removeEmptied) {
    for (std::size_t i = 0; i < itemTemplate.crafting_materials.size(); ++i) {
        // RequireMaterials must have passed for this inventory first, since the stack is used
        // without a null test.
        ItemDynamicModel* stack = items.StackOf(inventory, itemTemplate.crafting_materials[i]);
        const int amount = CallerItems::AmountOf(itemTemplate, i);
        if (removeEmptied && stack->quantity == amount)
            inventory.RemoveSlot(inventory.GetSlotByItemId(stack->id).position);
        stack->quantity -= amount;
    }
}

/// The materials come from the first inventory that holds them all.
void ImproveItem(Request& request) {
    CallerItems items(request);
    ItemDynamicModel* item = items.Item(request.parameters.Text("Id"));
    if (!item)
        throw Refusal(ErrorCodes::ItemsInvalidInstanceId);
    const ItemStaticModel itemTemplate = items.Template(item->templateId);

    // Keeps the refusal of the first inventory that failed, which is thrown when no other one has
    // the materials. With no inventories to try it stays empty, and ItemsSourceItemNotFound is
    // thrown.
    std::optional<Refusal> refusal;
    const Json& inventories = std::as_const(request.Caller().DynamicData())["inventories"];
    if (!inventories.IsObject())
        throw Refusal(ErrorCodes::ItemsSourceItemNotFound);
    for (const auto& [id, source] : inventories.Members()) {
        InventoryDynamicModel& inventory = items.Inventory(id);
        try {
            items.RequireMaterials(itemTemplate, inventory);
        } catch (const Refusal& refused) {
            refusal = refusal.value_or(refused);
            continue;
        }
        TakeMaterials(items, itemTemplate, inventory, false);
        ++item->level;
        // Keep writes to the inventories that this loop walks, so the loop must end right after
        // it.
        items.Keep();
        return;
    }
    throw refusal.value_or(Refusal(ErrorCodes::ItemsSourceItemNotFound));
}

/// Adds one instance, whatever the quantity asked for.
void CraftItem(Request& request) {
    CallerItems items(request);
    const std::string templateId = request.parameters.Text("item");
    const std::string itemId = request.parameters.Text("dynamic_id");
    InventoryDynamicModel& inventory = items.Inventory(request.parameters.Text("craft_inventory"));
    const ItemStaticModel itemTemplate = items.Template(templateId);

    ItemDynamicModel* held = items.Item(itemId);
    if (held && held->templateId != templateId)
        throw Refusal(ErrorCodes::ItemsInvalidInstanceId);
    if (request.Caller().Resource(itemTemplate.crafting_currency) < itemTemplate.crafting_cost)
        throw Refusal(ErrorCodes::ItemsCraftingNotEnoughResources);
    items.RequireMaterials(itemTemplate, inventory);

    if (itemTemplate.crafting_cost > 0)
        request.Caller().Take(itemTemplate.crafting_currency, itemTemplate.crafting_cost,
                              ErrorCodes::ItemsCraftingNotEnoughResources);
    // Taken before the crafted item is placed, so that a slot whose stack was used up can receive
    // it: 3 of a material with an amount of 3 frees its slot.
    TakeMaterials(items, itemTemplate, inventory, true);

    ItemDynamicModel& crafted = held ? *held : items.AddItem({.id = itemId, .templateId = templateId, .quantity = 1});
    if (inventory.GetSlotByItemId(crafted.id).position < 0 && items.FreeValidSlot(inventory, crafted) >= 0) {
        // An existing stack grows instead of a new slot being filled: a stack of 4 becomes 5 for a
        // new item of quantity 1, and even a stack of 0 is used.
        if (ItemDynamicModel* stack = items.StackOf(inventory, templateId)) {
            stack->quantity += std::max(crafted.quantity, 1);
            if (!held)
                items.RemoveItem(crafted.id);
        } else {
            inventory.SetSlot(items.FreeValidSlot(inventory, crafted), crafted.id);
            crafted.inventory = inventory.id;
        }
    }
    items.Keep();
}

} // namespace

void AddItemCommands(Commands& commands) {
    commands.Add("InventoryService/Move", &Move);
    commands.Add("InventoryService/Swap", &Swap);
    commands.Add("InventoryService/Remove", &Remove);
    commands.Add("ItemService/ImproveItem", &ImproveItem);
    commands.Add("Item/Craft", &CraftItem);
}

} // namespace Velkaro::DevServer
