/*
 * Turns rich text into characters with glyphs, sprites and advances, then breaks these into lines.
 * `ShapeText` must come first, since `Break` reads nothing but the advances, scales and codes that
 * it left. The same shaped text can be broken again at another width without being shaped again.
 * Lines hold indices into the shaped list, so they mean something only beside the list that they
 * were made from.
 */
#include "engine/ui/text_layout.h"

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/font.h"
#include "engine/ui/sprite.h"

namespace Velkaro::Engine {

namespace {

// These put the middle of a capital in the middle of its line.
constexpr float Ascent = 0.95f;
constexpr float Descent = 0.25f;
constexpr float BoldAdvance = 0.03f;
/// A box made to measure must not wrap because of rounding.
constexpr float Tolerance = 0.01f;

bool IsBlank(const ShapedCharacter& character) {
    return character.code == ' ' || character.code == '\n';
}

bool MayBreakAfter(const ShapedCharacter& character) {
    const bool isIdeograph = character.code >= 0x2E80 && character.code <= 0x9FFF;
    return !character.noBreak && (character.code == ' ' || isIdeograph);
}

/// A list mark ("- ", "• ") at the start of a line stays with the word after it.
bool IsListMark(const std::vector<ShapedCharacter>& text, std::size_t first, std::size_t end) {
    return end - first == 2 && (text[first].code == '-' || text[first].code == 0x2022);
}

} // namespace

std::vector<ShapedCharacter> ShapeText(std::string_view text, float fontSize) {
    std::vector<ShapedCharacter> shaped;
    ShapeText(text, fontSize, shaped);
    return shaped;
}

void ShapeText(std::string_view text, float fontSize, std::vector<ShapedCharacter>& shaped) {
    // Texts are shaped on the main thread alone; the parse keeps its room from one text to the next.
    thread_local std::vector<RichCharacter> parsed;
    ParseRichText(text, fontSize, parsed);
    shaped.clear();
    for (RichCharacter& character : parsed)
        shaped.emplace_back(ShapedCharacter{std::move(character)});
    for (ShapedCharacter& character : shaped) {
        if (character.code == RichCharacter::SpriteCode) {
            character.sprite = Sprite::Find(character.spriteName);
            if (character.sprite)
                character.advance =
                    ShapedCharacter::SpriteHeight * character.sprite->Size().x / character.sprite->Size().y;
            else
                Log::Warning("No sprite is named \"{}\"", character.spriteName);
        } else if (character.code != '\n') {
            character.glyph = &Runtime::Get<Font>().Find(character.code);
            character.advance = character.glyph->advance + (character.bold ? BoldAdvance : 0);
        }
        // Comes last, so that the scale also covers the extra width of bold and the width of a
        // sprite. A line break, or a sprite that was not found, gets no advance here.
        character.advance *= character.scale;
    }
}

void TextLayout::Break(const std::vector<ShapedCharacter>& text, float maxWidth, float lineSpacing) {
    lines.clear();
    size = Vec2(0);
    cutsWord = false;

    // Every line takes at least one character, so this always moves on. A line break belongs to
    // the line it ends, and one at the very end of the text opens no further line.
    for (std::size_t first = 0; first < text.size(); first = lines.back().end) {
        std::size_t end = first;
        std::size_t lastBreak = first;
        for (float pen = 0; end < text.size();) {
            pen += text[end].advance;
            // Blanks may hang over the edge, as they do not count towards the width. The first
            // character stays however wide it is, or the line would be empty and the loop would
            // never end.
            if (pen > maxWidth + Tolerance && end > first && !IsBlank(text[end])) {
                cutsWord = cutsWord || lastBreak == first;
                // Goes back to the last place that allows a break, or cuts right here if there is
                // none. With advances of 0.5 and a width of 2, "ab cd" overflows at the "d" (2.5),
                // goes back to 3, and the next line starts with the "c".
                end = lastBreak == first ? end : lastBreak;
                break;
            }
            if (text[end++].code == '\n')
                break;
            if (MayBreakAfter(text[end - 1]) && !IsListMark(text, first, end))
                lastBreak = end;
        }

        TextLine line{first, end};
        float pen = 0;
        float scale = 0;
        for (std::size_t i = first; i < end; ++i) {
            pen += text[i].advance;
            // Blanks count here, so a line that holds only a line break still has a height.
            scale = std::max(scale, text[i].scale);
            if (!IsBlank(text[i]))
                line.width = pen;
        }
        // Extra spacing goes above each line but the first. At scale 1 and a spacing of 1.5 it is
        // 0.6: the baselines lie at 0.95 and 2.75, and two lines are 3 tall.
        const float leading = lines.empty() ? 0 : (lineSpacing - 1) * (Ascent + Descent);
        line.baseline = size.y + (leading + Ascent) * scale;
        size = {std::max(size.x, line.width), line.baseline + Descent * scale};
        lines.push_back(line);
    }
}

} // namespace Velkaro::Engine
