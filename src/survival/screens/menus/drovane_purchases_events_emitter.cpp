#include "survival/screens/menus/drovane_purchases_events_emitter.h"

#include "engine/reflect/type.h"
#include "survival/screens/menus/drovane_ui_system.h"
#include "survival/screens/menus/header.h"
#include "survival/screens/menus/popup_menus.h"

namespace Velkaro::Drovane {

void DrovanePurchasesEventsEmitter::Describe(Type<DrovanePurchasesEventsEmitter>& type) {
    type.Inject<&DrovanePurchasesEventsEmitter::_uiSystem>();
}

void DrovanePurchasesEventsEmitter::HideWaitPopup() const {
    if (_uiSystem->waitForServerPopupMenu)
        _uiSystem->HideMenu(*_uiSystem->waitForServerPopupMenu);
}

void DrovanePurchasesEventsEmitter::OnPurchaseInAppCancel(const Core::InAppStaticModel& /*inApp*/) {
    HideWaitPopup();
}

void DrovanePurchasesEventsEmitter::OnPurchaseInAppError(const Core::InAppStaticModel* /*inApp*/) {
    HideWaitPopup();
}

void DrovanePurchasesEventsEmitter::OnPurchaseInAppSuccess(const Core::InAppStaticModel& /*inApp*/) {
    HideWaitPopup();
    if (_uiSystem->header && _uiSystem->header->IsVisible())
        _uiSystem->header->Refresh();
}

} // namespace Velkaro::Drovane
