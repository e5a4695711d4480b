#pragma once

#include "engine/fwd.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Velkaro::Engine {

// Parsing is strict: the whole token, no locale, and overflow fails. White space around it and a leading sign are
// allowed; fractions may have an exponent. "NaN" and "Infinity" are no numbers.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);
std::optional<std::uint32_t> TryParseUInt32(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
/// Also allows "," between the digits before the point: "1,250.5".
std::optional<double> TryParseGroupedDouble(std::string_view text);
/// "true" or "false", in any case.
std::optional<bool> TryParseBool(std::string_view text);

// These throw `ParseError`.
int ParseInt(std::string_view text);
std::int64_t ParseInt64(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);

/// Up to 7 significant digits: "0.1", "1.5E+10".
std::string ToText(float value);
/// Up to 15 significant digits.
std::string ToText(double value);
/// "True" or "False".
std::string ToText(bool value);
std::string ToText(const void*) = delete;
template <std::integral Integer>
std::string ToText(Integer value) {
    return std::to_string(value);
}

/// The marks that a language writes numbers with.
struct NumberStyle {
    std::string_view groupSeparator = ",";
    std::string_view decimalSeparator = ".";
};

/// `format` is a letter with an optional precision (N2, F1, P0, D4, X8, G) or a picture ("#,0.00", "00", "0.#%").
/// The digits of the plain text are rounded, a half away from zero. A format that does not fit throws `ParseError`.
std::string FormatNumber(double value, std::string_view format, const NumberStyle& style = {});
std::string FormatNumber(float value, std::string_view format, const NumberStyle& style = {});
std::string FormatNumber(std::int64_t value, std::string_view format, const NumberStyle& style = {});
template <std::integral Integer>
std::string FormatNumber(Integer value, std::string_view format, const NumberStyle& style = {}) {
    return FormatNumber(static_cast<std::int64_t>(value), format, style);
}

} // namespace Velkaro::Engine
