/*
 * Declares the system for offers paid with in-game resources, which keeps the latest offer and its
 * result between calls.
 */
#pragma once

#include "systems/store/store_systems.h"

namespace Velkaro::Core {

class CallFactory;
class IAnalyticsProvider;

/// A purchase is ignored, without an answer, while another is in process.
class InGameSystem : public Object, public IInGameSystem {
public:
    static void Describe(Type<InGameSystem>& type);

    // Also ends an IN_PROCESS state, which would make Purchase ignore new requests.
    void Initialize() override { _lastPurchaseResult = PURCHASE_RESULT::SUCCESS; }
    // Null before the first purchase; afterwards the latest offer, whether or not it was granted.
    const std::shared_ptr<InGameStaticModel>& InGame() const override { return _inGame; }
    PURCHASE_RESULT LastPurchaseResult() const override { return _lastPurchaseResult; }
    void Purchase(std::shared_ptr<InGameStaticModel> inGame, std::string context, OnPurchase onFinished) override;
    void Purchase(std::shared_ptr<InGameStaticModel> inGame, std::string context, OnInGamePurchaseEnds onEnds);

private:
    void SendEvents(const InGameStaticModel& offer, const std::string& context);

    Injected<IAnalyticsProvider> _analyticsProvider;
    Injected<CallFactory> _callFactory;
    std::shared_ptr<InGameStaticModel> _inGame;
    PURCHASE_RESULT _lastPurchaseResult = PURCHASE_RESULT::ERROR;
};

} // namespace Velkaro::Core
