#pragma once

#include "engine/animation/animation_curve.h"
#include "engine/core/math.h"
#include "engine/input/pointer_events.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velkaro::Engine {
class OnScreenStick;
}

namespace Velkaro::Drovane {

/// The stick's knob, with four corner marks that light up towards the way it is pushed. They keep the brightness of
/// the last push after a release.
class JoystickHandle : public Component {
public:
    static void Describe(Type<JoystickHandle>& type);

    /// `push` in radii, each part from -1 to 1.
    void RefreshCorners(Vec2 push) const;

private:
    /// From the sum of two parts of the push to an opacity.
    AnimationCurve _alphaCurve;
    Ref<Image> _topLeftCorner;
    Ref<Image> _topRightCorner;
    Ref<Image> _bottomRightCorner;
    Ref<Image> _bottomLeftCorner;
};

/// The floating stick that moves the player: the engine's stick puts the base under the thumb and writes the
/// "Move" value; this switches it on and off with the level, shows it faint at rest, bright while held and not at
/// all while off, and in follow mode slides the base after a thumb that pulls past the threshold. A press on
/// something of the world's interface layer under the stick goes to that thing instead; a thumb that slides off it
/// takes the stick where it is.
class JoystickPositionBehaviour : public Component,
                                  public IPointerDownHandler,
                                  public IPointerUpHandler,
                                  public IPointerEnterHandler,
                                  public IPointerExitHandler,
                                  public IDragHandler {
public:
    static void Describe(Type<JoystickPositionBehaviour>& type);

    /// Off puts the stick back at rest, writes zero and reports the finger up, also under a finger that is still down.
    void SetEnableJoystick(bool isEnabled);
    bool IsEnabled() const { return _isEnabled; }
    /// While another menu covers the heads-up display the stick is not drawn and takes no finger; a finger that holds
    /// it lets go. Whether it is on stays as it is.
    void SetCovered(bool isCovered);
    bool IsCovered() const { return _isCovered; }
    bool IsPointerDown() const { return _isPointerDown; }
    bool ShouldFollowPointer() const { return _shouldFollowPointer; }
    /// Never cleared.
    bool HasBeenMovedAtLeastOnce() const { return _hasBeenMovedAtLeastOnce; }
    /// How far the knob reaches from the middle of the base: half the base's height unless the stick sets its own.
    float JoystickRadius() const;
    /// The follow step for that frame time; the component takes one by itself every frame too.
    void Tick(float deltaTime);

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    /// What of the world's interface takes the events of the finger now; none while the stick has them.
    SceneObject* WorldUIObject() const { return _worldUIObject.Get(); }

    /// After an accepted press and after a release.
    Action<> onPointerDown;
    Action<> onPointerUp;

private:
    enum class PointerKind { Down, Up, Enter, Exit, BeginDrag, Drag, EndDrag };

    /// Whether the event belongs to something of the world's interface layer, which then has it. A press or an enter
    /// looks at everything under the finger; the others only while such a thing has the finger.
    bool ShouldIgnoreHandlerEvent(PointerEvent& event, PointerKind kind);
    static void Deliver(SceneObject* object, PointerEvent& event, PointerKind kind);
    void OnCreate() override;
    void OnUpdate() override;
    void SetAlpha(float alpha) const;
    /// The opacity at rest: faint while on, none while off or covered.
    float RestingAlpha() const;
    /// Where the finger is, from the base's middle, in radii; and where the base is to slide.
    void OnStickDragged(Vec2 point);
    void SetJoystickInput(Vec2 point);
    /// The point that leaves the finger the threshold away from the base's middle.
    void SetFollowEndPos();
    /// At the event that gives the stick its finger or takes it, so that a tap within one frame counts too.
    void SetUpJoystickOnPressed();
    void SetUpJoystickOnReleased();
    /// Once the stick beside this has taken a finger.
    void AcceptPressIfTaken();
    void FollowStep(float deltaTime);
    Vec2 BaseCenter() const;

    Ref<Engine::OnScreenStick> _stick;
    Ref<JoystickHandle> _handle;
    Ref<CanvasGroup> _joystickGroup;
    float _alphaOnPressed = 1;
    float _alphaOnReleased = 0.4f;
    bool _shouldFollowPointer = true;
    /// In radii.
    float _followThreshold = 1;
    float _followSpeedFactor = 1.5f;
    bool _shineWhileDragging = false;
    Ref<SceneObject> _shine;
    Vec2 _joystickInput{0};
    Vec2 _followEndAnchorPos{0};
    bool _isPointerDown = false;
    bool _isEnabled = true;
    bool _isCovered = false;
    bool _hasBeenMovedAtLeastOnce = false;
    std::string _worldUILayerName = "WorldUI";
    Ref<SceneObject> _worldUIObject;
};

} // namespace Velkaro::Drovane
