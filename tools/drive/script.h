#pragma once

#include "engine/core/math.h"

#include <vector>

namespace Velkaro::Drive {

/// One line of a script, read word by word. Double quotes keep blanks in a word; a word that starts with "#" begins a
/// comment. Asking for what is not there throws.
class ScriptLine {
public:
    explicit ScriptLine(std::string_view text);

    std::size_t Remaining() const { return _words.size() - _next; }
    std::string Word();
    /// All the words that are left, with a blank between each two.
    std::string Rest();
    float Number();
    Vec2 Point();
    /// Not negative. With a fallback it may be left out.
    float Seconds(std::optional<float> fallback = {});
    /// Throws when words are left over.
    void End() const;

private:
    std::vector<std::string> _words;
    std::size_t _next = 0;
};

/// Whether the text is the pattern, or matches it with `*` for anything and `?` for one character.
bool Matches(const std::string& pattern, std::string_view text);

} // namespace Velkaro::Drive
