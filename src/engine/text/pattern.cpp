#include "engine/text/pattern.h"

#include "engine/core/error.h"
#include "engine/text/strings.h"

namespace Velkaro::Engine {
namespace {

constexpr int MaxWidth = 1000;

/// What stands between the braces: "index[,width][:format]".
std::string FillPlaceholder(std::string_view placeholder, const std::vector<PatternArgument>& arguments) {
    const std::size_t colon = placeholder.find(':');
    const std::string_view head = placeholder.substr(0, colon);
    const std::size_t comma = head.find(',');
    const std::optional<int> index = TryParseInt(head.substr(0, comma));
    const std::optional<int> width = comma == head.npos ? 0 : TryParseInt(head.substr(comma + 1));
    if (!index || !width || *width < -MaxWidth || *width > MaxWidth)
        throw ParseError("\"{{{}}}\" is no placeholder", placeholder);
    if (*index < 0 || *index >= std::ssize(arguments))
        throw ParseError("There is no argument for \"{{{}}}\"", placeholder);

    const std::string text = arguments[*index].Format(colon == placeholder.npos ? "" : placeholder.substr(colon + 1));
    return *width < 0 ? Strings::PadRight(text, -*width) : Strings::PadLeft(text, *width);
}

} // namespace

std::string PatternArgument::Format(std::string_view format) const {
    return std::visit(
        [format]<class T>(const T& value) {
            if constexpr (std::is_same_v<T, std::string>)
                return value;
            else
                return FormatNumber(value, format);
        },
        _value);
}

std::string FillPattern(std::string_view pattern, const std::vector<PatternArgument>& arguments) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char character = pattern[i];
        if (character != '{' && character != '}') {
            text += character;
        } else if (i + 1 < pattern.size() && pattern[i + 1] == character) {
            text += pattern[i++];
        } else {
            const std::size_t close = pattern.find('}', i);
            if (character == '}' || close == pattern.npos)
                throw ParseError("\"{}\" has an unmatched brace", pattern);
            text += FillPlaceholder(pattern.substr(i + 1, close - i - 1), arguments);
            i = close;
        }
    }
    return text;
}

} // namespace Velkaro::Engine
