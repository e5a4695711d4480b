/*
 * Offers ready-made tweens for interface objects, each returned as a `Tween` for the caller to
 * use. The functions take plain references, so including this pulls in none of the interface
 * headers.
 */
#pragma once

#include "engine/tween/tween.h"

namespace Velkaro::Engine {

// Enough to declare references. A caller that passes an object of a derived class must include
// that class's header, or the compiler cannot convert it.
class CanvasGroup;
class Graphic;
class Image;
class Label;
class LayoutElement;
class RectTransform;
class ScrollView;
class Slider;

/// The target of each is its first argument.
namespace Tweens {

Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Tint(Graphic& graphic, Color color, float seconds);
Tween AnchoredMove(RectTransform& rect, Vec2 position, float seconds);
Tween SizeDelta(RectTransform& rect, Vec2 size, float seconds);
Tween PreferredSize(LayoutElement& element, Vec2 size, float seconds);
Tween FillAmount(Image& image, float amount, float seconds);
Tween SliderValue(Slider& slider, float value, float seconds);
Tween VisibleCharacters(Label& label, int count, float seconds);
// To a normalised position.
Tween ScrollHorizontally(ScrollView& view, float position, float seconds);
Tween ScrollVertically(ScrollView& view, float position, float seconds);

} // namespace Tweens

} // namespace Velkaro::Engine
