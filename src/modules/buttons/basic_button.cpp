/*
 * Turns pointer events into clicks, with press and release animations, sound and text events. A
 * press begins on pointer down and ends on pointer up, or without a click when the pointer leaves,
 * a drag starts or the button is disabled; these all go through one release method. Inside a
 * scroll view, a press that moves far enough becomes a drag, which is handed to the view. The
 * animations share one sequence and return to a remembered colour, so a new background colour has
 * to update both.
 */
#include "modules/buttons/basic_button.h"

#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/runtime/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_particles.h"
#include "engine/ui/ui_tweens.h"
#include "kernel/audio/sound_service.h"
#include "presentation/scripts/txt_event_service.h"

namespace Velkaro::Prototype {

void BasicButton::Describe(Type<BasicButton>& type) {
    type.Inject<&BasicButton::_soundService>();
    type.Inject<&BasicButton::_txtEventService>();
    type.Field<&BasicButton::_background>("background");
    type.Field<&BasicButton::_interactable>("interactable");
    type.Field<&BasicButton::_greyOut>("greyOut");
    type.Field<&BasicButton::_changeSprite>("changeSprite");
    type.Field<&BasicButton::_enabledSprite>("enabledSprite");
    type.Field<&BasicButton::_disabledSprite>("disabledSprite");
    type.Field<&BasicButton::_changeColor>("changeColor");
    type.Field<&BasicButton::_enabledColor>("enabledColor");
    type.Field<&BasicButton::_disabledColor>("disabledColor");
    type.Field<&BasicButton::_changeMaterial>("changeMaterial");
    type.Field<&BasicButton::_enabledMaterial>("enabledMaterial");
    type.Field<&BasicButton::_disabledMaterial>("disabledMaterial");
    type.Field<&BasicButton::_animateOnClick>("animateOnClick");
    type.Field<&BasicButton::_animateScaleOnClick>("animateScaleOnClick");
    type.Field<&BasicButton::_animateColorOnClick>("animateColorOnClick");
    type.Field<&BasicButton::_targetScaleTransform>("targetScaleTransform");
    type.Field<&BasicButton::_targetScale>("targetScale");
    type.Field<&BasicButton::_targetColor>("targetColor");
    type.Field<&BasicButton::_targetColorIntensity>("targetColorIntensity");
    type.Field<&BasicButton::_playCustomSound>("playCustomSound");
    type.Field<&BasicButton::_soundName>("soundName");
    type.Field<&BasicButton::_onClickedFx>("onClickedFx");
    type.Field<&BasicButton::_forceDragDetection>("forceDragDetection");
    type.Field<&BasicButton::onClick>("onClick");
    type.Field<&BasicButton::onClickReleased>("onClickReleased");
    type.Field<&BasicButton::onClickReleasedImmediately>("onClickReleasedImmediately");
    type.Field<&BasicButton::onClickStarted>("onClickStarted");
}

void BasicButton::SetInteractable(bool interactable) {
    _interactable = interactable;
    OnInteractableSet();
}

void BasicButton::SetColorBackground(Color color) {
    // A press animation still running would write over the new colour, so it is finished first.
    _clickSequence.Complete();
    if (!_background) {
        Log::Error("No background assigned for {}", Name());
        return;
    }
    // Later animations return to this colour.
    _originalColor = color;
    _background->SetColor(color);
}

void BasicButton::OnPointerDown(PointerEvent& event) {
    event.Use();
    if (!AcceptsInput() || _isPressedDown)
        return;
    _acumulatedDelta = Vec2(0);
    StartClick();
}

void BasicButton::OnPointerUp(PointerEvent& event) {
    event.Use();
    // After an exit or a drag the press is already over, so the pointer coming up does nothing
    // more.
    if (_isPressedDown)
        ReleaseClick(IsHeld());
}

void BasicButton::OnPointerEnter(PointerEvent& event) {
    event.Use();
    _isPointerInside = true;
}

void BasicButton::OnPointerExit(PointerEvent& event) {
    event.Use();
    if (std::exchange(_isPointerInside, false))
        ReleaseClick(false);
}

void BasicButton::OnDrag(PointerEvent& event) {
    TrySetParentComponents();
    // With no scroll view to feed, movement leaves the press alone, unless detection is forced.
    if (!_parentScroll && !_forceDragDetection)
        return;
    if (!_isDragging) {
        _acumulatedDelta += event.delta;
        // Small movements still count as a press. Once the pointer is outside or the button is not
        // interactable, no distance is needed.
        if (_isPointerInside && _interactable && !IsDragThresholdPassed())
            return;
        _isDragging = true;
        ReleaseClick(false);
        OnStartDragInternal();
        // The view hears of the drag late, with the event that passed the threshold, and gets the
        // same event again as its first movement.
        ForwardToScroll(&IDragHandler::OnBeginDrag, event);
    }
    ForwardToScroll(&IDragHandler::OnDrag, event);
}

void BasicButton::OnEndDrag(PointerEvent& event) {
    // Ends only a drag that began, so the view's begin and end calls stay paired.
    if (!std::exchange(_isDragging, false))
        return;
    ForwardToScroll(&IDragHandler::OnEndDrag, event);
    OnEndDragInternal();
}

void BasicButton::InitializeInternal() {
    if (_background)
        _originalColor = _background->GetColor();
    _isDragging = false;
    // The button may now sit under another parent, so once disposal has cleared the old scroll
    // view, the next press or drag looks for one again.
    _parentsRetrievalAttempDone = false;
    _acumulatedDelta = Vec2(0);
}

void BasicButton::DisposeInternal() {
    _parentScroll = nullptr;
    _clickSequence.Complete();
}

// A button that only a scene file or a menu's close slot uses is never initialised.
void BasicButton::OnCreate() {
    if (_background)
        _originalColor = _background->GetColor();
    if (!_interactable)
        OnInteractableSet();
}

// No further pointer event will come, so the press and the drag end here.
void BasicButton::OnDisable() {
    _isPointerInside = false;
    if (_isPressedDown)
        ReleaseClick(false);
    PointerEvent none;
    OnEndDrag(none);
}

void BasicButton::StartClick() {
    _isPressedDown = true;
    TrySetParentComponents();
    if (_parentScroll)
        _parentScroll->StopMovement();
    ShowClickDownAnimation();
    onClickStarted.Emit();
}

// The pressed flag falls first, so a handler that disables the button does not cause a second
// release through `OnDisable`. Then come the immediate signal, the click itself if valid, and the
// last signal, which waits for the release animation when the button is animated.
void BasicButton::ReleaseClick(bool valid) {
    _isPressedDown = false;
    onClickReleasedImmediately.Emit();
    if (valid)
        OnClickDetected();
    if (_animateOnClick)
        ShowClickReleasedAnimation().OnComplete({this, [this] { onClickReleased.Emit(); }});
    else
        onClickReleased.Emit();
}

void BasicButton::ShowClickFxFeedback() {
    if (_onClickedFx)
        _onClickedFx->Play();
}

void BasicButton::PlaySound() {
    _soundService->PlaySound(_playCustomSound ? _soundName : "ui_click");
}

void BasicButton::OnInteractableSet() {
    if (!_background)
        return;
    if (_greyOut)
        _background->SetGreyscale(!_interactable);
    if (_changeSprite)
        _background->SetSprite(_interactable ? _enabledSprite : _disabledSprite);
    // A buy button comes here every frame; repainting would cut its press animation short.
    if (const Color color = _interactable ? _enabledColor : _disabledColor; _changeColor && color != _originalColor)
        SetColorBackground(color);
    if (_changeMaterial)
        _background->SetMaterial(_interactable ? _enabledMaterial : _disabledMaterial);
}

Sequence BasicButton::ShowClickDownAnimationInternal() {
    return PressedLook(ClickAnimationDuration(), Ease::OutQuad).SetUnscaled();
}

// Both tweens start at 0 and so run together. The scale goes back to 1 rather than to a remembered
// value, so an animated button must rest at 1.
Sequence BasicButton::ShowClickReleasedAnimationInternal() {
    constexpr float Overshoot = 10;
    const Sequence sequence = Tweens::NewSequence().SetUnscaled();
    if (_animateScaleOnClick)
        sequence.Insert(0, Tweens::Scale(ScaleTarget(), 1, ClickAnimationDuration()).SetEase(Ease::OutBack, Overshoot));
    if (_animateColorOnClick && _background)
        sequence.Insert(0, Tweens::Tint(*_background, _originalColor, ClickAnimationDuration()));
    return sequence;
}

bool BasicButton::AcceptsInput() const {
    return _interactable && CanvasGroup::AllowsInteraction(Owner());
}

void BasicButton::OnClickDetected() {
    ShowClickFxFeedback();
    PlaySound();
    // Runs before the time is stored, so code called from here still sees the time of the previous
    // click.
    OnClickInvoke();
    _timeLastClick = Time::Now();
    _txtEventService->SendEvent(fmt::format(BUTTON_TXT_EVENT_FORMAT, Name()));
    _txtEventService->SendEvent("ON_BUTTON_CLICKED");
}

void BasicButton::ShowClickDownAnimation() {
    if (!_animateOnClick)
        return;
    // Killing leaves the look where it is, so the next animation carries on from there without a
    // jump.
    _clickSequence.Kill();
    _clickSequence = ShowClickDownAnimationInternal();
}

Sequence BasicButton::ShowClickReleasedAnimation() {
    if (!_animateOnClick)
        return {};
    _clickSequence.Kill();
    return _clickSequence = ShowClickReleasedAnimationInternal();
}

Sequence BasicButton::PressedLook(float seconds, Ease ease, float easeAmount) {
    const Sequence sequence = Tweens::NewSequence();
    if (_animateScaleOnClick)
        sequence.Insert(0, Tweens::Scale(ScaleTarget(), _targetScale, seconds).SetEase(ease, easeAmount));
    if (_animateColorOnClick && _background) {
        // Mixed from the original colour, not the one on screen, so quick presses do not add up.
        // An intensity of 0.25 takes a channel from 1 towards 0 as far as 0.75.
        const Color pressed = Lerp(_originalColor, _targetColor, _targetColorIntensity);
        sequence.Insert(0, Tweens::Tint(*_background, pressed, seconds).SetEase(ease, easeAmount));
    }
    return sequence;
}

void BasicButton::TrySetParentComponents() {
    // The search is made once, even if it finds nothing, so a drag does not walk up the parents at
    // each event.
    if (std::exchange(_parentsRetrievalAttempDone, true))
        return;
    if (!_parentScroll)
        _parentScroll = Owner().GetComponentInParent<ScrollView>();
    TrySetParentComponentsInternal();
}

void BasicButton::ForwardToScroll(void (IDragHandler::*handler)(PointerEvent&), PointerEvent& event) const {
    if (_parentScroll)
        Events::Send(&_parentScroll->Owner(), handler, event);
}

} // namespace Velkaro::Prototype
