#pragma once

#include "engine/ui/button.h"

namespace Velkaro::Engine {

class Toggle;

/// Lets one of its toggles be on at a time.
class ToggleGroup final : public Component {
public:
    static void Describe(Type<ToggleGroup>& type);

    /// Null when none is on.
    Toggle* ActiveToggle() const;

private:
    friend class Toggle;

    bool _allowSwitchOff = false;
    std::vector<Ref<Toggle>> _toggles;
};

/// On or off, with an object that shows for each.
class Toggle final : public Selectable, public IPointerClickHandler, public ISelectionHandler {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn) { Set(isOn, true); }
    void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }
    /// Unless one is set, it joins the nearest group above it.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEvent&) override { Click(); }
    void OnSubmit(InputEvent&) override { Click(); }

    SceneEvent<bool> onValueChanged;

private:
    void OnEnable() override;
    void Click();
    void Set(bool isOn, bool notify);
    void Show();

    bool _isOn = false;
    Ref<ToggleGroup> _group;
    Ref<SceneObject> _whenOn;
    Ref<SceneObject> _whenOff;
};

} // namespace Velkaro::Engine
