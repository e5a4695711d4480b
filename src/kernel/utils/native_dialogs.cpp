/*
 * Fills the disconnection and quit alerts with localized texts and sends both through ShowAlert,
 * which here leaves just a warning in the log.
 */
#include "kernel/utils/native_dialogs.h"

#include "engine/core/log.h"
#include "engine/localization/localization.h"

namespace Velkaro::Core::NativeAlert {

namespace {

std::string Text(std::string_view key) {
    return Localization::Get(key, "UI");
}

} // namespace

void ShowDisconnectionAlert(const ButtonCallback& buttonCallback) {
    ShowAlert(Text("UI_DISCONNECTION_ALERT_TITLE"), Text("UI_DISCONNECTION_ALERT_MESSAGE"),
              {Text("UI_DISCONNECTION_ALERT_RETRY_BUTTON")}, buttonCallback);
}

// ButtonCallback is defined to receive the button's text, so a handler has to compare it with the
// localized string, not with the key.
void ShowQuitAlert(const ButtonCallback& buttonCallback) {
    ShowAlert(Text("UI_QUIT_ALERT_TITLE"), Text("UI_QUIT_ALERT_MESSAGE"),
              {Text("UI_QUIT_ALERT_POSITIVE_BUTTON"), Text("UI_QUIT_ALERT_NEGATIVE_BUTTON")}, buttonCallback);
}

void ShowAlert(const std::string& /*title*/, const std::string& /*message*/,
               const std::vector<std::string>& /*buttons*/, const ButtonCallback& /*buttonCallback*/) {
    Log::Warning("ShowAlert");
}

} // namespace Velkaro::Core::NativeAlert
