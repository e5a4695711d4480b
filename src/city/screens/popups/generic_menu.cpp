/*
 * Shows a caller's texts and keeps the caller's two actions until a button is clicked. A click
 * hides the menu and hands the matching action to the completion of that hide.
 */
#include "city/screens/popups/generic_menu.h"

#include "city/screens/kit/ui_system.h"
#include "engine/reflect/type.h"
#include "engine/ui/label.h"
#include "modules/buttons/basic_button.h"

namespace Velkaro::Kelm {

void GenericMenu::Describe(Type<GenericMenu>& type) {
    type.Base<Prototype::Menu>();
    type.Field<&GenericMenu::_title>("title");
    type.Field<&GenericMenu::_description>("description");
    type.Field<&GenericMenu::_acceptButton>("acceptButton");
    type.Field<&GenericMenu::_cancelButton>("cancelButton");
    type.Inject<&GenericMenu::_uiSystem>();
}

void GenericMenu::SetData(std::string_view description, std::string_view title, Action<> onAccept, Action<> onCancel) {
    _onAccept = std::move(onAccept);
    _onCancel = std::move(onCancel);
    _title->SetText(title);
    _description->SetText(description);
    // Tests the member, since the parameter has been moved from by now. Every call replaces both
    // actions, so one without `onCancel` also drops an earlier cancel action and hides its button.
    _cancelButton->Owner().SetActive(static_cast<bool>(_onCancel));
}

// The cancel button is set up even if it is hidden, as a later SetData may show it.
void GenericMenu::InitializeInternal() {
    _acceptButton->Initialize();
    _cancelButton->Initialize();
}

void GenericMenu::DisposeInternal() {
    _acceptButton->Dispose();
    _cancelButton->Dispose();
}

void GenericMenu::SubscribeToEventsInternal() {
    _acceptButton->onClick.Add({this, &GenericMenu::OnAcceptClicked});
    _cancelButton->onClick.Add({this, &GenericMenu::OnCancelClicked});
}

void GenericMenu::UnSubscribeToEventsInternal() {
    _acceptButton->onClick.Remove({this, &GenericMenu::OnAcceptClicked});
    _cancelButton->onClick.Remove({this, &GenericMenu::OnCancelClicked});
}

void GenericMenu::OnAcceptClicked() {
    _uiSystem->HideMenu(*this).OnComplete(_onAccept);
}

void GenericMenu::OnCancelClicked() {
    _uiSystem->HideMenu(*this).OnComplete(_onCancel);
}

} // namespace Velkaro::Kelm
