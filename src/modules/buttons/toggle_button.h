#pragma once

#include "modules/buttons/basic_button.h"

namespace Velkaro::Prototype {

/// An on/off switch with a sliding handle. A click raises `OnValueChanged`, never `onClick`.
class ToggleButton : public BasicButton {
public:
    static void Describe(Type<ToggleButton>& type);

    bool IsOn() const { return _isOn; }
    /// Raises no event.
    void UpdateSwitch(bool isOn, bool immediateSwitch);
    void Toggle();

    SceneEvent<bool> OnValueChanged;

protected:
    void InitializeInternal() override;
    void OnClickInvoke() override;
    Sequence ShowClickDownAnimationInternal() override;
    Sequence ShowClickReleasedAnimationInternal() override;

private:
    Sequence ScaleThenTint(float scale, Ease ease, Color color);

    Ref<Image> _backgroundOn;
    /// Lies over the other, and fades away while the switch is on.
    Ref<Image> _backgroundOff;
    Ref<Transform> _switchTransform;
    /// Siblings of the handle that mark its two places.
    Ref<Transform> _switchOnTransform;
    Ref<Transform> _switchOffTransform;
    float _animationDuration = 0.2f;
    std::string _soundOnName;
    std::string _soundOffName;
    bool _isOn = true;
};

} // namespace Velkaro::Prototype
