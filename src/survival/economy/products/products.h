#pragma once

#include "engine/container/injected.h"
#include "engine/core/ref.h"
#include "engine/scene/installer.h"
#include "kernel/settings/project_wide_settings.h"
#include "survival/economy/products/products_ports.h"

namespace Velkaro::Drovane {

/// One product as the settings asset holds it.
class ProductSettingsStaticModel final : public IProductStaticModel {
public:
    static void Describe(Type<ProductSettingsStaticModel>& type);

    std::shared_ptr<Engine::Sprite> QuestsIcon() const override { return IconForQuests; }
    const std::string& GetID() const override { return Id; }
    const std::string& GetLozalizationKey() const override { return LocalizationKey; }
    Engine::Transform* GetTemplate3d() const override;
    std::shared_ptr<Engine::Sprite> GetSprite() const override { return ProductSprite; }
    Engine::Image* GetImage() const override { return ProductImage.Get(); }
    bool HasCurrencyAssociated() const override { return _hasCurrencyAssociated; }
    const std::string& GetCurrencyAssociated() const override { return _currencyAssociated; }
    float GetBasePrice() const override { return ProductPrice; }
    float GetCurrencyValue() const override { return _currencyValue; }

    std::string Id;
    std::string LocalizationKey;
    Ref<Engine::SceneObject> Template3D;
    std::shared_ptr<Engine::Sprite> ProductSprite;
    std::shared_ptr<Engine::Sprite> IconForQuests;
    Ref<Engine::Image> ProductImage;
    float ProductPrice = 0;

private:
    bool _hasCurrencyAssociated = false;
    std::string _currencyAssociated;
    float _currencyValue = 1;
};

/// The products of the game, made in the editor.
class ProductSettings final : public Core::ProjectWideSettings<ProductSettings> {
public:
    static void Describe(Type<ProductSettings>& type);

    void SetupFirstTime() override { Products.clear(); }
    std::vector<std::shared_ptr<const IProductStaticModel>> GetProducts() const;
    /// The first whose id matches in any letter case; none, with an error logged, without one.
    const ProductSettingsStaticModel* GetProductSettings(const std::string& productId) const;

    std::vector<std::shared_ptr<ProductSettingsStaticModel>> Products;
};

/// Reads the products of the settings asset; two with one id are an error.
class ProductsSettingsRepository final : public IProductsRepository {
public:
    ProductsById GetAllProducts() const override;
};

/// The catalogue, built from the repository when the container makes the system.
class ProductsSystem final : public IProductsSystem {
public:
    static void Describe(Type<ProductsSystem>& type);

    std::shared_ptr<const IProductStaticModel> GetProduct(const std::string& id) const override;
    /// Listed once, as the catalogue is loaded: the heads-up display asks for it at every refresh.
    const std::vector<std::shared_ptr<const IProductStaticModel>>& GetAllProducts() const override { return _list; }
    float GetProductSellPrice(const std::string& id) const override { return GetProduct(id)->GetBasePrice(); }

private:
    void Initialize();

    Injected<IProductsRepository> _repository;
    ProductsById _products;
    std::vector<std::shared_ptr<const IProductStaticModel>> _list;
};

class ProductsDomainInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

class ProductsServicesInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

class ProductsUseCasesInstaller final : public Installer {
public:
    void InstallBindings(Container&) override {}
};

/// Binds the catalogue. A game that wants pooled product objects binds `ProductPoolService` itself.
class ProductsModuleInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Drovane
