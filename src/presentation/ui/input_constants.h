#pragma once

#include <optional>

/// Object names with a meaning to the tap filter.
namespace Velkaro::Core::InputConstants {

inline constexpr std::nullopt_t NO_FILTER = std::nullopt;
/// No object bears this name, so as a filter it lets nothing through.
inline constexpr const char* LOCK_ALL_FILTER = "fdsagdfhgfdhdgasd";
/// The filter under which the device's back key still works.
inline constexpr const char* BACK_BUTTON_NAME = "BackButton";
inline constexpr const char* DIALOG_BACKGROUND_NAME = "DialogBackgroundButton";

} // namespace Velkaro::Core::InputConstants
