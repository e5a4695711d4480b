#pragma once

#include "engine/container/injected.h"
#include "engine/scene/component.h"
#include "engine/state/state_machine.h"

namespace Velkaro::Kelm {

class VillagerNavigator;

enum class eVillagerState { START, WALKING_TO_RANDOM_SLOT, RANDOM_WAIT };
enum class VillagerTransition { STARTED, ON_ARRIVED_TO_SLOT, WAIT_ENDED };

class GridSystem;
class SlotsUseCases;

/// Sends a villager from one zone's slot to another, with a rest at each.
class VillagerBrain : public Component {
public:
    static void Describe(Type<VillagerBrain>& type);

    /// It starts at the first arrival, which is the villager being placed.
    void Initialize(VillagerNavigator& navigator);
    void Dispose() { StopAllRoutines(); }
    void OnWalkCompleted();
    void OnWalkCancelled() { _fsm.value().Fire(VillagerTransition::ON_ARRIVED_TO_SLOT); }
    eVillagerState State() const { return _fsm ? _fsm->State() : eVillagerState::START; }

    // Seconds.
    float minWaitTime = 3;
    float maxWaitTime = 10;

private:
    void WalkToRandomSlot();
    Routine WaitRandomTime();

    Ref<VillagerNavigator> _navigator;
    std::optional<StateMachine<eVillagerState, VillagerTransition>> _fsm;
    Injected<SlotsUseCases> _slotsUseCases;
    Injected<GridSystem> _gridSystem;
};

} // namespace Velkaro::Kelm
