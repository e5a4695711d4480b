/*
 * Reads named actions as a 2D value, taken from keys and virtual controls. `InputActions` keeps
 * the shared actions and the last value of each virtual control, and `PlayerInput` enters its own
 * actions there while it is enabled. An action asks the shared `InputActions` for its virtual
 * controls whether it is read from there or from a component.
 */
#include "engine/input/input_actions.h"

#include "engine/reflect/type.h"
#include "engine/runtime/runtime.h"

namespace Velkaro::Engine {

void KeyComposite::Describe(Type<KeyComposite>& type) {
    type.Field<&KeyComposite::up>("up");
    type.Field<&KeyComposite::down>("down");
    type.Field<&KeyComposite::left>("left");
    type.Field<&KeyComposite::right>("right");
}

Vec2 KeyComposite::ReadValue() const {
    const auto held = [](Key key) { return Input::IsKeyHeld(key) ? 1.0f : 0.0f; };
    // Opposite keys cancel out, and a diagonal is brought to length 1: right and up give about
    // (0.71, 0.71) instead of (1, 1), so it is no stronger than a single direction.
    return Normalized(Vec2(held(right) - held(left), held(up) - held(down)));
}

void InputAction::Describe(Type<InputAction>& type) {
    type.Field<&InputAction::name>("name");
    type.Field<&InputAction::keys>("keys");
    type.Field<&InputAction::virtualControls>("virtualControls");
}

Vec2 InputAction::ReadValue() const {
    Vec2 value(0);
    const auto consider = [&value](Vec2 candidate) {
        // The longest value wins, with squared lengths compared to save the roots. A held key at
        // (1, 0) beats a control at (0.5, 0), as 1 is more than 0.25. On a tie the earlier
        // candidate stays, so keys go before virtual controls.
        if (glm::dot(candidate, candidate) > glm::dot(value, value))
            value = candidate;
    };
    for (const KeyComposite& composite : keys)
        consider(composite.ReadValue());
    if (!virtualControls.empty()) {
        const InputActions& actions = Runtime::Get<InputActions>();
        for (const std::string& control : virtualControls)
            consider(actions.VirtualControl(control));
    }
    return value;
}

InputAction& InputActions::Add(InputAction action) {
    const auto same = std::ranges::find(_actions, action.name, &InputAction::name);
    // An action of the same name is overwritten in its place, so that a name is listed once and
    // `Find` has one answer.
    if (same != _actions.end())
        return *same = std::move(action);
    return _actions.emplace_back(std::move(action));
}

void InputActions::Remove(std::string_view name) {
    std::erase_if(_actions, [&](const InputAction& action) { return action.name == name; });
}

const InputAction* InputActions::Find(std::string_view name) const {
    const auto found = std::ranges::find(_actions, name, &InputAction::name);
    return found == _actions.end() ? nullptr : &*found;
}

Vec2 InputActions::ReadValue(std::string_view name) const {
    const InputAction* action = Find(name);
    // An unknown name reads as zero, just like an action at rest.
    return action ? action->ReadValue() : Vec2(0);
}

void InputActions::SetVirtualControl(std::string_view control, Vec2 value) {
    // The first write creates the entry. The value is not tied to a frame, so a control that is
    // let go has to write zero.
    const auto found = std::ranges::find(_controls, control, &std::pair<std::string, Vec2>::first);
    if (found != _controls.end())
        found->second = value;
    else
        _controls.emplace_back(control, value);
}

Vec2 InputActions::VirtualControl(std::string_view control) const {
    const auto found = std::ranges::find(_controls, control, &std::pair<std::string, Vec2>::first);
    return found == _controls.end() ? Vec2(0) : found->second;
}

void PlayerInput::Describe(Type<PlayerInput>& type) {
    type.Field<&PlayerInput::actions>("actions");
}

Vec2 PlayerInput::ReadValue(std::string_view action) const {
    // Searches the component's own list, so it does not depend on the shared one or on being
    // enabled.
    const auto found = std::ranges::find(actions, action, &InputAction::name);
    return found == actions.end() ? Vec2(0) : found->ReadValue();
}

void PlayerInput::OnEnable() {
    InputActions& run = Runtime::Get<InputActions>();
    for (const InputAction& action : actions)
        run.Add(action);
}

void PlayerInput::OnDisable() {
    InputActions& run = Runtime::Get<InputActions>();
    for (const InputAction& action : actions)
        run.Remove(action.name);
}

} // namespace Velkaro::Engine
