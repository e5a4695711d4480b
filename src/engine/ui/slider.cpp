/*
 * Holds a number within a range and shows it by moving the anchors of a fill and a handle. Changes
 * pass through `SetValueWithoutNotify`, which rounds, clamps and redraws, while `SetValue` adds
 * the event. The grip turns a touch on its track into a fraction for the slider on the same
 * object.
 */
#include "engine/ui/slider.h"

#include "engine/reflect/type.h"
#include "engine/ui/rect_transform.h"

namespace Velkaro::Engine {

void Slider::Describe(Type<Slider>& type) {
    type.Field<&Slider::_min>("min");
    type.Field<&Slider::_max>("max");
    type.Field<&Slider::_wholeNumbers>("wholeNumbers");
    type.Property<&Slider::Value, &Slider::LoadValue>("value");
    type.Field<&Slider::_fill>("fill");
    type.Field<&Slider::_handle>("handle");
    type.Field<&Slider::onValueChanged>("onValueChanged");
    type.Operation<&Slider::SetValue>("SetValue");
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compares the stored values, so input that rounds or clamps to the old value raises no event.
    if (_value != before)
        onValueChanged.Emit(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    _value = std::isnan(value) ? _min : Clamp(_wholeNumbers ? static_cast<float>(Round(value)) : value, _min, _max);
    Show();
}

void Slider::SetMinValue(float min) {
    _min = min;
    // Clamps the value to the new range and redraws even if it stays: 5 moves from halfway to a
    // quarter when 0 to 10 becomes 0 to 20.
    SetValue(_value);
}

void Slider::SetMaxValue(float max) {
    _max = max;
    SetValue(_value);
}

/// Does not clamp: a file may give the range after the value.
void Slider::LoadValue(float value) {
    _value = value;
    // An inactive slider is clamped and drawn by `OnEnable` instead.
    if (IsActiveAndEnabled())
        Show();
}

void Slider::Show() const {
    const float fraction = NormalizedValue();
    // Moving just the right anchor makes the fill grow, while the handle below moves both and
    // keeps its width.
    if (_fill)
        _fill->SetAnchorMax({fraction, _fill->AnchorMax().y});
    if (_handle) {
        _handle->SetAnchorMin({fraction, _handle->AnchorMin().y});
        _handle->SetAnchorMax({fraction, _handle->AnchorMax().y});
    }
}

void SliderGrip::Describe(Type<SliderGrip>& type) {
    type.Base<Selectable>();
    type.Field<&SliderGrip::_track>("track");
}

void SliderGrip::OnPointerDown(PointerEvent& event) {
    if (AcceptsInput())
        PlaySound();
    // A press jumps to the touched point at once, without waiting for movement.
    OnDrag(event);
}

void SliderGrip::OnDrag(PointerEvent& event) {
    if (!AcceptsInput())
        return;
    const Rect range = _track->GetRect();
    Ref(GetComponent<Slider>())
        ->SetNormalizedValue(InverseLerp(range.x, range.Max().x, _track->ScreenToLocal(event.position).x));
}

} // namespace Velkaro::Engine
