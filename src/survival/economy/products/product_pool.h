#pragma once

#include "engine/container/injected.h"
#include "engine/core/ref.h"
#include "survival/world/shared/pool_behaviour.h"

#include <map>
#include <memory>
#include <string>

namespace Velkaro::Drovane {

/// A pooled object of one product.
class IProductPooleable : public IBehaviourPooleable {
public:
    virtual const std::string& Id() const = 0;
};

/// Reusable 3D objects of each product, one pool per product of the settings.
class IProductPoolService {
public:
    virtual ~IProductPoolService() = default;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    /// Throws `ProductNotFound` for a product without a pool.
    virtual IProductPooleable& SpawnProduct(const std::string& productId) = 0;
    /// A product without a pool stays where it is.
    virtual void DespawnProduct(IProductPooleable& product) = 0;
};

/// Its pools live under "Pool_Product_" objects below the parent that the game gives it.
class ProductPoolService final : public IProductPoolService {
public:
    static void Describe(Type<ProductPoolService>& type);

    explicit ProductPoolService(Engine::Transform& poolParent) : _poolParent(&poolParent) {}

    void Initialize() override;
    void Dispose() override;
    IProductPooleable& SpawnProduct(const std::string& productId) override;
    void DespawnProduct(IProductPooleable& product) override;

private:
    Injected<IComponentsSystem> _componentsSystem;
    Injected<Container> _container;
    Ref<Engine::Transform> _poolParent;
    std::map<std::string, std::unique_ptr<PoolBehaviour<IProductPooleable>>> _internalPools;
    std::map<std::string, Ref<Engine::Transform>> _poolParents;
};

} // namespace Velkaro::Drovane
