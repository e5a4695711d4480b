/*
 * Ends a store purchase on the screens. All three outcomes drop the wait popup first; a success
 * then adds the pack's non-premium goods to their resource controllers, saves if something was
 * added, and redraws a visible header.
 */
#include "survival/screens/menus/drovane_purchases_events_emitter.h"

#include "engine/reflect/type.h"
#include "model/records/store_records.h"
#include "modules/resources/resources_system.h"
#include "server/save/save_service.h"
#include "survival/screens/menus/drovane_ui_system.h"
#include "survival/screens/menus/header.h"
#include "survival/screens/menus/popup_menus.h"

namespace Velkaro::Drovane {

void DrovanePurchasesEventsEmitter::Describe(Type<DrovanePurchasesEventsEmitter>& type) {
    type.Inject<&DrovanePurchasesEventsEmitter::_uiSystem>();
    // Both are optional, so GrantLocalGoods tests them: without resources nothing is granted,
    // without a save service the goods are added but not written.
    type.InjectOptional<&DrovanePurchasesEventsEmitter::_resourcesSystem>();
    type.InjectOptional<&DrovanePurchasesEventsEmitter::_saveService>();
}

void DrovanePurchasesEventsEmitter::HideWaitPopup() const {
    if (_uiSystem->waitForServerPopupMenu)
        _uiSystem->HideMenu(*_uiSystem->waitForServerPopupMenu);
}

void DrovanePurchasesEventsEmitter::OnPurchaseInAppCancel(const Core::InAppStaticModel& /*inApp*/) {
    HideWaitPopup();
}

// The model is a pointer here and is not read, so a failure that names no pack closes the popup
// just the same.
void DrovanePurchasesEventsEmitter::OnPurchaseInAppError(const Core::InAppStaticModel* /*inApp*/) {
    HideWaitPopup();
}

void DrovanePurchasesEventsEmitter::GrantLocalGoods(const Core::InAppStaticModel& inApp) const {
    if (!_resourcesSystem)
        return;
    bool granted = false;
    // For slots holding 50 of a premium resource, 0 of "-" and 2 of a local one, only the last is
    // added, and one save follows the loop.
    for (int slot = 0; slot < inApp.GetResourcesCount(); ++slot) {
        const std::string resource = inApp.GetResourceType(slot);
        const int amount = inApp.GetResourceAmount(slot);
        if (amount <= 0 || resource.empty() || resource == "-")
            continue;
        // The premium currency is the server's, and its reply has already brought the new balance.
        if (const Ref<Prototype::IResourceController> controller = _resourcesSystem->Find(resource);
            controller && !controller->IsPremium()) {
            controller->Add(amount);
            granted = true;
        }
    }
    if (granted && _saveService)
        _saveService->Save();
}

void DrovanePurchasesEventsEmitter::OnPurchaseInAppSuccess(const Core::InAppStaticModel& inApp) {
    HideWaitPopup();
    GrantLocalGoods(inApp);
    if (_uiSystem->header && _uiSystem->header->IsVisible())
        _uiSystem->header->Refresh();
}

} // namespace Velkaro::Drovane
