/*
 * Runs a villager's endless round of walking and resting as a state machine. The first completed
 * walk leaves `START`, and entering the walking state sends the navigator to a random slot. The
 * arrival leads to a rest of random length, whose end starts the next walk.
 */
#include "city/simulation/villagers/villager_brain.h"

#include "city/simulation/grid/grid_system.h"
#include "city/simulation/villagers/villager_navigator.h"
#include "city/simulation/zones/slots_use_cases.h"
#include "engine/core/random.h"
#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "engine/scene/pose.h"

namespace Velkaro::Kelm {

void VillagerBrain::Describe(Type<VillagerBrain>& type) {
    type.Field<&VillagerBrain::minWaitTime>("minWaitTime");
    type.Field<&VillagerBrain::maxWaitTime>("maxWaitTime");
    type.Inject<&VillagerBrain::_slotsUseCases>();
    type.Inject<&VillagerBrain::_gridSystem>();
}

void VillagerBrain::Initialize(VillagerNavigator& navigator) {
    using enum eVillagerState;
    using enum VillagerTransition;
    _navigator = &navigator;
    // Building the machine anew puts a villager that is initialised again back in `START`,
    // whatever state it was left in.
    _fsm.emplace(START);
    _fsm->Configure(START).Permit(STARTED, WALKING_TO_RANDOM_SLOT);
    _fsm->Configure(WALKING_TO_RANDOM_SLOT)
        .OnEntry({this, &VillagerBrain::WalkToRandomSlot})
        .Permit(ON_ARRIVED_TO_SLOT, RANDOM_WAIT);
    _fsm->Configure(RANDOM_WAIT)
        .OnEntry({this, [this] { StartRoutine(WaitRandomTime()); }})
        .Permit(WAIT_ENDED, WALKING_TO_RANDOM_SLOT);
}

void VillagerBrain::OnWalkCompleted() {
    // Placing a villager and finishing a walk are reported through the same call, so the current
    // state decides which of the two it was.
    _fsm.value().Fire(State() == eVillagerState::START ? VillagerTransition::STARTED
                                                       : VillagerTransition::ON_ARRIVED_TO_SLOT);
}

void VillagerBrain::WalkToRandomSlot() {
    if (const Ref<Slot> slot = _slotsUseCases->GetRandomSlot()) {
        _navigator->MoveTo(PositionOf(slot->GetTransform()), RotationOf(slot->GetTransform()));
        return;
    }
    const GridSystem& grid = *_gridSystem;
    // With no slot to visit the villager heads for the middle of the grid: a size of 20 by 30
    // gives cell (10, 15).
    _navigator->MoveTo(grid.FromCellIndexToWorldPosition(grid.Size() / 2), Quat(1, 0, 0, 0));
}

Routine VillagerBrain::WaitRandomTime() {
    co_await Seconds(Random().Range(minWaitTime, maxWaitTime));
    _fsm->Fire(VillagerTransition::WAIT_ENDED);
}

} // namespace Velkaro::Kelm
