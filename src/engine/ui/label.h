#pragma once

#include "engine/ui/graphic.h"

#include <limits>

namespace Velkaro::Engine {

/// Rich text: b, i, color, size, nobr, br and `<sprite name="x">`. It wraps, and shrinks until it fits its rectangle.
class Label final : public Graphic {
public:
    static void Describe(Type<Label>& type);

    static constexpr int AllCharacters = std::numeric_limits<int>::max();

    Label();
    ~Label() override;

    /// As it was set, with its tags.
    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    /// Shows the text "SHEET/key" in whatever language is chosen, until another text is set.
    void SetKey(std::string_view key);
    const std::string& TextKey() const { return _key; }
    /// As it is read: without tags and sprites.
    std::string PlainText() const;

    float FontSize() const { return _size; }
    void SetFontSize(float size);
    void SetAlignment(Alignment alignment) { SetPictureMember(_align, alignment); }
    void SetOutlineColor(Color color) { SetPictureMember(_outlineColor, color); }

    /// Makes the glyphs of its present text now, so that its first drawing, which may come in the middle of play,
    /// does not.
    void PrepareGlyphs() const;

    /// Tags don't count, and a sprite counts as one.
    int CharacterCount() const;
    /// The hidden rest keeps its place.
    int MaxVisibleCharacters() const { return _maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count) { SetPictureMember(_maxVisibleCharacters, count); }

    /// On one line, and at the present width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    /// The size that it has shrunk to, and the lines that it takes at that size.
    float FittedFontSize() const;
    int LineCount() const;

    void Measure(LayoutAxis axis, LayoutSize& size) const override;
    void Draw(Painter& painter) override;

private:
    struct Cache;

    void OnEnable() override;
    void OnDisable() override;

    void Show(std::string_view text);
    void Localize();
    Cache& Parsed() const;
    Cache& Fitted() const;

    std::string _text;
    std::string _key;
    float _size = 40;
    /// It shrinks no further than this.
    float _minSize = 22;
    Alignment _align = Alignment::Center;
    bool _bold = false;
    bool _wrap = true;
    float _lineSpacing = 1;
    /// As fractions of the font size.
    float _outline = 0;
    float _shadow = 0;
    Color _outlineColor{0.29f, 0.216f, 0.157f};
    int _maxVisibleCharacters = AllCharacters;
    std::unique_ptr<Cache> _cache;
};

} // namespace Velkaro::Engine
