/*
 * Fills and wires two popups of the login stage: one explains an error code in localized text, the
 * other sends the player to the store page through a button. The button's handler is added and
 * removed in the paired subscription hooks.
 */
#include "presentation/boot/login_popups.h"

#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/text/pattern.h"
#include "engine/ui/label.h"
#include "engine/window/open_url.h"
#include "kernel/settings/game_settings.h"
#include "presentation/buttons/button_base.h"
#include "rules/error_codes.h"

namespace Velkaro::Core {

void LoginErrorPopup::Describe(Type<LoginErrorPopup>& type) {
    type.Base<PopupMenu>();
    type.Field<&LoginErrorPopup::_errorCodeLabel>("errorCodeLabel");
    type.Field<&LoginErrorPopup::_errorMessageLabel>("errorMessageLabel");
}

void LoginErrorPopup::SetData(int errorCode) {
    // Two codes have a message of their own; any other code falls to the general one, and the
    // number is still shown in the second label.
    const char* message = errorCode == ErrorCodes::ProxyError         ? "UI_PROXY_ERROR"
                          : errorCode == ErrorCodes::UnableToLoadUser ? "UI_ACCOUNT_NOT_LOADED"
                                                                      : "UI_LOGIN_ERROR_MESSAGE";
    _errorMessageLabel->SetText(Localization::Get(message, "UI"));
    // The pattern is localized as well, so each language can place the code where it needs it.
    _errorCodeLabel->SetText(FormatPattern(Localization::Get("UI_LOGIN_ERROR_FORMAT", "UI"), errorCode));
}

void NewVersionPopup::Describe(Type<NewVersionPopup>& type) {
    type.Base<PopupMenu>();
    type.Field<&NewVersionPopup::_downloadButton>("downloadButton");
    type.Inject<&NewVersionPopup::_gameSettings>();
}

void NewVersionPopup::OnDownloadButtonClicked() {
    OpenUrl(_gameSettings->URL_GOOGLE_PLAY);
}

void NewVersionPopup::InitializeInternal() {
    _downloadButton->Initialize();
}

void NewVersionPopup::DisposeInternal() {
    // Mirrors InitializeInternal; the popup drives the button's lifetime calls itself.
    _downloadButton->Dispose();
}

void NewVersionPopup::SubscribeToEventsInternal() {
    _downloadButton->onClick.Add({this, &NewVersionPopup::OnDownloadButtonClicked});
}

void NewVersionPopup::UnSubscribeToEventsInternal() {
    // Names the same object and method as the Add above, so that this handler is the one taken off
    // and a later subscription does not open the page twice.
    _downloadButton->onClick.Remove({this, &NewVersionPopup::OnDownloadButtonClicked});
}

} // namespace Velkaro::Core
