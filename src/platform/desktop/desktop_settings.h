#pragma once

#include "engine/assets/asset.h"
#include "platform/billing.h"

namespace Velkaro::Platform {

/// How the simulated services behave: "settings/desktop.yaml". Tests change the one shared instance.
class DesktopSettings : public Asset {
public:
    static void Describe(Type<DesktopSettings>& type);
    static std::shared_ptr<DesktopSettings> Get();

    float adSeconds = 5;
    /// Whether the player is asked, once, as in a country whose law wants that.
    bool consentRequired = false;

    bool failAdLoads = false;
    bool failAdDisplay = false;
    bool failConsentUpdate = false;
    bool failStoreStart = false;
    /// Ends each purchase so, without a sheet.
    std::optional<PurchaseFailureReason> failPurchases;
    bool damageReceipts = false;
    bool failPush = false;
    bool failReview = false;
    bool failAchievements = false;
};

} // namespace Velkaro::Platform
