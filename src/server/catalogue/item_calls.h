#pragma once

#include "server/calls/call_base.h"

namespace Velkaro::Core {

/// A call that the server may answer with an explanation.
class CallWithMessage : public CallWithSession {
public:
    static void Describe(Type<CallWithMessage>& type);

    std::string message;

protected:
    using CallWithSession::CallWithSession;
};

class InventoryCall : public CallWithMessage {
public:
    static void Describe(Type<InventoryCall>& type);

    void SetDynamicInventoryId(std::string id) { AddParameter("dynamicInventoryId", std::move(id)); }
    void SetTime(int serverTime) { AddParameter("time", std::to_string(serverTime)); }

    std::string inventoryId;

protected:
    explicit InventoryCall(std::string command) : CallWithMessage(std::move(command), DynamicData) {}
};

struct CallMove : InventoryCall {
    CallMove() : InventoryCall("/InventoryService/Move") {}
    void SetSourceSlotId(int slot) { AddParameter("sourceSlotId", std::to_string(slot)); }
    void SetTargetInventoryId(std::string id) { AddParameter("targetInventoryId", std::move(id)); }
    void SetTargetSlotId(int slot) { AddParameter("targetSlotId", std::to_string(slot)); }
};

struct CallSwap : InventoryCall {
    CallSwap() : InventoryCall("/InventoryService/Swap") {}
    void SetSourceSlotId(int slot) { AddParameter("sourceSlotId", std::to_string(slot)); }
    void SetTargetSlotId(int slot) { AddParameter("targetSlotId", std::to_string(slot)); }
};

struct CallRemove : InventoryCall {
    CallRemove() : InventoryCall("/InventoryService/Remove") {}
    void SetDynamicItemId(std::string id) { AddParameter("dynamicItemId", std::move(id)); }
    void SetQuantity(int quantity) { AddParameter("quantity", std::to_string(quantity)); }
};

struct CallCraftItem : CallWithMessage {
    CallCraftItem() : CallWithMessage("Item/Craft", Model | DynamicData) {}
    void SetTime(int serverTime) { AddParameter("Time", std::to_string(serverTime)); }
    void SetDynamicId(std::string id) { AddParameter("dynamic_id", std::move(id)); }
    void SetItem(std::string templateId) { AddParameter("item", std::move(templateId)); }
    void SetQuantity(int quantity) { AddParameter("quantity", quantity); }
    void SetCraftInventory(std::string id) { AddParameter("craft_inventory", std::move(id)); }
};

struct CallImproveItem : CallWithMessage {
    CallImproveItem() : CallWithMessage("/ItemService/ImproveItem", Model | DynamicData) {}
    void SetTime(int serverTime) { AddParameter("Time", std::to_string(serverTime)); }
    void SetId(std::string itemId) { AddParameter("Id", std::move(itemId)); }
};

struct CallCharacterEvolve : CallWithMessage {
    static void Describe(Type<CallCharacterEvolve>& type);
    CallCharacterEvolve() : CallWithMessage("/CharacterService/EvolveCharacter", DynamicData) {}
    void SetId(std::string characterId) { AddParameter("id", std::move(characterId)); }
    void SetTime(int serverTime) { AddParameter("time", std::to_string(serverTime)); }

    std::string id;
};

} // namespace Velkaro::Core
