/*
 * Gives the game a read-only view of one subscription, behind an interface that hides the store's
 * own record. The implementation copies that record when it is built, or a substitute when there
 * is none, and its getters answer from the copy alone. Nothing refreshes the copy, so a later
 * change at the store needs a new object.
 */
#pragma once

#include "platform/billing.h"

namespace Velkaro::Core {

/// The state of one subscription. Spans are in seconds.
class INativeSubscription {
public:
    virtual ~INativeSubscription() = default;

    virtual DateTime GetPurchaseDate() const = 0;
    virtual bool IsSubscribed() const = 0;
    virtual bool IsExpired() const = 0;
    virtual bool IsCancelled() const = 0;
    virtual bool IsFreeTrial() const = 0;
    virtual bool IsAutoRenewing() const = 0;
    virtual double GetRemainingTime() const = 0;
    virtual bool IsIntroductoryPricePeriod() const = 0;
    virtual double GetIntroductoryPricePeriod() const = 0;
    virtual std::int64_t GetIntroductoryPricePeriodCycles() const = 0;
    virtual std::string GetIntroductoryPrice() const = 0;
    virtual DateTime GetExpireDate() const = 0;
};

/// What the store read from a receipt. Without that, dates and spans are the lowest there are and every flag is false.
class NativeSubscriptionStore : public INativeSubscription {
public:
    // Both branches yield a copy, so the object does not depend on `info` after construction.
    explicit NativeSubscriptionStore(const std::optional<Platform::SubscriptionInfo>& info)
        : _info(info ? *info : Unknown()) {}

    DateTime GetPurchaseDate() const override { return _info.purchaseDate; }
    // Only an explicit `Yes` counts; any other answer reads as false. A false therefore does not
    // prove the opposite: without a record, `IsSubscribed` and `IsExpired` are both false.
    bool IsSubscribed() const override { return _info.isSubscribed == Yes; }
    bool IsExpired() const override { return _info.isExpired == Yes; }
    bool IsCancelled() const override { return _info.isCancelled == Yes; }
    bool IsFreeTrial() const override { return _info.isFreeTrial == Yes; }
    bool IsAutoRenewing() const override { return _info.isAutoRenewing == Yes; }
    double GetRemainingTime() const override { return _info.remainingTime; }
    bool IsIntroductoryPricePeriod() const override { return _info.isIntroductoryPricePeriod == Yes; }
    double GetIntroductoryPricePeriod() const override { return _info.introductoryPricePeriod; }
    std::int64_t GetIntroductoryPricePeriodCycles() const override { return _info.introductoryPricePeriodCycles; }
    std::string GetIntroductoryPrice() const override { return _info.introductoryPrice; }
    DateTime GetExpireDate() const override { return _info.expireDate; }

private:
    static constexpr auto Yes = Platform::SubscriptionInfo::Answer::Yes;

    static Platform::SubscriptionInfo Unknown() {
        // `lowest()` is the most negative double. `min()` would be a tiny positive one, and would
        // read as time still remaining.
        constexpr double Lowest = std::numeric_limits<double>::lowest();
        return {.purchaseDate = DateTime(1, 1, 1),
                .expireDate = DateTime(1, 1, 1),
                .remainingTime = Lowest,
                .introductoryPricePeriod = Lowest};
    }

    Platform::SubscriptionInfo _info;
};

} // namespace Velkaro::Core
