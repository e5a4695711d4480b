/*
 * Carries out inventory operations locally first and then reports them to the server. An operation
 * checks its preconditions and returns an error code if one fails; otherwise it changes the items,
 * sends a call and returns ItemsNone without waiting. For swaps, moves and removals the reply is
 * checked against the dynamic model, and a mismatch is announced as a SyncErrorEvent. A failed
 * call raises the same event; nothing is rolled back here. Item and inventory objects come from
 * the warehouses, while the checks on replies read the raw records.
 */
#include "systems/items/item_system.h"

#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "kernel/bus/message_bus.h"
#include "kernel/restart/restart_manager.h"
#include "kernel/utils/random_id_generator.h"
#include "model/game_dynamic_model.h"
#include "model/game_static_model.h"
#include "rules/error_codes.h"
#include "server/calls/call_factory.h"
#include "server/catalogue/item_calls.h"
#include "server/clock/server_time_controller.h"
#include "systems/user/user_controller.h"

namespace Velkaro::Core {
namespace {

// A substring test, not a comparison: "none" is found in "item_none" as well.
bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// The parameter is unsigned char because std::tolower has undefined behaviour for negative values,
// which a plain char can hold. The text is taken by value, so the caller's string stays as it was.
std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

/// An empty id stands for an empty slot.
bool SlotHolds(const InventoryDynamicModel& inventory, int position, const std::string& itemId) {
    // A position without a slot yields the shared Slot::NullSlot object, so emptiness is
    // recognised by address and not by content. The reference must not be copied into a Slot
    // value, or the comparison would always fail.
    const Slot& slot = inventory.GetSlotByPosition(position);
    return itemId.empty() ? &slot == &Slot::NullSlot : &slot != &Slot::NullSlot && slot.itemId == itemId;
}

/// What a swap or move did to its two slots, or why it did nothing.
struct SlotExchange {
    // ItemsNone means that the exchange took place. The refusals set only this member and leave
    // both ids empty.
    int refusal = ErrorCodes::ItemsNone;
    std::string sourceItemId;
    std::string targetItemId;
};

/// Only the two slots change hands, also between inventories. Merging into a stack of the same template would count
/// the moved quantity twice, since the moved item still takes the target slot.
template <class InventoryRef>
SlotExchange ExchangeSlots(const InventoryRef& source, int sourceSlotId, const InventoryRef& target, int targetSlotId) {
    // Every refusal comes before the first write, so a refused exchange leaves both inventories
    // untouched. The checks run from missing inventory to empty source slot to a stack without
    // quantity.
    if (!source || !target)
        return {ErrorCodes::InventoryInvalidInstanceId};
    const auto moved = source->GetItemBySlotPosition(sourceSlotId);
    if (!moved)
        return {ErrorCodes::InventoryInvalidSlot};
    if (moved->Quantity() <= 0)
        return {ErrorCodes::ItemsNoQuantity};
    // Null means that the target slot is empty, which is a plain move and not an error. It is
    // recorded as an empty id.
    const auto displaced = target->GetItemBySlotPosition(targetSlotId);
    SlotExchange exchange{ErrorCodes::ItemsNone, moved->Id(), displaced ? displaced->Id() : std::string()};
    // The ids were saved above because this write already changes the source slot. Moving "a" from
    // slot 3 to an empty slot 7 writes an empty id to 3 and "a" to 7; if 7 held "b", slot 3 would
    // get "b".
    source->SetOrRemoveSlot(sourceSlotId, exchange.targetItemId);
    target->SetOrRemoveSlot(targetSlotId, exchange.sourceItemId);
    return exchange;
}

} // namespace

void ItemSystem::Describe(Type<ItemSystem>& type) {
    type.Inject<&ItemSystem::_gameStaticModel>();
    type.Inject<&ItemSystem::_gameDynamicModel>();
    type.Inject<&ItemSystem::_itemWarehouse>();
    type.Inject<&ItemSystem::_inventoryWarehouse>();
    type.Inject<&ItemSystem::_messageBus>();
    type.Inject<&ItemSystem::_serverTime>();
    type.Inject<&ItemSystem::_callFactory>();
    type.Inject<&ItemSystem::_itemFactory>();
    type.Inject<&ItemSystem::userController>();
}

// The inventory ids decide: equal ids become a Swap, whose call names one inventory, and different
// ids a Move, whose call names two. An empty target slot is fine in both.
int ItemSystem::MoveOrSwap(const std::string& sourceInventoryId, int sourceSlotId, const std::string& targetInventoryId,
                           int targetSlotId) {
    return sourceInventoryId == targetInventoryId
               ? Swap(sourceInventoryId, sourceSlotId, targetSlotId)
               : Move(sourceInventoryId, sourceSlotId, targetInventoryId, targetSlotId);
}

int ItemSystem::Swap(const std::string& inventoryId, int sourceSlotId, int targetSlotId) {
    const auto inventory = _inventoryWarehouse->Find(inventoryId);
    // One inventory plays both roles, so the exchange reads both slots before it writes either.
    const SlotExchange exchange = ExchangeSlots(inventory, sourceSlotId, inventory, targetSlotId);
    if (exchange.refusal != ErrorCodes::ItemsNone)
        return exchange.refusal;
    // These are references into the local exchange, yet capturing them with [=] copies the
    // strings, so the reply handler keeps valid ids after this method has returned.
    const std::string& sourceItemId = exchange.sourceItemId;
    const std::string& targetItemId = exchange.targetItemId;

    const auto call = _callFactory->Create<CallSwap>();
    call->SetDynamicInventoryId(inventoryId);
    call->SetTime(_serverTime->GetServerTimestamp());
    call->SetSourceSlotId(sourceSlotId);
    call->SetTargetSlotId(targetSlotId);
    call->Call({this,
                [=, this](CallBase& done) {
                    // A successful reply is not enough: the slots in the dynamic model must also
                    // hold what the local swap put there. Otherwise client and server disagree and
                    // the event is raised.
                    if (!ValidateSwap(inventoryId, sourceSlotId, targetSlotId, sourceItemId, targetItemId))
                        SendSyncErrorEvent(done.errorCode);
                }},
               {this, [this](CallBase& failed) { SendSyncErrorEvent(failed.errorCode); }});
    // Says only that the local swap was done and the call sent. The server's verdict comes later,
    // through the reply handlers.
    return ErrorCodes::ItemsNone;
}

int ItemSystem::Move(const std::string& sourceInventoryId, int sourceSlotId, const std::string& targetInventoryId,
                     int targetSlotId) {
    // The inventories are looked up within the call, and a missing one is turned into a refusal by
    // ExchangeSlots, so no separate test is needed here.
    const SlotExchange exchange = ExchangeSlots(_inventoryWarehouse->Find(sourceInventoryId), sourceSlotId,
                                                _inventoryWarehouse->Find(targetInventoryId), targetSlotId);
    if (exchange.refusal != ErrorCodes::ItemsNone)
        return exchange.refusal;
    const std::string& sourceItemId = exchange.sourceItemId;
    const std::string& targetItemId = exchange.targetItemId;

    const auto call = _callFactory->Create<CallMove>();
    // The plain inventory id is the source; the target has its own setter below, so the two must
    // not be confused.
    call->SetDynamicInventoryId(sourceInventoryId);
    call->SetTime(_serverTime->GetServerTimestamp());
    call->SetSourceSlotId(sourceSlotId);
    call->SetTargetInventoryId(targetInventoryId);
    call->SetTargetSlotId(targetSlotId);
    call->Call({this,
                [=, this](CallBase& done) {
                    if (!ValidateMove(sourceInventoryId, sourceSlotId, targetInventoryId, targetSlotId, sourceItemId,
                                      targetItemId))
                        SendSyncErrorEvent(done.errorCode);
                }},
               {this, [this](CallBase& failed) { SendSyncErrorEvent(failed.errorCode); }});
    return ErrorCodes::ItemsNone;
}

int ItemSystem::Remove(const std::string& inventoryId, int slotId, int quantity) {
    const auto inventory = _inventoryWarehouse->Find(inventoryId);
    if (!inventory)
        return ErrorCodes::InventoryInvalidInstanceId;
    const auto item = inventory->GetItemBySlotPosition(slotId);
    if (!item)
        return ErrorCodes::InventoryInvalidSlot;
    // Refuses to take more than the stack holds: asking for 5 from a stack of 3 changes nothing.
    // Exactly 3 is accepted and takes the branch that frees the slot.
    if (item->Quantity() <= 0 || item->Quantity() < quantity)
        return ErrorCodes::ItemsNoQuantity;

    const std::string itemId = item->Id();
    // Stays 0 when the whole stack goes, which tells ValidateRemove to expect an empty slot.
    // Taking 4 from 10 leaves 6 here, while taking all 10 removes the slot and leaves 0.
    int quantityLeft = 0;
    if (item->Quantity() == quantity) {
        inventory->RemoveSlot(slotId);
    } else {
        item->SetQuantity(item->Quantity() - quantity);
        quantityLeft = item->Quantity();
    }

    const auto call = _callFactory->Create<CallRemove>();
    call->SetDynamicInventoryId(inventoryId);
    call->SetTime(_serverTime->GetServerTimestamp());
    call->SetDynamicItemId(itemId);
    call->SetQuantity(quantity);
    call->Call({this,
                [=, this](CallBase& done) {
                    // The handler compares the model with the state expected at the time of the
                    // request, for which the item id and the remaining quantity were captured by
                    // value.
                    if (!ValidateRemove(inventoryId, slotId, itemId, quantityLeft))
                        SendSyncErrorEvent(done.errorCode);
                }},
               {this, [this](CallBase& failed) { SendSyncErrorEvent(failed.errorCode); }});
    return ErrorCodes::ItemsNone;
}

// Only checks and changes nothing, so callers can run it before they spend anything. An item
// without materials passes.
int ItemSystem::CheckMaterials(const Item& item, const Inventory& inventory) const {
    const std::vector<std::string> materials = item.CraftingMaterials();
    const std::vector<int> amounts = item.CraftingAmount();
    // Only the first material is examined, in lower case, so any spelling of "none" within its
    // name marks the item as one that cannot be crafted or improved.
    if (!materials.empty() && Contains(Lower(materials.front()), "none"))
        return ErrorCodes::ItemsInvalidOperation;
    for (std::size_t i = 0; i < materials.size(); ++i) {
        const auto stack = inventory.GetitemByTemplate(materials[i]);
        if (!stack)
            return ErrorCodes::ItemsSourceItemNotFound;
        // The two lists are matched by position, and a missing amount counts as 0. With materials
        // {wood, iron} and amounts {5}, five wood are needed and no iron, although a stack of iron
        // must still exist.
        if (stack->Quantity() < (i < amounts.size() ? amounts[i] : 0))
            return ErrorCodes::ItemsCraftingInsufficientItems;
    }
    return ErrorCodes::ItemsNone;
}

int ItemSystem::ImproveItem(const std::string& itemId, Inventory& resourcesInventory, OnFinish callback) {
    const auto item = _itemWarehouse->Find(itemId);
    if (!item)
        return ErrorCodes::ItemsInvalidInstanceId;
    // Must come before the deductions below, which dereference each stack without a test and rely
    // on this check having found it.
    if (const int refusal = CheckMaterials(*item, resourcesInventory); refusal != ErrorCodes::ItemsNone)
        return refusal;

    const std::vector<std::string> materials = item->CraftingMaterials();
    const std::vector<int> amounts = item->CraftingAmount();
    for (std::size_t i = 0; i < materials.size(); ++i) {
        const auto stack = resourcesInventory.GetitemByTemplate(materials[i]);
        // Subtracts only: a stack of 5 that loses 5 stays in the inventory with quantity 0,
        // whereas doCraftItem removes it.
        stack->SetQuantity(stack->Quantity() - (i < amounts.size() ? amounts[i] : 0));
    }
    // Done after the materials have been read, because the lists belong to the item as it was
    // before the new level.
    item->LevelUp();

    const auto call = _callFactory->Create<CallImproveItem>();
    call->SetTime(_serverTime->GetServerTimestamp());
    call->SetId(itemId);
    call->Call({this,
                [callback](CallBase&) {
                    if (callback)
                        callback(true);
                }},
               {this, [this, callback](CallBase& failed) {
                    // The callback hears of the failure before the sync event goes out. In
                    // doCraftItem the event comes first, so do not rely on one order for both.
                    if (callback)
                        callback(false);
                    SendSyncErrorEvent(failed.errorCode);
                }});
    return ErrorCodes::ItemsNone;
}

int ItemSystem::CraftItem(const Item& item, Inventory& resourcesInventory, OnFinish onFinish, int quantity) {
    return doCraftItem(item.Id(), item.TemplateId(), resourcesInventory, std::move(onFinish), quantity);
}

int ItemSystem::CraftItem(const std::string& templateId, Inventory& resourcesInventory, OnFinish onFinish,
                          int quantity) {
    // If the inventory already holds an item of this template, its id leads doCraftItem to that
    // item. Otherwise the id stays empty and a new item is created.
    const auto stack = resourcesInventory.GetitemByTemplate(templateId);
    return doCraftItem(stack ? stack->Id() : std::string(), templateId, resourcesInventory, std::move(onFinish),
                       quantity);
}

int ItemSystem::doCraftItem(const std::string& itemId, const std::string& templateId, Inventory& resourcesInventory,
                            OnFinish onFinish, int quantity) {
    // Passes no fallback item, so the result is either the registered item with this id or a newly
    // created one.
    const auto item = FinItemValidInstance(itemId, templateId, nullptr);
    if (!item)
        return ErrorCodes::ItemsInvalidInstanceId;
    // The cost is compared with the player's resource and the materials with the inventory. Both
    // must pass before anything is spent; having exactly the cost is enough.
    if (userController->GetResourceAmount(item->GetCraftingCurrency()) < item->GetCraftingCost())
        return ErrorCodes::ItemsCraftingNotEnoughResources;
    if (const int refusal = CheckMaterials(*item, resourcesInventory); refusal != ErrorCodes::ItemsNone)
        return refusal;

    // Spending is adding a negative amount: a cost of 30 adds -30.
    userController->AddResourceAmount(item->GetCraftingCurrency(), -item->GetCraftingCost());
    const std::vector<std::string> materials = item->CraftingMaterials();
    const std::vector<int> amounts = item->CraftingAmount();
    for (std::size_t i = 0; i < materials.size(); ++i) {
        const auto stack = resourcesInventory.GetitemByTemplate(materials[i]);
        const int amount = i < amounts.size() ? amounts[i] : 0;
        // A stack that is used up exactly leaves the inventory. Its quantity is set either way:
        // needing 5, a stack of 8 stays with 3, while a stack of 5 is removed and ends at 0.
        if (stack->Quantity() == amount)
            resourcesInventory.Remove(*stack);
        stack->SetQuantity(stack->Quantity() - amount);
    }
    // Position 0 is a valid slot, so only a negative result means that there is no room. The
    // materials are consumed first, so a slot freed by a used-up stack can be counted.
    if (resourcesInventory.FindFreeValidSlotForItem(*item) >= 0)
        resourcesInventory.AddItem(*item);
    resourcesInventory.GetSlotPostion(item);

    const auto call = _callFactory->Create<CallCraftItem>();
    call->SetTime(_serverTime->GetServerTimestamp());
    // Sends the template id along with the id of the local item, which may have been generated on
    // the client just now.
    call->SetItem(templateId);
    call->SetDynamicId(item->Id());
    call->SetCraftInventory(resourcesInventory.Id());
    call->SetQuantity(quantity);
    call->Call({this,
                [onFinish](CallBase&) {
                    if (onFinish)
                        onFinish(true);
                }},
               {this, [this, onFinish](CallBase& failed) {
                    SendSyncErrorEvent(failed.errorCode);
                    if (onFinish)
                        onFinish(false);
                }});
    return ErrorCodes::ItemsNone;
}

// Builds the item but registers it nowhere; FinItemValidInstance does that.
std::shared_ptr<Item> ItemSystem::CreateNewItem(const std::string& templateId) {
    auto record = std::make_shared<ItemDynamicModel>();
    record->templateId = templateId;
    // Draws ids until the dynamic model has no item under the one drawn, so a new record cannot
    // take over an existing item's id.
    do
        record->id = RandomIdGenerator::GenerateNewId();
    while (_gameDynamicModel->GetItem(record->id));
    const auto item = _itemFactory->Create(_gameStaticModel->GetItem(templateId), record);
    item->Init(item->GetTemplate(), record);
    record->quantity = 1;
    return item;
}

// Tries three sources in order: the warehouse by id, the item passed in, and a newly created one.
// An empty id skips the warehouse.
std::shared_ptr<Item> ItemSystem::FinItemValidInstance(const std::string& itemId, const std::string& templateId,
                                                       std::shared_ptr<Item> item) {
    if (!itemId.empty())
        if (auto held = _itemWarehouse->Find(itemId))
            return held;
    if (item)
        return item;
    auto created = CreateNewItem(templateId);
    // Both registrations are needed: the record in the dynamic model makes the id count as taken
    // for CreateNewItem, and the item in the warehouse lets later lookups by id find it.
    _gameDynamicModel->SetItem(created->Id(), created->GetData());
    _itemWarehouse->Register(created->Id(), created);
    return created;
}

void ItemSystem::SendSyncErrorEvent(int errorCode) {
    // The bus keeps this class unaware of who deals with the disagreement; it only passes on the
    // error code.
    _messageBus->Notify(SyncErrorEvent{errorCode});
}

bool ItemSystem::ValidateMove(const std::string& sourceInventoryId, int sourceSlotId,
                              const std::string& targetInventoryId, int targetSlotId, const std::string& sourceItemId,
                              const std::string& targetItemId) const {
    const auto source = _gameDynamicModel->GetInventory(sourceInventoryId);
    const auto target = _gameDynamicModel->GetInventory(targetInventoryId);
    // Missing inventories count as a mismatch, so the reply handler reports them like wrong slots.
    return source && target && SlotsHold(*source, sourceSlotId, *target, targetSlotId, sourceItemId, targetItemId);
}

bool ItemSystem::ValidateSwap(const std::string& inventoryId, int sourceSlotId, int targetSlotId,
                              const std::string& sourceItemId, const std::string& targetItemId) const {
    const auto inventory = _gameDynamicModel->GetInventory(inventoryId);
    return inventory && SlotsHold(*inventory, sourceSlotId, *inventory, targetSlotId, sourceItemId, targetItemId);
}

bool ItemSystem::SlotsHold(const InventoryDynamicModel& source, int sourceSlotId, const InventoryDynamicModel& target,
                           int targetSlotId, const std::string& sourceItemId, const std::string& targetItemId) const {
    // The ids are crossed on purpose, since the arguments describe the state before the exchange.
    // After moving "a" from slot 3 to an empty slot 7, slot 3 must be empty and slot 7 must hold
    // "a".
    return SlotHolds(source, sourceSlotId, targetItemId) && SlotHolds(target, targetSlotId, sourceItemId);
}

bool ItemSystem::ValidateRemove(const std::string& inventoryId, int slotId, const std::string& itemId,
                                int quantityLeft) const {
    const auto inventory = _gameDynamicModel->GetInventory(inventoryId);
    if (!inventory)
        return false;
    // With nothing left the slot itself must be gone, compared by address with NullSlot. Otherwise
    // the slot must still hold the item and its record must show the remaining quantity, such as 6
    // after taking 4 from 10.
    if (quantityLeft == 0)
        return &inventory->GetSlotByPosition(slotId) == &Slot::NullSlot;
    const auto item = _gameDynamicModel->GetItem(itemId);
    return SlotHolds(*inventory, slotId, itemId) && item && item->quantity == quantityLeft;
}

// Despite the parameter's name, the quantities are those expected to remain, keyed by stack id. If
// 5 of 8 were used, the entry must say 3. The first mismatch is logged and ends the check; an
// empty map passes.
bool ItemSystem::MaterialsLeft(const Quantities& usedMaterials, const Inventory& inventory) const {
    for (const auto& [stackId, quantity] : usedMaterials) {
        const auto stack = _itemWarehouse->Find(stackId);
        if (!stack || !inventory.Contains(stackId) || stack->Quantity() != quantity) {
            Log::Error("#ItemSystem#  item quantity not match -> {}", stack ? stack->TemplateId() : stackId);
            return false;
        }
    }
    return true;
}

bool ItemSystem::ValidateImproveItem(const std::string& itemId, int newLevel, const Quantities& usedMaterials,
                                     const Inventory& resourcesInventory) const {
    const auto record = _gameDynamicModel->GetItem(itemId);
    // The record must be exactly one level below newLevel: a record at level 4 passes for 5 and
    // fails for 4 or 6.
    return record && record->level + 1 == newLevel && MaterialsLeft(usedMaterials, resourcesInventory);
}

bool ItemSystem::ValidateCraftItem(const std::string& templateId, const Quantities& usedMaterials,
                                   const Inventory& resourcesInventory, int newResourceAmount, int) const {
    const auto item = resourcesInventory.GetitemByTemplate(templateId);
    if (!item) {
        Log::Error("#ItemSystem#  null item {}", templateId);
        return false;
    }
    // Compares with the total expected after paying, not with the cost: starting at 100 and paying
    // 30, the caller must pass 70.
    if (userController->GetResourceAmount(item->GetCraftingCurrency()) != newResourceAmount) {
        Log::Error("#ItemSystem#  resource amount not match -->{}", item->GetCraftingCurrency());
        return false;
    }
    return MaterialsLeft(usedMaterials, resourcesInventory);
}

void DIInventoryServiceInstaller::InstallBindings(Container& container) {
    // The factory's arguments are the static template and the dynamic record, the same pairing
    // that the item factory below uses.
    container.BindFactory<Inventory, Inventory::Template, Inventory::Data>();
}

void DIItemServiceInstaller::InstallBindings(Container& container) {
    // Lists the five call types that ItemSystem creates through the call factory. A new operation
    // needs its call type added here.
    BindCalls<CallMove, CallSwap, CallRemove, CallImproveItem, CallCraftItem>(container);
}

void DIItemInstaller::InstallBindings(Container& container) {
    // Matches the use in CreateNewItem, which hands the factory a template and a record in this
    // order.
    container.BindFactory<Item, Item::Template, Item::Data>();
    container.Bind<ItemSystem>();
}

} // namespace Velkaro::Core
