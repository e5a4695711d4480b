/*
 * Drives a component through named states, entering a state's actions in order. OnInject ties the
 * actions to the graph; after that, updates enter the first state or send "FINISHED", SendEvent
 * looks up the next state by name, and SetState leaves the old state before it enters the new one.
 */
#include "engine/state/state_graph.h"

#include "engine/container/container.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene.h"

namespace Velkaro::Engine {

void StateGraph::State::Describe(Type<State>& type) {
    type.Field<&State::actions>("actions");
    type.Field<&State::transitions>("transitions");
}

void StateGraph::Describe(Type<StateGraph>& type) {
    type.Field<&StateGraph::variables>("variables");
    type.Field<&StateGraph::_states>("states");
    type.Operation<&StateGraph::SendEvent>("SendEvent");
}

void StateGraph::Stop() {
    LeaveState();
    _running = false;
}

// An unknown name throws before anything is left, so the active state stays as it was.
void StateGraph::SetState(std::string name) {
    const State* state = FindValue(_states, name);
    if (!state)
        throw Error("The graph {} has no state {}", Owner().Path(), name);
    LeaveState();
    _activeState = std::move(name);
    // An OnEnter may itself change the state or stop the graph, which raises the count: if it was
    // 3 here and reads 4 after an action, the remaining actions belong to a state already left and
    // are not entered.
    const int departures = _departures;
    for (const std::shared_ptr<StateAction>& action : state->actions) {
        action->_finished = false;
        action->OnEnter();
        if (_departures != departures)
            return;
    }
}

void StateGraph::SendEvent(const std::string& eventName) {
    if (_activeState.empty())
        return;
    if (const std::string* next = FindValue(_states.at(_activeState).transitions, eventName))
        SetState(*next);
}

const Json& StateGraph::ValueOf(const Json& parameter) const {
    const bool isVariable = parameter.IsText() && parameter.AsText().starts_with('$');
    return isVariable ? variables.At(parameter.AsText().substr(1)) : parameter;
}

void StateGraph::OnInject() {
    for (const auto& [name, state] : _states) {
        for (const std::shared_ptr<StateAction>& action : state.actions) {
            action->_graph = this;
            Owner().GetScene().GetContainer().Inject(*action);
        }
    }
}

// A state without actions counts as finished, since all_of holds for an empty list.
void StateGraph::OnUpdate() {
    if (!_running || _states.empty())
        return;
    if (_activeState.empty())
        SetState(_states.front().first);
    else if (std::ranges::all_of(_states.at(_activeState).actions, &StateAction::_finished))
        SendEvent("FINISHED");
}

// The name is cleared before the exits run, so an event sent from an OnExit is ignored.
void StateGraph::LeaveState() {
    ++_departures;
    if (const State* state = FindValue(_states, std::exchange(_activeState, {})))
        for (const std::shared_ptr<StateAction>& action : state->actions)
            action->OnExit();
}

} // namespace Velkaro::Engine
