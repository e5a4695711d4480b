/*
 * Declares the deposit controllers, the registry that keeps them, the pool of product objects, the
 * grid layout and the installers that bind them. AbstractDepositController holds the whole working
 * of a deposit, and a kind of deposit adds just its AllowsProduct rule. DepositsSystem asks that
 * rule before a transfer, but AddAmount does not, so code that adds directly has to ask first. The
 * system lends its pool to the controllers it creates as a raw pointer, so the pool has to last
 * until they are disposed.
 */
#pragma once

#include "engine/container/injected.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/installer.h"
#include "survival/economy/deposits/deposits_ports.h"

#include <deque>
#include <map>

namespace Velkaro::Prototype {
class IResourcesSystem;
}

namespace Velkaro::Drovane {

class IProductsSystem;

/// What every kind of deposit shares; a kind says only which products it takes.
class AbstractDepositController : public IDepositController {
public:
    const std::string& Id() const override { return _id; }
    const DepositAmounts& Amounts() const override { return _amounts; }
    const DepositAmounts& IncomingProducts() const override { return _incomingProducts; }
    const std::vector<std::string>& AllowedProducts() const override { return _allowedProducts; }
    IDepositsVisualDataProvider* VisualDataProvider() const override { return _visualDataProvider; }
    const std::shared_ptr<DepositControllerConfig>& Config() const override { return _config; }
    bool AllowAllProducts() const override { return _allowAllProducts; }
    // Without a limit this stays false. Incoming units count, so a deposit can be full before they
    // arrive.
    bool IsFull() const override { return _maxAmount > 0 && GetTotalAmount() >= _maxAmount; }
    int MaxAmount() const override { return _maxAmount; }
    // Zero and negative limits both mean no limit.
    bool HasAmountLimit() const override { return _maxAmount > 0; }
    Engine::Transform* DepositTransform() const override;
    const std::vector<DepositedProduct>& DepositedProducts() const override { return _depositedProducts; }
    void Initialize(const std::string& id, std::shared_ptr<DepositControllerConfig> config,
                    Engine::Component* instance) override;
    void Dispose() override;
    void SetAllowAllProducts(bool value) override { _allowAllProducts = value; }
    bool SetAllowedProducts(const std::vector<std::string>& products) override;
    bool AllowsProducts(const std::vector<std::string>& products) const override;
    bool CanSubstractAmount(const std::string& product, int amount) const override;
    bool CanAddAmount(const std::string& product, int amount) const override;
    void LockProduct(const std::string& product) override;
    void UnlockProduct(const std::string& product) override;
    int GetTotalAmount() const override;
    // Leaves out incoming units, which GetTotalAmount includes.
    int GetAmount(const std::string& product) const override { return ValueOr(_amounts, product); }
    int GetIncomingAmount(const std::string& product) const override { return ValueOr(_incomingProducts, product); }
    bool AddAmounts(const std::vector<TransactionProduct>& products) override;
    bool SubstractAmounts(const std::vector<TransactionProduct>& products) override;
    void AddIncomingProducts(const std::vector<TransactionProduct>& products) override;
    void SubstractIncomingProducts(const std::vector<TransactionProduct>& products) override;
    bool AddAmount(const std::string& product, int amount) override;
    bool SubstractAmount(const std::string& product, int amount) override;
    void AddIncomingProduct(const std::string& product, int amount) override;
    void SubstractIncomingProduct(const std::string& product, int amount) override;
    // Trims nothing: a deposit above its new limit keeps its units, and AddAmount refuses more
    // until enough have gone.
    void SetMaxAmount(int value) override { _maxAmount = value; }
    // Holds for objects added from now on; those already shown stay.
    void SetMaxVisualAmount(int value) override { _maxVisualAmount = value; }
    void AddEventsListener(IDepositEventsListener& listener) override;
    void RemoveEventsListener(IDepositEventsListener& listener) override;

protected:
    bool IsAllowed(const std::string& product) const;

private:
    void AddVisibleProduct(const std::string& product);
    void RemoveVisibleProduct(const std::string& product);
    void PlaceAtSlot(Engine::Transform& object, int slot) const;
    // Defined in the .cpp, so only code there can use it.
    template <class Tell>
    void TellEveryone(Tell tell);

    std::string _id;
    // Stored units by product. An entry that runs out stays at 0, so finding a key does not prove
    // there is stock.
    DepositAmounts _amounts;
    // Units on their way here. They use up room under the limit but cannot be taken out yet.
    DepositAmounts _incomingProducts;
    std::vector<std::string> _allowedProducts;
    bool _allowAllProducts = false;
    // Products that SetAllowedProducts refuses to add. Each is listed once, so a single unlock
    // lifts any number of locks; a product already allowed stays allowed.
    std::vector<std::string> _productsLocked;
    // In slot order: the index of an entry is its slot. There can be fewer entries than stored
    // units because of the visual cap.
    std::vector<DepositedProduct> _depositedProducts;
    // Not owned; a listener has to be removed before it is destroyed.
    std::vector<IDepositEventsListener*> _eventsListeners;
    int _maxAmount = -1;
    int _maxVisualAmount = std::numeric_limits<int>::max();
    std::shared_ptr<DepositControllerConfig> _config;
    // This pointer and the two below are borrowed from _config in Initialize and cleared in
    // Dispose, so they can be null.
    IDepositEventsEmitter* _emitter = nullptr;
    IDepositsVisualDataProvider* _visualDataProvider = nullptr;
    IDepositsProductPool* _productsPool = nullptr;
    Ref<Engine::Component> _instance;
};

/// Takes the products it lists, or all.
class MultipleProductDepositController final : public AbstractDepositController {
public:
    bool AllowsProduct(const std::string& product) const override { return IsAllowed(product); }
};

/// Also takes any product while it is empty.
class VariableOnEmptyDepositController final : public AbstractDepositController {
public:
    bool AllowsProduct(const std::string& product) const override {
        // The total includes incoming units, so the first unit on its way already ends the empty
        // state and leaves only the listed products.
        return IsAllowed(product) || GetTotalAmount() == 0;
    }
};

/// The registry of the level's deposits, and transfers between them, one each tick.
class DepositsSystem final : public IDepositsSystem {
public:
    static void Describe(Type<DepositsSystem>& type);

    const DepositsById& Deposits() const override { return _deposits; }
    void Initialize() override;
    void Dispose() override;
    std::shared_ptr<IDepositController> Create(const std::string& id, const std::string& mode,
                                               std::shared_ptr<DepositControllerConfig> config,
                                               Engine::Component* instance) override;
    std::shared_ptr<IDepositController> Find(const std::string& id) const override;
    void RemoveAll() override;
    std::string GetNextAvailableID(const std::string& baseID) const override;
    bool AddDeposit(std::shared_ptr<IDepositController> deposit) override;
    bool Transfer(const std::string& from, const std::string& to, const std::string& product, int amount,
                  bool skipFlyingProducts) override;
    /// Ignores the time.
    void Tick(float deltaTime) override;

private:
    bool IsValid(const PellmoorDepositsTransfer& transfer) const;

    Injected<Container> _container;
    // Optional, so it is tested before use.
    Injected<Prototype::IResourcesSystem> _flyingProductsSystem;
    Injected<IDepositsProductPool> _productsPool;
    DepositsById _deposits;
    // Oldest first. Each entry passed IsValid when it was queued and is checked again when Tick
    // takes it.
    std::deque<PellmoorDepositsTransfer> _pendingTransfers;
};

/// Idle product objects by product; a new one is a copy of the product's template.
class DepositsProductPool final : public IDepositsProductPool {
public:
    static void Describe(Type<DepositsProductPool>& type);

    void Initialize() override {}
    /// The idle objects stay in the scene.
    void Dispose() override { _instances.clear(); }
    Engine::SceneObject& GetProductInstance(const std::string& productId) override;
    void PoolProductInstance(const std::string& productId, Engine::SceneObject& instance) override;

private:
    // An object may be gone by the time it is wanted; GetProductInstance drops such a reference
    // and tries the next.
    std::map<std::string, std::deque<Ref<Engine::SceneObject>>> _instances;
    Injected<IProductsSystem> _productsSystem;
};

/// Lays a deposit's objects out in a grid of X by Y slots a layer, layer over layer.
class DepositVisualDataGridStack final : public Component, public IDepositsVisualDataProvider {
public:
    static void Describe(Type<DepositVisualDataGridStack>& type);

    Engine::Transform& GetDepositTransform() override { return GetTransform(); }
    Vec3 GetSlotLocalPosition(int slot) const override;
    Quat GetSlotLocalRotation(int slot) const override;

    // X times Y gives the slots in a layer.
    Vec2Int _gridSize{1, 1};
    // Distance between neighbouring slots; y is the step from layer to layer.
    Vec3 _space{1, 1, 1};
    Vec3 _offset{0, 0, 0};
    bool _forceLocalRotation = false;
    // Euler angles, used only while _forceLocalRotation is true.
    Vec3 _forcedLocalRotation{0, 0, 0};
};

class DepositDomainInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

class DepositServicesInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

// Binds nothing, yet DepositModuleInstaller runs it along with the other two.
class DepositUseCasesInstaller final : public Installer {
public:
    void InstallBindings(Container&) override {}
};

class DepositModuleInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Drovane
