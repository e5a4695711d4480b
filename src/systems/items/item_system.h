#pragma once

#include "engine/scene/installer.h"
#include "systems/objects/items.h"

namespace Velkaro::Core {

class CallFactory;
class IGameDynamicModel;
class IGameStaticModel;
class IMessageBusGlobalSubscriber;
class ServerTimeController;
class UserController;

/// Moves, swaps, removes, improves and crafts items: at once here, then on the server. Any disagreement of the server
/// is a sync error, which restarts the app on the server's state.
class ItemSystem : public Object {
public:
    using OnFinish = std::function<void(bool)>;

    static void Describe(Type<ItemSystem>& type);

    virtual ~ItemSystem() = default;

    // Each gives a code of `ErrorCodes`; `ItemsNone` when applied and sent.
    int MoveOrSwap(const std::string& sourceInventoryId, int sourceSlotId, const std::string& targetInventoryId,
                   int targetSlotId);
    int Swap(const std::string& inventoryId, int sourceSlotId, int targetSlotId);
    /// Exchanges the two slots; no quantity changes.
    int Move(const std::string& sourceInventoryId, int sourceSlotId, const std::string& targetInventoryId,
             int targetSlotId);
    int Remove(const std::string& inventoryId, int slotId, int quantity);
    int ImproveItem(const std::string& itemId, Inventory& resourcesInventory, OnFinish callback);
    /// One instance is added here whatever the quantity; the server is told the quantity.
    int CraftItem(const Item& item, Inventory& resourcesInventory, OnFinish onFinish, int quantity);
    int CraftItem(const std::string& templateId, Inventory& resourcesInventory, OnFinish onFinish, int quantity);

    /// Registered nowhere.
    std::shared_ptr<Item> CreateNewItem(const std::string& templateId);
    /// The held item of the id, else the given one, else a new one that is stored and registered.
    std::shared_ptr<Item> FinItemValidInstance(const std::string& itemId, const std::string& templateId,
                                               std::shared_ptr<Item> item);
    void SendSyncErrorEvent(int errorCode);

    bool ValidateMove(const std::string& sourceInventoryId, int sourceSlotId, const std::string& targetInventoryId,
                      int targetSlotId, const std::string& sourceItemId, const std::string& targetItemId) const;
    bool ValidateSwap(const std::string& inventoryId, int sourceSlotId, int targetSlotId,
                      const std::string& sourceItemId, const std::string& targetItemId) const;
    bool ValidateRemove(const std::string& inventoryId, int slotId, const std::string& itemId, int quantityLeft) const;
    /// By item id, the quantity that each material stack should have.
    using Quantities = OrderedMap<std::string, int>;
    bool ValidateImproveItem(const std::string& itemId, int newLevel, const Quantities& usedMaterials,
                             const Inventory& resourcesInventory) const;
    bool ValidateCraftItem(const std::string& templateId, const Quantities& usedMaterials,
                           const Inventory& resourcesInventory, int newResourceAmount, int slotPosition) const;

protected:
    virtual int doCraftItem(const std::string& itemId, const std::string& templateId, Inventory& resourcesInventory,
                            OnFinish onFinish, int quantity);

private:
    /// The stacks of the materials, or the code of why they fall short.
    int CheckMaterials(const Item& item, const Inventory& inventory) const;
    bool SlotsHold(const InventoryDynamicModel& source, int sourceSlotId, const InventoryDynamicModel& target,
                   int targetSlotId, const std::string& sourceItemId, const std::string& targetItemId) const;
    bool MaterialsLeft(const Quantities& usedMaterials, const Inventory& inventory) const;

    Injected<IGameStaticModel> _gameStaticModel;
    Injected<IGameDynamicModel> _gameDynamicModel;
    Injected<IWarehouse<Item>> _itemWarehouse;
    Injected<IWarehouse<Inventory>> _inventoryWarehouse;
    Injected<IMessageBusGlobalSubscriber> _messageBus;
    Injected<ServerTimeController> _serverTime;
    Injected<CallFactory> _callFactory;
    Injected<Item::Factory> _itemFactory;
    Injected<UserController> userController;
};

/// Binds the inventory factory.
class DIInventoryServiceInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

/// Binds the calls of the inventory and item services.
class DIItemServiceInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

/// Binds the item factory and the system.
class DIItemInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Core
