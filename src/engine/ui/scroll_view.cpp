/*
 * Moves the content by its anchored position, from drags, the wheel, code and its own momentum.
 * `GetRange` works out the two end positions afresh for each use, and `MoveTo` applies a position
 * on the enabled axes. The late update either measures the drag's speed or lets the content coast
 * and spring back, then reports any movement since the last frame, whoever caused it.
 */
#include "engine/ui/scroll_view.h"

#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "engine/ui/rect_transform.h"

namespace Velkaro::Engine {

namespace {

/// The share of its speed that a coasting content has left after a second.
constexpr float Deceleration = 0.135f;
constexpr float RestSpeed = 5;
/// Per second: how quickly the content springs back from beyond an end, and how quickly it follows the finger's speed.
constexpr float SpringRate = 14;
constexpr float VelocityRate = 20;
constexpr float UnitsPerNotch = 160;

/// How far the content gives when it is pulled beyond an end: ever less, and never more than a view.
float Stretch(float pull, float view) {
    // With a view of 400, a pull of 400 gives about 142 and a pull of 4000 about 338.
    return view > 0 ? glm::sign(pull) * view * (1 - 1 / (std::abs(pull) * 0.55f / view + 1)) : 0;
}

} // namespace

// Not clamped: with `atZero` 0 and `atOne` -300, -75 gives 0.25 and 30 gives -0.1. Equal ends keep
// the default, which also avoids dividing by zero.
Vec2 ScrollView::Range::Normalize(Vec2 position) const {
    // A content that fits shows its upper left corner.
    Vec2 normalized(0, 1);
    for (const LayoutAxis axis : {AxisX, AxisY})
        if (atOne[axis] < atZero[axis])
            normalized[axis] = (position[axis] - atZero[axis]) / (atOne[axis] - atZero[axis]);
    return normalized;
}

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field<&ScrollView::_content>("content");
    type.Field<&ScrollView::_horizontal>("horizontal");
    type.Field<&ScrollView::_vertical>("vertical");
    type.Field<&ScrollView::_elastic>("elastic");
    type.Field<&ScrollView::_inertia>("inertia");
    type.Field<&ScrollView::onValueChanged>("onValueChanged");
}

RectTransform& ScrollView::Viewport() const {
    return *Ref(_content->ParentRect());
}

Vec2 ScrollView::NormalizedPosition() const {
    return GetRange().Normalize(_content->AnchoredPosition());
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    SetNormalized(AxisX, position.x);
    SetNormalized(AxisY, position.y);
}

Vec2 ScrollView::NormalizedPositionOf(const RectTransform& item) const {
    // Taken first because it rebuilds the layout that the item's position depends on.
    const Range range = GetRange();
    const Vec2 center = Viewport().InverseTransformPoint(item.TransformPoint({item.GetRect().Center(), 0}));
    // An item centred at 500 in a view centred at 200 needs the content moved by -300, as far as
    // the ends allow.
    return range.Normalize(range.Clamp(_content->AnchoredPosition() + Viewport().GetRect().Center() - center));
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    if (!IsActiveAndEnabled())
        return;
    _dragging = true;
    // Measured in the viewport, which stays put while the content moves under the finger.
    _dragStartPointer = Viewport().ScreenToLocal(event.position);
    _dragStartPosition = _content->AnchoredPosition();
}

void ScrollView::OnDrag(PointerEvent& event) {
    if (!_dragging)
        return;
    // Worked out from the start of the drag rather than step by step, so the stretch at an end
    // does not build up and pulling back retraces the same path.
    const Vec2 wanted = _dragStartPosition + Viewport().ScreenToLocal(event.position) - _dragStartPointer;
    Vec2 position = GetRange().Clamp(wanted);
    if (_elastic)
        for (const LayoutAxis axis : {AxisX, AxisY})
            position[axis] += Stretch(wanted[axis] - position[axis], Viewport().Size()[axis]);
    MoveTo(position);
}

void ScrollView::OnScroll(PointerEvent& event) {
    StopMovement();
    // A positive scroll heads for the upper end, or for the left end when only horizontal movement
    // is enabled.
    const Vec2 direction = _vertical ? Vec2(0, -1) : Vec2(1, 0);
    const Range range = GetRange();
    MoveTo(range.Clamp(_content->AnchoredPosition() + direction * event.scroll * UnitsPerNotch));
}

void ScrollView::OnLateUpdate() {
    // Unscaled, so scrolling does not depend on the game's time scale. The check below also guards
    // the division by `seconds`.
    const float seconds = Time::UnscaledDelta();
    if (!_content || seconds <= 0)
        return;
    if (!_dragging)
        Coast(seconds);
    else if (_inertia)
        _velocity = Lerp(_velocity, (_content->AnchoredPosition() - _lastPosition) / seconds, seconds * VelocityRate);

    // Has to follow the speed measurement, which needs the previous frame's position.
    if (std::exchange(_lastPosition, _content->AnchoredPosition()) != _content->AnchoredPosition())
        onValueChanged.Emit(NormalizedPosition());
}

void ScrollView::OnDisable() {
    // Later `OnDrag` calls are then ignored until a new drag begins.
    _dragging = false;
    StopMovement();
}

// `atOne` is never above `atZero`, as `Clamp` requires. Content 1000 high in a view of 400 puts it
// 600 lower; content that fits makes both equal.
ScrollView::Range ScrollView::GetRange() const {
    _content->RebuildLayout();
    const Rect view = Viewport().GetRect();
    // A content smaller than the view counts as filling it, around its pivot.
    const Vec2 size = glm::max(_content->Size() * Vec2(_content->LocalScale()), view.Size());
    const Vec2 min = Vec2(_content->LocalPosition()) - size * _content->Pivot();
    const Vec2 atZero = _content->AnchoredPosition() + view.Min() - min;
    return {atZero, atZero - (size - view.Size())};
}

// A position outside 0 to 1 is not clamped here; coasting brings the content back.
void ScrollView::SetNormalized(LayoutAxis axis, float position) {
    const Range range = GetRange();
    Vec2 anchored = _content->AnchoredPosition();
    anchored[axis] = LerpUnclamped(range.atZero[axis], range.atOne[axis], position);
    _velocity[axis] = 0;
    MoveTo(anchored);
}

void ScrollView::MoveTo(Vec2 position) {
    const Vec2 current = _content->AnchoredPosition();
    _content->SetAnchoredPosition({_horizontal ? position.x : current.x, _vertical ? position.y : current.y});
}

void ScrollView::Coast(float seconds) {
    const Range range = GetRange();
    Vec2 position = _content->AnchoredPosition() + _velocity * seconds;
    const Vec2 inside = range.Clamp(position);
    // At 60 frames a second this is about 0.79, so an overshoot of 100 shrinks to 79 in one frame.
    // Without elasticity the 0 puts the content on its end and kills its speed.
    const float spring = _elastic ? std::exp(-SpringRate * seconds) : 0;
    for (const LayoutAxis axis : {AxisX, AxisY}) {
        const float beyond = position[axis] - inside[axis];
        // Less than this is rounding, which must not keep the content moving for ever.
        if (std::abs(beyond) < 0.01f) {
            _velocity[axis] *= std::pow(Deceleration, seconds);
        } else {
            _velocity[axis] *= spring * spring;
            position[axis] = inside[axis] + (std::abs(beyond) > 0.5f ? beyond * spring : 0);
        }
        // Exponential decay alone would never reach zero.
        if (std::abs(_velocity[axis]) < RestSpeed)
            _velocity[axis] = 0;
    }
    MoveTo(position);
}

} // namespace Velkaro::Engine
