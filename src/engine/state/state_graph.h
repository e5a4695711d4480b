#pragma once

#include "engine/core/ordered_map.h"
#include "engine/json/json.h"
#include "engine/scene/component.h"

namespace Velkaro::Engine {

class StateGraph;

/// A step of a state, named by "$type". It is injected along with its graph.
class StateAction : public Object {
public:
    static void Describe(Type<StateAction>&) {}

    StateGraph& Graph() const { return *_graph; }

protected:
    /// The default finishes at once.
    virtual void OnEnter() { Finish(); }
    virtual void OnExit() {}
    void Finish() { _finished = true; }

private:
    friend class StateGraph;

    StateGraph* _graph = nullptr;
    bool _finished = false;
};

/// States written in a scene file. Entering one enters its actions in order, and events lead on from it; the event
/// "FINISHED" comes at the first update at which all of its actions have finished.
class StateGraph final : public Component {
public:
    struct State {
        static void Describe(Type<State>& type);

        std::vector<std::shared_ptr<StateAction>> actions;
        /// From an event to the next state.
        OrderedMap<std::string, std::string> transitions;
    };

    static void Describe(Type<StateGraph>& type);

    const OrderedMap<std::string, State>& States() const { return _states; }
    /// Empty when there is none.
    const std::string& ActiveStateName() const { return _activeState; }

    /// The first state is entered at the next update, unless `SetState` has chosen another by then.
    void Start() { _running = true; }
    void Stop();
    /// Throws for an unknown state.
    void SetState(std::string name);
    /// An event that the active state does not list is ignored.
    void SendEvent(const std::string& eventName);

    /// An action's parameter as it stands now: itself, or for "$name" the variable of that name.
    const Json& ValueOf(const Json& parameter) const;

    Json variables;

private:
    void OnInject() override;
    void OnUpdate() override;
    void LeaveState();

    OrderedMap<std::string, State> _states;
    std::string _activeState;
    /// Counts the states left, so that entering one notices when an action has moved on.
    int _departures = 0;
    bool _running = false;
};

} // namespace Velkaro::Engine
