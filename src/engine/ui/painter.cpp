/*
 * Turns sprites, glyphs and plain quads into coloured vertices of a draw list. Begin must come
 * before the drawing calls for an element, because it stores the matrix and alpha that Emit
 * applies to each quad and sets the clip of the list. DrawSprite goes through DrawQuad, and both
 * DrawQuad and DrawGlyph choose a texture before they end in Emit.
 */
#include "engine/ui/painter.h"

#include "engine/runtime/runtime.h"
#include "engine/ui/font.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_atlas.h"

namespace Velkaro::Engine {

namespace {

/// How far outside its rectangle an element may still draw, as outlines and particles do.
constexpr float Overhang = 200;

} // namespace

Corners CornersOf(const Rect& rect) {
    return {rect.Min(), Vec2(rect.x, rect.y + rect.height), rect.Max(), Vec2(rect.x + rect.width, rect.y)};
}

Painter::Painter(DrawList& list, float pixelsPerUnit)
    : _list(list), _sprites(Runtime::Get<SpriteAtlas>()), _pixelsPerUnit(pixelsPerUnit) {}

bool Painter::Begin(const RectTransform& element, const PaintState& state) {
    _toList = *state.worldToList * element.WorldMatrix();
    _alpha = state.alpha;
    _list.SetClip(state.clip);
    if (!state.clip)
        return true;

    // Negative insets grow the rectangle by the overhang on each side, so a width of 100 becomes
    // 500.
    const Rect reach = Insets{-Overhang, -Overhang, -Overhang, -Overhang}.Shrink(element.GetRect());
    const Vec2 center = _toList * Vec4(reach.Center(), 0, 1);
    // The absolute matrix columns give the upright box around a turned rectangle. Two boxes
    // overlap when twice the distance of their centres is less than the sum of their sizes on both
    // axes; boxes that merely touch do not count.
    const Vec2 size = glm::abs(Vec2(_toList[0])) * reach.width + glm::abs(Vec2(_toList[1])) * reach.height;
    return glm::all(glm::lessThan(glm::abs(center - state.clip->Center()) * 2.0f, size + state.clip->Size()));
}

Brush Painter::BrushFor(const Sprite* sprite, float scale, Color color) const {
    if (!sprite)
        return {.color = color};
    return {_sprites.Place(*sprite, scale * _pixelsPerUnit), color};
}

void Painter::DrawQuad(const Corners& corners, const Corners& parts, const Brush& brush) {
    if (!brush.region)
        return Emit(corners, parts, {}, brush.color);
    if (brush.region->width <= 0)
        return;

    // Parts count upwards but the region is read downwards, so part (0, 0) maps to the region's
    // left edge at its greatest y.
    Corners uvs;
    for (std::size_t i = 0; i < uvs.size(); ++i)
        uvs[i] = brush.region->Min() + Vec2(parts[i].x, 1 - parts[i].y) * brush.region->Size();
    _list.SetImage(_sprites.GetTexture());
    Emit(corners, uvs,
         {.paint = Paint::Image, .saturation = static_cast<std::uint8_t>(Clamp01(brush.saturation) * 255)},
         brush.color);
}

void Painter::DrawSprite(const Sprite* sprite, const Rect& box, Color color, float degrees) {
    const Vec2 native = sprite ? sprite->Size() : Vec2(1);
    // The smaller ratio keeps the proportions: a 50 by 50 sprite in a box of 200 by 100 is scaled
    // by 2. Without a sprite the shape is the largest square that fits.
    const float scale = std::min(box.width / native.x, box.height / native.y);
    const Vec2 right = Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))) * scale;
    const Vec2 up(-right.y, right.x);

    const Corners parts = CornersOf({0, 0, 1, 1});
    Corners corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 offset = (parts[i] - 0.5f) * native;
        corners[i] = box.Center() + right * offset.x + up * offset.y;
    }
    DrawQuad(corners, parts, BrushFor(sprite, scale, color));
}

void Painter::DrawGlyph(Glyph& glyph, Vec2 origin, float size, Color color, float weight, float slant) {
    Font& font = _font ? *_font : *(_font = &Runtime::Get<Font>());
    const GlyphImage& image = font.ImageOf(glyph);
    if (image.region.width <= 0)
        return;

    // The box is in font sizes. The slant shifts a point in proportion to its height, so points at
    // height 0 stay put.
    Corners corners = CornersOf(image.box);
    for (Vec2& corner : corners)
        corner = origin + Vec2(corner.x + corner.y * slant, corner.y) * size;
    const Rect& region = image.region;
    const std::uint8_t edge = Font::EdgeFor(weight);
    _list.SetGlyphs(font.GetTexture());
    Emit(corners, CornersOf({region.x, region.y + region.height, region.width, -region.height}),
         {.paint = Paint::Glyph, .edge = edge, .outlineEdge = edge}, color);
}

void Painter::Emit(const Corners& corners, const Corners& uvs, DrawVertex vertex, Color color) {
    vertex.color = Pack(color.WithAlpha(color.a * _alpha));
    // Tested after packing, so an alpha too faint for the packed colour adds no vertices either.
    if (vertex.color.a == 0)
        return;
    std::array<DrawVertex, 4> quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        quad[i] = vertex;
        // Corners lie at z = 0, so the third column of the matrix is left out.
        quad[i].position = _toList[0] * corners[i].x + _toList[1] * corners[i].y + _toList[3];
        quad[i].uv = uvs[i];
    }
    _list.AddQuads(quad);
}

} // namespace Velkaro::Engine
