/*
 * Tests the shop from its cards to the end of a purchase. The fixture loads a scene with the shop,
 * its header and a wait popup, and replaces the list of cards by a fixed one while purchases still
 * go through the real shop service. Tests show the shop, press buy buttons and then report the
 * outcome through the purchases emitter, much as a store would. Many steps take effect a frame
 * later, so engine.Run(1) between them is part of what is tested.
 */
#include "engine/ui/label.h"
#include "model/records/store_records.h"
#include "modules/buttons/basic_button.h"
#include "services/purchases/purchase_system.h"
#include "survival/screens/menus/drovane_purchases_events_emitter.h"
#include "survival/screens/menus/drovane_ui_system.h"
#include "survival/screens/menus/header.h"
#include "survival/screens/menus/popup_menus.h"
#include "survival/screens/menus/shop_menu.h"
#include "survival/types.h"
#include "tests/modules/support/module_services.h"
#include "tests/survival/world/support/world_fakes.h"

#include <gmock/gmock.h>

namespace Velkaro::Drovane {
namespace {

using namespace Fakes;
using testing::ElementsAre;

/// Says what was bought, and when: whether the wait popup was up by then.
struct Purchases : Object, Core::IPurchasesSystem {
    void PurchaseInApp(const std::string& id) override {
        // The popup is looked up at the moment of the call, so the recorded text proves the order:
        // popup first, then the request to the store.
        bought.push_back("store " + id +
                         (DrovaneUISystem::Instance()->waitForServerPopupMenu->IsVisible() ? " behind the popup" : ""));
    }
    void PurchaseInGame(const std::string& id) override { bought.push_back("money " + id); }
    void RestorePurchases() override {}

    std::vector<std::string> bought;
};

/// The catalogue the shop is given, in place of its settings asset.
struct Catalogue : Object, IShopMenuService {
    // Wraps the real service and replaces just the list of cards. Purchases are passed on, so the
    // path from a button to the purchases system stays the real one.
    explicit Catalogue(std::shared_ptr<ShopMenuService> real) : real(std::move(real)) {}

    void PurchaseInApp(const std::string& id) override { real->PurchaseInApp(id); }
    void PurchaseInGame(const std::string& id) override { real->PurchaseInGame(id); }
    std::vector<std::shared_ptr<ShopCardUIModel>> GenerateUIModels() override { return models; }

    std::shared_ptr<ShopMenuService> real;
    std::vector<std::shared_ptr<ShopCardUIModel>> models;
};

// Builds a card model with its purchase part attached. The cost becomes the price text, so 250
// shows as "250", and fill then sets the fields that belong to one kind of card.
template <class Model>
std::shared_ptr<Model> Card(std::string id, int cost, auto fill) {
    auto model = std::make_shared<Model>();
    auto purchase = std::make_shared<PlaceholderPurchaseWidgetModel>();
    purchase->id = std::move(id);
    purchase->price = std::to_string(cost);
    model->purchaseModel = purchase;
    fill(*model);
    return model;
}

class ShopMenuTest : public testing::Test {
protected:
    ShopMenuTest() {
        Container& container = engine.GetContainer();
        // The economy knows two resources, money and chronometer. The tests rely on these starting
        // amounts and on no other resource being present.
        Testing::TestEconomy::Install(
            container, R"([{"resource": "money", "initial": 100}, {"resource": "chronometer", "initial": 1}])");
        container.Resolve<Prototype::IResourcesSystem>().Initialize();
        container.BindInstance(purchases).As<Core::IPurchasesSystem>();
        container.BindInstance(std::make_shared<FakeLives>(journal)).As<ILivesSystem>();
        container.BindInstance(std::make_shared<FakeLevels>(journal)).As<ILevelsSystem>();
        // Coins and Pack are inactive templates that the two pools copy. Their purchaseType
        // decides the route of a purchase: IN_APP goes to the store behind the popup, IN_GAME is
        // paid with money.
        engine.LoadScene(R"(
- name: UI
  RectTransform: {}
  Canvas: {}
  DrovaneUISystem: {shopMenu: Shop, waitForServerPopupMenu: Wait, header: Header}
  DrovaneUIInstaller: {uiSystem: .}
  children:
    - {name: Wait, template: ui/game/popup_menu, active: false, WaitForServerPopupMenu: {closeButton: Panel/CloseButton}}
    - name: Header
      active: false
      RectTransform: {}
      Header: {moneyLabel: Money}
      children: [{name: Money, RectTransform: {}, Label: {}}]
    - name: Shop
      template: ui/game/popup_menu
      ShopMenu: {closeButton: Panel/CloseButton, moneyPool: Panel/Content/Money, consumablesPackPool: Panel/Content/Packs}
      overrides:
        Panel/Content:
          children:
            - {name: Money, RectTransform: {}, MoneyShopWidgetPool: {template: ../Coins}}
            - {name: Packs, RectTransform: {}, ConsumablesPackShopWidgetPool: {template: ../Pack}}
            - name: Coins
              active: false
              RectTransform: {}
              MoneyShopWidget: {purchaseType: IN_APP, buyButton: Buy, priceLabel: Price, amountLabel: Amount}
              children:
                - {name: Buy, template: ui/game/button}
                - {name: Price, RectTransform: {}, Label: {}}
                - {name: Amount, RectTransform: {}, Label: {}}
            - name: Pack
              active: false
              RectTransform: {}
              Image: {}
              ConsumablesPackShopWidget:
                purchaseType: IN_GAME
                buyButton: Buy
                priceLabel: Price
                nameLabel: Name
                bandLabel: Band/Text
                bandImage: Band
                backgroundImage: .
                consumablesAmountLabels: [One, Two]
                normalColorSet: {backgroundColor: "#111111"}
                specialColorSet: {backgroundColor: "#EEEEEE"}
              children:
                - {name: Buy, template: ui/game/button}
                - {name: Price, RectTransform: {}, Label: {}}
                - {name: Name, RectTransform: {}, Label: {}}
                - {name: One, RectTransform: {}, Label: {}}
                - {name: Two, RectTransform: {}, Label: {}}
                - name: Band
                  RectTransform: {}
                  Image: {}
                  children: [{name: Text, RectTransform: {}, Label: {}}]
)");
        // The instance comes from the scene, so it can be fetched only after loading.
        ui = DrovaneUISystem::Instance().Get();
        catalogue = std::make_shared<Catalogue>(container.Create<ShopMenuService>());
        container.BindInstance(catalogue).As<IShopMenuService>();
        // The catalogue wraps a service created from the container and is bound after the scene
        // has loaded. The shop's tree is therefore injected here, before Initialize(), so that it
        // works with the catalogue and not with the settings asset.
        engine.GetContainer().InjectTree(engine.Find("Shop"));
        ui->Initialize();
        // Four entries but three cards: the null one in the middle has to be skipped without
        // disturbing the order of the others.
        catalogue->models = {
            Card<MoneyShopUIModel>("money_small", 2, [](auto& card) { card.amount = 500; }),
            Card<ConsumablesPackShopUIModel>("pack_plain", 250, [](auto& card) { card.consumableAmount = 3; }),
            nullptr,
            Card<ConsumablesPackShopUIModel>("pack_special", 900,
                                             [](auto& card) {
                                                 card.isSpecial = true;
                                                 card.bandText = "Best value";
                                                 card.consumableAmount = 10;
                                             }),
        };
        shop = &engine.Find<ShopMenu>("Shop");
    }

    // Writes each card as its price followed by the parts it has. A money card has just an amount,
    // as in "2 500". A pack gives its first amount label and its band, where "-" stands for a
    // hidden band, as in "250 x3 -". The band has no label of its own, so its text is read from
    // the child.
    std::vector<std::string> Cards() const {
        std::vector<std::string> cards;
        for (BaseShopWidget* card : shop->Cards()) {
            const SceneObject& object = card->Owner();
            std::string text = object.Find("Price")->GetComponent<Label>()->Text();
            for (const char* name : {"Amount", "One", "Band"})
                if (const SceneObject* part = object.Find(name))
                    text += part->IsActiveSelf()
                                ? std::string(" ") + (part->GetComponent<Label>()
                                                          ? part->GetComponent<Label>()->Text()
                                                          : part->Find("Text")->GetComponent<Label>()->Text())
                                : " -";
            cards.push_back(text);
        }
        return cards;
    }

    Journal journal;
    std::shared_ptr<Purchases> purchases = std::make_shared<Purchases>();
    std::shared_ptr<Catalogue> catalogue;
    Testing::ModulesEngine engine{[](TypeRegistry& types) { RegisterScreensTypes(types); }};
    DrovaneUISystem* ui = nullptr;
    ShopMenu* shop = nullptr;
};

TEST_F(ShopMenuTest, CardsFollowTheCatalogueAndARebuildAtAResourceChangeKeepsTheirOrder) {
    ui->ShowShopMenu();
    EXPECT_THAT(Cards(), ElementsAre("2 500", "250 x3 -", "900 x10 Best value"));
    // Adding money makes the open shop rebuild its cards without a call from the test. Reused
    // widgets could easily end up in another order, which the repeated check would show.
    engine.Resolve<Prototype::IResourcesSystem>().Find("money")->Add(50);
    EXPECT_THAT(Cards(), ElementsAre("2 500", "250 x3 -", "900 x10 Best value"));
    catalogue->models.clear();
    // The models are asked for again on each refresh, so an emptied catalogue must leave no card
    // from the earlier build.
    shop->Refresh();
    EXPECT_TRUE(shop->Cards().empty());
}

TEST_F(ShopMenuTest, TheStoreBuysBehindTheWaitPopupWhichEveryOutcomeClosesAndMoneyBuysAtOnce) {
    ui->ShowShopMenu();
    engine.Run(1);
    // These pointers are used again after the money has changed, which counts on the pool keeping
    // its widgets alive through a rebuild.
    const std::vector<BaseShopWidget*> cards = shop->Cards();
    // A pack is paid with money, so the purchase is recorded during the press itself and no popup
    // appears.
    cards[1]->OnBuyButtonPressed();
    EXPECT_THAT(purchases->bought, ElementsAre("money pack_plain"));
    EXPECT_FALSE(ui->waitForServerPopupMenu->IsVisible());

    // For a store purchase the press alone records nothing. The request goes out in the next
    // frame, when the popup is already visible.
    cards[0]->OnBuyButtonPressed();
    EXPECT_THAT(purchases->bought, ElementsAre("money pack_plain"));
    engine.Run(1);
    EXPECT_THAT(purchases->bought, ElementsAre("money pack_plain", "store money_small behind the popup"));

    const auto created = engine.GetContainer().Create<DrovanePurchasesEventsEmitter>();
    Core::IPurchasesEventsEmitter& emitter = *created;
    Core::InAppStaticModel inApp;
    inApp.id = "money_small";
    ui->ShowHeader();
    // The test adds the 500 itself, and together with the initial 100 the header must read 600.
    // Success has to close the popup and leave the header showing the current amount.
    engine.Resolve<Prototype::IResourcesSystem>().Find("money")->Add(500);
    emitter.OnPurchaseInAppSuccess(inApp);
    engine.Run(1);
    EXPECT_FALSE(ui->waitForServerPopupMenu->IsVisible());
    EXPECT_EQ(engine.Find<Label>("Money").Text(), "600");

    // An id that the game data lacks ends as an error, which closes the popup all the same.
    for (const auto& outcome : std::vector<std::function<void()>>{[&] { emitter.OnPurchaseInAppCancel(inApp); },
                                                                  [&] { emitter.OnPurchaseInAppError(nullptr); }}) {
        cards[0]->OnBuyButtonPressed();
        engine.Run(1);
        // Stops the test if the popup did not open. Otherwise the check after the outcome would
        // pass without anything having been closed.
        ASSERT_TRUE(ui->waitForServerPopupMenu->IsVisible());
        outcome();
        engine.Run(1);
        EXPECT_FALSE(ui->waitForServerPopupMenu->IsVisible());
    }
    // Only the popup has gone; the shop below it is on top again.
    EXPECT_EQ(ui->TopMostMenu(), shop);
}

TEST_F(ShopMenuTest, AGrantedPackAddsTheGoodsThatTheDeviceKeepsAndSavesThemAtOnce) {
    // Bound before the emitter is created, because the emitter is built from this container and
    // the test counts its saves.
    engine.GetContainer().BindInstance(std::make_shared<FakeSave>(journal)).As<Core::ISaveService>();
    const auto created = engine.GetContainer().Create<DrovanePurchasesEventsEmitter>();

    // Each slot of the pack covers one case: chronometer exists in the economy, sand_clock does
    // not and is passed over, and "-" names no resource.
    Core::InAppStaticModel pack;
    pack.id = "pack_survivor";
    pack.resource1 = "chronometer";
    pack.amount1 = 3;
    pack.resource2 = "sand_clock";
    pack.amount2 = 3;
    pack.resource3 = "-";
    created->OnPurchaseInAppSuccess(pack);
    const auto& resources = engine.Resolve<Prototype::IResourcesSystem>();
    // 1 at the start plus 3 from the pack. Money is not part of the pack and stays at 100.
    EXPECT_EQ(resources.Find("chronometer")->Amount(), 4);
    EXPECT_EQ(resources.Find("money")->Amount(), 100);
    // One save for the whole pack, not one for each resource granted.
    EXPECT_EQ(std::ranges::count(journal, "save.Save"), 1);

    // The same pack is reported as cancelled and then as failed. Neither may grant goods or save,
    // so the amount stays at 4 and the count of saves at 1.
    created->OnPurchaseInAppCancel(pack);
    created->OnPurchaseInAppError(&pack);
    EXPECT_EQ(resources.Find("chronometer")->Amount(), 4);
    EXPECT_EQ(std::ranges::count(journal, "save.Save"), 1);
}

} // namespace
} // namespace Velkaro::Drovane
