/*
 * Builds the tween sequences that bring a menu or widget in and out. The animation classes combine
 * the small moves at the end of the file: an appended move waits for the previous one, a joined
 * one runs beside it. Starting values are mostly set by callbacks inside the sequences, so they
 * take effect on playing and not on building. The content group is required, while the background
 * may be unset. The animator variant tweens nothing and only flips a bool, then waits.
 */
#include "modules/menus/visibility_animation.h"

#include "engine/animation/animator.h"
#include "engine/reflect/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace Velkaro::Prototype {
namespace {

// Overshoot handed to the back easings: a higher value swings further past the target scale.
constexpr float Bounciness = 1.7f;
// How far below its resting place the content starts and ends, in anchored-position units.
constexpr float SlideDistance = 200;

// Wraps the write in a callback, so that building a sequence leaves the group untouched until the
// sequence gets there. The two helpers below do the same for scale and position.
Action<> SetAlpha(CanvasGroup& group, float alpha) {
    return {&group, [&group, alpha] { group.SetAlpha(alpha); }};
}

Action<> SetScale(CanvasGroup& group, Vec3 scale) {
    return {&group, [&group, scale] { group.GetTransform().SetLocalScale(scale); }};
}

Action<> SetAnchoredPosition(RectTransform& rect, Vec2 position) {
    return {&rect, [&rect, position] { rect.SetAnchoredPosition(position); }};
}

} // namespace

void ShowUpUIAnimation::Describe(Type<ShowUpUIAnimation>& type) {
    type.Field<&ShowUpUIAnimation::_background>("background");
    type.Field<&ShowUpUIAnimation::_content>("content");
    type.Field<&ShowUpUIAnimation::_duration>("duration");
}

Sequence ShowUpUIAnimation::Show() {
    // A show and a hide drive the same scale and alpha, so whichever is still running is stopped
    // before the next one is built.
    _sequence.Kill();
    _sequence = Tweens::NewSequence()
                    .Append(UIAnimations::BouncyScaleIn(*_content, _duration, Bounciness))
                    .Join(UIAnimations::FadeIn(*_content, _duration));
    if (_background)
        _sequence.Join(UIAnimations::FadeIn(*_background, _duration));
    return _sequence;
}

Sequence ShowUpUIAnimation::Hide() {
    _sequence.Kill();
    _sequence = Tweens::NewSequence()
                    .Append(UIAnimations::BouncyScaleOut(*_content, _duration, Bounciness))
                    .Join(UIAnimations::FadeOut(*_content, _duration));
    if (_background)
        _sequence.Join(UIAnimations::FadeOut(*_background, _duration));
    return _sequence;
}

void SlideFromBottomUIAnimation::Describe(Type<SlideFromBottomUIAnimation>& type) {
    type.Field<&SlideFromBottomUIAnimation::_duration>("duration");
    type.Field<&SlideFromBottomUIAnimation::_background>("background");
    type.Field<&SlideFromBottomUIAnimation::_content>("content");
}

// With a resting y of 40, the content travels from -160 to 40. Hide runs the same path the other
// way, from 40 to -160.
Sequence SlideFromBottomUIAnimation::Show() {
    return Slide(_originalAnchorPos.y - SlideDistance, _originalAnchorPos.y, &UIAnimations::FadeIn);
}

Sequence SlideFromBottomUIAnimation::Hide() {
    return Slide(_originalAnchorPos.y, _originalAnchorPos.y - SlideDistance, &UIAnimations::FadeOut);
}

// Valid only after initialisation, which looks up the rect.
float SlideFromBottomUIAnimation::ContentHeight() const {
    return _contentRectTransf->Size().y;
}

// Must run while the content is at rest, because the position read here is the reference for every
// later slide.
void SlideFromBottomUIAnimation::InitializeInternal() {
    _contentRectTransf = &RectTransform::Of(*_content);
    _originalAnchorPos = _contentRectTransf->AnchoredPosition();
}

// Undoes a slide that was cut short. Only y is put back, x stays as it is, and an animation that
// was never initialised is skipped.
void SlideFromBottomUIAnimation::DisposeInternal() {
    if (_contentRectTransf)
        _contentRectTransf->SetAnchoredPosition({_contentRectTransf->AnchoredPosition().x, _originalAnchorPos.y});
}

// The fade function is passed in, so that content and background always fade in the direction that
// matches the slide.
Sequence SlideFromBottomUIAnimation::Slide(float fromY, float toY, Fade fade) {
    _sequence.Kill();
    _sequence = Tweens::NewSequence()
                    .Append(UIAnimations::SlideVertical(*_contentRectTransf, fromY, toY, _duration))
                    .Join(fade(*_content, _duration));
    if (_background)
        _sequence.Join(fade(*_background, _duration));
    // After a hide this returns the content to its resting place, unseen since its alpha is 0 by
    // then. After a show it is already there.
    return _sequence.AppendCallback(SetAnchoredPosition(*_contentRectTransf, _originalAnchorPos));
}

void FadeUIAnimation::Describe(Type<FadeUIAnimation>& type) {
    type.Field<&FadeUIAnimation::_background>("background");
    type.Field<&FadeUIAnimation::_content>("content");
    type.Field<&FadeUIAnimation::_backgroundDuration>("backgroundDuration");
    type.Field<&FadeUIAnimation::_contentDuration>("contentDuration");
}

// The object is activated in the call itself, not when the sequence starts to play.
Sequence FadeUIAnimation::Show() {
    Owner().SetActive(true);
    return FadeTo(1);
}

// The fades run one after the other from whatever alpha each group has. With the default durations
// that takes 0.4 seconds, or 0.2 without a background.
Sequence FadeUIAnimation::FadeTo(float alpha) {
    const Sequence sequence = Tweens::NewSequence();
    if (_background)
        sequence.Append(Tweens::Fade(*_background, alpha, _backgroundDuration));
    return sequence.Append(Tweens::Fade(*_content, alpha, _contentDuration));
}

void AnimatorVisibilityAnimation::Describe(Type<AnimatorVisibilityAnimation>& type) {
    type.Field<&AnimatorVisibilityAnimation::_showDuration>("showDuration");
    type.Field<&AnimatorVisibilityAnimation::_hideDuration>("hideDuration");
}

void AnimatorVisibilityAnimation::Initialize() {
    _animator = GetComponent<Animator>();
}

void AnimatorVisibilityAnimation::Dispose() {
    // Rebinding returns the animator to its default state, so nothing of the last show or hide
    // remains.
    if (_animator)
        _animator->Rebind();
}

void AnimatorVisibilityAnimation::ShowInstantly() {
    _animator->Play("Idle");
}

void AnimatorVisibilityAnimation::HideInstantly() {
    _animator->Play("Hidden");
}

// Nothing here asks the animator when it is done. The interval alone decides when the sequence
// ends, so the two durations should match the length of the animator's transitions.
Sequence AnimatorVisibilityAnimation::SetVisible(bool visible, float seconds) {
    return Tweens::NewSequence()
        .AppendCallback({this, [this, visible] { _animator->SetBool("IsVisible", visible); }})
        .AppendInterval(seconds);
}

namespace UIAnimations {

// Always starts from 0, even if the group was half visible: a group at 0.6 drops to 0 and then
// rises to 1.
Sequence FadeIn(CanvasGroup& group, float duration) {
    return Tweens::NewSequence().AppendCallback(SetAlpha(group, 0)).Append(Tweens::Fade(group, 1, duration));
}

Sequence FadeOut(CanvasGroup& group, float duration) {
    return Tweens::NewSequence().Append(Tweens::Fade(group, 0, duration));
}

// Alpha is set to 1 so that the scaling is visible without a fade beside it. The easing carries
// the scale beyond 1 before it settles there.
Sequence BouncyScaleIn(CanvasGroup& group, float duration, float bounciness) {
    return Tweens::NewSequence()
        .AppendCallback(SetAlpha(group, 1))
        .AppendCallback(SetScale(group, SmallVector))
        .Append(Tweens::Scale(group.GetTransform(), 1, duration).SetEase(Ease::OutBack, bounciness));
}

// The easing swells the content slightly before shrinking it. The final scale is tiny but not
// zero, so alpha 0 is what really hides the group.
Sequence BouncyScaleOut(CanvasGroup& group, float duration, float bounciness) {
    return Tweens::NewSequence()
        .AppendCallback(SetScale(group, Vec3(1)))
        .Append(Tweens::Scale(group.GetTransform(), SmallVector, duration).SetEase(Ease::InBack, bounciness))
        .AppendCallback(SetAlpha(group, 0));
}

Sequence SlideVertical(RectTransform& rect, float startingAnchorPos, float finalAnchorPos, float duration) {
    // Read when the sequence is built, so a horizontal move made between building and playing is
    // overridden.
    const float x = rect.AnchoredPosition().x;
    return Tweens::NewSequence()
        .AppendCallback(SetAnchoredPosition(rect, {x, startingAnchorPos}))
        .Append(Tweens::AnchoredMove(rect, {x, finalAnchorPos}, duration));
}

} // namespace UIAnimations

} // namespace Velkaro::Prototype
