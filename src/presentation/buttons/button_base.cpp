/*
 * Turns pointer events into presses, clicks and scroll drags. A press starts the sink animation,
 * and letting go runs ReleaseClick, which ends the press and then asks OnClickDetected whether it
 * counts as a click. The flags for interactable, pointer inside and dragging decide that, so
 * handlers must update them before they release. ButtonRepeatable reuses the same path but clicks
 * from its update while held, and its release does not click.
 */
#include "presentation/buttons/button_base.h"

#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_particles.h"
#include "engine/ui/ui_tweens.h"
#include "engine/window/screen.h"
#include "kernel/audio/sound_service.h"

namespace Velkaro::Core {

namespace {

/// How far a finger moves before its press becomes a scroll.
constexpr float INCH_THRESHOLD = 0.5f;
constexpr float COLOR_FADE_DURATION = 0.1f;

} // namespace

void ButtonBase::Describe(Type<ButtonBase>& type) {
    type.Field<&ButtonBase::_background>("background");
    type.Field<&ButtonBase::_changeSprite>("changeSprite");
    type.Field<&ButtonBase::_enabledSprite>("enabledSprite");
    type.Field<&ButtonBase::_disabledSprite>("disabledSprite");
    type.Field<&ButtonBase::_changeColor>("changeColor");
    type.Field<&ButtonBase::_enabledColor>("enabledColor");
    type.Field<&ButtonBase::_disabledColor>("disabledColor");
    type.Field<&ButtonBase::_onClickedFx>("onClickedFx");
    type.Field<&ButtonBase::_useCustomSound>("useCustomSound");
    type.Field<&ButtonBase::_soundName>("soundName");
    type.Field<&ButtonBase::onClick>("onClick");
    type.Field<&ButtonBase::onClickReleased>("onClickReleased");
    type.InjectOptional<&ButtonBase::_soundService>();
}

void ButtonBase::Initialize() {
    // Read before SetInteractable, which may replace it with the enabled colour and start a fade;
    // read later, it would pick up the image's old colour.
    _originalColor = _background->GetColor();
    _parentCanvas = Owner().GetComponentInParent<CanvasGroup>();
    _parentScroll = Owner().GetComponentInParent<ScrollView>();
    SetInteractable(true);
    _isDragging = false;
    _accumulatedDelta = Vec2(0);
    // Runs last, so a subclass finds the parents and flags already set.
    InitializeInternal();
}

void ButtonBase::Dispose() {
    _parentCanvas = nullptr;
    _parentScroll = nullptr;
    DisposeInternal();
}

void ButtonBase::SetInteractable(bool interactable) {
    _isInteractable = interactable;
    OnInteractableSet();
}

bool ButtonBase::IsParentCanvasInteractable() const {
    return !_parentCanvas || _parentCanvas->Interactable();
}

void ButtonBase::SetColorBackground(Color color) {
    _originalColor = color;
    TintBackground(color, COLOR_FADE_DURATION);
}

void ButtonBase::OnPointerDown(PointerEvent& event) {
    event.Use();
    // A press that is already under way is not restarted by another pointer going down.
    if (!_isInteractable || _isPressedDown)
        return;
    _accumulatedDelta = Vec2(0);
    StartClick();
}

void ButtonBase::OnPointerUp(PointerEvent& event) {
    event.Use();
    if (_isPressedDown)
        ReleaseClick();
}

void ButtonBase::OnPointerEnter(PointerEvent& event) {
    event.Use();
    _isPointerInside = true;
}

void ButtonBase::OnPointerExit(PointerEvent& event) {
    event.Use();
    // Cleared before the release, so sliding off the button lets it up without a click.
    _isPointerInside = false;
    if (_isPressedDown)
        ReleaseClick();
}

void ButtonBase::OnDrag(PointerEvent& event) {
    if (!_parentScroll)
        return;
    if (_isDragging) {
        _parentScroll->OnDrag(event);
        return;
    }
    // The moves are summed as vectors, so a finger that shakes back and forth stays near zero. At
    // 160 dpi the limit is 0.5 * 160 = 80 pixels from where the press began. Leaving the button
    // starts the drag at once.
    _accumulatedDelta += event.delta;
    if (!_isPointerInside || glm::length(_accumulatedDelta) >= INCH_THRESHOLD * Screen::Dpi())
        StartDrag(event);
}

void ButtonBase::OnEndDrag(PointerEvent& event) {
    // The flag is cleared even if Dispose has dropped the scroll view in the middle of the drag.
    if (std::exchange(_isDragging, false) && _parentScroll)
        _parentScroll->OnEndDrag(event);
}

void ButtonBase::OnDisable() {
    if (_isPressedDown)
        ReleaseClick();
}

void ButtonBase::StartDrag(PointerEvent& event) {
    // Set before ReleaseClick, because IsClick reads it: a press that becomes a scroll must not
    // click as well.
    _isDragging = true;
    ReleaseClick();
    _parentScroll->OnBeginDrag(event);
}

void ButtonBase::StartClick() {
    _isPressedDown = true;
    ShowClickDownAnimation(SCALE_DURATION);
}

void ButtonBase::ReleaseClick() {
    EndPress();
    OnClickDetected();
}

void ButtonBase::EndPress() {
    _isPressedDown = false;
    ShowClickReleasedAnimation(SCALE_DURATION);
}

void ButtonBase::ShowClickDownAnimation(float duration) {
    Tweens::Kill(GetTransform());
    Tweens::Scale(GetTransform(), 0.9f, duration);
    // A quarter of the way to black: a channel of 0.8 goes down to 0.6. It starts from the resting
    // colour and not from the one on screen, so quick presses do not darken the button further and
    // further.
    TintBackground(Lerp(_originalColor, Color{0, 0, 0, 1}, 0.25f), duration);
}

void ButtonBase::ShowClickReleasedAnimation(float duration) {
    Tweens::Kill(GetTransform());
    Tweens::Scale(GetTransform(), 1.0f, duration).SetEase(Ease::OutBack);
    TintBackground(_originalColor, duration);
    // A new press or a colour change cuts the fade short, and the release with it.
    _colorTween.OnComplete({this, [this] { onClickReleased.Emit(); }});
}

void ButtonBase::ShowClickAnimation() {
    if (_onClickedFx)
        _onClickedFx->Play();
    // The sound service is an optional injection, so a button without one clicks silently.
    if (_soundService)
        _soundService->PlaySound(_useCustomSound ? _soundName : "ui_button_click");
}

void ButtonBase::OnClickDetected() {
    if (!IsClick())
        return;
    ShowClickAnimation();
    // Stored before the event goes out, so listeners that read TimeLastClick see this click;
    // ButtonRepeatable measures its delays from it.
    _timeLastClick = Time::Now();
    onClick.Emit();
}

void ButtonBase::OnInteractableSet() {
    if (_changeSprite)
        _background->SetSprite(_isInteractable ? _enabledSprite : _disabledSprite);
    if (_changeColor)
        SetColorBackground(_isInteractable ? _enabledColor : _disabledColor);
}

void ButtonBase::TintBackground(Color color, float duration) {
    _colorTween.Kill();
    _colorTween = Tweens::Tint(*_background, color, duration);
}

void ButtonRepeatable::Describe(Type<ButtonRepeatable>& type) {
    type.Base<ButtonBase>();
    type.Field<&ButtonRepeatable::_secondClickDelay>("secondClickDelay");
    type.Field<&ButtonRepeatable::_startClicksDelay>("startClicksDelay");
    type.Field<&ButtonRepeatable::_finalClicksDelay>("finalClicksDelay");
    type.Field<&ButtonRepeatable::_clicksForFinalDelay>("clicksForFinalDelay");
    type.Field<&ButtonRepeatable::_clickFxMinDelay>("clickFxMinDelay");
}

void ButtonRepeatable::OnUpdate() {
    if (!IsPressedDown())
        return;
    // A button that is disabled while held lets go here, since SetInteractable leaves the press
    // alone.
    if (!Interactable()) {
        ReleaseClick();
        return;
    }
    const bool isSecond = _clicksCount == 1;
    if (!IsPointerInside() || Time::Now() < TimeLastClick() + (isSecond ? _secondClickDelay : _clickDelay))
        return;
    ++_clicksCount;
    // With the default values the first click sets a delay that is not used, as the second one
    // waits 0.5 s. The second resets the delay to 0.2 s. The third has a pace of 3 / 25 = 0.12,
    // which gives 0.2 - 0.12 * 0.15 = 0.182 s, and the 25th reaches 0.05 s.
    const float pace = isSecond ? 0 : static_cast<float>(_clicksCount) / _clicksForFinalDelay;
    _clickDelay = Lerp(_startClicksDelay, _finalClicksDelay, pace);
    // Comes after the new delay is set, because ShowClickAnimation uses that delay as the length
    // of its scale tween.
    OnClickDetected();
}

void ButtonRepeatable::StartClick() {
    ButtonBase::StartClick();
    // The time of the last click is kept, so a quick new press still waits out the start delay
    // from the click before it.
    _clicksCount = 0;
    _timeLastClickFx.reset();
    _clickDelay = _startClicksDelay;
}

void ButtonRepeatable::ShowClickAnimation() {
    Tweens::Kill(GetTransform());
    Tweens::Scale(GetTransform(), 0.95f, _clickDelay).SetEase(Ease::Flash, 2);
    // Limits particles and sound, not clicks. With clicks 0.05 s apart and a limit of 0.07 s, the
    // click at 0.05 s is silent and the one at 0.10 s is heard.
    if (_timeLastClickFx && Time::Now() - *_timeLastClickFx < _clickFxMinDelay)
        return;
    ButtonBase::ShowClickAnimation();
    _timeLastClickFx = Time::Now();
}

} // namespace Velkaro::Core
