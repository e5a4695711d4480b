#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "kernel/analytics/analytics_provider.h"
#include "platform/billing.h"
#include "systems/store/store_systems.h"

namespace Velkaro::Core {

class RestartManager;

/// What the server needs in order to grant a purchase.
struct StorePurchase {
    std::string sku;
    std::string receipt;
    std::string signature;
};

/// A component of the active scene that wants to hear how the store's start went.
class INativeInAppEventsListener {
public:
    virtual ~INativeInAppEventsListener() = default;

    virtual void OnNativeInAppInitialized() = 0;
    virtual void OnNativeInAppInitializeFailed() = 0;
};

/// Runs one store purchase at a time, tries a failed one again, and reports its outcome on a later frame.
class NativeInAppSystem : public Component, public INativeInAppSystem {
public:
    static void Describe(Type<NativeInAppSystem>& type);

    const InAppSettings& Settings() const override { return *_settings; }
    const OrderedMap<std::string, NativeInApp>& NativeInApps() const override { return _nativeInApps; }
    const OrderedMap<std::string, std::shared_ptr<INativeSubscription>>& NativeSubcriptions() const override {
        return _nativeSubcriptions;
    }
    bool AreNativeInAppsLoaded() const override { return _areNativeInAppsLoaded; }
    PURCHASE_RESULT LastPurchaseResult() const override { return _lastPurchaseResult; }
    const std::string& Receipt() const override { return _lastPurchase.receipt; }
    const std::string& Signature() const override { return _lastPurchase.signature; }
    const std::vector<std::string>& Skus() const override { return _skus; }

    Routine Initialize() override;
    void RequestInAppsData() override;
    void Purchase(const std::string& sku, OnPurchase callback) override;

    /// From `Purchase` until just before its callback.
    bool IsPurchasing() const { return _purchasing; }

    /// Paid for, but nobody is waiting: it was cut off in an earlier run, or by a restart.
    Signal<const StorePurchase&> unclaimedPurchase;

protected:
    /// False when the store cannot be asked. Otherwise it calls one of the three below, later.
    virtual bool DoPurchase(const std::string& productId) = 0;

    void OnBought(const StorePurchase& purchase);
    /// Paid for, but with a receipt that is of no use. Trying again would charge again.
    void OnBoughtUnreadable(const StorePurchase& purchase);
    void OnNotBought(const std::string& sku, PURCHASE_RESULT result);

    Injected<IAnalyticsProvider> _analyticsProvider;
    OrderedMap<std::string, NativeInApp> _nativeInApps;
    OrderedMap<std::string, std::shared_ptr<INativeSubscription>> _nativeSubcriptions;
    bool _areNativeInAppsLoaded = false;

private:
    bool IsWaitingFor(const std::string& sku) const;
    void ForcePurchase();
    Routine WaitForPurchase(OnPurchase callback);
    Routine WaitAndEnableMinimizedCheck();
    void Report(const char* step, DesignEvent::Parameters more = {});

    Injected<InAppSettings> _settings;
    Injected<RestartManager> _restartManager;
    std::vector<std::string> _skus;

    PURCHASE_RESULT _lastPurchaseResult = PURCHASE_RESULT::ERROR;
    StorePurchase _lastPurchase;
    std::string _lastPurchaseSku;
    int _tries = 0;
    bool _charged = false;
    bool _purchasing = false;
    RoutineHandle _waitRoutine;
};

/// The same over the platform's store, which is told that a purchase is complete only once the server has judged it.
class NativeInAppSystemStore : public NativeInAppSystem, public Platform::IBillingListener {
public:
    static void Describe(Type<NativeInAppSystemStore>& type);

    Routine Initialize() override;
    bool HasPurchased(const std::string& sku) const override;
    void SettlePurchase(const CallInApp& call) override;

    void OnInitialized() override;
    void OnInitializeFailed(Platform::InitializationFailureReason reason, const std::string& message) override;
    void ProcessPurchase(const Platform::StoreProduct& product) override;
    void OnPurchaseFailed(const Platform::StoreProduct& product, Platform::PurchaseFailureReason reason) override;

private:
    bool DoPurchase(const std::string& productId) override;
    std::optional<Platform::StoreProduct> FindProduct(const std::string& id) const;
    void SetNativeInApps();
    void SetSubscription(const Platform::StoreProduct& product);

    Injected<Platform::IBillingService> _billing;
    bool _onlineServicesAnswered = false;
    bool _storeInitialized = false;
    /// The store's transaction ids, by receipt.
    OrderedMap<std::string, std::string> _unconfirmed;
};

} // namespace Velkaro::Core
