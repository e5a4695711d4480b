#pragma once

#include "engine/fwd.h"

#include <span>
#include <string>
#include <string_view>

namespace Velkaro::Core {

/// Grouped as the current culture does it; a double as the device's language does.
std::string ToDotSeparated(int value, std::string_view format = "N0");
std::string ToDotSeparated(float value, std::string_view format = "N2");
std::string ToDotSeparated(double value, std::string_view format);

/// "1 234.50" in every language.
std::string ToSpaceSeparated(int value, std::string_view format = "#,0");
std::string ToSpaceSeparated(float value, std::string_view format = "#,0.00");
std::string ToSpaceSeparated(double value, std::string_view format);

// Very large amounts, in millions and the units above from 100,000,000 on.
namespace ExtensionsUtil {

/// The two texts are apart, so that a widget can set them in different sizes.
struct NumberWithUnit {
    std::string number;
    std::string unit;

    bool operator==(const NumberWithUnit&) const = default;
};

NumberWithUnit ToShortUnit(double value);
NumberWithUnit ToShortNoDecimalsInUnit(double value);
NumberWithUnit ToShortNeverDecimalsInUnit(double value);
NumberWithUnit ToShortNoDecimalsUnit(double value);
NumberWithUnit ToLongUnit(double value);
NumberWithUnit ToLongNoDecimalsUnit(double value);
NumberWithUnit ToPerSecondUnit(double value);
NumberWithUnit ToNoDecimalsPerMinuteUnit(double value);
std::string ToNoDecimalsNoUnit(double value);
std::string ToShortUnitWithUnits(double value);

/// Logs each value in every form.
void TestUnits(std::span<const double> values);

} // namespace ExtensionsUtil

} // namespace Velkaro::Core
