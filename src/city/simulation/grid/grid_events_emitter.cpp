/*
 * Routes a click on a cell to one of three outcomes: the placement ghost moves, the zone there
 * pays out its prosperity, or the zone's menu opens. Clicks arrive as cell indices in
 * OnCellClicked, which drops those that have no cell or fail the select system's name filter.
 * Clicks that are carried through end in a text event for the scripts. Adding a zone to a cell and
 * paying out prosperity both ask for a save.
 */
#include "city/simulation/grid/grid_events_emitter.h"

#include "city/screens/kit/ui_system.h"
#include "city/screens/rewards/flying_rewards_service.h"
#include "city/simulation/grid/grid_system.h"
#include "city/simulation/placement/placeholder_system.h"
#include "city/simulation/selection/select_system.h"
#include "city/simulation/zones/kelm_zone_controller.h"
#include "city/simulation/zones/zone_view.h"
#include "engine/reflect/type.h"
#include "engine/scene/pose.h"
#include "engine/text/pattern.h"
#include "kernel/audio/sound_service.h"
#include "presentation/scripts/txt_event_service.h"
#include "server/save/save_service.h"

namespace Velkaro::Kelm {

void GridEventsEmitter::Describe(Type<GridEventsEmitter>& type) {
    type.Inject<&GridEventsEmitter::_saveService>();
    type.Inject<&GridEventsEmitter::_txtEventService>();
    type.Inject<&GridEventsEmitter::_soundService>();
    type.Inject<&GridEventsEmitter::_gridSystem>();
    type.Inject<&GridEventsEmitter::_placeholderSystem>();
    type.Inject<&GridEventsEmitter::_uiSystem>();
    type.Inject<&GridEventsEmitter::_selectSystem>();
    type.Inject<&GridEventsEmitter::_flyingRewardsService>();
}

void GridEventsEmitter::OnCellClicked(Vec2Int index) {
    const CellController* cell = _gridSystem->GetCell(index);
    if (!cell || !CanBeClicked(*cell))
        return;

    // An active placement comes before the zone, so a tap on an occupied cell then moves the ghost
    // and opens no menu.
    if (PlaceholderSystem& placeholder = *_placeholderSystem; placeholder.IsActive()) {
        // A move has a sound of its own; a tap on the ghost where it stands is answered too.
        if (placeholder.CurrentIndex() == index)
            _soundService->PlaySound("ui_click");
        placeholder.MovePlaceholder(index);
    } else if (KelmZoneController* zone = cell->ZoneInCell()) {
        if (!_uiSystem->IsOnMainMenu())
            return;
        if (zone->KelmModel().CanClaimProsperity())
            GiveZoneProsperity(*cell);
        else
            _uiSystem->ShowZoneMenu(*zone);
    }
    // Empty cells get here too, while the early returns above send nothing. A click on column 3,
    // row 4 sends CELL_CLICK_3_4.
    _txtEventService->SendEvent(FormatPattern(CELL_CLICKED_TXT_EVENT, index.x, index.y));
}

bool GridEventsEmitter::CanBeClicked(const CellController& cell) const {
    const std::string& filter = _selectSystem->ObjectNameFilter();
    // An empty filter lets every cell through. HasZone is tested first because the zone is
    // dereferenced straight after.
    return filter.empty() || filter == CellView::NameFor(cell.Index()) ||
           (cell.HasZone() && filter == cell.ZoneInCell()->TemplateId());
}

void GridEventsEmitter::GiveZoneProsperity(const CellController& cell) {
    KelmZoneController* zone = cell.ZoneInCell();
    // A cell without a zone pays nothing and saves nothing. CanClaimProsperity is not asked here;
    // OnCellClicked asks it before the call.
    if (!zone)
        return;
    // Taken from the zone first, so that a save which the payment sets off does not hold it twice.
    const double amount = zone->KelmModel().ProsperityToClaim();
    zone->KelmModel().SetProsperityToClaim(0);
    _flyingRewardsService->SendRewardFlyingFromWorld(eResource::PROSPERITY, amount,
                                                     PositionOf(zone->View().CenterPoint()));
    _soundService->PlaySound("ui_win_resource");
    zone->Refresh();
    _saveService->Save();
}

void GridEventsEmitter::OnZoneAddedToCell(KelmZoneController&, CellController&) {
    _saveService->Save();
}

} // namespace Velkaro::Kelm
