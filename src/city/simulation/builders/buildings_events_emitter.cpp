/*
 * Relays placed and moved zones to the registered observers, in the same call as the report.
 * Disposal empties the list, so observers must register again after it.
 */
#include "city/simulation/builders/buildings_events_emitter.h"

#include "engine/reflect/type.h"
#include "kernel/audio/sound_service.h"

namespace Velkaro::Kelm {

void BuildingsEventsEmitter::Describe(Type<BuildingsEventsEmitter>& type) {
    type.Inject<&BuildingsEventsEmitter::_soundService>();
}

void BuildingsEventsEmitter::OnBuildingAdded(ZoneController& zone, CellController& cell) {
    _observers.Notify(&IBuildingsObserver::OnBuildingAdded, zone, cell);
}

// The sound follows the observers; a newly added zone gets none from here.
void BuildingsEventsEmitter::OnBuildingMoved(ZoneController& zone, CellController& cell) {
    _observers.Notify(&IBuildingsObserver::OnBuildingMoved, zone, cell);
    _soundService->PlaySound("building_moved");
}

} // namespace Velkaro::Kelm
