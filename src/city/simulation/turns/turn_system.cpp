/*
 * Adds up tick time and emits a signal when a turn is full. With a turn of 10 seconds, 9 already
 * passed and a tick of 25, one turn is emitted and 24 seconds stay.
 */
#include "city/simulation/turns/turn_system.h"

#include "engine/reflect/type.h"
#include "modules/globals/globals.h"

namespace Velkaro::Kelm {

void TurnSystem::Describe(Type<TurnSystem>& type) {
    type.Inject<&TurnSystem::_globalsSystem>();
}

void TurnSystem::InitializeInternal() {
    _totalTurnDuration = _globalsSystem->GetFloat(TURN_DURATION_GLOBAL_KEY);
    OnTurnPassed.Clear();
    _timePassedThisTurn = 0;
}

void TurnSystem::Tick(float deltaTime) {
    _timePassedThisTurn += deltaTime;
    if (_timePassedThisTurn < _totalTurnDuration)
        return;
    OnTurnPassed.Emit();
    // A duration of 0 or less emits on each tick, and the time then restarts from 0 so that it
    // does not pile up.
    _timePassedThisTurn = _totalTurnDuration > 0 ? std::max(0.0f, _timePassedThisTurn - _totalTurnDuration) : 0;
}

} // namespace Velkaro::Kelm
