/*
 * Splits, joins, trims, pads, replaces and compares UTF-8 text, and gives its results as new
 * strings. Searching and cutting work on bytes; padding and case mapping go through `Utf8`, since
 * they must count or change whole characters. Both case mappings read one table of capitals, and
 * comparisons that ignore case compare upper-case forms.
 */
#include "engine/text/strings.h"

#include "engine/text/utf8.h"

#include <algorithm>

namespace Velkaro::Engine::Strings {
namespace {

/// Every `step`th character from `first` to `last` is a capital, whose small letter lies `distance` further on.
struct Capitals {
    char32_t first, last, distance, step;

    bool Contains(char32_t character) const {
        return character >= first && character <= last && (character - first) % step == 0;
    }
};

// The gaps matter: 0xD7 between two Latin ranges is the multiplication sign, not a letter. Where
// the step is 2, capitals and small letters alternate, so the parity of the first value decides
// which are capitals: 0x139 is one, and 0x13A is its small letter.
constexpr Capitals AllCapitals[] = {
    {U'A', U'Z', 32, 1},   {0xC0, 0xD6, 32, 1},   {0xD8, 0xDE, 32, 1},   {0x100, 0x12E, 1, 2},
    {0x132, 0x136, 1, 2},  {0x139, 0x147, 1, 2},  {0x14A, 0x176, 1, 2},  {0x179, 0x17D, 1, 2},
    {0x391, 0x3A9, 32, 1}, {0x400, 0x40F, 80, 1}, {0x410, 0x42F, 32, 1},
};

char32_t Lower(char32_t character) {
    for (const Capitals& capitals : AllCapitals)
        if (capitals.Contains(character))
            return character + capitals.distance;
    return character;
}

char32_t Upper(char32_t character) {
    // Must come before the table: 32 below the final sigma, 0x3C2, lies 0x3A2, which is unassigned
    // but inside the Greek range.
    if (character == U'ς')
        return U'Σ';
    // Steps back to the would-be capital and tests that: 'b' is 98, and 66 lies within A to Z. For
    // a character smaller than the distance the unsigned subtraction wraps to a huge value, which
    // no range holds.
    for (const Capitals& capitals : AllCapitals)
        if (capitals.Contains(character - capitals.distance))
            return character - capitals.distance;
    return character;
}

// A malformed byte comes out as the three-byte replacement character, so the result can outgrow
// the reserved size.
std::string MapCharacters(std::string_view text, char32_t (*map)(char32_t)) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();)
        Utf8::Append(result, map(Utf8::Next(text, offset)));
    return result;
}

std::string Padding(std::string_view text, int width, char fill) {
    // Taking the larger of the two first keeps the difference from going below 0: width 5 and 3
    // characters give 2 fills, width 2 or -1 gives none.
    return std::string(std::max(width, Utf8::Length(text)) - Utf8::Length(text), fill);
}

} // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator, Empties empties) {
    std::vector<std::string> parts;
    while (true) {
        // An empty separator would be found at 0 every time and the loop would never advance, so
        // the whole text becomes one part.
        const std::size_t end = separator.empty() ? text.npos : text.find(separator);
        const std::string_view part = text.substr(0, end);
        if (!part.empty() || empties == Empties::Keep)
            parts.emplace_back(part);
        // Tested after the part is stored, so what follows the last separator counts too: "a,"
        // gives "a" and an empty part.
        if (end == text.npos)
            return parts;
        text.remove_prefix(end + separator.size());
    }
}

std::vector<std::string> Split(std::string_view text, char separator, Empties empties) {
    return Split(text, std::string_view(&separator, 1), empties);
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& part : parts) {
        // Compares addresses, not texts, so a later part that equals the first still gets its
        // separator.
        if (&part != &parts.front())
            text += separator;
        text += part;
    }
    return text;
}

std::string Trim(std::string_view text, std::string_view characters) {
    // If every character is to be trimmed, the search gives `npos`, and adding 1 wraps it to 0: an
    // empty text.
    return TrimStart(text.substr(0, text.find_last_not_of(characters) + 1), characters);
}

std::string TrimStart(std::string_view text, std::string_view characters) {
    // `substr` throws for a start beyond the end, so `npos` is cut down to the size.
    return std::string(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::string TrimEnd(std::string_view text, std::string_view characters) {
    return std::string(text.substr(0, text.find_last_not_of(characters) + 1));
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(WhiteSpace) == text.npos;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty())
        return std::string(text);
    std::string replaced;
    for (std::size_t at = text.find(from); at != text.npos; at = text.find(from)) {
        // What was put in is never searched again, so `to` may contain `from`.
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string PadLeft(std::string_view text, int width, char fill) {
    return Padding(text, width, fill).append(text);
}

std::string PadRight(std::string_view text, int width, char fill) {
    return std::string(text) + Padding(text, width, fill);
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, &Lower);
}

std::string ToUpper(std::string_view text) {
    return MapCharacters(text, &Upper);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Relies on both letters of each pair in the table taking equally many bytes in UTF-8. A new
    // pair of unequal lengths would break this shortcut.
    if (a.size() != b.size())
        return false;
    // Ids are plain ASCII, and are compared often: without a copy.
    const auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    if (!std::ranges::all_of(a, ascii) || !std::ranges::all_of(b, ascii))
        return CompareIgnoreCase(a, b) == 0;
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
    return std::ranges::equal(a, b, {}, upper, upper);
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return Contains(ToUpper(text), ToUpper(part));
}

int CompareIgnoreCase(std::string_view a, std::string_view b) {
    // The order is that of the upper-case bytes, so '_' (95) sorts after every ASCII letter.
    return ToUpper(a).compare(ToUpper(b));
}

} // namespace Velkaro::Engine::Strings
