/*
 * Turns tagged text into a flat list of characters, each carrying the style in force where it
 * stands. The parser walks the text once: a recognised tag changes the open styles or adds a line
 * break or sprite, and anything else is decoded as UTF-8 and added. Bold, italic and no-break are
 * depth counters, while colours and sizes are stacks whose top applies.
 */
#include "engine/ui/rich_text.h"

#include "engine/text/numbers.h"
#include "engine/text/utf8.h"

namespace Velkaro::Engine {

namespace {

constexpr float LargestScale = 10;

constexpr std::pair<std::string_view, std::string_view> ColorNames[] = {
    {"white", "#FFF"},     {"black", "#000"},     {"red", "#E5533D"},    {"green", "#3F9A2E"}, {"blue", "#2E8FC0"},
    {"yellow", "#FFD23E"}, {"orange", "#F59A23"}, {"purple", "#9B59D0"}, {"grey", "#8C8478"}};

// Text made up wholly of these characters comes out empty: the first search is capped at the size,
// and the second gives npos, which plus 1 is 0.
std::string_view Trim(std::string_view text, std::string_view characters) {
    text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

// Names are compared exactly as written, because `ReadTag` lowercases the tag's name but not its
// value.
std::optional<Color> ParseColor(std::string_view value) {
    for (const auto& [name, hex] : ColorNames)
        if (name == value)
            return Color::FromHex(hex);
    return Color::FromHex(value);
}

std::optional<float> ParseScale(std::string_view value, float fontSize) {
    // A share is written "50%", and also "%50".
    const bool isShare = value.ends_with('%') || value.starts_with('%');
    const std::optional<float> number = TryParseFloat(value.ends_with('%') ? value.substr(0, value.size() - 1)
                                                      : isShare            ? value.substr(1)
                                                                           : value);
    if (!number)
        return std::nullopt;
    const bool isRelative = value.starts_with('+') || value.starts_with('-');
    // At font size 40, "60" gives 1.5, "+8" gives 8 / 40 + 1 = 1.2 and "50%" gives 0.5. The result
    // refers to the label's size, not to an enclosing size tag. The floor of 1 prevents a division
    // by zero.
    return Clamp(isShare ? *number / 100 : *number / std::max(fontSize, 1.0f) + isRelative, 0.0f, LargestScale);
}

class Parser {
public:
    Parser(float fontSize, std::vector<RichCharacter>& characters) : _fontSize(fontSize), _characters(characters) {}

    void Parse(std::string_view text) {
        _characters.clear();
        for (std::size_t at = 0; at < text.size();) {
            // Stops at a second '<' too, so in "a < b <b>c" the first one is plain text and the
            // real tag still gets its turn.
            const std::size_t end = text[at] == '<' ? text.find_first_of("<>", at + 1) : std::string_view::npos;
            if (end != std::string_view::npos && text[end] == '>' && ReadTag(text.substr(at + 1, end - at - 1)))
                at = end + 1;
            else if (const char32_t code = Utf8::Next(text, at); code != '\r')
                Add(code == '\t' ? U' ' : code);
        }
    }

private:
    // Returns false for what is no known tag, having changed nothing, so that `Parse` can add the
    // '<' as text and go on from the character after it.
    bool ReadTag(std::string_view tag) {
        const bool closes = tag.starts_with('/');
        tag.remove_prefix(closes);
        const std::size_t equals = std::min(tag.find('='), tag.size());
        std::string name(tag.substr(0, equals));
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
        // For `sprite name="coin"/` the name is "sprite name" and the value is cut down to coin.
        const std::string_view value = Trim(tag.substr(equals), "=\"' /");

        if (name == "b" || name == "i" || name == "nobr") {
            int& depth = name == "b" ? _bold : name == "i" ? _italic : _noBreak;
            // Counting keeps "y" bold in "<b><b>x</b>y</b>". The floor of 0 stops a stray closing
            // tag from cancelling a later opening one.
            depth = std::max(0, depth + (closes ? -1 : 1));
        } else if (name == "color") {
            return Nest(_colors, closes, ParseColor(value));
        } else if (name == "size") {
            return Nest(_scales, closes, ParseScale(value, _fontSize));
        } else if (name == "br" || name == "br/") {
            Add('\n');
        } else if (name == "sprite name" && !value.empty()) {
            Add(RichCharacter::SpriteCode).spriteName = value;
        } else {
            // A closing sprite tag is swallowed, since sprites open nothing that would need
            // closing.
            return closes && name == "sprite";
        }
        return true;
    }

    // A closing tag counts as read even when the stack is empty. An opening one without a valid
    // value pushes nothing and is left as text.
    template <class T>
    static bool Nest(std::vector<T>& stack, bool closes, const std::optional<T>& value) {
        if (closes && !stack.empty())
            stack.pop_back();
        else if (!closes && value)
            stack.push_back(*value);
        return closes || value;
    }

    // The reference holds until the next character is added, which may move the list's storage.
    RichCharacter& Add(char32_t code) {
        return _characters.emplace_back(
            RichCharacter{.code = code,
                          .color = _colors.empty() ? std::nullopt : std::optional(_colors.back()),
                          .scale = _scales.empty() ? 1 : _scales.back(),
                          .bold = _bold > 0,
                          .italic = _italic > 0,
                          .noBreak = _noBreak > 0});
    }

    float _fontSize;
    std::vector<RichCharacter>& _characters;
    std::vector<Color> _colors;
    std::vector<float> _scales;
    int _bold = 0;
    int _italic = 0;
    int _noBreak = 0;
};

} // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text, float fontSize) {
    std::vector<RichCharacter> characters;
    ParseRichText(text, fontSize, characters);
    return characters;
}

void ParseRichText(std::string_view text, float fontSize, std::vector<RichCharacter>& characters) {
    // A new parser for each text, because `Parse` clears the characters but not the styles left
    // open.
    Parser(fontSize, characters).Parse(text);
}

} // namespace Velkaro::Engine
