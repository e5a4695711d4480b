#pragma once

#include "engine/ui/button.h"

namespace Velkaro::Engine {

/// A value in a range, from left to right. It is a bar, and lets touches through to its parents, unless it has a grip.
class Slider final : public Component {
public:
    static void Describe(Type<Slider>& type);

    float Value() const { return _value; }
    /// Clamps; NaN gives the minimum.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const { return InverseLerp(_min, _max, _value); }
    void SetNormalizedValue(float fraction) { SetValue(Lerp(_min, _max, fraction)); }

    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetMinValue(float min);
    void SetMaxValue(float max);

    SceneEvent<float> onValueChanged;

private:
    void OnEnable() override { SetValueWithoutNotify(_value); }
    void LoadValue(float value);
    void Show() const;

    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
    /// Both move across their parent's rectangle.
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
};

/// Lets a finger move the `Slider` of its object.
class SliderGrip final : public Selectable, public IDragHandler {
public:
    static void Describe(Type<SliderGrip>& type);

    void OnPointerDown(PointerEvent& event) override;
    void OnInitializePotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
    void OnDrag(PointerEvent& event) override;

private:
    /// The rectangle that the range spans.
    Ref<RectTransform> _track;
};

} // namespace Velkaro::Engine
