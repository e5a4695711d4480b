/*
 * Reads and writes UTF-8 one character at a time. Decoding, counting and cutting loop over `Next`,
 * which moves on by at least one byte whatever it finds, so they end on any input; encoding loops
 * over `Append`. Both put `Replacement` in place of what is not a valid character.
 */
#include "engine/text/utf8.h"

namespace Velkaro::Engine::Utf8 {
namespace {

bool IsCharacter(char32_t value) {
    return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
}

std::size_t Skip(std::string_view text, std::size_t offset, int characters) {
    for (; characters > 0 && offset < text.size(); --characters)
        Next(text, offset);
    return offset;
}

} // namespace

char32_t Next(std::string_view text, std::size_t& offset) {
    // Moves past the lead byte only; the rest is skipped once the sequence has proved whole. The
    // bytes E2 82 41 thus read as two replacements and then 'A', which is not swallowed.
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80)
        return lead;
    const std::size_t following = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (following == 0 || offset + following > text.size())
        return Replacement;

    char32_t character = lead & (0x3F >> following);
    for (const char byte : text.substr(offset, following)) {
        if ((byte & 0xC0) != 0x80)
            return Replacement;
        character = character << 6 | (byte & 0x3F);
    }
    // Rejects sequences longer than needed: C0 80 would decode to 0, which fits in one byte.
    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    if (character < smallest[following] || !IsCharacter(character))
        return Replacement;
    offset += following;
    return character;
}

void Append(std::string& text, char32_t character) {
    if (!IsCharacter(character))
        character = Replacement;
    const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    constexpr char32_t leadMarks[] = {0, 0xC0, 0xE0, 0xF0};
    // The lead byte takes the topmost bits, the others six each: 0xE9 becomes C3 A9.
    text += static_cast<char>(leadMarks[following] | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i)
        text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    for (std::size_t offset = 0; offset < text.size();)
        characters += Next(text, offset);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters)
        Append(text, character);
    return text;
}

int Length(std::string_view text) {
    int length = 0;
    for (std::size_t offset = 0; offset < text.size(); ++length)
        Next(text, offset);
    return length;
}

std::string Substring(std::string_view text, int first, int count) {
    // A negative `first` starts at 0, and a negative `count` gives an empty text.
    const std::size_t start = Skip(text, 0, first);
    return std::string(text.substr(start, Skip(text, start, count) - start));
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

} // namespace Velkaro::Engine::Utf8
