/*
 * Opens the innovation tree on a click and shows one of two tab objects, depending on whether the
 * player holds innovation points. The click handler is attached and detached by the subscription
 * pair, which must name the same object and method for the removal to match. A click goes through
 * the UI system, so the tree joins the common menu stack.
 */
#include "city/screens/innovations/innovations_button.h"

#include "city/screens/innovations/innovations_menu.h"
#include "city/screens/kit/ui_system.h"
#include "city/simulation/resources/resource.h"
#include "engine/reflect/type.h"
#include "modules/buttons/basic_button.h"
#include "modules/resources/resources_system.h"

namespace Velkaro::Kelm {

void InnovationsButton::Describe(Type<InnovationsButton>& type) {
    type.Inject<&InnovationsButton::_resourcesSystem>();
    type.Inject<&InnovationsButton::_uiSystem>();
    type.Field<&InnovationsButton::_button>("button");
    type.Field<&InnovationsButton::_alertTab>("alertTab");
    type.Field<&InnovationsButton::_regularTab>("regularTab");
}

void InnovationsButton::InitializeInternal() {
    _button->Initialize();
}

void InnovationsButton::DisposeInternal() {
    _button->Dispose();
}

void InnovationsButton::SubscribeToEventsInternal() {
    _button->onClick.Add({this, &InnovationsButton::OnClicked});
}

void InnovationsButton::UnSubscribeToEventsInternal() {
    _button->onClick.Remove({this, &InnovationsButton::OnClicked});
}

void InnovationsButton::RefreshInternal() {
    const bool hasPoints = _resourcesSystem->Find(eResource::INNOVATION)->Amount() > 0;
    // The two flags are opposites, so one tab shows at a time: 0 points give the regular tab, 1 or
    // more the alert.
    _alertTab->SetActive(hasPoints);
    _regularTab->SetActive(!hasPoints);
}

void InnovationsButton::OnClicked() {
    UISystem& ui = *_uiSystem;
    ui.ShowMenu(*ui.innovationsMenu);
}

} // namespace Velkaro::Kelm
