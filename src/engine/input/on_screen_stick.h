#pragma once

#include "engine/input/pointer_events.h"
#include "engine/ui/ui_component.h"

namespace Velkaro::Engine {

/// Writes a value to one virtual control of the input actions, as a key would. Disabling it writes zero, so that no
/// action is left pushed.
class OnScreenControl : public UIComponent {
public:
    static void Describe(Type<OnScreenControl>& type);

    const std::string& ControlPath() const { return _controlPath; }
    void SetControlPath(std::string path);

protected:
    void OnDisable() override;

    void SendValueToControl(Vec2 value);

private:
    /// Such as "stick/left"; an action lists it among its virtual controls.
    std::string _controlPath;
    Vec2 _sent{0};
};

/// A floating stick: a press anywhere in its rectangle puts the base under the finger, dragging moves the handle up to
/// the radius and writes the offset in radii (length at most 1), and the release puts the base back and writes zero.
/// Only the finger that pressed first moves it.
class OnScreenStick : public OnScreenControl,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IDragHandler {
public:
    static void Describe(Type<OnScreenStick>& type);

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnInitializePotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
    void OnDrag(PointerEvent& event) override;
    bool IsHit(Vec2 localPoint) const override;

    bool IsPressed() const { return _finger.has_value(); }
    /// What it writes now.
    Vec2 Value() const { return _value; }
    /// In the base's units: the radius as set, or else half the base's height.
    float Radius() const;
    /// Lets go of the finger as its lifting would: the base back at rest and zero written.
    void Release();
    /// The ring under the finger, which whoever wants it to follow the finger may move while it is pressed.
    RectTransform* Base() const { return _base.Get(); }

    /// After each move of the finger that holds it, with the finger's point in this object's space.
    Action<Vec2> onDragged;

private:
    void OnCreate() override;
    void OnDisable() override;
    void Show(Vec2 value);

    /// The ring that sits under the finger; a child of this object. Where it is when the object is created is where it
    /// rests.
    Ref<RectTransform> _base;
    /// The knob; a child of the base.
    Ref<RectTransform> _handle;
    /// Off, the base stays where it rests and a press only counts inside the radius of it.
    bool _floating = true;
    float _radius = 0;

    /// Kept as an anchored position, which stays right when the screen changes size.
    Vec2 _rest{0};
    /// Where the press landed, in the base's space.
    Vec2 _pressPoint{0};
    Vec2 _value{0};
    std::optional<int> _finger;
};

} // namespace Velkaro::Engine
