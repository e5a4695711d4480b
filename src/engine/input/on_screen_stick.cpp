#include "engine/input/on_screen_stick.h"

#include "engine/input/input_actions.h"
#include "engine/reflect/type.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/rect_transform.h"

namespace Velkaro::Engine {

void OnScreenControl::Describe(Type<OnScreenControl>& type) {
    type.Field<&OnScreenControl::_controlPath>("controlPath");
}

void OnScreenControl::SetControlPath(std::string path) {
    if (path == _controlPath)
        return;
    SendValueToControl(Vec2(0));
    _controlPath = std::move(path);
}

void OnScreenControl::OnDisable() {
    UIComponent::OnDisable();
    SendValueToControl(Vec2(0));
}

void OnScreenControl::SendValueToControl(Vec2 value) {
    if (_controlPath.empty() || (value == _sent && value == Vec2(0)))
        return;
    _sent = value;
    Runtime::Get<InputActions>().SetVirtualControl(_controlPath, value);
}

void OnScreenStick::Describe(Type<OnScreenStick>& type) {
    type.Base<OnScreenControl>();
    type.Field<&OnScreenStick::_base>("base");
    type.Field<&OnScreenStick::_handle>("handle");
    type.Field<&OnScreenStick::_floating>("floating");
    type.Field<&OnScreenStick::_radius>("radius");
}

bool OnScreenStick::IsHit(Vec2 localPoint) const {
    return GetRectTransform().GetRect().Contains(localPoint);
}

float OnScreenStick::Radius() const {
    if (_radius > 0 || !_base)
        return _radius;
    return _base->Size().y / 2;
}

void OnScreenStick::OnCreate() {
    if (_base)
        _rest = _base->AnchoredPosition();
}

void OnScreenStick::OnPointerDown(PointerEvent& event) {
    if (_finger || !_base)
        return;
    const Vec2 point = GetRectTransform().ScreenToLocal(event.position);
    if (!_floating && glm::distance(point, Vec2(_base->LocalPosition()) + _base->GetRect().Center()) > Radius())
        return;
    _finger = event.pointerId;
    // The middle of the base goes under the finger, wherever its pivot is.
    if (_floating)
        _base->SetLocalPosition(Vec3(point - _base->GetRect().Center(), _base->LocalPosition().z));
    _pressPoint = _floating ? _base->ScreenToLocal(event.position) : _base->GetRect().Center();
    if (!_floating)
        OnDrag(event);
}

void OnScreenStick::OnDrag(PointerEvent& event) {
    if (_finger != event.pointerId)
        return;
    const float radius = Radius();
    if (!(radius > 0))
        return Show(Vec2(0));
    Vec2 offset = _base->ScreenToLocal(event.position) - _pressPoint;
    if (glm::length(offset) > radius)
        offset = Normalized(offset) * radius;
    Show(offset / radius);
    if (onDragged)
        onDragged(GetRectTransform().ScreenToLocal(event.position));
}

void OnScreenStick::OnPointerUp(PointerEvent& event) {
    if (_finger == event.pointerId)
        Release();
}

void OnScreenStick::OnDisable() {
    if (_finger)
        Release();
    OnScreenControl::OnDisable();
}

void OnScreenStick::Release() {
    _finger.reset();
    if (_base)
        _base->SetAnchoredPosition(_rest);
    Show(Vec2(0));
}

void OnScreenStick::Show(Vec2 value) {
    _value = value;
    if (_handle && _base)
        _handle->SetLocalPosition(Vec3(_base->GetRect().Center() + value * Radius(), _handle->LocalPosition().z));
    SendValueToControl(value);
}

} // namespace Velkaro::Engine
