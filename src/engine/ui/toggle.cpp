/*
 * Keeps a toggle, its two objects and the other toggles of its group in step. A click or a setter
 * ends in `Set`, which changes the state, shows it, switches off the toggle that was on before and
 * then tells the listeners. The group only holds the list; the toggles enter themselves in it
 * through `SetGroup`, which also runs whenever one is enabled.
 */
#include "engine/ui/toggle.h"

#include "engine/reflect/type.h"

namespace Velkaro::Engine {

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
    type.Field<&ToggleGroup::_allowSwitchOff>("allowSwitchOff");
}

Toggle* ToggleGroup::ActiveToggle() const {
    const auto found =
        std::ranges::find_if(_toggles, [](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
    return found == _toggles.end() ? nullptr : found->Get();
}

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Selectable>();
    type.Field<&Toggle::_isOn>("isOn");
    type.Field<&Toggle::_group>("group");
    type.Field<&Toggle::_whenOn>("whenOn");
    type.Field<&Toggle::_whenOff>("whenOff");
    type.Field<&Toggle::onValueChanged>("onValueChanged");
    type.Operation<&Toggle::SetIsOn>("SetIsOn");
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (_group)
        std::erase_if(_group->_toggles, [this](const Ref<Toggle>& toggle) { return !toggle || toggle == this; });
    _group = group;
    if (!group)
        return;
    // This toggle has just left the list of its old group, so it cannot find itself here. If
    // another one is on already, the newcomer goes off, and no listener is told.
    _isOn = _isOn && !group->ActiveToggle();
    group->_toggles.push_back(this);
    Show();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetGroup(_group ? _group.Get() : Owner().GetComponentInParent<ToggleGroup>());
    Show();
}

void Toggle::Click() {
    if (!AcceptsInput())
        return;
    PlaySound();
    if (!_isOn || !_group || _group->_allowSwitchOff)
        SetIsOn(!_isOn);
}

void Toggle::Set(bool isOn, bool notify) {
    if (isOn == _isOn)
        return;
    // Must be looked up before `_isOn` changes, or the search could return this toggle itself.
    Toggle* previous = isOn && _group ? _group->ActiveToggle() : nullptr;
    _isOn = isOn;
    Show();
    // Goes one level deep at most, as switching off looks for no previous toggle. Listeners of the
    // old toggle hear of it before those of the new one.
    if (previous)
        previous->Set(false, notify);
    if (notify)
        onValueChanged.Emit(isOn);
}

void Toggle::Show() {
    if (_whenOn)
        _whenOn->SetActive(_isOn);
    if (_whenOff)
        _whenOff->SetActive(!_isOn);
}

} // namespace Velkaro::Engine
