#pragma once

#include "engine/core/ordered_map.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Velkaro::Engine {
class Image;
class Sprite;
class Transform;
} // namespace Velkaro::Engine

namespace Velkaro::Drovane {

/// One product of the catalogue: what is carried, stored and paid in a level.
class IProductStaticModel {
public:
    virtual ~IProductStaticModel() = default;

    /// Shown for the product in quest and goal lists.
    virtual std::shared_ptr<Engine::Sprite> QuestsIcon() const = 0;
    virtual const std::string& GetID() const = 0;
    virtual const std::string& GetLozalizationKey() const = 0;
    /// One unit, to be copied; none when the record has no template.
    virtual Engine::Transform* GetTemplate3d() const = 0;
    virtual std::shared_ptr<Engine::Sprite> GetSprite() const = 0;
    virtual Engine::Image* GetImage() const = 0;
    /// Whether one unit turns into a unit of a resource.
    virtual bool HasCurrencyAssociated() const = 0;
    /// That resource's id.
    virtual const std::string& GetCurrencyAssociated() const = 0;
    virtual float GetBasePrice() const = 0;
    virtual float GetCurrencyValue() const = 0;
};

/// Asked for a product id that the catalogue does not hold.
class ProductNotFound : public std::runtime_error {
public:
    explicit ProductNotFound(const std::string& productId)
        : std::runtime_error("Product " + productId +
                             " doesn't exists in the list of products. Add it to the products settings"),
          MissingProductId(productId) {}

    std::string MissingProductId;
};

using ProductsById = OrderedMap<std::string, std::shared_ptr<const IProductStaticModel>>;

/// The product catalogue, by exact id.
class IProductsSystem {
public:
    virtual ~IProductsSystem() = default;

    /// Throws `ProductNotFound` for an id it does not hold; case counts.
    virtual std::shared_ptr<const IProductStaticModel> GetProduct(const std::string& id) const = 0;
    /// In the catalogue's order.
    virtual const std::vector<std::shared_ptr<const IProductStaticModel>>& GetAllProducts() const = 0;
    virtual float GetProductSellPrice(const std::string& id) const = 0;
};

class IProductsRepository {
public:
    virtual ~IProductsRepository() = default;

    /// A new map each time.
    virtual ProductsById GetAllProducts() const = 0;
};

} // namespace Velkaro::Drovane
