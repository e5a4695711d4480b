#pragma once

#include "engine/core/math.h"

#include <vector>

namespace Velkaro::Engine {

/// One character of a text, with what the tags around it say.
struct RichCharacter {
    /// The code of an inline sprite.
    static constexpr char32_t SpriteCode = 0xFFFC;

    char32_t code = 0;
    std::string spriteName;
    std::optional<Color> color;
    /// Of the label's font size.
    float scale = 1;
    bool bold = false;
    bool italic = false;
    bool noBreak = false;
};

/// An unclosed tag lasts to the end, an unmatched closing one is dropped, and whatever is no known tag is plain text.
/// A size is absolute ("48"), relative ("+8") or a share ("120%") of `fontSize`.
std::vector<RichCharacter> ParseRichText(std::string_view text, float fontSize);
/// The same into a list that keeps its room.
void ParseRichText(std::string_view text, float fontSize, std::vector<RichCharacter>& characters);

} // namespace Velkaro::Engine
