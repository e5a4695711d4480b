#pragma once

#include "platform/device_info.h"
#include "server/calls/call_base.h"
#include "services/purchases/native_in_app_system.h"

namespace Velkaro::Core {

class CallFactory;

/// The device adds nothing itself: the goods come in the server's reply. A purchase that was cut off between the store
/// and the server is sent again when the store delivers it again, and the server grants each receipt once.
class InAppSystem : public Component, public IInAppSystem {
public:
    /// The context of a purchase that was cut off.
    static constexpr const char* RedeliveredContext = "Redelivered";

    static void Describe(Type<InAppSystem>& type);

    void Initialize() override;
    const std::shared_ptr<InAppStaticModel>& InApp() const override { return _inApp; }
    PURCHASE_RESULT LastPurchaseResult() const override { return _lastPurchaseResult; }
    void Purchase(std::shared_ptr<InAppStaticModel> inApp, std::string context, OnPurchase onFinished) override;
    void Purchase(std::shared_ptr<InAppStaticModel> inApp, std::string context, OnPurchaseEnds onEnds) override;

private:
    struct Order {
        std::shared_ptr<InAppStaticModel> inApp;
        std::string context;
        StorePurchase purchase;
    };

    void OnPurchaseFinished(PURCHASE_RESULT result);
    void OnUnclaimedPurchase(const StorePurchase& purchase);
    void RequestInApp(const Order& order, OnPurchaseEnds onEnds);
    void SendEventsToAnalytics(const Order& order);
    void CallPurchaseEvent(CallInApp& call);

    Injected<NativeInAppSystem> _nativeInAppSystem;
    Injected<IAnalyticsProvider> _analyticsProvider;
    Injected<RestartManager> _restartManager;
    Injected<CallFactory> _callFactory;
    Injected<IGameStaticModel> _gameStaticModel;
    Injected<Platform::IDeviceInfo> _device;

    PURCHASE_RESULT _lastPurchaseResult = PURCHASE_RESULT::ERROR;
    std::shared_ptr<InAppStaticModel> _inApp;
    std::string _context;
    OnPurchaseEnds _onPurchaseEnds;
};

} // namespace Velkaro::Core
