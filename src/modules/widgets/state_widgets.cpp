/*
 * Keeps at most one widget of a list as the current one and sends ticks to it alone. SetState
 * finds a widget by its state value and leaves a change to SwitchState, which runs the exit hook,
 * the activation, the enter hook and a refresh in that order. Initialize has to come first, as
 * SetState has no list to search before it.
 */
#include "modules/widgets/state_widgets.h"

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace Velkaro::Prototype {

void StateSwitch::Initialize(std::vector<Ref<BaseWidget>> stateWidgets) {
    Reset();
    _stateWidgets = std::move(stateWidgets);
    for (const Ref<BaseWidget>& widget : *_stateWidgets)
        widget->Initialize();
}

void StateSwitch::Dispose() {
    Reset();
    if (!_stateWidgets)
        return;
    for (const Ref<BaseWidget>& widget : *_stateWidgets)
        widget->Dispose();
}

void StateSwitch::Tick(float deltaTime) const {
    if (_currentState)
        _currentState->Tick(deltaTime);
}

bool StateSwitch::SetState(const Component& host, int state, const EnumTable& names) {
    if (!_stateWidgets) {
        Log::Error("WidgetWithStates {} has not been initialized", host.Name());
        return false;
    }
    const auto found = std::ranges::find_if(*_stateWidgets, [&](const Ref<BaseWidget>& widget) {
        return widget.As<IStateWidget>()->StateValue() == state;
    });
    if (found == _stateWidgets->end()) {
        Log::Error("State with name {} could not be found", names.NameOf(state));
        return false;
    }
    // False keeps WidgetWithStatesBase from calling OnStateChanged. After Reset there is no
    // current widget, so asking for the same state again makes a full switch.
    if (*found == _currentState) {
        _currentState->Refresh();
        return false;
    }
    // Passes a copy, because a hook may replace the list and leave a reference into it dangling.
    SwitchState(Ref(*found));
    return true;
}

const std::vector<Ref<BaseWidget>>& StateSwitch::Widgets(const Component& host) const {
    if (!_stateWidgets)
        throw Error("WidgetWithStates {} has not been initialized", host.Name());
    return *_stateWidgets;
}

void StateSwitch::SwitchState(const Ref<BaseWidget>& next) {
    if (_currentState)
        _currentState.As<IStateWidget>()->OnStateExit();
    _currentState = next;
    SetWidgetsActivation();
    next.As<IStateWidget>()->OnStateEnter();
    next->Refresh();
}

void StateSwitch::SetWidgetsActivation() {
    // All are turned off, not just the previous one, which is unknown on the first switch and
    // after Reset.
    for (const Ref<BaseWidget>& widget : *_stateWidgets)
        widget->Owner().SetActive(false);
    _currentState->Owner().SetActive(true);
}

} // namespace Velkaro::Prototype
