/*
 * Animates a button between a normal and an expanded look as the Toggle beside it changes value.
 * Select and Deselect only set the toggle; the sound, the animation and the events follow from its
 * value change through OnValueChanged. Both looks are built on Recolor, which tints the parts, and
 * each then adds its own resize, sprite swap and name fade at set points of the sequence.
 */
#include "presentation/buttons/button_toggle.h"

#include "engine/audio/audio_source.h"
#include "engine/reflect/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_tweens.h"

namespace Velkaro::Core {

namespace {

constexpr float ChangeSeconds = 0.2f;

} // namespace

void ButtonToggle::Describe(Type<ButtonToggle>& type) {
    type.Field<&ButtonToggle::onSelected>("onSelected");
    type.Field<&ButtonToggle::onDeselected>("onDeselected");
    type.Field<&ButtonToggle::_element>("element");
    type.Field<&ButtonToggle::_label>("label");
    type.Field<&ButtonToggle::_icon>("icon");
    type.Field<&ButtonToggle::_background>("background");
    type.Field<&ButtonToggle::_nameGroup>("nameGroup");
    type.Field<&ButtonToggle::_normalSize>("normalSize");
    type.Field<&ButtonToggle::_normalBackground>("normalBackground");
    type.Field<&ButtonToggle::_normalBackgroundColor>("normalBackgroundColor");
    type.Field<&ButtonToggle::_normalLabelColor>("normalLabelColor");
    type.Field<&ButtonToggle::_expandedSize>("expandedSize");
    type.Field<&ButtonToggle::_expandedBackground>("expandedBackground");
    type.Field<&ButtonToggle::_expandedBackgroundColor>("expandedBackgroundColor");
    type.Field<&ButtonToggle::_expandedLabelColor>("expandedLabelColor");
    type.Field<&ButtonToggle::_audioSource>("audioSource");
}

void ButtonToggle::SubscribeToEvents() {
    // Initialize and the first frame both come through here. The handler must not be held twice,
    // or each change would play the sound and send the events twice.
    GetToggle().onValueChanged.AddOnce({this, &ButtonToggle::OnValueChanged});
}

void ButtonToggle::UnSubscribeToEvents() {
    GetToggle().onValueChanged.Remove({this, &ButtonToggle::OnValueChanged});
}

Toggle& ButtonToggle::GetToggle() const {
    // Looked up on each call and dereferenced, so the object has to carry a Toggle.
    return *Ref(GetComponent<Toggle>());
}

void ButtonToggle::Select() {
    GetToggle().SetIsOn(true);
}

void ButtonToggle::Deselect() {
    GetToggle().SetIsOn(false);
}

bool ButtonToggle::IsSelected() const {
    return GetToggle().IsOn();
}

bool ButtonToggle::Interactable() const {
    return GetToggle().Interactable();
}

void ButtonToggle::SetInteractable(bool interactable) {
    GetToggle().SetInteractable(interactable);
}

void ButtonToggle::OnValueChanged(bool isOn) {
    if (_audioSource)
        _audioSource->Play();
    if (isOn)
        OnSelected();
    else
        OnDeselected();
}

void ButtonToggle::OnSelected() {
    // The animation is started before the event, so listeners run while the button is still
    // changing.
    ShowSelectedAnimation(ChangeSeconds);
    onSelected.Emit(true);
}

void ButtonToggle::OnDeselected() {
    ShowDeselectedAnimation(ChangeSeconds);
    onDeselected.Emit(true);
}

Sequence ButtonToggle::ShowPressedAnimation(float) {
    return Tweens::NewSequence().SetId("UI");
}

Sequence ButtonToggle::ShowSelectedAnimation(float duration) {
    // The larger sprite is set at the start, so it is in place while the button grows.
    const Sequence sequence = Recolor(_expandedBackgroundColor, _expandedLabelColor, duration)
                                  .Insert(0, Tweens::PreferredSize(*_element, _expandedSize, duration))
                                  .InsertCallback(0, {this, [this] { _background->SetSprite(_expandedBackground); }});
    if (_nameGroup)
        sequence.Insert(0.75f * duration, Tweens::Fade(*_nameGroup, 1, 0.25f * duration));
    return sequence;
}

Sequence ButtonToggle::ShowDeselectedAnimation(float duration) {
    // Roughly the reverse of the selection: with 0.2 s in all, the name is gone by 0.05 s, the
    // size shrinks from 0.02 s to 0.2 s, and the normal sprite comes back at 0.18 s, when the
    // button is almost small again.
    const Sequence sequence =
        Recolor(_normalBackgroundColor, _normalLabelColor, duration)
            .Insert(0.1f * duration, Tweens::PreferredSize(*_element, _normalSize, 0.9f * duration))
            .InsertCallback(0.9f * duration, {this, [this] { _background->SetSprite(_normalBackground); }});
    if (_nameGroup)
        sequence.Insert(0, Tweens::Fade(*_nameGroup, 0, 0.25f * duration));
    return sequence;
}

Sequence ButtonToggle::Recolor(Color background, Color content, float duration) {
    // The background tint fills the whole duration and the others are joined to it, so the callers
    // can place their inserts as fractions of that same duration. The background is required,
    // while the label and the icon may be unset.
    const Sequence sequence =
        Tweens::NewSequence().SetId("UI").Append(Tweens::Tint(*_background, background, duration));
    if (_label)
        sequence.Join(Tweens::Tint(*_label, content, duration));
    if (_icon)
        sequence.Join(Tweens::Tint(*_icon, content, duration));
    return sequence;
}

} // namespace Velkaro::Core
