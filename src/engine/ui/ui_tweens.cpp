/*
 * Builds tweens for single properties of interface objects. Each function hands `Property` the
 * object, a way to read the value, a way to write it, the value to end at and the seconds to take.
 * Nothing is kept here between calls. A new tween needs only a getter and a setter that agree on
 * unit and type, as the value read is on the same scale as the one written.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"

namespace Velkaro::Engine::Tweens {

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    return Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween Tint(Graphic& graphic, Color color, float seconds) {
    // The colour has an alpha of its own, so the end value must carry the opacity wanted as well.
    return Property(graphic, &Graphic::GetColor, &Graphic::SetColor, color, seconds);
}

Tween AnchoredMove(RectTransform& rect, Vec2 position, float seconds) {
    // Both axes are written together. To move along one axis only, pass the present value of the
    // other, and do not run a second tween for that other axis on the same rectangle at the same
    // time.
    return Property(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, position, seconds);
}

Tween SizeDelta(RectTransform& rect, Vec2 size, float seconds) {
    return Property(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, size, seconds);
}

Tween PreferredSize(LayoutElement& element, Vec2 size, float seconds) {
    return Property(element, &LayoutElement::PreferredSize, &LayoutElement::SetPreferredSize, size, seconds);
}

Tween FillAmount(Image& image, float amount, float seconds) {
    return Property(image, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

Tween SliderValue(Slider& slider, float value, float seconds) {
    return Property(slider, &Slider::Value, &Slider::SetValue, value, seconds);
}

Tween ScrollHorizontally(ScrollView& view, float position, float seconds) {
    return Property(view, &ScrollView::HorizontalNormalizedPosition, &ScrollView::SetHorizontalNormalizedPosition,
                    position, seconds);
}

Tween ScrollVertically(ScrollView& view, float position, float seconds) {
    return Property(view, &ScrollView::VerticalNormalizedPosition, &ScrollView::SetVerticalNormalizedPosition, position,
                    seconds);
}

Tween VisibleCharacters(Label& label, int count, float seconds) {
    const auto shown = [](const Label& label) {
        // The limit may lie far above the length of the text. With a limit of 1000 on 20
        // characters, a tween to 0 starts from 20, so characters begin to vanish at once and not
        // only near its end.
        return std::min(label.MaxVisibleCharacters(), label.CharacterCount());
    };
    return Property(label, shown, &Label::SetMaxVisibleCharacters, count, seconds);
}

} // namespace Velkaro::Engine::Tweens
