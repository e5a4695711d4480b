#pragma once

#include "engine/core/delegate.h"

#include <string>
#include <vector>

namespace Velkaro::Core {

// The system's own dialogs. This platform has none: an alert is only logged, and its callback never runs.
namespace NativeAlert {

/// Gets the text of the button that was pressed.
using ButtonCallback = Action<const std::string&>;

void ShowDisconnectionAlert(const ButtonCallback& buttonCallback);
void ShowQuitAlert(const ButtonCallback& buttonCallback);
void ShowAlert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
               const ButtonCallback& buttonCallback);
inline void ClearAlertCallback(const ButtonCallback& /*buttonCallback*/) {}

} // namespace NativeAlert

namespace NativeReviewRequest {

/// Does nothing here: the store review is a service of its own.
inline void RequestReview(std::string_view /*title*/, std::string_view /*message*/, std::string_view /*iTunesAppId*/) {}

} // namespace NativeReviewRequest

} // namespace Velkaro::Core
