#pragma once

#include "engine/core/enum.h"
#include "engine/text/strings.h"

#include <fmt/format.h>

namespace Velkaro::Core {

// Lists that data writes as "1, 2.5, 3". They read the same in every culture: an empty part is 0, and one that is no
// number throws `ParseError`.
std::vector<int> ToIntArray(std::string_view text);
std::vector<float> ToFloatArray(std::string_view text);
/// For these two an empty text is an empty list.
std::vector<double> ToDoubleArray(std::string_view text);
std::vector<std::string> ToStringArray(std::string_view text);

/// Every text must be a number.
std::vector<int> ToIntegersArray(const std::vector<std::string>& texts);
std::vector<float> ToFloatArray(const std::vector<std::string>& texts);

/// Ignores case, and also reads a number. Anything else gives the enumeration's zero.
int ToEnumValue(const EnumTable& table, std::string_view text);
template <class E>
E ToEnum(std::string_view text) {
    return static_cast<E>(ToEnumValue(EnumTableOf<E>(), text));
}

/// The member whose name is the text as it stands, in upper case or in lower case.
template <class E>
E ToEnum(std::string_view text, E defaultValue) {
    for (const std::string& name : {std::string(text), Strings::ToUpper(text), Strings::ToLower(text)})
        if (const std::optional<E> member = ParseEnum<E>(name))
            return *member;
    return defaultValue;
}

template <class Range>
std::string ToReadableString(const Range& items, std::string_view separator) {
    return fmt::format("{}", fmt::join(items, separator));
}

/// "Level_Completed" for "LevelCompleted" or "Level Completed". The last character is always copied as it is.
std::string ToDashSeparated(std::string_view text);

namespace FloatUtils {

/// Reads "2.5", "+2.5" and "15%", which is 0.15. Anything else is logged, and gives 0.
float ParseFloat(std::string_view originalText);

} // namespace FloatUtils

} // namespace Velkaro::Core
