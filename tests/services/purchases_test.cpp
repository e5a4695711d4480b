/*
 * Tests purchases from the store and trades within the game, from the request to what the server
 * has granted. The fixture asks for a product, the test presses a button on the store sheet, and
 * Outcome() waits for the single result. Gems prove who granted what: a player starts with 10, a
 * pouch adds 80 and a swap takes 8. Many tests start the client again, because a purchase the
 * store still holds is delivered anew at the next start and may be granted just once.
 */
#include "engine/assets/assets.h"
#include "model/game_static_model.h"
#include "model/records/store_records.h"
#include "model/user_model.h"
#include "server/catalogue/purchase_calls.h"
#include "services/purchases/in_app_system.h"
#include "services/purchases/in_game_system.h"
#include "services/purchases/native_subscription.h"
#include "services/purchases/purchase_system.h"
#include "tests/services/support/services_engine.h"

#include <gtest/gtest.h>

namespace Velkaro::Testing {

namespace {

using namespace Core;
using Texts = std::vector<std::string>;

using enum PURCHASE_RESULT;

constexpr const char* GameData = R"({
  "resources": {"gems": {"id": "gems", "premium": true, "initial": 10}, "gold": {"id": "gold"}},
  "inApps": {"pouch": {"id": "pouch", "code": "GEMS", "sku": "gems_small", "resource1": "gems", "amount1": 80, "resource2": "-", "resource3": "-"},
             "unlisted": {"id": "unlisted", "sku": "nowhere"}},
  "inGames": {"swap": {"id": "swap", "resource": "gems", "amount": 8, "result_resource": "gold", "amount_result": 500}}})";

struct Shop : ServicesEngine {
    explicit Shop(std::function<void(ServicesEngine&)> beforeLogin = {})
        : ServicesEngine({.gameData = GameData}, std::move(beforeLogin)) {}

    void Ask(const std::string& id = "pouch") {
        Get<IInAppSystem>().Purchase(Get<IGameStaticModel>().GetInApp(id), "Shop",
                                     OnPurchase{this, [this](PURCHASE_RESULT result) { results.push_back(result); }});
    }
    // Waits for a result, then steps on a little so that a second answer would be caught as well.
    // Without any answer the check fails and IN_PROCESS is returned, so the caller's own
    // comparison fails too. The list is emptied for the next request.
    PURCHASE_RESULT Outcome() {
        RunUntil([&] { return !results.empty(); }, 60);
        Step(3);
        EXPECT_EQ(results.size(), 1u);
        return results.empty() ? IN_PROCESS : std::exchange(results, {}).front();
    }
    int Gems() { return Get<UserModel>().ResourceAmount("gems"); }
    bool StoreHoldsPurchase() { return Get<INativeInAppSystem>().HasPurchased("gems_small"); }

    std::vector<PURCHASE_RESULT> results;
};

TEST(Purchases, TheServerGrantsAStoreProduct) {
    Shop shop;
    shop.Ask();
    // A second request while the first is under way is dropped: one result, one Start event and
    // one grant are expected below.
    shop.Ask();
    // The store sheet covers the game, so the check for a minimized game has to be off until the
    // purchase is over.
    EXPECT_TRUE(shop.Get<RestartManager>().IsMinimizedCheckDisabled());
    shop.Tap("Buy");

    EXPECT_EQ(shop.Outcome(), SUCCESS);
    EXPECT_EQ(shop.Gems(), 90);
    EXPECT_FALSE(shop.StoreHoldsPurchase());
    EXPECT_FALSE(shop.Get<RestartManager>().IsMinimizedCheckDisabled());
    EXPECT_FALSE(shop.Get<RestartManager>().IsInactivityCheckDisabled());
    EXPECT_EQ(shop.Steps("InApps"), (Texts{"InApps/Client/Start/gems_small", "InApps/Client/Try/gems_small",
                                           "InApps/Client/Success/gems_small"}));
    EXPECT_EQ(shop.Analytics().Sent<BusinessEvent>().at(0).priceString, "$0.99");
    EXPECT_EQ(shop.Analytics().Sent<ResourceEvent>().size(), 1u);
    shop.StartAgain();
    // 10 + 80 = 90, and a new start may not add the pouch again.
    EXPECT_EQ(shop.Gems(), 90);
}

TEST(Purchases, CancellingOrFailingGrantsNothing) {
    Shop shop;
    shop.Ask();
    shop.Tap("Cancel");
    EXPECT_EQ(shop.Outcome(), CANCEL);

    // A declined payment counts as cancelled, not as an error.
    shop.Device().failPurchases = Platform::PurchaseFailureReason::PaymentDeclined;
    shop.Ask();
    EXPECT_EQ(shop.Outcome(), CANCEL);

    shop.Analytics().Clear();
    // An unknown failure is tried a second time before it is reported, which is why Try appears
    // twice in the events.
    shop.Device().failPurchases = Platform::PurchaseFailureReason::Unknown;
    shop.Ask();
    EXPECT_EQ(shop.Outcome(), ERROR);
    EXPECT_EQ(shop.Steps("InApps"), (Texts{"InApps/Client/Start/gems_small", "InApps/Client/Try/gems_small",
                                           "InApps/Client/Try/gems_small", "InApps/Client/Failed/gems_small"}));

    // The model knows this product, but the store has nothing under its sku.
    shop.Ask("unlisted");
    EXPECT_EQ(shop.Outcome(), ERROR);
    shop.StartAgain();
    EXPECT_EQ(shop.Gems(), 10);
}

TEST(Purchases, OneCutOffByAnOutageIsGrantedAtTheNextStart) {
    Shop shop;
    shop.Ask();
    shop.StopServer();
    shop.Tap("Buy");
    // The player has paid, but the server could not confirm it, so the store has to keep the
    // purchase.
    EXPECT_EQ(shop.Outcome(), ERROR);
    EXPECT_TRUE(shop.StoreHoldsPurchase());

    // The first start grants the pouch and clears it from the store. A second grant would give 170
    // at the next start.
    for (int start = 0; start < 2; ++start) {
        shop.StartAgain();
        EXPECT_EQ(shop.Gems(), 90);
        EXPECT_FALSE(shop.StoreHoldsPurchase());
    }
}

TEST(Purchases, OneKilledAfterTheServerGrantedItIsNotGrantedAgain) {
    Shop shop;
    shop.Ask();
    shop.Step(2);
    // The game stands still from the moment of payment, and the receipt reaches the server all the same.
    shop.GetRuntime().SetSuspended(true);
    shop.Tap("Buy");
    const auto call = shop.NewCall<CallInApp>();
    call->SetInApp("pouch");
    call->SetReceipt(shop.Get<INativeInAppSystem>().Receipt());
    // Removes the client's own handling before the game moves on, so the call built here is the
    // only one to bring the receipt to the server.
    DestroyImmediate(&shop.Find("Purchases"));
    shop.GetRuntime().SetSuspended(false);
    ASSERT_TRUE(shop.Send(*call));
    ASSERT_EQ(shop.Gems(), 90);

    shop.StartAgain();
    // The store delivers the purchase again at the start. The server recognises it, the gems stay
    // at 90, and the store can let go of it.
    EXPECT_EQ(shop.Steps("Redelivered"), Texts{"Redelivered/InApp/pouch"});
    EXPECT_EQ(shop.Gems(), 90);
    EXPECT_FALSE(shop.StoreHoldsPurchase());
}

TEST(Purchases, OneOvertakenByARestartIsGrantedAndNotAskedForAgain) {
    Shop shop;
    shop.Ask();
    shop.Step(2);
    // Initializes the purchases anew while the sheet is open, so the payment arrives after the
    // request has been overtaken.
    shop.RunTask("InitInApps");
    shop.Tap("Buy");
    EXPECT_TRUE(shop.RunUntil([&] { return shop.Gems() == 90; }));
    EXPECT_FALSE(shop.Sees("StoreSheet"));
}

TEST(Purchases, AnUnreadableReceiptIsNotChargedTwice) {
    Shop shop;
    shop.Device().damageReceipts = true;
    shop.Ask();
    shop.Tap("Buy");
    EXPECT_EQ(shop.Outcome(), ERROR);
    // Unlike an unknown failure, this one is not tried again, since the player has already paid
    // and a second sheet would charge twice.
    EXPECT_FALSE(shop.Sees("StoreSheet"));
}

TEST(Purchases, WithoutACatalogueTheyFail) {
    Shop shop;
    shop.Ask();
    shop.Tap("Buy");
    ASSERT_EQ(shop.Outcome(), SUCCESS);
    // Asks for the product data anew, and the purchase follows at once, before the answer can be
    // there.
    shop.Get<INativeInAppSystem>().RequestInAppsData();
    shop.Ask();
    EXPECT_EQ(shop.Outcome(), ERROR);

    shop.Device().failStoreStart = true;
    // The task has to complete even though the store does not start, or RunTask() would throw. The
    // failure shows as an error event.
    shop.RunTask("InitInApps");
    shop.Step(2);
    EXPECT_EQ(shop.Analytics().Sent<ErrorEvent>().back().name, "INAPP_SYSTEM_INIT_FAILED");
}

TEST(Purchases, TheServerTakesAndGivesForAnOffer) {
    Shop shop;
    std::vector<int> codes;
    const auto buy = [&] {
        shop.Get<InGameSystem>().Purchase(
            shop.Get<IGameStaticModel>().GetInGame("swap"), "Shop",
            OnInGamePurchaseEnds{&shop,
                                 [&](CallInGame& call) { codes.push_back(call.result == 1 ? 0 : call.errorCode); }});
    };
    // Each round buys twice, and the second call is dropped while the first is in process, so four
    // calls give two codes. Round one takes 8 of 10 gems, and round two finds 2 and is refused.
    for (int round = 0; round < 2; ++round) {
        buy();
        buy();
        shop.RunUntil([&] { return shop.Get<IInGameSystem>().LastPurchaseResult() != IN_PROCESS; });
    }
    EXPECT_EQ(codes, (std::vector{0, CallInGame::ERROR_INGAME_INSUFFICIENT_RESOURCES}));
    EXPECT_EQ(shop.Gems(), 2);
    EXPECT_EQ(shop.Get<UserModel>().ResourceAmount("gold"), 500);
    EXPECT_EQ(shop.Analytics().Sent<ResourceEvent>().size(), 2u);
}

// Writes down each outcome as a word and an id. An in-app error can come without a model, and is
// then noted as "none".
struct Reports : IPurchasesEventsEmitter {
    void OnPurchaseInAppCancel(const InAppStaticModel& inApp) override { heard.push_back("cancel " + inApp.id); }
    void OnPurchaseInAppError(const InAppStaticModel* inApp) override {
        heard.push_back("error " + (inApp ? inApp->id : "none"));
    }
    void OnPurchaseInAppSuccess(const InAppStaticModel& inApp) override { heard.push_back("success " + inApp.id); }
    void OnPurchaseInGameCancel(const InGameStaticModel& offer) override { heard.push_back("cancel " + offer.id); }
    void OnPurchaseInGameError(const InGameStaticModel& offer) override { heard.push_back("error " + offer.id); }
    void OnPurchaseInGameSuccess(const InGameStaticModel& offer) override { heard.push_back("success " + offer.id); }

    Texts heard;
};

TEST(Purchases, TheModuleReportsEveryOutcomeAndRestoresBySku) {
    // Runs at each start before the log-in, so the products and the binding are there again after
    // StartAgain().
    Shop shop([](ServicesEngine& engine) {
        Assets::Mount("shared/settings/store_products.yaml", "products: {gems_small: {type: Subscription, price: 2}}");
        engine.GetContainer().Bind<Reports>().As<IPurchasesEventsEmitter>();
    });
    auto& purchases = shop.Get<IPurchasesSystem>();
    // Belongs to the first start and is read only before StartAgain(), after which the services
    // are resolved anew.
    const Texts& heard = shop.Get<Reports>().heard;
    purchases.PurchaseInApp("unknown");
    for (const char* button : {"Cancel", "Buy"}) {
        purchases.PurchaseInApp("pouch");
        shop.Tap(button);
        shop.Step();
    }
    purchases.PurchaseInGame("swap");
    shop.RunUntil([&] { return heard.size() == 4; });
    EXPECT_EQ(heard, (Texts{"error none", "cancel pouch", "success pouch", "success swap"}));

    shop.StartAgain();
    shop.Get<IPurchasesSystem>().RestorePurchases();
    EXPECT_TRUE(shop.log.Contains("has a receipt for gems_small"));
    EXPECT_TRUE(shop.Get<INativeInAppSystem>().NativeSubcriptions().at("gems_small")->IsSubscribed());
    // 10 + 80 - 8 = 82: restoring finds the receipt but does not grant the gems a second time.
    EXPECT_EQ(shop.Gems(), 82);
}

} // namespace

} // namespace Velkaro::Testing
