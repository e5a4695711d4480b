/*
 * Turns data text into lists, enumeration values and numbers, and rewrites names with underscores.
 * The comma lists share ParseList, which fills empty parts with 0, while texts that are already
 * split go through ParseEach, which hands each one to the parser as it is. The parsers are passed
 * in as function pointers.
 */
#include "kernel/utils/string_extensions.h"

#include "engine/core/log.h"
#include "engine/text/numbers.h"
#include "engine/text/utf8.h"

namespace Velkaro::Core {

namespace {

template <class Number>
std::vector<Number> ParseList(std::string_view text, Number (*parse)(std::string_view)) {
    std::vector<Number> numbers;
    for (const std::string& part : Strings::Split(text, ','))
        numbers.push_back(part.empty() ? 0 : parse(part));
    return numbers;
}

template <class Number>
std::vector<Number> ParseEach(const std::vector<std::string>& texts, Number (*parse)(std::string_view)) {
    std::vector<Number> numbers(texts.size());
    std::ranges::transform(texts, numbers.begin(), parse);
    return numbers;
}

bool ChangesUnder(std::string (*recase)(std::string_view), char32_t character) {
    const std::string text = Utf8::Encode({&character, 1});
    return recase(text) != text;
}

} // namespace

std::vector<int> ToIntArray(std::string_view text) {
    return ParseList(text, ParseInt);
}

std::vector<float> ToFloatArray(std::string_view text) {
    // Removing spaces first makes a part of nothing but spaces count as empty, so "1, ,3" reads as
    // 1, 0, 3.
    return ParseList(Strings::Replace(text, " ", ""), ParseFloat);
}

std::vector<double> ToDoubleArray(std::string_view text) {
    return text.empty() ? std::vector<double>() : ParseList(Strings::Replace(text, " ", ""), ParseDouble);
}

std::vector<std::string> ToStringArray(std::string_view text) {
    return text.empty() ? std::vector<std::string>() : Strings::Split(text, ',');
}

std::vector<int> ToIntegersArray(const std::vector<std::string>& texts) {
    return ParseEach(texts, ParseInt);
}

std::vector<float> ToFloatArray(const std::vector<std::string>& texts) {
    return ParseEach(texts, ParseFloat);
}

// A name is preferred to a number, and a number is returned without a check that some member has
// it.
int ToEnumValue(const EnumTable& table, std::string_view text) {
    return table.Find(Strings::Trim(text), true).value_or(TryParseInt(text).value_or(0));
}

std::string ToDashSeparated(std::string_view text) {
    const std::u32string characters = Utf8::Decode(text);
    std::string result;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t character = characters[i];
        const bool inner = i > 0 && i + 1 < characters.size();
        // An underscore goes in only where an upper-case letter follows a lower-case one, so
        // "ABTest" stays whole. After a space none is added, since a space has no case, and "Level
        // Completed" gets just the one that replaces the space.
        if (inner && ChangesUnder(Strings::ToLower, character) && ChangesUnder(Strings::ToUpper, characters[i - 1]))
            result += '_';
        Utf8::Append(result, inner && character == U' ' ? U'_' : character);
    }
    return result;
}

float FloatUtils::ParseFloat(std::string_view originalText) {
    if (Strings::IsBlank(originalText)) {
        Log::Error("Attempted to parse null or empty string as float.");
        return 0;
    }
    const std::optional<float> value =
        TryParseFloat(Strings::Replace(Strings::Replace(originalText, "+", ""), "%", ""));
    if (!value) {
        Log::Error("Unable to parse '{}' as a float number.", originalText);
        return 0;
    }
    // The percent sign was removed before parsing, so the original text is asked for it: "+15%"
    // parses as 15 and returns 0.15.
    return Strings::Contains(originalText, "%") ? *value / 100 : *value;
}

} // namespace Velkaro::Core
