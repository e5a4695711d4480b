#pragma once

#include "engine/core/math.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace Velkaro::Engine {

/// Four keys read as one 2D value: up is +y, right is +x. Two keys held together give a diagonal of length 1.
struct KeyComposite {
    static void Describe(Type<KeyComposite>& type);

    Vec2 ReadValue() const;

    Key up = Key::W;
    Key down = Key::S;
    Key left = Key::A;
    Key right = Key::D;
};

/// A named action with a 2D value (a button reads as (1, 0) while held): the longest of what its keys and its virtual
/// controls say. It is read in the frame it changes, also at time scale 0, and is zero once released.
struct InputAction {
    static void Describe(Type<InputAction>& type);

    Vec2 ReadValue() const;
    bool IsPressed() const { return ReadValue() != Vec2(0); }

    std::string name;
    std::vector<KeyComposite> keys;
    /// Names of virtual controls, such as an on-screen stick's "stick/left".
    std::vector<std::string> virtualControls;
};

/// The actions of the run, by name, and the virtual controls that on-screen sticks and buttons write:
/// `Runtime::Get<InputActions>()`.
class InputActions final : public Object {
public:
    /// Replaces one of the same name.
    InputAction& Add(InputAction action);
    void Remove(std::string_view name);
    /// Null when there is none of that name.
    const InputAction* Find(std::string_view name) const;
    /// Zero when there is none of that name.
    Vec2 ReadValue(std::string_view name) const;

    /// Seen by actions at once; a released control writes zero.
    void SetVirtualControl(std::string_view control, Vec2 value);
    /// Zero for one that was never written.
    Vec2 VirtualControl(std::string_view control) const;

private:
    std::vector<InputAction> _actions;
    std::vector<std::pair<std::string, Vec2>> _controls;
};

/// Declares actions in a scene file, adds them to the run's while enabled, and takes them away when disabled.
class PlayerInput : public Component {
public:
    static void Describe(Type<PlayerInput>& type);

    /// Zero when it has no action of that name; works while disabled too.
    Vec2 ReadValue(std::string_view action) const;

    std::vector<InputAction> actions;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Velkaro::Engine
