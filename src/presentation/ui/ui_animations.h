#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"

/// Ready-made transitions, which play by themselves. Those that bring an element in activate its object first; those
/// that take it out deactivate it last. The coordinate that does not change is read at the call.
namespace Velkaro::Core::UIAnimations {

Sequence FadeIn(CanvasGroup& element, float duration);
Sequence FadeOut(CanvasGroup& element, float duration);
Sequence BouncyScaleIn(CanvasGroup& element, float bounciness, float duration);
Sequence BouncyScaleOut(CanvasGroup& element, float bounciness, float duration);

// Between anchored positions.
Sequence AppearVertical(CanvasGroup& element, float startY, float finalY, float duration);
Sequence AppearHorizontal(CanvasGroup& element, float startX, float finalX, float duration);
// Between offsets from where the element stands.
Sequence DisappearVertical(CanvasGroup& element, float startY, float finalY, float duration);
Sequence DisappearHorizontal(CanvasGroup& element, float startX, float finalX, float duration);

Sequence ResizeHorizontal(CanvasGroup& element, float startWidth, float finalWidth, float duration);
Sequence ResizeVertical(CanvasGroup& element, float startHeight, float finalHeight, float duration);
// The preferred size of the element's `LayoutElement`.
Sequence ResizeHorizontalLayout(CanvasGroup& element, float startWidth, float finalWidth, float duration);
Sequence ResizeVerticalLayout(CanvasGroup& element, float startHeight, float finalHeight, float duration);

Sequence AppearResizingHorizontal(CanvasGroup& element, float startWidth, float finalWidth, float duration);
Sequence DisappearResizingHorizontal(CanvasGroup& element, float startWidth, float finalWidth, float duration);

} // namespace Velkaro::Core::UIAnimations
