/*
 * Measures and places interface rectangles one axis at a time. RectTransform drives it: its
 * Measure collects a LayoutSize from the components and then lets LayoutElement override it, while
 * its Arrange calls FitSelf and then ArrangeChildren. The groups read their own current size
 * through Room, so that size must be settled before they place children. Widths come before
 * heights, since the rows of a grid depend on its width.
 */
#include "engine/ui/layout.h"

#include "engine/reflect/type.h"
#include "engine/ui/rect_transform.h"

namespace Velkaro::Engine {

namespace {

bool DecidesOwnSize(const RectTransform& rect, LayoutAxis axis) {
    return std::ranges::any_of(rect.UIComponents(),
                               [axis](const UIComponent* component) { return component->DecidesSize(axis); });
}

} // namespace

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Property<&LayoutElement::MinSize, &LayoutElement::SetMinSize>("min");
    type.Property<&LayoutElement::PreferredSize, &LayoutElement::SetPreferredSize>("preferred");
    type.Property<&LayoutElement::FlexibleSize, &LayoutElement::SetFlexibleSize>("flexible");
    type.Field<&LayoutElement::_ignore>("ignore");
}

// Zero is a real length here; only a negative one counts as unset. The minimum is applied after
// the preferred length, which also fixes the minimum: preferred 80 alone gives 80 and 80, and
// adding a minimum of 30 gives 30 and 80.
void LayoutElement::OverrideMeasure(LayoutAxis axis, LayoutSize& size) const {
    if (_preferred[axis] >= 0)
        size.min = size.preferred = _preferred[axis];
    if (_min[axis] >= 0)
        size.min = _min[axis];
    if (_flexible[axis] >= 0)
        size.flexible = _flexible[axis];
}

bool LayoutElement::DecidesSize(LayoutAxis axis) const {
    return _min[axis] >= 0 || _preferred[axis] >= 0 || _flexible[axis] >= 0;
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field<&LayoutGroup::_padding>("padding");
    type.Field<&LayoutGroup::_align>("align");
}

void LayoutGroup::SetPadding(const Insets& padding) {
    _padding = padding;
    MarkLayoutDirty();
}

// Refills the group's one buffer, so a loop over the result must not reach another call on the
// same group. Inactive children and those with a plain transform take no room.
const std::vector<RectTransform*>& LayoutGroup::Items() const {
    _items.clear();
    for (const SceneObject* child : Owner().Children())
        if (RectTransform* rect = child->IsActiveSelf() ? RectTransform::Find(*child) : nullptr)
            if (std::ranges::none_of(rect->UIComponents(), &UIComponent::IgnoresLayout))
                _items.push_back(rect);
    return _items;
}

// The spare room is split by the alignment: with a left padding of 10, a room of 200 and a length
// of 120, centred content begins at 10 + 80 * 0.5 = 50. Content longer than the room makes the
// spare negative and sticks out at both ends when centred.
float LayoutGroup::StartOf(LayoutAxis axis, float length) const {
    const float spare = Room(axis) - length;
    return axis == AxisX ? _padding.left + spare * ToFraction(_align).x
                         : _padding.top + spare * (1 - ToFraction(_align).y);
}

float LayoutGroup::Room(LayoutAxis axis) const {
    return GetRectTransform().Size()[axis] - _padding.Total()[axis];
}

void LinearLayout::Describe(Type<LinearLayout>& type) {
    type.Base<LayoutGroup>();
    type.Property<&LinearLayout::Spacing, &LinearLayout::SetSpacing>("spacing");
    type.Field<&LinearLayout::_childWidth>("childWidth");
    type.Field<&LinearLayout::_childHeight>("childHeight");
}

void LinearLayout::Measure(LayoutAxis axis, LayoutSize& size) const {
    const LayoutSize content = ContentSize(axis);
    size.min = content.min + Padding().Total()[axis];
    size.preferred = content.preferred + Padding().Total()[axis];
}

void LinearLayout::ArrangeChildren(LayoutAxis axis) {
    if (axis == _direction)
        ArrangeAlong();
    else
        ArrangeAcross(axis);
}

LayoutSize LinearLayout::SizeOf(const RectTransform& child, LayoutAxis axis) const {
    const ChildSize rule = axis == AxisX ? _childWidth : _childHeight;
    // A SizeFitter counts here too, so a fitted child is measured rather than taken at its present
    // size.
    if (DecidesOwnSize(child, axis))
        return child.Measure(axis);
    // Equal minimum and preferred lengths keep ArrangeAlong from stretching or squeezing the
    // child.
    if (rule == ChildSize::Own)
        return {child.Size()[axis], child.Size()[axis]};
    LayoutSize size = child.Measure(axis);
    if (rule == ChildSize::Expand)
        size.flexible = 1;
    return size;
}

LayoutSize LinearLayout::ContentSize(LayoutAxis axis) const {
    LayoutSize total;
    float gap = 0;
    for (const RectTransform* child : Items()) {
        const LayoutSize size = SizeOf(*child, axis);
        if (axis == _direction)
            total = {total.min + gap + size.min, total.preferred + gap + size.preferred,
                     total.flexible + size.flexible};
        else
            total = {std::max(total.min, size.min), std::max(total.preferred, size.preferred)};
        // Set only after a child, so n children count n - 1 gaps.
        gap = _spacing;
    }
    return total;
}

// With totals of 100 and 200 and a room of 150, each child gets half the way from its minimum to
// its preferred length. With a room of 300 and two flexible shares, each share adds 50. Both
// totals contain the gaps, so easing leaves the spacing whole.
void LinearLayout::ArrangeAlong() {
    const LayoutSize total = ContentSize(_direction);
    const float room = Room(_direction);
    const float ease = InverseLerp(total.min, total.preferred, room);
    const float share = total.flexible > 0 ? std::max(0.0f, room - total.preferred) / total.flexible : 0;

    float start = StartOf(_direction, Lerp(total.min, total.preferred, ease) + share * total.flexible);
    for (RectTransform* child : Items()) {
        const LayoutSize size = SizeOf(*child, _direction);
        const float length = Lerp(size.min, size.preferred, ease) + share * size.flexible;
        child->Place(_direction, start, length);
        start += length + _spacing;
    }
}

void LinearLayout::ArrangeAcross(LayoutAxis axis) {
    for (RectTransform* child : Items()) {
        const LayoutSize size = SizeOf(*child, axis);
        // The minimum beats the room: a child that prefers 150 in a room of 100 gets 100, but 120
        // if that is its minimum.
        const float length = std::max(size.min, size.flexible > 0 ? Room(axis) : std::min(Room(axis), size.preferred));
        child->Place(axis, StartOf(axis, length), length);
    }
}

void GridLayout::Describe(Type<GridLayout>& type) {
    type.Base<LayoutGroup>();
    type.Property<&GridLayout::CellSize, &GridLayout::SetCellSize>("cellSize");
    type.Field<&GridLayout::_spacing>("spacing");
    type.Field<&GridLayout::_columns>("columns");
}

void GridLayout::Measure(LayoutAxis axis, LayoutSize& size) const {
    const int count = static_cast<int>(Items().size());
    // Left to itself, a grid would be square.
    const int cells = axis == AxisX && _columns <= 0 ? CeilToInt(std::sqrt(count)) : Cells(count)[axis];
    size.preferred = Span(axis, cells) + Padding().Total()[axis];
    // Without a fixed column count the width may shrink, as Cells then wraps the items into more
    // rows.
    size.min = axis == AxisX && _columns <= 0 ? 0 : size.preferred;
}

void GridLayout::ArrangeChildren(LayoutAxis axis) {
    const std::vector<RectTransform*>& items = Items();
    const Vec2Int cells = Cells(static_cast<int>(items.size()));
    const float start = StartOf(axis, Span(axis, cells[axis]));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::size_t cell = axis == AxisX ? i % cells.x : i / cells.x;
        items[i]->Place(axis, start + cell * (_cellSize[axis] + _spacing[axis]), _cellSize[axis]);
    }
}

// The last column needs no gap, so one spacing is added to the room: 320 with cells of 100 and
// gaps of 10 gives 330 / 110 = 3 columns, and the 0.01 absorbs rounding just below that. At least
// one column remains even without items, which keeps the row division valid. Rows round up: 7
// items in 3 columns take 3.
Vec2Int GridLayout::Cells(int count) const {
    const int fitting = FloorToInt((Room(AxisX) + _spacing.x + 0.01f) / (_cellSize.x + _spacing.x));
    const int columns = Clamp(_columns > 0 ? _columns : fitting, 1, std::max(1, count));
    return {columns, (count + columns - 1) / columns};
}

float GridLayout::Span(LayoutAxis axis, int cells) const {
    return cells > 0 ? cells * (_cellSize[axis] + _spacing[axis]) - _spacing[axis] : 0;
}

void SizeFitter::Describe(Type<SizeFitter>& type) {
    type.Field<&SizeFitter::_width>("width");
    type.Field<&SizeFitter::_height>("height");
}

void SizeFitter::FitSelf(LayoutAxis axis) {
    if (DecidesSize(axis))
        GetRectTransform().SetSize(axis, GetRectTransform().Measure(axis).preferred);
}

} // namespace Velkaro::Engine
