/*
 * Works through triggers one at a time: the outermost Fire drains the queue, and Handle finds the
 * rule for each, then signals the exit, the change and the entry in that order.
 */
#include "engine/state/state_machine.h"

#include "engine/core/error.h"

namespace Velkaro::Engine {

void StateMachineCore::Fire(int trigger) {
    _queue.push_back(trigger);
    if (std::exchange(_firing, true))
        return;

    // An action may destroy the machine; members may be touched after a call only while this still
    // holds.
    const Ref<Object> alive = &_alive;
    try {
        while (alive && !_queue.empty()) {
            const int next = _queue.front();
            _queue.pop_front();
            Handle(next, alive);
        }
    } catch (...) {
        if (alive) {
            _queue.clear();
            _firing = false;
        }
        throw;
    }
    if (alive)
        _firing = false;
}

const StateMachineCore::Rule* StateMachineCore::FindRule(int trigger) const {
    const auto state = _states.find(_state);
    if (state == _states.end())
        return nullptr;
    // The first rule that holds wins, so an unguarded rule hides later ones for the same trigger.
    for (const Rule& rule : state->second.rules)
        if (rule.trigger == trigger && (!rule.guard || (*rule.guard)()))
            return &rule;
    return nullptr;
}

void StateMachineCore::Handle(int trigger, const Ref<Object>& alive) {
    const Rule* rule = FindRule(trigger);
    if (!rule && refused.IsEmpty())
        throw Error("State {} neither permits nor ignores trigger {}", _state, trigger);
    if (!rule)
        return refused.Emit(_state, trigger);
    if (!rule->destination)
        return;

    // Copied first, because an exit action may add rules and so move the one pointed to.
    const int from = _state;
    const int to = *rule->destination;
    RulesOf(from).exited.Emit();
    if (!alive)
        return;
    _state = to;
    transitioned.Emit(from, to, trigger);
    if (alive)
        RulesOf(to).entered.Emit();
}

} // namespace Velkaro::Engine
