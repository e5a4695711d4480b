#pragma once

#include "engine/core/delegate.h"
#include "engine/core/enum.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"
#include "engine/text/date_time.h"

#include <optional>

namespace Velkaro::Platform {

VELKARO_ENUM(ProductType, Consumable, NonConsumable, Subscription);
VELKARO_ENUM(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable, AppNotKnown);
VELKARO_ENUM(PurchaseFailureReason, PurchasingUnavailable, ProductUnavailable, UserCancelled, PaymentDeclined, Unknown);

struct StoreProduct {
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
    // In the player's language and currency.
    std::string title;
    std::string description;
    std::string priceText;
    std::string currencyCode;
    double price = 0;
    // Of a purchase that is owned, or not confirmed yet; otherwise empty.
    std::string receipt;
    std::string transactionId;
};

/// What a subscription's receipt says. Spans are in seconds.
struct SubscriptionInfo {
    enum class Answer { Unsupported, No, Yes };

    DateTime purchaseDate;
    DateTime expireDate;
    double remainingTime = 0;
    Answer isSubscribed{}, isExpired{}, isCancelled{}, isFreeTrial{}, isAutoRenewing{}, isIntroductoryPricePeriod{};
    double introductoryPricePeriod = 0;
    std::int64_t introductoryPricePeriodCycles = 0;
    std::string introductoryPrice;
};

/// Hears the store, on the main thread and never inside the call that asked.
class IBillingListener {
public:
    virtual ~IBillingListener() = default;

    virtual void OnInitialized() = 0;
    /// Some stores add no message.
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    /// The player has paid. This comes again after each initialisation until the purchase is confirmed.
    virtual void ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

/// The platform's store.
class IBillingService {
public:
    virtual ~IBillingService() = default;

    /// Answers with what went wrong, or with nothing.
    virtual void InitializeOnlineServices(Action<const std::optional<std::string>&> onDone) = 0;
    /// The ids of the products that the app was built with.
    virtual std::vector<std::string> LoadDefaultCatalog() = 0;
    virtual void Initialize(const std::vector<std::string>& catalog, Ref<IBillingListener> listener) = 0;

    virtual std::vector<StoreProduct> Products() const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    virtual void ConfirmPurchase(const std::string& transactionId) = 0;

    /// JSON texts by store-specific id, where the store has such a table.
    virtual OrderedMap<std::string, std::string> IntroductoryPrices() const = 0;
    virtual std::optional<SubscriptionInfo> ReadSubscription(const StoreProduct& product,
                                                             const std::string& introductoryPrice) const = 0;
};

} // namespace Velkaro::Platform
