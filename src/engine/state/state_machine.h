#pragma once

#include "engine/core/signal.h"

#include <deque>
#include <map>
#include <optional>

namespace Velkaro::Engine {

/// The workings of `StateMachine`, on plain numbers.
class StateMachineCore {
public:
    struct Rule {
        int trigger;
        /// None for a trigger that is ignored.
        std::optional<int> destination;
        /// None for a rule that always holds.
        std::optional<Delegate<bool()>> guard;
    };

    struct StateRules {
        std::vector<Rule> rules;
        Signal<> entered;
        Signal<> exited;
    };

    explicit StateMachineCore(int initial) : _state(initial) {}

    int State() const { return _state; }
    StateRules& RulesOf(int state) { return _states[state]; }
    bool CanFire(int trigger) const { return FindRule(trigger) != nullptr; }
    void Fire(int trigger);

    /// From, to, trigger.
    Signal<int, int, int> transitioned;
    /// State, trigger.
    Signal<int, int> refused;

private:
    const Rule* FindRule(int trigger) const;
    void Handle(int trigger, const Ref<Object>& alive);

    /// Tells a running `Fire` that one of its actions destroyed the machine.
    Object _alive;
    std::map<int, StateRules> _states;
    std::deque<int> _queue;
    int _state;
    bool _firing = false;
};

/// States and triggers are enumerations. A transition runs the old state's exit actions, changes the state, tells the
/// listeners and runs the new state's entry actions; the initial state is not entered. A trigger fired from an action
/// waits until the transition is over. One that the state neither permits nor ignores is refused: `Fire` throws,
/// unless someone listens through `OnRefused`.
template <class StateId, class Trigger>
class StateMachine {
public:
    /// Chains the rules of one state.
    class Configuration {
    public:
        explicit Configuration(StateMachineCore::StateRules& state) : _state(state) {}

        /// With the state itself as the destination, it is left and entered again.
        Configuration Permit(Trigger trigger, StateId destination) const {
            _state.rules.push_back({static_cast<int>(trigger), static_cast<int>(destination)});
            return *this;
        }
        Configuration PermitIf(Trigger trigger, StateId destination, Delegate<bool()> guard) const {
            _state.rules.push_back({static_cast<int>(trigger), static_cast<int>(destination), std::move(guard)});
            return *this;
        }
        Configuration Ignore(Trigger trigger) const {
            _state.rules.push_back({static_cast<int>(trigger)});
            return *this;
        }
        Configuration OnEntry(Action<> action) const {
            _state.entered.Add(std::move(action));
            return *this;
        }
        Configuration OnExit(Action<> action) const {
            _state.exited.Add(std::move(action));
            return *this;
        }

    private:
        StateMachineCore::StateRules& _state;
    };

    explicit StateMachine(StateId initial) : _core(static_cast<int>(initial)) {}

    Configuration Configure(StateId state) { return Configuration(_core.RulesOf(static_cast<int>(state))); }

    StateId State() const { return static_cast<StateId>(_core.State()); }
    bool IsInState(StateId state) const { return State() == state; }
    /// Whether the trigger is permitted or ignored now.
    bool CanFire(Trigger trigger) const { return _core.CanFire(static_cast<int>(trigger)); }
    void Fire(Trigger trigger) { _core.Fire(static_cast<int>(trigger)); }

    /// From, to, trigger.
    void OnTransitioned(Action<StateId, StateId, Trigger> listener) {
        _core.transitioned.Add({Unowned, [listener](int from, int to, int trigger) {
                                    listener(StateId(from), StateId(to), Trigger(trigger));
                                }});
    }
    void OnRefused(Action<StateId, Trigger> listener) {
        _core.refused.Add(
            {Unowned, [listener](int state, int trigger) { listener(StateId(state), Trigger(trigger)); }});
    }

private:
    StateMachineCore _core;
};

} // namespace Velkaro::Engine
