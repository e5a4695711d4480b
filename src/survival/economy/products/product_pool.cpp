/*
 * Builds one object pool per product that has a 3D template, and lends and takes back objects by
 * product id. Initialize fills the pools and their parent objects under the same ids, so it has to
 * run before the first spawn; Dispose empties both maps.
 */
#include "survival/economy/products/product_pool.h"

#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"
#include "survival/economy/products/products.h"

namespace Velkaro::Drovane {

void ProductPoolService::Describe(Type<ProductPoolService>& type) {
    type.Inject<&ProductPoolService::_componentsSystem>();
    type.Inject<&ProductPoolService::_container>();
}

void ProductPoolService::Initialize() {
    _internalPools.clear();
    _poolParents.clear();
    const std::shared_ptr<ProductSettings> settings = ProductSettings::GetSettings();
    if (!settings)
        return;
    for (const std::shared_ptr<const IProductStaticModel>& product : settings->GetProducts()) {
        Engine::Transform* productTemplate = product ? product->GetTemplate3d() : nullptr;
        // A product skipped here gets no pool, so SpawnProduct throws for its id.
        if (!productTemplate)
            continue;
        Engine::SceneObject& parent = Engine::SceneObject::Create("Pool_Product_" + product->GetID(),
                                                                  _poolParent ? &_poolParent->Owner() : nullptr);
        _poolParents[product->GetID()] = &parent.GetTransform();
        _internalPools[product->GetID()] = std::make_unique<PoolBehaviour<IProductPooleable>>(
            *productTemplate, parent.GetTransform(), *_container, *_componentsSystem);
    }
}

void ProductPoolService::Dispose() {
    // Each pool is disposed while the map still owns it; clearing first would destroy the pools
    // without that call.
    for (auto& [id, pool] : _internalPools)
        pool->Dispose();
    _internalPools.clear();
    _poolParents.clear();
}

IProductPooleable& ProductPoolService::SpawnProduct(const std::string& productId) {
    const auto found = _internalPools.find(productId);
    if (found == _internalPools.end())
        throw ProductNotFound(productId);
    return found->second->Take();
}

void ProductPoolService::DespawnProduct(IProductPooleable& product) {
    const auto found = _internalPools.find(product.Id());
    if (found == _internalPools.end())
        return;
    found->second->Release(product);
    // Initialize sets a parent for each id before its pool, so an id that got this far has an
    // entry and the lookup adds none.
    if (const Ref<Engine::Transform>& parent = _poolParents[product.Id()])
        product.GetSceneObject().SetParent(&parent->Owner());
}

} // namespace Velkaro::Drovane
