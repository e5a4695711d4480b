/*
 * Gives controls their on and off state, their click and their motion under a finger. `Selectable`
 * decides whether input counts, `Button` turns a click or a submit into its event, and
 * `PressMotion` animates a depth from 0, at rest, to 1, fully sunk. The motion asks a `Selectable`
 * on its own object whether a press counts, and works without one too.
 */
#include "engine/ui/button.h"

#include "engine/input/event_system.h"
#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"

namespace Velkaro::Engine {

namespace {

constexpr float SinkSeconds = 0.05f;
constexpr float RiseSeconds = 0.1f;

} // namespace

void Selectable::Describe(Type<Selectable>& type) {
    type.Field<&Selectable::_interactable>("interactable");
    type.Field<&Selectable::_background>("background");
    type.Field<&Selectable::_sound>("sound");
    type.Operation<&Selectable::SetInteractable>("SetInteractable");
}

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    ShowState();
}

bool Selectable::AcceptsInput() const {
    return _interactable && CanvasGroup::AllowsInteraction(Owner());
}

void Selectable::PlaySound() const {
    if (!_sound.empty())
        EventSystem::Current().playSound(_sound);
}

void Selectable::ShowState() {
    if (_background)
        _background->SetGreyscale(!_interactable);
}

void Button::Describe(Type<Button>& type) {
    type.Base<Selectable>();
    type.Field<&Button::onClick>("onClick");
}

void Button::Click() {
    if (!AcceptsInput())
        return;
    PlaySound();
    onClick.Emit();
}

void PressMotion::Describe(Type<PressMotion>& type) {
    type.Field<&PressMotion::_target>("target");
    type.Field<&PressMotion::_sink>("sink");
    type.Field<&PressMotion::_scale>("scale");
}

void PressMotion::OnPointerDown(PointerEvent&) {
    const auto* control = GetComponent<Selectable>();
    // Both flags start together: `_pressed` ends with the touch, `_sinking` only at the bottom. A
    // tap released at once therefore still sinks all the way before it rises.
    _pressed = _sinking = !control || control->AcceptsInput();
}

void PressMotion::OnUpdate() {
    // A button that forwards its drags to a list gets no release until the finger lifts.
    if (const ScrollView* list = _pressed ? Owner().GetComponentInParent<ScrollView>() : nullptr)
        _pressed = !list->IsDragging();
    if (_pressed || _sinking)
        Show(MoveTowards(_depth, 1, Time::UnscaledDelta() / SinkSeconds));
    else
        Show(MoveTowards(_depth, 0, Time::UnscaledDelta() / RiseSeconds));
    _sinking = _sinking && _depth < 1;
}

void PressMotion::OnDisable() {
    // No update follows while it is disabled, so the part goes back to rest in one step.
    _pressed = _sinking = false;
    Show(0);
}

void PressMotion::Show(float depth) {
    const float change = depth - std::exchange(_depth, depth);
    if (change == 0 || !_target)
        return;
    // Moves by the change in depth alone, which keeps a position that something else has set
    // meanwhile. With a sink of 8, going from 0.25 to 0.75 lowers it by 4. The scale is set
    // outright.
    _target->SetAnchoredPosition(_target->AnchoredPosition() - Vec2(0, _sink * change));
    _target->SetLocalScale(Vec3(Lerp(1.0f, _scale, depth)));
}

} // namespace Velkaro::Engine
