/*
 * Builds the tween sequences by which interface elements fade, scale, slide and resize. Most begin
 * with a callback that sets the starting value, so the element jumps there when the sequence plays
 * and not when it is built. The public functions pick an axis and combine the private helpers.
 * Those that bring an element in or take it away also switch its object on or off.
 */
#include "presentation/ui/ui_animations.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace Velkaro::Core::UIAnimations {

namespace {

Action<> Activation(CanvasGroup& element, bool active) {
    return {&element, [&element, active] { element.Owner().SetActive(active); }};
}

Sequence StartingWith(Action<> firstStep) {
    return Tweens::NewSequence().AppendCallback(std::move(firstStep));
}

// The vector is a copy, so the caller's stays as it was: (3, 5) with 9 on AxisY gives (3, 9).
Vec2 With(Vec2 vector, LayoutAxis axis, float value) {
    vector[axis] = value;
    return vector;
}

// The position on the other axis is read when the sequence is built and written back when it
// starts, so a change made to it in between is lost.
Sequence Move(CanvasGroup& element, LayoutAxis axis, float from, float to, float duration) {
    RectTransform& rect = element.GetRectTransform();
    const Vec2 start = With(rect.AnchoredPosition(), axis, from);
    return StartingWith({&rect, [&rect, start] { rect.SetAnchoredPosition(start); }})
        .Append(Tweens::AnchoredMove(rect, With(start, axis, to), duration));
}

// Distances count from where the element stands when the sequence is built: at 100, a move from 0
// to -300 runs from 100 to -200.
Sequence MoveBy(CanvasGroup& element, LayoutAxis axis, float from, float to, float duration) {
    const float origin = element.GetRectTransform().AnchoredPosition()[axis];
    return Move(element, axis, origin + from, origin + to, duration);
}

Sequence Resize(CanvasGroup& element, LayoutAxis axis, float from, float to, float duration) {
    RectTransform& rect = element.GetRectTransform();
    const Vec2 start = With(rect.SizeDelta(), axis, from);
    return StartingWith({&rect, [&rect, start] { rect.SetSizeDelta(start); }})
        .Append(Tweens::SizeDelta(rect, With(start, axis, to), duration));
}

// Drives the preferred size of a LayoutElement instead of the rectangle's own size. The element
// has to carry that component, since the result is dereferenced at once.
Sequence ResizeLayout(CanvasGroup& element, LayoutAxis axis, float from, float to, float duration) {
    LayoutElement& layout = *Ref(element.GetComponent<LayoutElement>());
    const Vec2 start = With(layout.PreferredSize(), axis, from);
    return StartingWith({&layout, [&layout, start] { layout.SetPreferredSize(start); }})
        .Append(Tweens::PreferredSize(layout, With(start, axis, to), duration));
}

// FadeIn starts from whatever alpha it finds, so alpha is set to 0 first, before the object is
// switched on. The motion then runs alongside the fade.
Sequence Appear(CanvasGroup& element, const Sequence& motion, float duration) {
    return StartingWith({&element, [&element] { element.SetAlpha(0); }}).Append(FadeIn(element, duration)).Join(motion);
}

// FadeOut switches the object off at its end, so the motion should last no longer than the fade;
// the callers here give both the same duration.
Sequence Disappear(CanvasGroup& element, const Sequence& motion, float duration) {
    return StartingWith({&element, [&element] { element.SetAlpha(1); }})
        .Append(motion)
        .Join(FadeOut(element, duration));
}

Sequence Scale(CanvasGroup& element, float from, float to, Ease ease, float bounciness, float duration) {
    Transform& transform = element.GetTransform();
    return StartingWith({&transform, [&transform, from] { transform.SetLocalScale(Vec3(from)); }})
        .Append(Tweens::Scale(transform, to, duration).SetEase(ease, bounciness));
}

} // namespace

// Sets no starting alpha: an element already at 1 is just switched on.
Sequence FadeIn(CanvasGroup& element, float duration) {
    return StartingWith(Activation(element, true)).Append(Tweens::Fade(element, 1, duration));
}

// The object is switched off only after the fade, which would otherwise not be seen. Alpha stays
// at 0, where the next FadeIn picks it up.
Sequence FadeOut(CanvasGroup& element, float duration) {
    return Tweens::NewSequence().Append(Tweens::Fade(element, 0, duration)).AppendCallback(Activation(element, false));
}

Sequence BouncyScaleIn(CanvasGroup& element, float bounciness, float duration) {
    // OutBack carries the scale past 1 before it settles there, and the bounciness sets how far.
    return StartingWith(Activation(element, true)).Append(Scale(element, 0, 1, Ease::OutBack, bounciness, duration));
}

Sequence BouncyScaleOut(CanvasGroup& element, float bounciness, float duration) {
    // InBack swells the element above 1 before it shrinks to 0.
    return Scale(element, 1, 0, Ease::InBack, bounciness, duration).AppendCallback(Activation(element, false));
}

// Takes anchored positions, unlike DisappearVertical, which takes distances from the present one.
Sequence AppearVertical(CanvasGroup& element, float startY, float finalY, float duration) {
    return Appear(element, Move(element, AxisY, startY, finalY, duration), duration);
}

Sequence AppearHorizontal(CanvasGroup& element, float startX, float finalX, float duration) {
    return Appear(element, Move(element, AxisX, startX, finalX, duration), duration);
}

// The element is left at its displaced position, and a later call measures from there unless
// something, such as AppearVertical, has moved it back.
Sequence DisappearVertical(CanvasGroup& element, float startY, float finalY, float duration) {
    return Disappear(element, MoveBy(element, AxisY, startY, finalY, duration), duration);
}

Sequence DisappearHorizontal(CanvasGroup& element, float startX, float finalX, float duration) {
    return Disappear(element, MoveBy(element, AxisX, startX, finalX, duration), duration);
}

Sequence ResizeHorizontal(CanvasGroup& element, float startWidth, float finalWidth, float duration) {
    return Resize(element, AxisX, startWidth, finalWidth, duration);
}

Sequence ResizeVertical(CanvasGroup& element, float startHeight, float finalHeight, float duration) {
    return Resize(element, AxisY, startHeight, finalHeight, duration);
}

Sequence ResizeHorizontalLayout(CanvasGroup& element, float startWidth, float finalWidth, float duration) {
    return ResizeLayout(element, AxisX, startWidth, finalWidth, duration);
}

Sequence ResizeVerticalLayout(CanvasGroup& element, float startHeight, float finalHeight, float duration) {
    return ResizeLayout(element, AxisY, startHeight, finalHeight, duration);
}

Sequence AppearResizingHorizontal(CanvasGroup& element, float startWidth, float finalWidth, float duration) {
    return Appear(element, ResizeHorizontal(element, startWidth, finalWidth, duration), duration);
}

// Takes sizes, not distances: the element jumps to startWidth, changes to finalWidth while fading,
// and keeps that width once switched off.
Sequence DisappearResizingHorizontal(CanvasGroup& element, float startWidth, float finalWidth, float duration) {
    return Disappear(element, ResizeHorizontal(element, startWidth, finalWidth, duration), duration);
}

} // namespace Velkaro::Core::UIAnimations
