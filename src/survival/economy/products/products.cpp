/*
 * Turns the product list of the settings asset into the catalogue that the game looks up by id.
 * The repository reads the settings into a map and refuses duplicates; ProductsSystem loads that
 * map once its repository is injected and keeps a flat list of the same records beside it. Records
 * are shared by pointer, so map, list and settings refer to the same objects.
 */
#include "survival/economy/products/products.h"

#include "engine/container/container.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"

namespace Velkaro::Drovane {

void ProductSettingsStaticModel::Describe(Type<ProductSettingsStaticModel>& type) {
    type.Field<&ProductSettingsStaticModel::Id>("Id");
    type.Field<&ProductSettingsStaticModel::LocalizationKey>("LocalizationKey");
    type.Field<&ProductSettingsStaticModel::Template3D>("Template3D");
    type.Field<&ProductSettingsStaticModel::ProductSprite>("ProductSprite");
    type.Field<&ProductSettingsStaticModel::IconForQuests>("IconForQuests");
    type.Field<&ProductSettingsStaticModel::ProductImage>("ProductImage");
    type.Field<&ProductSettingsStaticModel::ProductPrice>("ProductPrice");
    type.Field<&ProductSettingsStaticModel::_hasCurrencyAssociated>("_hasCurrencyAssociated");
    type.Field<&ProductSettingsStaticModel::_currencyAssociated>("_currencyAssociated");
    type.Field<&ProductSettingsStaticModel::_currencyValue>("_currencyValue");
}

Engine::Transform* ProductSettingsStaticModel::GetTemplate3d() const {
    return Template3D ? &Template3D->GetTransform() : nullptr;
}

void ProductSettings::Describe(Type<ProductSettings>& type) {
    type.Field<&ProductSettings::Products>("Products");
}

std::vector<std::shared_ptr<const IProductStaticModel>> ProductSettings::GetProducts() const {
    // Copies the pointers and not the records. Null entries of the asset stay in the result, so
    // callers have to test each one.
    return {Products.begin(), Products.end()};
}

const ProductSettingsStaticModel* ProductSettings::GetProductSettings(const std::string& productId) const {
    // Letter case is ignored here, unlike in ProductsSystem::GetProduct: with "Wood" listed,
    // "wood" finds the record here but throws there. The returned pointer is owned by the list.
    for (const std::shared_ptr<ProductSettingsStaticModel>& product : Products)
        if (product && Strings::EqualsIgnoreCase(product->Id, productId))
            return product.get();
    Log::Error("Product {} could not be found", productId);
    return nullptr;
}

ProductsById ProductsSettingsRepository::GetAllProducts() const {
    ProductsById products;
    const std::shared_ptr<ProductSettings> settings = ProductSettings::GetSettings();
    if (!settings)
        return products;
    for (const std::shared_ptr<const IProductStaticModel>& product : settings->GetProducts())
        if (product && !products.emplace(product->GetID(), product).second)
            throw Error("The product {} is listed twice in the product settings", product->GetID());
    return products;
}

void ProductsSystem::Describe(Type<ProductsSystem>& type) {
    type.Inject<&ProductsSystem::_repository>();
    // Initialize reads _repository, so it must wait until injection is done.
    type.AfterInject<&ProductsSystem::Initialize>();
}

void ProductsSystem::Initialize() {
    _products = _repository->GetAllProducts();
    _list.clear();
    _list.reserve(_products.size());
    for (const auto& [id, product] : _products)
        _list.push_back(product);
}

std::shared_ptr<const IProductStaticModel> ProductsSystem::GetProduct(const std::string& id) const {
    const auto found = _products.find(id);
    // A null entry counts as missing, so callers can use the result without a check, as
    // GetProductSellPrice does.
    if (found == _products.end() || !found->second)
        throw ProductNotFound(id);
    return found->second;
}

void ProductsDomainInstaller::InstallBindings(Container& container) {
    container.Bind<ProductsSystem>().As<IProductsSystem>();
}

void ProductsServicesInstaller::InstallBindings(Container& container) {
    container.Bind<ProductsSettingsRepository>().As<IProductsRepository>();
}

void ProductsModuleInstaller::InstallBindings(Container& container) {
    ProductsDomainInstaller().InstallBindings(container);
    ProductsServicesInstaller().InstallBindings(container);
    ProductsUseCasesInstaller().InstallBindings(container);
}

} // namespace Velkaro::Drovane
