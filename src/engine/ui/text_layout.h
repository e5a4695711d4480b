#pragma once

#include "engine/ui/rich_text.h"

#include <memory>

namespace Velkaro::Engine {

class Sprite;
struct Glyph;

/// A character with what draws it: a glyph, a sprite, or for a line break neither.
struct ShapedCharacter : RichCharacter {
    /// The height of an inline sprite, in font sizes.
    static constexpr float SpriteHeight = 1.25f;

    Glyph* glyph = nullptr;
    std::shared_ptr<Sprite> sprite;
    /// In the label's font sizes.
    float advance = 0;
};

std::vector<ShapedCharacter> ShapeText(std::string_view text, float fontSize);
/// The same into a list that keeps its room, so that a label whose text changes asks the heap for nothing once its
/// lists have grown.
void ShapeText(std::string_view text, float fontSize, std::vector<ShapedCharacter>& shaped);

struct TextLine {
    std::size_t first = 0;
    std::size_t end = 0;
    /// Without the blanks at its end.
    float width = 0;
    /// From the top of the text.
    float baseline = 0;
};

/// A text broken into lines. All lengths are in font sizes, so a smaller font is simply a wider box.
struct TextLayout {
    void Break(const std::vector<ShapedCharacter>& text, float maxWidth, float lineSpacing);

    std::vector<TextLine> lines;
    Vec2 size{0};
    /// A word was wider than a line, and had to be cut.
    bool cutsWord = false;
};

} // namespace Velkaro::Engine
