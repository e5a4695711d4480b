#include "survival/screens/widgets/joystick_position_behaviour.h"

#include "engine/input/on_screen_stick.h"
#include "engine/reflect/type.h"
#include "engine/ui/canvas.h"

namespace Velkaro::Drovane {

void JoystickPositionBehaviour::Describe(Type<JoystickPositionBehaviour>& type) {
    type.Field<&JoystickPositionBehaviour::_stick>("stick");
    type.Field<&JoystickPositionBehaviour::_joystickGroup>("joystickGroup");
    type.Field<&JoystickPositionBehaviour::_alphaOnPressed>("alphaOnPressed");
    type.Field<&JoystickPositionBehaviour::_alphaOnReleased>("alphaOnReleased");
    type.Field<&JoystickPositionBehaviour::_shineWhileDragging>("shineWhileDragging");
    type.Field<&JoystickPositionBehaviour::_shine>("shine");
}

void JoystickPositionBehaviour::OnCreate() {
    if (_shine)
        _shine->SetActive(false);
    SetAlpha(_alphaOnReleased);
    _isEnabled = true;
}

float JoystickPositionBehaviour::JoystickRadius() const {
    return _stick ? _stick->Radius() : 0;
}

void JoystickPositionBehaviour::SetEnableJoystick(bool isEnabled) {
    if (isEnabled == _isEnabled)
        return;
    _isEnabled = isEnabled;
    if (_stick)
        _stick->SetEnabled(isEnabled);
    if (isEnabled)
        return SetAlpha(_alphaOnReleased);
    const bool wasDown = _isPointerDown;
    _isPointerDown = false;
    if (wasDown && onPointerUp)
        onPointerUp();
    SetAlpha(0);
}

void JoystickPositionBehaviour::OnUpdate() {
    if (!_isEnabled || !_stick)
        return;
    const bool down = _stick->IsPressed();
    if (down == _isPointerDown)
        return;
    _isPointerDown = down;
    if (down) {
        _hasBeenMovedAtLeastOnce = true;
        if (_shineWhileDragging && _shine)
            _shine->SetActive(true);
        SetAlpha(_alphaOnPressed);
        if (onPointerDown)
            onPointerDown();
    } else {
        if (_shine)
            _shine->SetActive(false);
        SetAlpha(_alphaOnReleased);
        if (onPointerUp)
            onPointerUp();
    }
}

void JoystickPositionBehaviour::SetAlpha(float alpha) const {
    if (_joystickGroup)
        _joystickGroup->SetAlpha(alpha);
}

} // namespace Velkaro::Drovane
