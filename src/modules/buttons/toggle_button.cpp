/*
 * Runs an on/off switch: a click flips the state, slides the handle, fades the off background and
 * tells listeners. The look of the state is set in UpdateSwitch, at once on initialisation and
 * animated on Toggle. The press itself is shown apart from that, by scaling and tinting. The
 * tweens run on unscaled time, so they also move while game time stands still.
 */
#include "modules/buttons/toggle_button.h"

#include "engine/reflect/type.h"
#include "engine/scene/pose.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"
#include "kernel/audio/sound_service.h"

namespace Velkaro::Prototype {

void ToggleButton::Describe(Type<ToggleButton>& type) {
    type.Base<BasicButton>();
    type.Field<&ToggleButton::OnValueChanged>("onValueChanged");
    type.Field<&ToggleButton::_backgroundOn>("backgroundOn");
    type.Field<&ToggleButton::_backgroundOff>("backgroundOff");
    type.Field<&ToggleButton::_switchTransform>("switchTransform");
    type.Field<&ToggleButton::_switchOnTransform>("switchOnTransform");
    type.Field<&ToggleButton::_switchOffTransform>("switchOffTransform");
    type.Field<&ToggleButton::_animationDuration>("animationDuration");
    type.Field<&ToggleButton::_soundOnName>("soundOnName");
    type.Field<&ToggleButton::_soundOffName>("soundOffName");
    type.Field<&ToggleButton::_isOn>("isOn");
}

void ToggleButton::UpdateSwitch(bool isOn, bool immediateSwitch) {
    _isOn = isOn;
    const float alpha = isOn ? 0.0f : 1.0f;
    const Vec3 place = LocalPositionOf(*(isOn ? _switchOnTransform : _switchOffTransform));
    // A tween left from an earlier switch would go on pulling towards the old state.
    Tweens::Kill(*_backgroundOff);
    Tweens::Kill(*_switchTransform);
    if (immediateSwitch) {
        _backgroundOff->SetAlpha(alpha);
        SetLocalPositionOf(*_switchTransform, place);
    } else {
        Tweens::Fade(*_backgroundOff, alpha, _animationDuration).SetUnscaled();
        Tweens::LocalMove(*_switchTransform, place, _animationDuration).SetEase(Ease::InOutCubic).SetUnscaled();
    }
}

void ToggleButton::Toggle() {
    UpdateSwitch(!_isOn, false);
    // Raised last, so that listeners who ask IsOn() get the new state.
    OnValueChanged.Emit(_isOn);
}

void ToggleButton::InitializeInternal() {
    BasicButton::InitializeInternal();
    UpdateSwitch(_isOn, true);
}

void ToggleButton::OnClickInvoke() {
    Toggle();
    // Chosen after Toggle, so `_isOn` is the new state: switching on plays the sound for on.
    if (const std::string& sound = _isOn ? _soundOnName : _soundOffName; !sound.empty())
        _soundService->PlaySound(sound);
}

Sequence ToggleButton::ShowClickDownAnimationInternal() {
    Tweens::Kill(GetTransform());
    // A quarter of the way to black: a channel of 0.8 becomes 0.6.
    return ScaleThenTint(0.9f, Ease::OutQuad, Lerp(_originalColor, Color{0, 0, 0}, 0.25f));
}

Sequence ToggleButton::ShowClickReleasedAnimationInternal() {
    return ScaleThenTint(1, Ease::OutBack, _originalColor);
}

Sequence ToggleButton::ScaleThenTint(float scale, Ease ease, Color color) {
    const Sequence sequence = Tweens::NewSequence().SetUnscaled();
    // Append puts one after the other: at 0.2 s each, the tint starts when the scaling has ended,
    // 0.4 s in all.
    sequence.Append(Tweens::Scale(GetTransform(), scale, ClickAnimationDuration()).SetEase(ease));
    if (_background)
        sequence.Append(Tweens::Tint(*_background, color, ClickAnimationDuration()));
    return sequence;
}

} // namespace Velkaro::Prototype
