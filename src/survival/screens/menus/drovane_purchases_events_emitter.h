#pragma once

#include "engine/container/injected.h"
#include "services/purchases/purchase_system.h"

namespace Velkaro::Core {
class ISaveService;
}

namespace Velkaro::Prototype {
class IResourcesSystem;
}

namespace Velkaro::Drovane {

class DrovaneUISystem;

/// What the screens do when a purchase of the shop ends. A store purchase waited behind the wait popup, which every
/// outcome closes; a granted one also shows the header the server's new amounts. The server's reply carries only the
/// premium currency back, so the pack's other goods (consumables kept on the device) are added here, and saved at once:
/// the store has been paid, and a game ended before its next save would lose them. Buying with money shows nothing.
class DrovanePurchasesEventsEmitter final : public Core::IPurchasesEventsEmitter {
public:
    static void Describe(Type<DrovanePurchasesEventsEmitter>& type);

    void OnPurchaseInAppCancel(const Core::InAppStaticModel& inApp) override;
    void OnPurchaseInAppError(const Core::InAppStaticModel* inApp) override;
    void OnPurchaseInAppSuccess(const Core::InAppStaticModel& inApp) override;
    void OnPurchaseInGameCancel(const Core::InGameStaticModel& /*inGame*/) override {}
    void OnPurchaseInGameError(const Core::InGameStaticModel& /*inGame*/) override {}
    void OnPurchaseInGameSuccess(const Core::InGameStaticModel& /*inGame*/) override {}

private:
    void HideWaitPopup() const;
    void GrantLocalGoods(const Core::InAppStaticModel& inApp) const;

    Injected<DrovaneUISystem> _uiSystem;
    Injected<Prototype::IResourcesSystem> _resourcesSystem;
    Injected<Core::ISaveService> _saveService;
};

} // namespace Velkaro::Drovane
