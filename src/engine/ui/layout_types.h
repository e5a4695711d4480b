#pragma once

#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace Velkaro::Engine {

class Reader;
template <class T>
struct Codec;

/// Indexes a `Vec2`.
enum LayoutAxis { AxisX, AxisY };

// A place in a rectangle.
VELKARO_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);
/// From (0, 0) at the lower left to (1, 1).
Vec2 ToFraction(Alignment alignment);

// Anchors and pivot in one word: a point of the parent, a stripe across it, or all of it.
VELKARO_ENUM(AnchorPreset, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, FillTop,
             FillMiddle, FillBottom, FillLeft, FillCenter, FillRight, Fill);

/// Distances from the four edges. Written as one number, `[horizontal, vertical]` or `[left, top, right, bottom]`.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Min() const { return {left, bottom}; }
    Vec2 Max() const { return {right, top}; }
    Vec2 Total() const { return Min() + Max(); }
    Rect Shrink(const Rect& rect) const;
};

template <>
struct Codec<Insets> {
    static void Read(Insets& insets, const Json& source, Reader& reader);
    static Json Write(const Insets& insets);
};

/// The length that an element asks of a layout, along one axis.
struct LayoutSize {
    float min = 0;
    float preferred = 0;
    /// Its share of the room that is left over.
    float flexible = 0;
};

} // namespace Velkaro::Engine
