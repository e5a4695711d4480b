/*
 * Keeps counted stocks of products, shows them as stacked objects and moves stock between
 * deposits. DepositsSystem makes controllers through the container, gives each the shared product
 * pool and runs queued transfers, one each Tick. A controller changes its counts first, then the
 * visible stack, then tells the emitter and listeners, so a listener reads the finished state.
 * Stack objects come from the pool and go back to it switched off, while the visual data provider
 * places each slot. Incoming counts cover units that have left one deposit and are not yet stored
 * in another.
 */
#include "survival/economy/deposits/deposits_system.h"

#include "engine/container/container.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "modules/resources/resources_system.h"
#include "survival/economy/products/products_ports.h"
#include "survival/world/shared/module_exceptions.h"

#include <algorithm>
#include <fmt/format.h>

namespace Velkaro::Drovane {

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

/// Never below 0.
void Lower(DepositAmounts& amounts, const std::string& product, int amount) {
    // An unknown product changes nothing and gets no entry. An entry that falls to 0 stays:
    // RemoveVisibleProduct needs it there to take the last object off the stack.
    if (int* held = FindValue(amounts, product))
        *held = std::max(0, *held - amount);
}

} // namespace

Engine::Transform* AbstractDepositController::DepositTransform() const {
    return _instance ? &_instance->GetTransform() : nullptr;
}

void AbstractDepositController::Initialize(const std::string& id, std::shared_ptr<DepositControllerConfig> config,
                                           Engine::Component* instance) {
    // Clears what an earlier use left behind. Objects still shown are merely forgotten here; it is
    // Dispose that returns them to the pool, so it has to run first.
    _id = id;
    _amounts.clear();
    _incomingProducts.clear();
    _allowedProducts.clear();
    _allowAllProducts = false;
    _productsLocked.clear();
    _depositedProducts.clear();
    _eventsListeners.clear();
    _maxAmount = -1;
    _maxVisualAmount = std::numeric_limits<int>::max();
    _config = std::move(config);
    // Read from _config because the move above has emptied config. The pointers are copied once,
    // so a later change to the config does not reach them.
    _emitter = _config ? _config->listener : nullptr;
    _visualDataProvider = _config ? _config->visualDataProvider : nullptr;
    _productsPool = _config ? _config->productsPool : nullptr;
    _instance = instance;
}

// The stack's objects stay in the scene, idle in the pool: a pooled deposit object that comes back for another
// level would otherwise show the last level's stack under its own.
void AbstractDepositController::Dispose() {
    // Has to run while _productsPool is still set; the pointers are cleared below.
    for (const DepositedProduct& shown : _depositedProducts)
        if (Engine::Transform* object = shown.transform.Get()) {
            object->Owner().SetActive(false);
            if (_productsPool)
                _productsPool->PoolProductInstance(shown.id, object->Owner());
        }
    _emitter = nullptr;
    _visualDataProvider = nullptr;
    _productsPool = nullptr;
    _depositedProducts.clear();
    _depositedProducts.shrink_to_fit();
    _eventsListeners.clear();
}

// Adds to the list instead of replacing it. With stone locked, {wood, stone, iron} adds wood and
// iron and returns false.
bool AbstractDepositController::SetAllowedProducts(const std::vector<std::string>& products) {
    bool noneLocked = true;
    for (const std::string& product : products) {
        if (Contains(_productsLocked, product)) {
            noneLocked = false;
            continue;
        }
        if (!Contains(_allowedProducts, product))
            _allowedProducts.push_back(product);
    }
    return noneLocked;
}

bool AbstractDepositController::AllowsProducts(const std::vector<std::string>& products) const {
    if (_allowAllProducts)
        return true;
    // Asks the virtual AllowsProduct, so each kind applies its own rule. Products are judged one
    // at a time, and an empty list gives true.
    return std::all_of(products.begin(), products.end(),
                       [this](const std::string& product) { return AllowsProduct(product); });
}

bool AbstractDepositController::IsAllowed(const std::string& product) const {
    return _allowAllProducts || Contains(_allowedProducts, product);
}

bool AbstractDepositController::CanSubstractAmount(const std::string& product, int amount) const {
    return GetAmount(product) >= amount;
}

// The limit covers the deposit as a whole, hence the unused product. Incoming units hold their
// room: with a limit of 10, 6 stored and 3 incoming, 1 more fits and 2 do not.
bool AbstractDepositController::CanAddAmount(const std::string&, int amount) const {
    return !HasAmountLimit() || _maxAmount >= amount + GetTotalAmount();
}

void AbstractDepositController::LockProduct(const std::string& product) {
    if (!Contains(_productsLocked, product))
        _productsLocked.push_back(product);
}

void AbstractDepositController::UnlockProduct(const std::string& product) {
    std::erase(_productsLocked, product);
}

int AbstractDepositController::GetTotalAmount() const {
    int total = 0;
    for (const auto& [product, amount] : _amounts)
        total += amount;
    for (const auto& [product, amount] : _incomingProducts)
        total += amount;
    return total;
}

bool AbstractDepositController::AddAmounts(const std::vector<TransactionProduct>& products) {
    bool all = true;
    // AddAmount stands before && so that it runs even after an earlier entry failed. With room for
    // 5, entries of 3, 4 and 2 store the first and third and return false.
    for (const TransactionProduct& entry : products)
        all = AddAmount(entry.productId, entry.amount) && all;
    return all;
}

bool AbstractDepositController::SubstractAmounts(const std::vector<TransactionProduct>& products) {
    bool all = true;
    for (const TransactionProduct& entry : products)
        all = SubstractAmount(entry.productId, entry.amount) && all;
    return all;
}

void AbstractDepositController::AddIncomingProducts(const std::vector<TransactionProduct>& products) {
    for (const TransactionProduct& entry : products)
        AddIncomingProduct(entry.productId, entry.amount);
}

void AbstractDepositController::SubstractIncomingProducts(const std::vector<TransactionProduct>& products) {
    for (const TransactionProduct& entry : products)
        SubstractIncomingProduct(entry.productId, entry.amount);
}

void AbstractDepositController::AddIncomingProduct(const std::string& product, int amount) {
    if (amount > 0)
        _incomingProducts[product] += amount;
}

void AbstractDepositController::SubstractIncomingProduct(const std::string& product, int amount) {
    Lower(_incomingProducts, product, amount);
}

template <class Tell>
void AbstractDepositController::TellEveryone(Tell tell) {
    if (_emitter)
        tell(static_cast<IDepositEventsEmitter&>(*_emitter));
    // Loops over a copy, so a listener may add or remove listeners while it is being told; the
    // change counts from the next event.
    for (IDepositEventsListener* listener : std::vector(_eventsListeners))
        if (listener)
            tell(*listener);
}

bool AbstractDepositController::AddAmount(const std::string& product, int amount) {
    // The total includes incoming units, so an arriving unit must leave the incoming count before
    // it is added here. With a limit of 10, 6 stored and 4 incoming, adding 1 first would make 11
    // and be refused.
    if (HasAmountLimit() && GetTotalAmount() + amount > _maxAmount)
        return false;
    // An amount of 0 makes no entry, though listeners are still told of it.
    if (amount > 0)
        _amounts[product] += amount;
    for (int i = 0; i < amount; ++i)
        AddVisibleProduct(product);
    TellEveryone([&](auto& heard) { heard.OnAdd(*this, product, amount); });
    return true;
}

bool AbstractDepositController::SubstractAmount(const std::string& product, int amount) {
    // All or nothing: with 3 stored, asking for 4 changes nothing and tells nobody.
    if (GetAmount(product) < amount)
        return false;
    if (amount > 0)
        Lower(_amounts, product, amount);
    // Comes after the count is lowered, because RemoveVisibleProduct compares the objects shown
    // with the new amount.
    for (int i = 0; i < amount; ++i)
        RemoveVisibleProduct(product);
    TellEveryone([&](auto& heard) { heard.OnSubstract(*this, product, amount); });
    return true;
}

// Needs _visualDataProvider, which both callers check first. The slot's pose is local to the
// deposit's transform, so that becomes the parent.
void AbstractDepositController::PlaceAtSlot(Engine::Transform& object, int slot) const {
    object.Owner().SetParent(&_visualDataProvider->GetDepositTransform().Owner(), Engine::Keep::LocalPose);
    object.SetLocalPosition(_visualDataProvider->GetSlotLocalPosition(slot));
    object.SetLocalRotation(_visualDataProvider->GetSlotLocalRotation(slot));
}

void AbstractDepositController::AddVisibleProduct(const std::string& product) {
    // Past the visual cap, or without a provider or pool, a unit is stored but not shown.
    if (static_cast<int>(_depositedProducts.size()) >= _maxVisualAmount || !_visualDataProvider || !_productsPool)
        return;
    Engine::SceneObject& object = _productsPool->GetProductInstance(product);
    PlaceAtSlot(object.GetTransform(), static_cast<int>(_depositedProducts.size()));
    object.SetActive(true);
    _depositedProducts.push_back({product, &object.GetTransform()});
}

void AbstractDepositController::RemoveVisibleProduct(const std::string& product) {
    const auto last = std::find_if(_depositedProducts.rbegin(), _depositedProducts.rend(),
                                   [&](const DepositedProduct& shown) { return shown.id == product; });
    if (last == _depositedProducts.rend() || !_amounts.count(product))
        return;
    const int shown = static_cast<int>(std::count_if(_depositedProducts.begin(), _depositedProducts.end(),
                                                     [&](const DepositedProduct& one) { return one.id == product; }));
    // Removes an object only when more are shown than units remain. With a cap of 3 and 5 stored,
    // taking 1 leaves 4 and all 3 objects stay; taking 2 more leaves 2, so the first call removes
    // one object and the second stops here.
    if (shown < _amounts.at(product) + 1)
        return;
    if (Engine::Transform* object = last->transform.Get()) {
        object->Owner().SetActive(false);
        if (_productsPool)
            _productsPool->PoolProductInstance(product, object->Owner());
    }
    // Turns the reverse iterator into the forward one for the same element, as erase needs. last
    // is invalid from here on.
    _depositedProducts.erase(std::next(last).base());
    if (!_visualDataProvider)
        return;
    // Closes the gap, so that an index in the list is again the slot and the next object added
    // lands on a free one.
    for (int slot = 0; slot < static_cast<int>(_depositedProducts.size()); ++slot)
        if (Engine::Transform* object = _depositedProducts[slot].transform.Get())
            PlaceAtSlot(*object, slot);
}

void AbstractDepositController::AddEventsListener(IDepositEventsListener& listener) {
    if (std::find(_eventsListeners.begin(), _eventsListeners.end(), &listener) == _eventsListeners.end())
        _eventsListeners.push_back(&listener);
}

void AbstractDepositController::RemoveEventsListener(IDepositEventsListener& listener) {
    std::erase(_eventsListeners, &listener);
}

void DepositsSystem::Describe(Type<DepositsSystem>& type) {
    type.Inject<&DepositsSystem::_container>();
    type.InjectOptional<&DepositsSystem::_flyingProductsSystem>();
    type.Inject<&DepositsSystem::_productsPool>();
}

void DepositsSystem::Initialize() {
    _productsPool->Initialize();
}

void DepositsSystem::Dispose() {
    // Deposits go first because they hand their objects back to the pool, which is emptied last.
    for (const auto& [id, deposit] : _deposits)
        deposit->Dispose();
    _deposits.clear();
    _pendingTransfers.clear();
    _productsPool->Dispose();
}

std::shared_ptr<IDepositController> DepositsSystem::Create(const std::string& id, const std::string& mode,
                                                           std::shared_ptr<DepositControllerConfig> config,
                                                           Engine::Component* instance) {
    if (const auto found = _deposits.find(id); found != _deposits.end())
        throw DepositAlreadyExistsException(id, found->second->Config() ? found->second->Config()->DebugData : nullptr);
    if (!config)
        config = std::make_shared<DepositControllerConfig>();
    // Replaces any pool the caller set, so deposits made here share one.
    config->productsPool = _productsPool.Get();
    std::shared_ptr<IDepositController> controller;
    // A resolve that throws and one that gives null end in the same exception, with the mode and
    // debug data in it.
    try {
        controller = _container->ResolveNew<IDepositController>(mode);
    } catch (const std::exception&) {
        throw DepositControllerNotInstalledException(mode, config->DebugData);
    }
    if (!controller)
        throw DepositControllerNotInstalledException(mode, config->DebugData);
    _deposits[id] = controller;
    controller->Initialize(id, std::move(config), instance);
    return controller;
}

std::shared_ptr<IDepositController> DepositsSystem::Find(const std::string& id) const {
    return ValueOr(_deposits, id);
}

void DepositsSystem::RemoveAll() {
    std::vector<std::string> ids;
    for (const auto& [id, deposit] : _deposits)
        ids.push_back(id);
    for (const std::string& id : ids) {
        const std::shared_ptr<IDepositController> deposit = _deposits.at(id);
        // Leaves the registry before Dispose, so Find cannot return a deposit that is being taken
        // down; the local pointer keeps it alive meanwhile.
        _deposits.erase(id);
        deposit->Dispose();
    }
}

// Takes the lowest free number: for base wood with 001 and 003 registered it gives
// deposit_wood_002. Nothing is reserved, so a second call returns the same id until a deposit is
// registered under it.
std::string DepositsSystem::GetNextAvailableID(const std::string& baseID) const {
    std::string candidate;
    for (int n = 1; n <= 999; ++n) {
        candidate = fmt::format("deposit_{}_{:03}", baseID, n);
        if (!_deposits.count(candidate))
            return candidate;
    }
    return candidate;
}

// Takes the controller as it is. It has to be initialized already, since its Id becomes the key.
bool DepositsSystem::AddDeposit(std::shared_ptr<IDepositController> deposit) {
    if (!deposit || _deposits.count(deposit->Id()))
        return false;
    _deposits[deposit->Id()] = std::move(deposit);
    return true;
}

// Run when a transfer is asked for and again when its turn comes, because stock and room can
// change in between.
bool DepositsSystem::IsValid(const PellmoorDepositsTransfer& transfer) const {
    const std::shared_ptr<IDepositController> from = Find(transfer.from);
    const std::shared_ptr<IDepositController> to = Find(transfer.to);
    return transfer.amount != 0 && from && to && from->AllowsProduct(transfer.product) &&
           from->CanSubstractAmount(transfer.product, transfer.amount) && to->AllowsProduct(transfer.product) &&
           to->CanAddAmount(transfer.product, transfer.amount);
}

// A result of true means queued, not done. With 5 stored, two requests for 4 both pass; the first
// leaves 1, and Tick then drops the second.
bool DepositsSystem::Transfer(const std::string& from, const std::string& to, const std::string& product, int amount,
                              bool skipFlyingProducts) {
    PellmoorDepositsTransfer transfer{from, to, product, amount, skipFlyingProducts};
    if (!IsValid(transfer))
        return false;
    _pendingTransfers.push_back(std::move(transfer));
    return true;
}

void DepositsSystem::Tick(float) {
    if (_pendingTransfers.empty())
        return;
    // Off the queue before the check, so an invalid transfer does not hold up those behind it.
    const PellmoorDepositsTransfer transfer = std::move(_pendingTransfers.front());
    _pendingTransfers.pop_front();
    if (!IsValid(transfer))
        return;
    const std::shared_ptr<IDepositController> from = Find(transfer.from);
    const std::shared_ptr<IDepositController> to = Find(transfer.to);
    to->LockProduct(transfer.product);
    from->SubstractAmount(transfer.product, transfer.amount);
    if (transfer.skipFlyingProducts) {
        to->AddAmount(transfer.product, transfer.amount);
        to->UnlockProduct(transfer.product);
        return;
    }
    const Ref<Prototype::IResourceController> flying =
        _flyingProductsSystem ? _flyingProductsSystem->Find(transfer.product) : nullptr;
    // Units go one by one, so a transfer of 3 makes three Add(1) calls, each after its unit has
    // taken up room in the target. This branch neither stores the units nor lifts the lock.
    for (int i = 0; i < transfer.amount; ++i) {
        to->AddIncomingProduct(transfer.product, 1);
        if (flying)
            flying->Add(1);
    }
}

void DepositsProductPool::Describe(Type<DepositsProductPool>& type) {
    type.Inject<&DepositsProductPool::_productsSystem>();
}

// Reuses the object that has been idle longest and copies the template only when none is left. A
// reused object comes as its last user left it, so the caller has to place and activate it.
Engine::SceneObject& DepositsProductPool::GetProductInstance(const std::string& productId) {
    std::deque<Ref<Engine::SceneObject>>& idle = _instances[productId];
    while (!idle.empty()) {
        const Ref<Engine::SceneObject> object = idle.front();
        idle.pop_front();
        if (object)
            return *object;
    }
    const Engine::Transform* productTemplate = _productsSystem->GetProduct(productId)->GetTemplate3d();
    if (!productTemplate)
        throw ProductNotFound(productId);
    return Engine::Instantiate(productTemplate->Owner());
}

// The caller switches the object off first and hands it in once; doubles are not filtered out.
void DepositsProductPool::PoolProductInstance(const std::string& productId, Engine::SceneObject& instance) {
    _instances[productId].emplace_back(&instance);
}

void DepositVisualDataGridStack::Describe(Type<DepositVisualDataGridStack>& type) {
    type.Field<&DepositVisualDataGridStack::_gridSize>("_gridSize");
    type.Field<&DepositVisualDataGridStack::_space>("_space");
    type.Field<&DepositVisualDataGridStack::_offset>("_offset");
    type.Field<&DepositVisualDataGridStack::_forceLocalRotation>("_forceLocalRotation");
    type.Field<&DepositVisualDataGridStack::_forcedLocalRotation>("_forcedLocalRotation");
}

// The factor is a quarter, not a half, and x and z are shifted in opposite senses: stored stacks are laid out so.
Vec3 DepositVisualDataGridStack::GetSlotLocalPosition(int slot) const {
    // Sizes below 1 count as 1, which keeps the divisor from being 0.
    const int x = std::max(1, _gridSize.x);
    const int y = std::max(1, _gridSize.y);
    const int perLayer = x * y;
    // One layer fills before the next starts. In a 2 by 3 grid slot 7 falls in layer 1 with i = 1;
    // spacing 1 and offset 0 then give x = -0.25, y = 1 and z = 1 + 0.5.
    const int layer = slot / perLayer;
    const int i = slot % perLayer;
    return {_offset.x + _space.x * static_cast<float>(i / x) - _space.x * static_cast<float>(x - 1) * 0.25f,
            _offset.y + _space.y * static_cast<float>(layer),
            _offset.z + _space.z * static_cast<float>(i % x) + _space.z * static_cast<float>(y - 1) * 0.25f};
}

Quat DepositVisualDataGridStack::GetSlotLocalRotation(int) const {
    return _forceLocalRotation ? FromEuler(_forcedLocalRotation) : GetTransform().LocalRotation();
}

void DepositDomainInstaller::InstallBindings(Container& container) {
    container.Bind<DepositsSystem>().As<IDepositsSystem>();
    // Transient, because a controller holds the state of a single deposit. The id is the mode that
    // Create resolves by, so a new kind needs its own binding here.
    container.Bind<MultipleProductDepositController>()
        .As<IDepositController>()
        .WithId(EnumName(EDepositType::MULTIPLE_PRODUCT))
        .Transient();
    container.Bind<VariableOnEmptyDepositController>()
        .As<IDepositController>()
        .WithId(EnumName(EDepositType::VARIABLE_ON_EMPTY))
        .Transient();
}

void DepositServicesInstaller::InstallBindings(Container& container) {
    container.Bind<DepositsProductPool>().As<IDepositsProductPool>();
}

void DepositModuleInstaller::InstallBindings(Container& container) {
    DepositDomainInstaller().InstallBindings(container);
    DepositServicesInstaller().InstallBindings(container);
    DepositUseCasesInstaller().InstallBindings(container);
}

} // namespace Velkaro::Drovane
