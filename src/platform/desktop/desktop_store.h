#pragma once

#include "platform/billing.h"

namespace Velkaro::Platform {

/// Sells the products of "settings/store_products.yaml" through a sheet, and charges nothing. As a real store does,
/// it keeps each purchase until that is confirmed, also over a kill.
class DesktopStore : public Object, public IBillingService {
public:
    void InitializeOnlineServices(Action<const std::optional<std::string>&> onDone) override;
    std::vector<std::string> LoadDefaultCatalog() override;
    void Initialize(const std::vector<std::string>& catalog, Ref<IBillingListener> listener) override;

    std::vector<StoreProduct> Products() const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPurchase(const std::string& transactionId) override;

    OrderedMap<std::string, std::string> IntroductoryPrices() const override { return {}; }
    std::optional<SubscriptionInfo> ReadSubscription(const StoreProduct& product,
                                                     const std::string& introductoryPrice) const override;

private:
    void DeliverUnconfirmed();
    void OpenSheet(const StoreProduct& product);
    void Charge(const StoreProduct& product);
    void Fail(const StoreProduct& product, PurchaseFailureReason reason);

    Ref<IBillingListener> _listener;
    /// Without receipts.
    OrderedMap<std::string, StoreProduct> _products;
};

} // namespace Velkaro::Platform
