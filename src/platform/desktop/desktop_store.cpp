/*
 * Plays a store on the desktop: it builds products from a listings asset, sells them through a
 * sheet and keeps the orders as JSON in the preferences. Initialize has to come first, since it
 * fills the product map and sets the listener that hears how purchases end. An accepted purchase
 * runs from InitiatePurchase through OpenSheet and Charge to the listener, and ConfirmPurchase
 * settles it; a refused one ends in Fail. The orders are read afresh from the preferences for each
 * operation.
 */
#include "platform/desktop/desktop_store.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/crypto/encoding.h"
#include "engine/crypto/hashes.h"
#include "engine/reflect/type.h"
#include "engine/storage/preferences.h"
#include "platform/desktop/desktop_settings.h"
#include "platform/desktop/desktop_sheet.h"
#include "platform/desktop/journal.h"

namespace Velkaro::Platform {

namespace {

constexpr std::string_view OrdersKey = "desktop_store_orders";
constexpr double SubscriptionDays = 30;

struct Listing {
    static void Describe(Type<Listing>& type) {
        type.Field<&Listing::productType>("type");
        type.Field<&Listing::title>("title");
        type.Field<&Listing::description>("description");
        type.Field<&Listing::price>("price");
    }

    ProductType productType = ProductType::Consumable;
    std::string title;
    std::string description;
    /// In US dollars.
    double price = 0;
};

struct StoreListings : Asset {
    static void Describe(Type<StoreListings>& type) { type.Field<&StoreListings::products>("products"); }
    static std::shared_ptr<StoreListings> Get() { return Assets::Load<StoreListings>("settings/store_products"); }

    OrderedMap<std::string, Listing> products;
};

/// A purchase that the store still has to remember.
struct Order {
    static void Describe(Type<Order>& type) {
        type.Field<&Order::id>("id");
        type.Field<&Order::productId>("productId");
        type.Field<&Order::time>("time");
        type.Field<&Order::confirmed>("confirmed");
    }

    std::string id;
    std::string productId;
    // Unix seconds in UTC, set by Charge and read back by ReadSubscription.
    std::int64_t time = 0;
    // Becomes true for products that are kept, such as subscriptions; a confirmed consumable is
    // erased instead.
    bool confirmed = false;
};

std::vector<Order> LoadOrders() {
    // The default is an empty array, so a first run without the key parses to no orders.
    return FromJson<std::vector<Order>>(Json::Parse(Preferences::GetString(OrdersKey, "[]")));
}

void SaveOrders(const std::vector<Order>& orders) {
    Preferences::SetString(OrdersKey, ToJson(orders).Dump());
    Preferences::Save();
}

/// JSON inside JSON inside JSON, as a phone's store writes it.
std::string ReceiptOf(const Order& order) {
    Json receipt = Json::MakeObject({{"Store", "Simulated"}, {"TransactionID", order.id}});
    // A damaged receipt still has its store and transaction id but lacks the payload.
    if (!DesktopSettings::Get()->damageReceipts) {
        // Dumped to text once, because the digest below covers exactly these characters. Parsing
        // and dumping it again could change them and break the match.
        const std::string purchase =
            Json::MakeObject({{"orderId", order.id}, {"productId", order.productId}, {"purchaseTime", order.time}})
                .Dump();
        receipt["Payload"] = Json::MakeObject({{"json", purchase}, {"signature", ToHex(Sha256(purchase))}}).Dump();
    }
    return receipt.Dump();
}

// Takes the product by value, so the entry in the product map stays without a receipt.
StoreProduct Bought(StoreProduct product, const Order& order) {
    product.receipt = ReceiptOf(order);
    product.transactionId = order.id;
    return product;
}

} // namespace

void DesktopStore::InitializeOnlineServices(Action<const std::optional<std::string>&> onDone) {
    // The answer is an error text, or nullopt for success. The switch is read when the answer is
    // given, not when the call is made.
    OnLaterFrame(*this, {this, [onDone] {
                             onDone(DesktopSettings::Get()->failStoreStart
                                        ? std::optional<std::string>("The store is offline")
                                        : std::nullopt);
                         }});
}

std::vector<std::string> DesktopStore::LoadDefaultCatalog() {
    const std::shared_ptr<StoreListings> listings = StoreListings::Get();
    std::vector<std::string> ids;
    for (const auto& [id, listing] : listings->products)
        ids.push_back(id);
    return ids;
}

void DesktopStore::Initialize(const std::vector<std::string>& catalog, Ref<IBillingListener> listener) {
    _listener = std::move(listener);
    const std::shared_ptr<StoreListings> listings = StoreListings::Get();
    // An id without a listing is left out, and buying it later fails as ProductUnavailable. A
    // price of 4.5 is shown as "$4.50".
    for (const std::string& id : catalog)
        if (const Listing* listing = FindValue(listings->products, id))
            _products[id] = {.id = id,
                             .storeSpecificId = id,
                             .type = listing->productType,
                             .title = listing->title,
                             .description = listing->description,
                             .priceText = fmt::format("${:.2f}", listing->price),
                             .currencyCode = "USD",
                             .price = listing->price};

    OnLaterFrame(*this, {this, [this] {
                             if (!_listener)
                                 return;
                             if (DesktopSettings::Get()->failStoreStart) {
                                 _listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable,
                                                               "The store is offline");
                                 return;
                             }
                             // The listener hears that the store is ready before it gets any
                             // purchase left over from an earlier run.
                             _listener->OnInitialized();
                             DeliverUnconfirmed();
                         }});
}

void DesktopStore::DeliverUnconfirmed() {
    // Walks its own copy of the orders, so a listener may call ConfirmPurchase from within
    // ProcessPurchase without disturbing the loop. An order whose product is not in the catalog is
    // skipped and stays stored.
    for (const Order& order : LoadOrders())
        if (const StoreProduct* product = FindValue(_products, order.productId); product && !order.confirmed)
            Guarded([&] { _listener->ProcessPurchase(Bought(*product, order)); });
}

std::vector<StoreProduct> DesktopStore::Products() const {
    const std::vector<Order> orders = LoadOrders();
    std::vector<StoreProduct> products;
    for (const auto& [id, product] : _products) {
        // Charge appends, so searching from the back finds the newest order. With orders A and
        // then B for one product, the receipt is that of B. Confirmed orders count too.
        const auto latest = std::ranges::find(orders.rbegin(), orders.rend(), id, &Order::productId);
        products.push_back(latest == orders.rend() ? product : Bought(product, *latest));
    }
    return products;
}

void DesktopStore::InitiatePurchase(const std::string& productId) {
    // The id is captured by value because the caller's string may be gone by the time this runs.
    // An unknown product is reported as such even when failPurchases is set.
    OnLaterFrame(*this, {this, [this, productId] {
                             if (!_products.count(productId))
                                 Fail({.id = productId}, PurchaseFailureReason::ProductUnavailable);
                             else if (const auto reason = DesktopSettings::Get()->failPurchases)
                                 Fail(_products.at(productId), *reason);
                             else
                                 OpenSheet(_products.at(productId));
                         }});
}

void DesktopStore::OpenSheet(const StoreProduct& product) {
    DesktopSheet& sheet = DesktopSheet::Open("store");
    sheet.SetText("Product", product.title);
    sheet.SetText("Description", product.description);
    sheet.SetText("Price", product.priceText);
    // The sheet can stay open for many frames, so the listener holds its own copy of the product.
    sheet.answered.Add({this, [this, product](bool accepted) {
                            if (accepted)
                                Charge(product);
                            else
                                Fail(product, PurchaseFailureReason::UserCancelled);
                        }});
}

void DesktopStore::Charge(const StoreProduct& product) {
    std::vector<Order> orders = LoadOrders();
    orders.push_back({NewUuid(), product.id, DateTime::UtcNow().UnixSeconds()});
    // Saved before the listener is told. If the app dies in between, the order is still
    // unconfirmed and DeliverUnconfirmed hands it over at the next start.
    SaveOrders(orders);
    Journal("store").Write("charged", {{"name", product.id}, {"price", product.priceText}});
    if (_listener)
        _listener->ProcessPurchase(Bought(product, orders.back()));
}

void DesktopStore::Fail(const StoreProduct& product, PurchaseFailureReason reason) {
    if (_listener)
        _listener->OnPurchaseFailed(product, reason);
}

void DesktopStore::ConfirmPurchase(const std::string& transactionId) {
    std::vector<Order> orders = LoadOrders();
    const auto order = std::ranges::find(orders, transactionId, &Order::id);
    // An unknown id, such as a consumable confirmed a second time, changes nothing and saves
    // nothing.
    if (order == orders.end())
        return;
    // A consumable is forgotten, so Products no longer gives it a receipt from this order. Other
    // types stay as proof of ownership, and the flag keeps them from being delivered again.
    if (ValueOr(_products, order->productId).type == ProductType::Consumable)
        orders.erase(order);
    else
        order->confirmed = true;
    SaveOrders(orders);
}

std::optional<SubscriptionInfo> DesktopStore::ReadSubscription(const StoreProduct& product, const std::string&) const {
    const std::vector<Order> orders = LoadOrders();
    // Finds the order by transaction id, so the product must be one that came with a receipt, from
    // Products or ProcessPurchase.
    const auto order = std::ranges::find(orders, product.transactionId, &Order::id);
    if (order == orders.end())
        return std::nullopt;

    using enum SubscriptionInfo::Answer;
    SubscriptionInfo info{.purchaseDate = DateTime::FromUnixSeconds(double(order->time)), .isAutoRenewing = No};
    info.expireDate = info.purchaseDate.AddDays(SubscriptionDays);
    // Clamped at zero. Ten days after the purchase 20 days remain and the subscription is active;
    // after 31 days nothing remains and it is expired. At the exact moment of expiry it already
    // counts as expired.
    info.remainingTime = std::max(0.0, info.expireDate - DateTime::UtcNow());
    info.isSubscribed = info.remainingTime > 0 ? Yes : No;
    info.isExpired = info.remainingTime > 0 ? No : Yes;
    return info;
}

} // namespace Velkaro::Platform
