/*
 * Draws a sprite or a plain rectangle as up to nine cells, or as wedges around the centre when the
 * fill is radial. Draw settles the scale and the rectangle first, then cuts both axes into three
 * stretches, crops one axis for a partial fill and sends the cells that are left to the painter.
 * Positions on the canvas and fractions of the sprite are cut together, so a partial fill uncovers
 * the sprite without squeezing it.
 */
#include "engine/ui/image.h"

#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/ui/painter.h"
#include "engine/ui/rect_transform.h"

namespace Velkaro::Engine {

namespace {

/// Where an image is cut along one axis: on the canvas, and as fractions of its sprite.
struct Cuts {
    /// Drops what lies outside the two fractions of the whole length.
    void Crop(float from, float to) {
        // Fractions are looked up in an untouched copy, since the loop overwrites the positions
        // they depend on. With positions 0, 10, 90, 100 and fractions 0, 0.25, 0.75, 1, cropping
        // to the first half gives positions 0, 10, 50, 50 and fractions 0, 0.25, 0.5, 0.5.
        const Cuts whole = *this;
        const float low = Lerp(at.front(), at.back(), from);
        const float high = Lerp(at.front(), at.back(), to);
        for (std::size_t i = 0; i < at.size(); ++i) {
            at[i] = Clamp(at[i], low, high);
            if (at[i] != whole.at[i])
                part[i] = whole.PartAt(at[i]);
        }
    }

    float PartAt(float position) const {
        // The comparisons favour the middle cell at its two borders. Without slicing the outer
        // cells have no length, and interpolating within them would divide by zero.
        const std::size_t cell = position < at[1] ? 0 : position <= at[2] ? 1 : 2;
        return Lerp(part[cell], part[cell + 1], InverseLerp(at[cell], at[cell + 1], position));
    }

    std::array<float, 4> at;
    std::array<float, 4> part;
};

Cuts CutAlong(LayoutAxis axis, const Rect& rect, const Sprite* sprite, float scale) {
    const float min = rect.Min()[axis];
    const float max = rect.Max()[axis];
    const float first = sprite ? sprite->Border().Min()[axis] : 0;
    const float last = sprite ? sprite->Border().Max()[axis] : 0;
    const float length = sprite ? sprite->Size()[axis] : 1;
    // For a sprite 100 long with borders of 20, drawn from 0 to 300 at scale 0.5, the positions
    // are 0, 10, 290, 300 and the fractions 0, 0.2, 0.8, 1. Without borders the outer stretches
    // are empty, and DrawCells draws just the middle one.
    return {{min, min + first * scale, max - last * scale, max}, {0, first / length, 1 - last / length, 1}};
}

void DrawCells(Painter& painter, const Cuts& columns, const Cuts& rows, const Brush& brush) {
    const auto cell = [](const std::array<float, 4>& x, const std::array<float, 4>& y, int column, int row) {
        // Corners run from bottom left to top left, top right and bottom right, in the same order
        // for canvas and sprite.
        return Corners{Vec2(x[column], y[row]), Vec2(x[column], y[row + 1]), Vec2(x[column + 1], y[row + 1]),
                       Vec2(x[column + 1], y[row])};
    };
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (columns.at[column] < columns.at[column + 1] && rows.at[row] < rows.at[row + 1])
                painter.DrawQuad(cell(columns.at, rows.at, column, row), cell(columns.part, rows.part, column, row),
                                 brush);
}

void DrawWedges(Painter& painter, const Rect& rect, float amount, const Brush& brush) {
    // Gives the point where a ray from the centre, turned clockwise from the top, meets the edge
    // of the unit square. Dividing by the larger component puts it on the edge: 0 turns give (0.5,
    // 1), and 0.125 turns the corner (1, 1).
    const auto rim = [](float turns) {
        const Vec2 direction(std::sin(glm::radians(360 * turns)), std::cos(glm::radians(360 * turns)));
        return 0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // Each quad covers up to a quarter turn, with its third point on the square's corner. For an
    // amount of 0.3 the second quad starts at 0.25 and both its later points stop at 0.3, which
    // leaves a triangle.
    for (float from = 0; from < amount; from += 0.25f) {
        const Corners parts{Vec2(0.5f), rim(from), rim(std::min(from + 0.125f, amount)),
                            rim(std::min(from + 0.25f, amount))};
        Corners corners;
        std::ranges::transform(parts, corners.begin(), [&](Vec2 part) { return rect.Min() + part * rect.Size(); });
        painter.DrawQuad(corners, parts, brush);
    }
}

bool IsSliced(const Sprite& sprite) {
    return sprite.Border().Total() != Vec2(0);
}

} // namespace

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>();
    type.Property<&Image::WriteSprite, &Image::ReadSprite>("sprite");
    type.Field<&Image::_material>("material");
    type.Field<&Image::_preserveAspect>("preserveAspect");
    type.Field<&Image::_greyscale>("greyscale");
    type.Field<&Image::_borderScale>("borderScale");
    type.Field<&Image::_fill>("fill");
    type.Property<&Image::FillAmount, &Image::SetFillAmount>("fillAmount");
}

void Image::SetNativeSize() {
    // Without a sprite the rectangle keeps its size.
    if (_sprite)
        for (const LayoutAxis axis : {AxisX, AxisY})
            GetRectTransform().SetSize(axis, _sprite->Size()[axis]);
}

void Image::Measure(LayoutAxis axis, LayoutSize& size) const {
    // A sliced sprite is meant to stretch, so it states no preferred size and leaves the given one
    // as it was.
    if (_sprite && !IsSliced(*_sprite))
        size.preferred = _sprite->Size()[axis];
}

void Image::Draw(Painter& painter) {
    Rect rect = GetRectTransform().GetRect();
    // An empty rectangle would also lead to a scale of zero below.
    if (rect.width <= 0 || rect.height <= 0 || _fillAmount == 0)
        return;

    float scale = 1;
    if (_sprite && IsSliced(*_sprite)) {
        // Borders shrink on both axes, which keeps corners round, and before the middle is squeezed to less than half:
        // it would come from a coarser mipmap and show as a seam.
        const Vec2 room = 2.0f * rect.Size() / (_sprite->Border().Total() + _sprite->Size());
        // With a sprite 100 wide, borders of 20 on each side and a rectangle 35 wide, room.x is 70
        // / 140 = 0.5. The borders then take 20 and the middle 15, half of its 30 at that scale.
        scale = std::min({_borderScale, room.x, room.y});
    } else if (_sprite) {
        const Vec2 stretch = rect.Size() / _sprite->Size();
        // Keeping proportions takes the smaller stretch and centres the result: a 100 by 50 sprite
        // in a 200 by 200 rectangle gets scale 2 and leaves 50 free above and below. Otherwise the
        // sprite fills the whole rectangle, and the larger stretch only goes to the brush.
        scale = _preserveAspect ? std::min(stretch.x, stretch.y) : std::max(stretch.x, stretch.y);
        if (const Vec2 spare = (rect.Size() - _sprite->Size() * scale) / 2.0f; _preserveAspect)
            rect = Insets{spare.x, spare.y, spare.x, spare.y}.Shrink(rect);
    }

    Brush brush = painter.BrushFor(_sprite.get(), scale, _material ? GetColor() * _material->color : GetColor());
    // Greyscale wins over the material's own saturation.
    brush.saturation = _greyscale ? 0 : _material ? _material->saturation : 1;
    if (_fill == ImageFill::Radial)
        return DrawWedges(painter, rect, _fillAmount, brush);

    Cuts columns = CutAlong(AxisX, rect, _sprite.get(), scale);
    Cuts rows = CutAlong(AxisY, rect, _sprite.get(), scale);
    if (_fillAmount < 1) {
        Cuts& filled = _fill == ImageFill::Left || _fill == ImageFill::Right ? columns : rows;
        const bool fromEnd = _fill == ImageFill::Right || _fill == ImageFill::Top;
        // Right and Top keep the far end of their axis: an amount of 0.25 keeps the stretch from
        // 0.75 to 1.
        filled.Crop(fromEnd ? 1 - _fillAmount : 0, fromEnd ? 1 : _fillAmount);
    }
    DrawCells(painter, columns, rows, brush);
}

void Image::ReadSprite(const Json& name) {
    std::shared_ptr<Sprite> sprite = name.IsNull() ? nullptr : Sprite::Find(name.AsText());
    // An unknown name throws before SetSprite, so the present sprite stays; null clears it.
    if (!sprite && !name.IsNull())
        throw ParseError("there is no sprite \"{}\"", name.AsText());
    SetSprite(std::move(sprite));
}

Json Image::WriteSprite() const {
    return _sprite ? Json(_sprite->Path()) : Json();
}

} // namespace Velkaro::Engine
