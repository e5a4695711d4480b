#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Velkaro::Drovane {

/// One product of the catalogue: what is carried, stored and paid in a level.
class IProductStaticModel {
public:
    virtual ~IProductStaticModel() = default;

    virtual const std::string& GetID() const = 0;
    virtual const std::string& GetLozalizationKey() const = 0;
    /// Whether one unit converts into a currency resource.
    virtual bool HasCurrencyAssociated() const = 0;
    /// The id of that resource.
    virtual const std::string& GetCurrencyAssociated() const = 0;
    virtual float GetBasePrice() const = 0;
    /// Of one unit, in the currency.
    virtual float GetCurrencyValue() const = 0;
};

/// Asked for a product id that the catalogue lacks; the id is compared exactly.
class ProductNotFound : public std::runtime_error {
public:
    explicit ProductNotFound(const std::string& productId)
        : std::runtime_error("Product " + productId +
                             " doesn't exists in the list of products. Add it to the products settings"),
          MissingProductId(productId) {}

    std::string MissingProductId;
};

/// The catalogue of products, by exact id.
class IProductsSystem {
public:
    virtual ~IProductsSystem() = default;

    /// Throws `ProductNotFound` for an id that it lacks.
    virtual std::shared_ptr<const IProductStaticModel> GetProduct(const std::string& id) const = 0;
    virtual std::vector<std::shared_ptr<const IProductStaticModel>> GetAllProducts() const = 0;
    virtual float GetProductSellPrice(const std::string& id) const = 0;
};

} // namespace Velkaro::Drovane
