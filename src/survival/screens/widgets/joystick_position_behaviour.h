#pragma once

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velkaro::Engine {
class OnScreenStick;
}

namespace Velkaro::Drovane {

/// The floating stick that moves the player: the engine's stick puts the base under the thumb and writes the
/// "Move" value; this switches it on and off with the level and shows it faint at rest, bright while held and not at
/// all while off.
class JoystickPositionBehaviour : public Component {
public:
    static void Describe(Type<JoystickPositionBehaviour>& type);

    /// Off puts the stick back at rest and writes zero, also under a finger that is still down.
    void SetEnableJoystick(bool isEnabled);
    bool IsEnabled() const { return _isEnabled; }
    bool IsPointerDown() const { return _isPointerDown; }
    /// Never cleared.
    bool HasBeenMovedAtLeastOnce() const { return _hasBeenMovedAtLeastOnce; }
    float JoystickRadius() const;

    /// After an accepted press and after a release.
    Action<> onPointerDown;
    Action<> onPointerUp;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void SetAlpha(float alpha) const;

    Ref<Engine::OnScreenStick> _stick;
    Ref<CanvasGroup> _joystickGroup;
    float _alphaOnPressed = 1;
    float _alphaOnReleased = 0.4f;
    bool _shineWhileDragging = false;
    Ref<SceneObject> _shine;
    bool _isPointerDown = false;
    bool _isEnabled = true;
    bool _hasBeenMovedAtLeastOnce = false;
};

} // namespace Velkaro::Drovane
