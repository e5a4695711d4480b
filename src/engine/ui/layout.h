#pragma once

#include "engine/ui/ui_component.h"

namespace Velkaro::Engine {

/// Says what size an object asks of the layout it is in. A negative length is left to the object's content.
class LayoutElement final : public UIComponent {
public:
    static void Describe(Type<LayoutElement>& type);

    Vec2 MinSize() const { return _min; }
    void SetMinSize(Vec2 size) { SetLayoutMember(_min, size); }
    Vec2 PreferredSize() const { return _preferred; }
    void SetPreferredSize(Vec2 size) { SetLayoutMember(_preferred, size); }
    Vec2 FlexibleSize() const { return _flexible; }
    void SetFlexibleSize(Vec2 shares) { SetLayoutMember(_flexible, shares); }
    void SetIgnoreLayout(bool ignore) { SetLayoutMember(_ignore, ignore); }

    void OverrideMeasure(LayoutAxis axis, LayoutSize& size) const override;
    bool IgnoresLayout() const override { return _ignore; }
    bool DecidesSize(LayoutAxis axis) const override;

private:
    Vec2 _min{-1};
    Vec2 _preferred{-1};
    Vec2 _flexible{-1};
    bool _ignore = false;
};

/// Places the active children of its object.
class LayoutGroup : public UIComponent {
public:
    static void Describe(Type<LayoutGroup>& type);

    const Insets& Padding() const { return _padding; }
    void SetPadding(const Insets& padding);

protected:
    /// Good until the next call.
    const std::vector<RectTransform*>& Items() const;
    /// How far from the left or top edge something of that length begins.
    float StartOf(LayoutAxis axis, float length) const;
    float Room(LayoutAxis axis) const;

    Alignment _align = Alignment::Center;

private:
    Insets _padding;
    mutable std::vector<RectTransform*> _items;
};

// Who decides a child's length: the child itself, its content, or its content and then an equal share of the rest.
VELKARO_ENUM(ChildSize, Own, Preferred, Expand);

/// Children one after the other. One with a `LayoutElement` is sized by that even where children keep their own size.
class LinearLayout : public LayoutGroup {
public:
    static void Describe(Type<LinearLayout>& type);

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { SetLayoutMember(_spacing, spacing); }

    void Measure(LayoutAxis axis, LayoutSize& size) const override;
    void ArrangeChildren(LayoutAxis axis) override;

protected:
    explicit LinearLayout(LayoutAxis direction) : _direction(direction) {}

private:
    LayoutSize SizeOf(const RectTransform& child, LayoutAxis axis) const;
    LayoutSize ContentSize(LayoutAxis axis) const;
    void ArrangeAlong();
    void ArrangeAcross(LayoutAxis axis);

    LayoutAxis _direction;
    float _spacing = 0;
    ChildSize _childWidth = ChildSize::Own;
    ChildSize _childHeight = ChildSize::Own;
};

class RowLayout final : public LinearLayout {
public:
    RowLayout() : LinearLayout(AxisX) {}
};

class ColumnLayout final : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(AxisY) { _align = Alignment::Top; }
};

/// Cells of one size, row by row.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(Type<GridLayout>& type);

    GridLayout() { _align = Alignment::Top; }

    Vec2 CellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size) { SetLayoutMember(_cellSize, size); }

    void Measure(LayoutAxis axis, LayoutSize& size) const override;
    void ArrangeChildren(LayoutAxis axis) override;

private:
    Vec2Int Cells(int count) const;
    float Span(LayoutAxis axis, int cells) const;

    Vec2 _cellSize{100};
    Vec2 _spacing{0};
    /// 0 takes as many as fit.
    int _columns = 0;
};

/// Gives its object the width or height that its content prefers.
class SizeFitter final : public UIComponent {
public:
    static void Describe(Type<SizeFitter>& type);

    bool DecidesSize(LayoutAxis axis) const override { return axis == AxisX ? _width : _height; }
    void FitSelf(LayoutAxis axis) override;

private:
    bool _width = false;
    bool _height = false;
};

} // namespace Velkaro::Engine
