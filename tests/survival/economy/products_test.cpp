/*
 * Checks the product catalogue read from a settings asset and the pool that hands out units of a
 * product. The catalogue tests mount YAML text at the settings path and look products up through
 * the installed module. The pool test mounts a template as well and follows one unit through
 * spawning, returning and being spawned again.
 */
#include "engine/assets/assets.h"
#include "engine/container/container.h"
#include "survival/economy/products/product_pool.h"
#include "survival/economy/products/products.h"
#include "survival/types.h"
#include "tests/engine/support/test_engine.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ProductsTest : testing::Test {
    /// The catalogue over a settings asset of that text.
    IProductsSystem& Catalogue(const std::string& settings) {
        // Mounted before the module is installed and resolved, so the catalogue is built from this
        // text.
        Assets::Mount("settings/ProductSettings.yaml", settings);
        ProductsModuleInstaller().InstallBindings(engine.GetContainer());
        return engine.GetContainer().Resolve<IProductsSystem>();
    }

    static std::vector<std::string> Ids(const std::vector<std::shared_ptr<const IProductStaticModel>>& products) {
        std::vector<std::string> ids;
        for (const auto& product : products)
            ids.push_back(product->GetID());
        return ids;
    }

    Testing::TestEngine engine{{RegisterSurvivalTypes}};
};

TEST_F(ProductsTest, TheCatalogueFindsOnlyTheExactIdWhereTheSettingsIgnoreTheCase) {
    IProductsSystem& products = Catalogue(R"(
Products:
  - {Id: wood, ProductPrice: 2, _hasCurrencyAssociated: true, _currencyAssociated: wood}
  - {Id: scraps}
)");
    EXPECT_THAT(Ids(products.GetAllProducts()), ElementsAre("wood", "scraps"));
    EXPECT_EQ(products.GetProduct("wood")->GetCurrencyAssociated(), "wood");
    EXPECT_EQ(products.GetProductSellPrice("wood"), 2);
    // The catalogue throws on a miss, and the exception names the id as it was asked for, with its
    // case unchanged.
    try {
        products.GetProduct("WOOD");
        ADD_FAILURE() << "the catalogue compares ids exactly";
    } catch (const ProductNotFound& error) {
        EXPECT_EQ(error.MissingProductId, "WOOD");
    }

    const std::shared_ptr<ProductSettings> settings = ProductSettings::GetSettings();
    // The settings answer differently from the catalogue: "WOOD" finds wood, and a missing product
    // gives null and a log entry instead of an exception.
    ASSERT_NE(settings->GetProductSettings("WOOD"), nullptr);
    EXPECT_EQ(settings->GetProductSettings("WOOD")->GetID(), "wood");
    EXPECT_EQ(settings->GetProductSettings("stone"), nullptr);
    EXPECT_TRUE(engine.log.Contains("Product stone could not be found"));

    // A record holding just an id is valid. It gets no currency, a currency value of 1 and no
    // template.
    const std::shared_ptr<const IProductStaticModel> scraps = products.GetProduct("scraps");
    EXPECT_FALSE(scraps->HasCurrencyAssociated());
    EXPECT_EQ(scraps->GetCurrencyValue(), 1);
    EXPECT_EQ(scraps->GetTemplate3d(), nullptr);
}

TEST_F(ProductsTest, AnEmptyAssetGivesAnEmptyCatalogueAndTwoRecordsOfOneIdAreAnError) {
    IProductsSystem& empty = Catalogue("Products: []");
    EXPECT_THAT(empty.GetAllProducts(), IsEmpty());
    EXPECT_THROW(empty.GetProduct("wood"), ProductNotFound);

    Assets::Mount("settings/ProductSettings.yaml", "Products: [{Id: wood}, {Id: wood}]");
    // The empty settings loaded above may still be held. Releasing them lets the repository read
    // the text just mounted, with its two woods.
    Assets::ReleaseUnused();
    try {
        ProductsSettingsRepository().GetAllProducts();
        ADD_FAILURE() << "a second wood was taken";
    } catch (const std::exception& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("wood is listed twice"));
    }
}

/// One pooled unit of a product.
struct Unit : Component, IProductPooleable {
    SceneObject& GetSceneObject() const override { return Owner(); }
    void OnCreated() override {}
    void OnTaken() override {}
    void OnReturned() override {}
    // The pool to return to is found by this id. The template below sets no id, so its units keep
    // the default "wood" and match the product they are spawned for.
    const std::string& Id() const override { return id; }
    std::string id = "wood";
};

// Stands in for the component setup the pool service asks the container for. It initialises
// nothing, and its LoadScene is a coroutine that ends without doing anything.
struct NoSetUp : Object, IComponentsSystem {
    void InitializeObjectComponents(SceneObject&) override {}
    void InitializeCurrentSceneComponents() override {}
    void InitializeAllCurrentScenesComponents() override {}
    void InitializeSceneComponents(Scene&) override {}
    Ref<SceneObject> InstantiateTemplate(SceneObject&) override { return nullptr; }
    Ref<SceneObject> InstantiateTemplateWithPool(SceneObject&, const std::string&) override { return nullptr; }
    void DespawnTemplateWithPool(const std::string&) override {}
    Routine LoadScene(std::string, std::function<void()>) override { co_return; }
};

TEST(ProductPoolTest, EachProductHasAPoolUnderItsOwnParentAndAnUnknownOneHasNone) {
    // Unit is registered by name because the template mounted below is text that mentions it.
    Testing::TestEngine engine{{RegisterSurvivalTypes, [](TypeRegistry& types) { types.Add<Unit>(); }}};
    Assets::Mount("test/unit.yaml", "name: unit\nUnit: {}");
    Assets::Mount("settings/ProductSettings.yaml", "Products: [{Id: wood, Template3D: '@test/unit'}, {Id: scraps}]");
    engine.GetContainer().BindInstance(std::make_shared<NoSetUp>()).As<IComponentsSystem>();
    SceneObject& pools = SceneObject::Create("Pools");
    // The transform passed here becomes the root of the pools: each one gets its own parent object
    // underneath.
    auto service = engine.GetContainer().Create<ProductPoolService>(pools.GetTransform());
    service->Initialize();

    IProductPooleable& unit = service->SpawnProduct("wood");
    EXPECT_TRUE(unit.GetSceneObject().IsActiveSelf());
    EXPECT_THROW(service->SpawnProduct("scraps"), ProductNotFound) << "a product without a template has no pool";
    // Returning a unit deactivates it and puts it under its product's pool object. The next spawn
    // has to give back that same unit instead of making another.
    service->DespawnProduct(unit);
    EXPECT_FALSE(unit.GetSceneObject().IsActiveSelf());
    EXPECT_EQ(unit.GetSceneObject().Parent()->Name(), "Pool_Product_wood");
    EXPECT_EQ(unit.GetSceneObject().Parent()->Parent(), &pools);
    EXPECT_EQ(&service->SpawnProduct("wood"), &unit) << "taken again";

    // No pool exists for gems. Returning such a unit must leave it alone: still active and without
    // a parent.
    Unit& stray = engine.Add<Unit>("Stray");
    stray.id = "gems";
    service->DespawnProduct(stray);
    EXPECT_TRUE(stray.Owner().IsActiveSelf());
    EXPECT_EQ(stray.Owner().Parent(), nullptr);
    service->Dispose();
}

} // namespace
} // namespace Velkaro::Drovane
