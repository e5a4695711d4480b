/*
 * Compares each building with what was remembered at the previous check and puts the differences
 * on the message bus. Ticks add up time until a check is due; the check walks a copy of the
 * warehouse, then overwrites the history for the next comparison. Initialize and Enable must both
 * have run before a tick counts.
 */
#include "systems/buildings/buildings_events_dispatcher.h"

#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "kernel/bus/message_bus.h"
#include "rules/error_codes.h"
#include "systems/buildings/building_system.h"

namespace Velkaro::Core {

void BuildingsEventsDispatcher::Describe(Type<BuildingsEventsDispatcher>& type) {
    type.Inject<&BuildingsEventsDispatcher::_buildingsWarehouse>();
    type.Inject<&BuildingsEventsDispatcher::_messageBus>();
    type.Inject<&BuildingsEventsDispatcher::_buildingSystem>();
}

void BuildingsEventsDispatcher::Initialize() {
    // A second run would take changes since the last check into the history before they were told.
    if (_isInitialized)
        return;
    _isInitialized = true;
    _timeElapsed = 0;
    _buildingsStateHistory.clear();
    UpdateHistory();
}

void BuildingsEventsDispatcher::Enable() {
    // Starting from zero gives a full cycle before the first check.
    _timeElapsed = 0;
    _isEnabled = true;
}

void BuildingsEventsDispatcher::Tick() {
    if (!_isEnabled || !_isInitialized)
        return;
    // The tick that checks adds no time: with a cycle of 1 and ticks of 0.4, the sum reaches 1.2
    // on the third tick and the fourth checks.
    if (_timeElapsed >= checkCycle) {
        _timeElapsed = 0;
        CheckForEvents();
    } else {
        _timeElapsed += float(Time::Delta());
    }
}

void BuildingsEventsDispatcher::CheckForEvents() {
    // Listeners may add buildings while this walks.
    const auto& found = *_buildingsWarehouse;
    const std::vector<std::shared_ptr<Building>> buildings(found.begin(), found.end());
    for (const auto& building : buildings) {
        CheckIsNew(building);
        CheckFinishedBuilding(building);
    }
    // Has to follow the walk: refreshed earlier, the history would hold every building as it is
    // now, and nothing would look new or ended.
    UpdateHistory();
}

void BuildingsEventsDispatcher::CheckIsNew(const std::shared_ptr<Building>& building) {
    if (!_buildingsStateHistory.contains(building->Id()))
        _messageBus->Notify(BuildingCreatedEvent{building});
}

void BuildingsEventsDispatcher::CheckFinishedBuilding(const std::shared_ptr<Building>& building) {
    // A building first seen in this check has no node yet, so its construction is looked at from
    // the next check on.
    const BuildingStateNode* node = FindValue(_buildingsStateHistory, building->Id());
    if (!node)
        return;
    if (node->isBuilding && !building->IsBuilding()) {
        _messageBus->Notify(BuildingFinishedEvent{building});
        return;
    }
    // The construction in progress leads to the next level.
    if (building->IsBuilding() &&
        _buildingSystem->CalculateBuildRemainingTime(building->Id(), building->Level() + 1) <= 0 &&
        _buildingSystem->FinishBuild(building->Id(), true) == ErrorCodes::BuildingsNone)
        _messageBus->Notify(BuildingFinishedEvent{building});
}

void BuildingsEventsDispatcher::UpdateHistory() {
    for (const auto& building : *_buildingsWarehouse) {
        BuildingStateNode& node = _buildingsStateHistory[building->Id()];
        node.id = building->Id();
        node.isBuilding = building->IsBuilding();
    }
}

void DIBuildingsEventsDispatcher::InstallBindings(Container& container) {
    container.Bind<BuildingsEventsDispatcher>().Eager();
}

} // namespace Velkaro::Core
