#pragma once

#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "survival/economy/deposits/deposit_type.h"
#include "survival/world/shared/debug_data.h"

#include <memory>
#include <string>
#include <vector>

namespace Velkaro::Engine {
class Component;
class SceneObject;
class Transform;
} // namespace Velkaro::Engine

namespace Velkaro::Drovane {

class IDepositController;

/// An amount of one product, to add or take at once.
struct TransactionProduct {
    std::string productId;
    int amount = 0;
};

/// One visible product object on a deposit.
struct DepositedProduct {
    std::string id;
    Engine::Ref<Engine::Transform> transform;
};

struct PellmoorDepositsTransfer {
    std::string from;
    std::string to;
    std::string product;
    int amount = 0;
    bool skipFlyingProducts = false;
};

/// The one component of a deposit's object that hears its changes.
class IDepositEventsEmitter {
public:
    virtual ~IDepositEventsEmitter() = default;

    virtual void OnSubstract(IDepositController& deposit, const std::string& product, int amount) = 0;
    virtual void OnAdd(IDepositController& deposit, const std::string& product, int amount) = 0;
};

class IDepositEventsListener {
public:
    virtual ~IDepositEventsListener() = default;

    virtual void OnAdd(IDepositController& deposit, const std::string& product, int amount) = 0;
    virtual void OnSubstract(IDepositController& deposit, const std::string& product, int amount) = 0;
};

/// Where the objects of a deposit's stack stand, slot by slot.
class IDepositsVisualDataProvider {
public:
    virtual ~IDepositsVisualDataProvider() = default;

    /// Their parent.
    virtual Engine::Transform& GetDepositTransform() = 0;
    virtual Vec3 GetSlotLocalPosition(int slot) const = 0;
    virtual Quat GetSlotLocalRotation(int slot) const = 0;
};

/// Idle product objects, by product id.
class IDepositsProductPool {
public:
    virtual ~IDepositsProductPool() = default;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    /// Throws `ProductNotFound` when it has to make one of a product the catalogue lacks.
    virtual Engine::SceneObject& GetProductInstance(const std::string& productId) = 0;
    virtual void PoolProductInstance(const std::string& productId, Engine::SceneObject& instance) = 0;
};

/// How a scene component registers its deposit. The deposits system fills in the pool.
struct DepositControllerConfig : ControllerConfig {
    IDepositEventsEmitter* listener = nullptr;
    IDepositsVisualDataProvider* visualDataProvider = nullptr;
    IDepositsProductPool* productsPool = nullptr;
};

using DepositAmounts = OrderedMap<std::string, int>;

/// A place in a level that holds products: an amount of each, an optional limit, the products it takes and a stack
/// of their objects.
class IDepositController {
public:
    virtual ~IDepositController() = default;

    virtual const std::string& Id() const = 0;
    /// The amount held of each product id, in the order they came; an emptied product stays at 0.
    virtual const DepositAmounts& Amounts() const = 0;
    virtual const DepositAmounts& IncomingProducts() const = 0;
    virtual const std::vector<std::string>& AllowedProducts() const = 0;
    virtual IDepositsVisualDataProvider* VisualDataProvider() const = 0;
    virtual const std::shared_ptr<DepositControllerConfig>& Config() const = 0;
    virtual bool AllowAllProducts() const = 0;
    virtual bool IsFull() const = 0;
    virtual int MaxAmount() const = 0;
    virtual bool HasAmountLimit() const = 0;
    /// Where the deposit stands in the level; none once its object has gone.
    virtual Engine::Transform* DepositTransform() const = 0;
    virtual const std::vector<DepositedProduct>& DepositedProducts() const = 0;
    virtual void Initialize(const std::string& id, std::shared_ptr<DepositControllerConfig> config,
                            Engine::Component* instance) = 0;
    /// The objects of the stack stay in the scene.
    virtual void Dispose() = 0;
    virtual void SetAllowAllProducts(bool value) = 0;
    /// False when one of them is locked; the others are taken all the same.
    virtual bool SetAllowedProducts(const std::vector<std::string>& products) = 0;
    virtual bool AllowsProducts(const std::vector<std::string>& products) const = 0;
    virtual bool AllowsProduct(const std::string& product) const = 0;
    virtual bool CanSubstractAmount(const std::string& product, int amount) const = 0;
    /// Looks at the limit only, not at the products it takes.
    virtual bool CanAddAmount(const std::string& product, int amount) const = 0;
    virtual void LockProduct(const std::string& product) = 0;
    virtual void UnlockProduct(const std::string& product) = 0;
    /// Held and incoming.
    virtual int GetTotalAmount() const = 0;
    virtual int GetAmount(const std::string& product) const = 0;
    virtual int GetIncomingAmount(const std::string& product) const = 0;
    /// Each entry is tried; true when all were done.
    virtual bool AddAmounts(const std::vector<TransactionProduct>& products) = 0;
    virtual bool SubstractAmounts(const std::vector<TransactionProduct>& products) = 0;
    virtual void AddIncomingProducts(const std::vector<TransactionProduct>& products) = 0;
    virtual void SubstractIncomingProducts(const std::vector<TransactionProduct>& products) = 0;
    /// False, changing nothing, when it would pass the limit.
    virtual bool AddAmount(const std::string& product, int amount) = 0;
    /// False, changing nothing, when not that much is held.
    virtual bool SubstractAmount(const std::string& product, int amount) = 0;
    virtual void AddIncomingProduct(const std::string& product, int amount) = 0;
    virtual void SubstractIncomingProduct(const std::string& product, int amount) = 0;
    /// 0 or less: no limit.
    virtual void SetMaxAmount(int value) = 0;
    virtual void SetMaxVisualAmount(int value) = 0;
    virtual void AddEventsListener(IDepositEventsListener& listener) = 0;
    virtual void RemoveEventsListener(IDepositEventsListener& listener) = 0;
};

using DepositsById = OrderedMap<std::string, std::shared_ptr<IDepositController>>;

/// The deposits of the level in play, by id.
class IDepositsSystem {
public:
    virtual ~IDepositsSystem() = default;

    virtual const DepositsById& Deposits() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    /// Throws when the id is taken or no controller is bound for the mode.
    virtual std::shared_ptr<IDepositController> Create(const std::string& id, const std::string& mode,
                                                       std::shared_ptr<DepositControllerConfig> config,
                                                       Engine::Component* instance) = 0;
    virtual std::shared_ptr<IDepositController> Find(const std::string& id) const = 0;
    virtual void RemoveAll() = 0;
    /// "deposit_" + base + "_001" and on, the first that is free.
    virtual std::string GetNextAvailableID(const std::string& baseID) const = 0;
    virtual bool AddDeposit(std::shared_ptr<IDepositController> deposit) = 0;
    virtual bool Transfer(const std::string& from, const std::string& to, const std::string& product, int amount,
                          bool skipFlyingProducts) = 0;
    virtual void Tick(float deltaTime) = 0;
};

} // namespace Velkaro::Drovane
