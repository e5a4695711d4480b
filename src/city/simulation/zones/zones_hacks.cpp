/*
 * Carries out a developer's commands by passing each to the zone, builder, placement, grid or UI
 * service behind it, with no state of its own except `zoneId`. `Describe` lists the injected
 * services and gives the operations the names they are invoked by. The level commands act on
 * `zoneId`, while a move takes its zone from the zone menu on screen.
 */
#include "city/simulation/zones/zones_hacks.h"

#include "city/screens/kit/ui_system.h"
#include "city/screens/zone/zone_menu.h"
#include "city/simulation/builders/builders_system.h"
#include "city/simulation/grid/cell_view.h"
#include "city/simulation/grid/grid_system.h"
#include "city/simulation/grid/grid_use_cases.h"
#include "city/simulation/placement/placeholder_use_cases.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "city/simulation/zones/kelm_zones_use_cases.h"
#include "engine/core/log.h"
#include "engine/localization/localization.h"
#include "engine/reflect/type.h"

namespace Velkaro::Kelm {

void ZonesHacks::Describe(Type<ZonesHacks>& type) {
    type.Inject<&ZonesHacks::_zonesSystem>();
    type.Inject<&ZonesHacks::_zonesUseCases>();
    type.Inject<&ZonesHacks::_uiSystem>();
    type.Inject<&ZonesHacks::_buildersSystem>();
    type.Inject<&ZonesHacks::_placeholderUseCases>();
    type.Inject<&ZonesHacks::_gridUseCases>();
    type.Inject<&ZonesHacks::_gridSystem>();
    type.Field<&ZonesHacks::zoneId>("zoneId");
    type.Operation<&ZonesHacks::UnlockZone>("UnlockZone");
    type.Operation<&ZonesHacks::LevelUp>("LevelUp");
    type.Operation<&ZonesHacks::UnlockAllZones>("UnlockAllZones");
    type.Operation<&ZonesHacks::MoveZone>("MoveZone");
}

void ZonesHacks::UnlockZone() {
    _zonesUseCases->LevelUp(zoneId);
}

void ZonesHacks::LevelUp() {
    // Asks first, so that a refusal leaves an error in the log and the level-up is not attempted.
    if (_zonesUseCases->CanLevelUp(zoneId))
        _zonesUseCases->LevelUp(zoneId);
    else
        Log::Error("#ZONES# Cannot level up zone");
}

void ZonesHacks::UnlockAllZones() {
    for (std::size_t i = 0; i < _zonesSystem->Zones().size(); ++i)
        Log::Error("HACK ROTO");
}

void ZonesHacks::MoveZone() {
    UISystem& ui = *_uiSystem;
    // A hidden menu counts as no selection, so a zone picked earlier cannot be moved from here.
    // The town hall is turned away below in the same silent manner.
    const KelmZoneModel* zone = ui.zoneMenu->IsVisible() ? ui.zoneMenu->SelectedZone() : nullptr;
    if (!zone || zone->TemplateId() == EnumName(eZoneType::TOWNHALL))
        return;
    // Checked before the menu is hidden, so that after a refusal the player still has the zone
    // menu behind the warning.
    if (!_buildersSystem->CanStartBuilding()) {
        ui.ShowGenericMenu(Localization::Get("UI_BUILDERS_UNAVAILABLE", "UI"), "Warning!");
        return;
    }
    // `zone` came from the menu and is read again after the hide, so `HideMenu` has to leave the
    // model alive.
    ui.HideMenu(*ui.zoneMenu);
    _placeholderUseCases->StartMoveOperation(zone->TemplateId(), zone->UniqueId());
}

std::vector<std::string> ZonesHacks::GetZonesIds() const {
    std::vector<std::string> ids;
    // Without an injected system the list is empty.
    if (_zonesSystem)
        for (const ZoneController* zone : _zonesSystem->FindAll())
            ids.push_back(zone->UniqueId());
    return ids;
}

void ZonesHacks::TestHighlight(int x, int y, int range) {
    // Cells without a view are skipped, and highlights are only switched on here.
    for (const Vec2Int& index : _gridUseCases->GetAdjacentCellsInGrid({x, y}, range))
        if (CellView* view = _gridSystem->GetCellView(index))
            view->ShowHighlight(true);
}

} // namespace Velkaro::Kelm
