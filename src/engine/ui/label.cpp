/*
 * Shows rich text, given directly or looked up by key, shrunk to fit its rectangle. Work is cached
 * in two stages: Parsed shapes the characters when the text or font size has changed, and Fitted
 * breaks them into lines again when the rectangle's size has changed too. Drawing and the queries
 * about fitted size and lines go through Fitted, while preferred sizes are measured at the full
 * font size. Shaped widths and line positions are in font sizes and are multiplied by a size in
 * the end.
 */
#include "engine/ui/label.h"

#include "engine/localization/localization.h"
#include "engine/reflect/type.h"
#include "engine/runtime/runtime.h"
#include "engine/text/utf8.h"
#include "engine/ui/font.h"
#include "engine/ui/painter.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_layout.h"

namespace Velkaro::Engine {

namespace {

constexpr float Unbounded = std::numeric_limits<float>::infinity();
constexpr float ShrinkStep = 0.95f;

// All in font sizes.
/// The typeface's boldest cut is still a little thin for a game.
constexpr float BaseWeight = 0.008f;
// Comes on top of BaseWeight, so bold text weighs 0.024.
constexpr float BoldWeight = 0.016f;
constexpr float ItalicSlant = 0.2f;
// Height above the baseline at which sprites in the text are centred.
constexpr float CapitalMiddle = 0.35f;
/// The air above and below the letters, which may stick out of the rectangle.
constexpr float SpareHeight = 0.2f;

} // namespace

struct Label::Cache {
    /// Calls `visit` with each of the first `count` characters and its pen position.
    template <class Visit>
    void ForEachPlaced(const Rect& rect, Vec2 align, std::size_t count, const Visit& visit) const {
        // The free height is shared out by the alignment: with a height of 100, text 60 high and
        // align.y at 0.5, the text starts 20 below the top edge. Text that is too tall makes this
        // negative and sticks out.
        const float top = rect.Max().y - (rect.height - layout.size.y * fontSize) * (1 - align.y);
        for (const TextLine& line : layout.lines) {
            Vec2 pen(rect.x + (rect.width - line.width * fontSize) * align.x, top - line.baseline * fontSize);
            // The count cuts off the visiting, not the layout, so text revealed bit by bit does
            // not shift.
            for (std::size_t i = line.first; i < std::min(line.end, count); ++i) {
                visit(text[i], pen);
                pen.x += text[i].advance * fontSize;
            }
        }
    }

    bool isShaped = false;
    std::vector<ShapedCharacter> text;
    // Kept apart from layout, so that asking for a preferred size does not disturb the lines in
    // use for drawing.
    TextLayout measured;

    /// The size of the rectangle that the rest was worked out for.
    std::optional<Vec2> box;
    TextLayout layout;
    float fontSize = 0;
};

void Label::Describe(Type<Label>& type) {
    type.Base<Graphic>();
    type.Property<&Label::Text, &Label::SetText>("text");
    type.Property<&Label::TextKey, &Label::SetKey>("key");
    type.Property<&Label::FontSize, &Label::SetFontSize>("size");
    type.Field<&Label::_minSize>("minSize");
    type.Field<&Label::_align>("align");
    type.Field<&Label::_bold>("bold");
    type.Field<&Label::_wrap>("wrap");
    type.Field<&Label::_lineSpacing>("lineSpacing");
    type.Field<&Label::_outline>("outline");
    type.Field<&Label::_shadow>("shadow");
    type.Field<&Label::_outlineColor>("outlineColor");
    type.Operation<&Label::SetText>("SetText");
}

Label::Label() : Graphic(false), _cache(std::make_unique<Cache>()) {}

Label::~Label() = default;

void Label::SetText(std::string_view text) {
    // Without this the next language change would replace the text. Localize does nothing while
    // the key is empty.
    _key.clear();
    Show(text);
}

void Label::SetKey(std::string_view key) {
    // An empty key is accepted: it ends the translation and leaves the text standing. A malformed
    // one throws before anything changes.
    if (!key.empty() && key.find('/') == std::string_view::npos)
        throw ParseError("a text's key is written as SHEET/key, not as \"{}\"", key);
    _key = key;
    Localize();
}

std::string Label::PlainText() const {
    std::string plain;
    for (const RichCharacter& character : ParseRichText(_text, _size))
        if (character.code != RichCharacter::SpriteCode)
            Utf8::Append(plain, character.code);
    return plain;
}

void Label::SetFontSize(float size) {
    // Layout divides by the size, so it is kept at 1 or more. The characters are shaped again
    // because ShapeText takes the size as well.
    _size = std::max(1.0f, size);
    _cache->isShaped = false;
    MarkLayoutDirty();
}

int Label::CharacterCount() const {
    return static_cast<int>(Parsed().text.size());
}

float Label::PreferredWidth() const {
    Cache& cache = Parsed();
    cache.measured.Break(cache.text, Unbounded, _lineSpacing);
    return cache.measured.size.x * _size;
}

float Label::PreferredHeight() const {
    Cache& cache = Parsed();
    // The width is given in font sizes: 400 at size 40 allows 10. The result depends on the
    // present width when wrapping, so a layout has to settle the width before it asks for the
    // height.
    cache.measured.Break(cache.text, _wrap ? GetRectTransform().Size().x / _size : Unbounded, _lineSpacing);
    return cache.measured.size.y * _size;
}

float Label::FittedFontSize() const {
    return Fitted().fontSize;
}

int Label::LineCount() const {
    return static_cast<int>(Fitted().layout.lines.size());
}

void Label::Measure(LayoutAxis axis, LayoutSize& size) const {
    size.preferred = axis == AxisX ? PreferredWidth() : PreferredHeight();
}

void Label::Draw(Painter& painter) {
    const Cache& cache = Fitted();
    const auto forEachVisible = [&](const auto& visit) {
        // A negative count would turn into a huge unsigned number and show everything, so it is
        // raised to 0.
        cache.ForEachPlaced(GetRectTransform().GetRect(), ToFraction(_align), std::max(0, _maxVisibleCharacters),
                            visit);
    };
    const auto drawGlyph = [&](const ShapedCharacter& character, Vec2 pen, Color color, float outline) {
        if (character.glyph)
            painter.DrawGlyph(*character.glyph, pen, cache.fontSize * character.scale, color,
                              BaseWeight + (_bold || character.bold ? BoldWeight : 0) + outline,
                              character.italic ? ItalicSlant : 0);
    };

    // All outlines go first, or each would cut into the letter before it.
    const auto drawOutlines = [&](float drop) {
        forEachVisible([&](const ShapedCharacter& character, Vec2 pen) {
            drawGlyph(character, pen - Vec2(0, drop * cache.fontSize),
                      _outlineColor.WithAlpha(_outlineColor.a * Alpha()), _outline);
        });
    };
    // Shadows are the outline shapes moved down by a fraction of the font size. They come first,
    // to lie beneath outlines and letters.
    if (_shadow != 0)
        drawOutlines(_shadow);
    if (_outline > 0)
        drawOutlines(0);

    forEachVisible([&](const ShapedCharacter& character, Vec2 pen) {
        // A colour from a tag replaces the label's, so the label's alpha is multiplied in to let
        // it fade along; GetColor already contains it.
        drawGlyph(character, pen,
                  character.color ? character.color->WithAlpha(character.color->a * Alpha()) : GetColor(), 0);
        if (!character.sprite)
            return;
        const float size = cache.fontSize * character.scale;
        const float height = ShapedCharacter::SpriteHeight * size;
        // The advance is multiplied by the font size alone, as in ForEachPlaced, while the height
        // also takes the character's scale. The label's colour does not tint the sprite; its alpha
        // does apply.
        painter.DrawSprite(
            character.sprite.get(),
            {pen.x, pen.y + CapitalMiddle * size - height / 2, character.advance * cache.fontSize, height},
            Color().WithAlpha(Alpha()));
    });
}

void Label::OnEnable() {
    Graphic::OnEnable();
    // Catches up with a language change that came while the label was disabled and not listening.
    Localize();
}

void Label::OnDisable() {
    Localization::LanguageChanged().Remove({this, &Label::Localize});
    Graphic::OnDisable();
}

void Label::Show(std::string_view text) {
    if (text == _text)
        return;
    _text = text;
    // Clearing this flag is enough: Parsed drops the fitted layout when it shapes the new text.
    _cache->isShaped = false;
    MarkLayoutDirty();
}

void Label::Localize() {
    if (_key.empty())
        return;
    // An inactive label gets its text but does not subscribe, since OnDisable, which unsubscribes,
    // would not be due.
    if (IsActiveAndEnabled())
        Localization::LanguageChanged().AddOnce({this, &Label::Localize});
    // The first slash divides the key: MENU/play looks up play in the sheet MENU.
    const std::size_t slash = _key.find('/');
    Show(Localization::Get(std::string_view(_key).substr(slash + 1), std::string_view(_key).substr(0, slash)));
}

Label::Cache& Label::Parsed() const {
    if (!_cache->isShaped) {
        ShapeText(_text, _size, _cache->text);
        _cache->isShaped = true;
        // The rectangle may still have the same size, and Fitted would then return lines that
        // index into the old text.
        _cache->box.reset();
    }
    return *_cache;
}

void Label::PrepareGlyphs() const {
    Font& font = Runtime::Get<Font>();
    for (const ShapedCharacter& character : Parsed().text)
        if (character.glyph)
            font.ImageOf(*character.glyph);
}

Label::Cache& Label::Fitted() const {
    Cache& cache = Parsed();
    const Vec2 box = GetRectTransform().Size();
    if (cache.box == box)
        return cache;

    cache.box = box;
    // A minimum above the font size is lowered to it, which means no shrinking at all.
    const float smallest = Clamp(_minSize, 1.0f, _size);
    // From 40 with a minimum of 22 the sizes run 40, 38, 36.1 and so on to 22.75, then exactly 22.
    // The smallest size is accepted even if the text does not fit, which ends the loop.
    for (cache.fontSize = _size;; cache.fontSize = std::max(smallest, cache.fontSize * ShrinkStep)) {
        const Vec2 room = box / cache.fontSize;
        cache.layout.Break(cache.text, _wrap ? room.x : Unbounded, _lineSpacing);
        // Wrapped text fits across as long as no word is cut. Unwrapped text may exceed the width
        // by half a unit, so that rounding does not shrink a label sized to its preferred width.
        const bool fitsAcross = _wrap ? !cache.layout.cutsWord : cache.layout.size.x * cache.fontSize <= box.x + 0.5f;
        if ((fitsAcross && cache.layout.size.y <= room.y + SpareHeight) || cache.fontSize <= smallest)
            return cache;
    }
}

} // namespace Velkaro::Engine
