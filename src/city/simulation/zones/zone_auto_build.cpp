/*
 * Waits, frame by frame, for a game that is initialized and not paused, then decides once whether
 * its zone is added to the cell or its own object is destroyed.
 */
#include "city/simulation/zones/zone_auto_build.h"

#include "city/simulation/game/game_system.h"
#include "city/simulation/grid/cell_view.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "city/simulation/zones/kelm_zones_use_cases.h"
#include "engine/reflect/type.h"

namespace Velkaro::Kelm {

void ZoneAutoBuild::Describe(Type<ZoneAutoBuild>& type) {
    type.Inject<&ZoneAutoBuild::_zonesSystem>();
    type.Inject<&ZoneAutoBuild::_zonesUseCases>();
    type.Inject<&ZoneAutoBuild::_gameSystem>();
    type.Field<&ZoneAutoBuild::_zoneController>("zoneController");
    type.Field<&ZoneAutoBuild::_forceZoneUniqueId>("forceZoneUniqueId");
}

void ZoneAutoBuild::OnUpdate() {
    const Ref<GameSystem> game = _gameSystem.Get();
    if (!game || !game->Initialized() || game->IsPaused())
        return;
    // The returns above leave the component enabled to try again next frame; from here on it has
    // had its one turn.
    SetEnabled(false);

    // With no cell view above there is no index to build on, so that case ends in destruction too.
    const CellView* cell = Owner().GetComponentInParent<CellView>();
    if (cell && !_zonesSystem->Find(_forceZoneUniqueId) && !_zonesUseCases->GetBuildingInCell(cell->Index()))
        _zonesUseCases->InstantlyAddZone(*_zoneController, cell->Index(), _forceZoneUniqueId);
    else
        DestroyImmediate(&Owner());
}

} // namespace Velkaro::Kelm
