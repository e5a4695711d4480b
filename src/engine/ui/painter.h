#pragma once

#include "engine/render/draw_list.h"

#include <array>

namespace Velkaro::Engine {

class Font;
class RectTransform;
class Sprite;
class SpriteAtlas;
struct Glyph;

/// What an element inherits from those above it.
struct PaintState {
    /// Into the space of the draw list: the screen's pixels, or a world canvas's own units.
    const Mat4* worldToList = nullptr;
    std::optional<Rect> clip;
    float alpha = 1;
    bool blocksRaycasts = true;
};

using Corners = std::array<Vec2, 4>;
/// Lower left, upper left, upper right, lower right.
Corners CornersOf(const Rect& rect);

/// A rasterised sprite, and how it is tinted.
struct Brush {
    /// The pixels of the atlas; none for a plain colour.
    std::optional<Rect> region;
    Color color;
    float saturation = 1;
};

/// Adds the quads of one element after another to a draw list. Positions are in the element's own space.
class Painter {
public:
    Painter(DrawList& list, float pixelsPerUnit);

    /// False when a mask hides the element.
    bool Begin(const RectTransform& element, const PaintState& state);

    /// For a sprite shown at `scale` times its own size.
    Brush BrushFor(const Sprite* sprite, float scale, Color color) const;
    /// `parts` are fractions of the sprite, from its lower left corner.
    void DrawQuad(const Corners& corners, const Corners& parts, const Brush& brush);
    /// As large as fits into the box, turned about its middle.
    void DrawSprite(const Sprite* sprite, const Rect& box, Color color, float degrees = 0);
    /// `weight` thickens the letter and `slant` leans it, both in font sizes.
    void DrawGlyph(Glyph& glyph, Vec2 origin, float size, Color color, float weight, float slant);

private:
    void Emit(const Corners& corners, const Corners& uvs, DrawVertex vertex, Color color);

    DrawList& _list;
    SpriteAtlas& _sprites;
    /// Made when the first letter is drawn.
    Font* _font = nullptr;
    float _pixelsPerUnit;
    Mat4 _toList{1};
    float _alpha = 1;
};

} // namespace Velkaro::Engine
