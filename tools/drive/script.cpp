/*
 * Splits a line into words once, in the constructor, and hands them out through a single cursor.
 * The other readers take their words through Word, so arguments come in order, each once, and a
 * missing one throws there.
 */
#include "script.h"

#include "engine/core/error.h"
#include "engine/text/numbers.h"

#include <fnmatch.h>
#include <iomanip>
#include <sstream>

namespace Velkaro::Drive {

ScriptLine::ScriptLine(std::string_view text) {
    std::istringstream stream{std::string(text)};
    // At the end of the line the peek is not "#", and the failed read ends the loop. A "#" within
    // a word, as in a#b, stays part of it.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);)
        _words.push_back(word);
}

std::string ScriptLine::Word() {
    if (Remaining() == 0)
        throw Error("an argument is missing");
    return _words[_next++];
}

std::string ScriptLine::Rest() {
    std::string text = Word();
    while (Remaining() > 0)
        text += ' ' + Word();
    return text;
}

float ScriptLine::Number() {
    const std::string word = Word();
    const std::optional<float> number = TryParseFloat(word);
    if (!number || !std::isfinite(*number))
        throw Error("\"{}\" is not a number", word);
    return *number;
}

Vec2 ScriptLine::Point() {
    const float x = Number();
    return {x, Number()};
}

float ScriptLine::Seconds(std::optional<float> fallback) {
    const float seconds = fallback && Remaining() == 0 ? *fallback : Number();
    if (seconds < 0)
        throw Error("a time cannot be negative");
    return seconds;
}

void ScriptLine::End() const {
    if (Remaining() > 0)
        throw Error("\"{}\" is one argument too many", _words[_next]);
}

bool Matches(const std::string& pattern, std::string_view text) {
    const std::string whole(text);
    // Equality comes first because fnmatch reads brackets as a set: "Slot[1]" as a pattern matches
    // "Slot1" but not itself.
    return whole == pattern || fnmatch(pattern.c_str(), whole.c_str(), 0) == 0;
}

} // namespace Velkaro::Drive
