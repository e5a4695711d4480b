#pragma once

#include "engine/text/numbers.h"

#include <variant>
#include <vector>

namespace Velkaro::Engine {

/// A value for a pattern's placeholder.
class PatternArgument {
public:
    PatternArgument(std::string text) : _value(std::move(text)) {}
    PatternArgument(std::string_view text) : _value(std::string(text)) {}
    PatternArgument(const char* text) : _value(std::string(text)) {}
    PatternArgument(bool value) : _value(ToText(value)) {}
    PatternArgument(float value) : _value(value) {}
    PatternArgument(double value) : _value(value) {}
    template <std::integral Integer>
    PatternArgument(Integer value) : _value(static_cast<std::int64_t>(value)) {}

    /// A text ignores the format.
    std::string Format(std::string_view format = {}) const;

private:
    std::variant<std::string, std::int64_t, float, double> _value;
};

/// Fills a pattern that is only known at run time, such as a localised text: "{0}", "{1:N0}", "{2,5:P0}", with "{{" and
/// "}}" for braces. A malformed pattern or a missing argument throws `ParseError`; spare arguments are ignored.
std::string FillPattern(std::string_view pattern, const std::vector<PatternArgument>& arguments);

template <class... Args>
std::string FormatPattern(std::string_view pattern, const Args&... arguments) {
    return FillPattern(pattern, std::vector<PatternArgument>{PatternArgument(arguments)...});
}

} // namespace Velkaro::Engine
