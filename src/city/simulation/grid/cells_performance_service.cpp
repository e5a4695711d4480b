/*
 * Puts markers on the cells around one zone and keeps them current. A draw clears the old markers,
 * stores the range, creates a model per cell, then spawns a marker for each and binds the two.
 * Later events only refresh: a moved placeholder touches the cells it left and the cells it
 * reached, and a finished building touches them all. The models and the in-range list share
 * ownership, so both lists are emptied together.
 */
#include "city/simulation/grid/cells_performance_service.h"

#include "city/simulation/features/feature_labels.h"
#include "city/simulation/grid/cell_performance_view.h"
#include "city/simulation/grid/grid_settings.h"
#include "city/simulation/grid/grid_system.h"
#include "city/simulation/grid/grid_use_cases.h"
#include "city/simulation/grid/grid_utils.h"
#include "city/simulation/placement/placeholder_system.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "city/simulation/zones/kelm_zones_use_cases.h"
#include "engine/container/container.h"
#include "engine/reflect/type.h"
#include "kernel/pools/global_pool_system.h"

#include <unordered_set>

namespace Velkaro::Kelm {

void CellsPerformanceService::Describe(Type<CellsPerformanceService>& type) {
    type.Inject<&CellsPerformanceService::_zonesUseCases>();
    type.Inject<&CellsPerformanceService::_zonesSystem>();
    type.Inject<&CellsPerformanceService::_placeholderEventsEmitter>();
    type.Inject<&CellsPerformanceService::_gridSystem>();
    type.Inject<&CellsPerformanceService::_gridUseCases>();
    type.Inject<&CellsPerformanceService::_placeholderSystem>();
    type.Inject<&CellsPerformanceService::_globalPoolSystem>();
    type.Inject<&CellsPerformanceService::_gridFeaturesController>();
    type.Inject<&CellsPerformanceService::_container>();
}

void CellsPerformanceService::InitializeInternal() {
    // Each AddObserver here is matched by a RemoveObserver in DisposeInternal; keep the pairs in
    // step.
    _placeholderEventsEmitter->AddObserver(this);
    _zonesSystem->AddObserver(this);
    _currentCells.clear();
    _currentInRangeCells.clear();
}

void CellsPerformanceService::DisposeInternal() {
    _placeholderEventsEmitter->RemoveObserver(this);
    _zonesSystem->RemoveObserver(this);
}

void CellsPerformanceService::DrawCellPerformanceCellsForBuldingZone(const std::string& templateId,
                                                                     const std::vector<Vec2Int>& validCells) {
    // Must come before the new models: marker ids depend only on the cell, so old and new markers
    // of one cell would share an id in the pool.
    ClearCurrentCells();
    // Stored before WithCellsInRange, which reads it. The other way round, the cells would be
    // gathered with the range of the previous zone.
    _cachedRange = _zonesUseCases->GetZoneRange(templateId);
    for (const Vec2Int& index : WithCellsInRange(validCells))
        _currentCells.push_back(_container->Create<BuildZoneCellPerformanceModel>(
            *_gridSystem->GetCell(index), templateId, _cachedRange,
            _gridUseCases->GetPreviewZoneAttributesInCell(index, templateId)));
    InstantiateCellPerformanceViews(_placeholderSystem->CurrentIndex());
}

void CellsPerformanceService::DrawCellPerformanceCellsForMovingZone(KelmZoneController& zone,
                                                                    const std::vector<Vec2Int>& validCells) {
    ClearCurrentCells();
    _cachedRange = KelmZonesUseCases::GetZoneRange(zone);
    MarkForZone(zone, WithCellsInRange(validCells));
}

void CellsPerformanceService::DrawCellPerformanceCellsForPlacedZone(KelmZoneController& zone) {
    ClearCurrentCells();
    _cachedRange = KelmZonesUseCases::GetZoneRange(zone);
    // A zone that stands on no cell gets no markers, though the old ones are already cleared.
    if (const CellController* cell = zone.CurrentCell())
        MarkForZone(zone, _gridUseCases->GetAdjacentCellsInGrid(cell->Index(), _cachedRange));
}

void CellsPerformanceService::ClearCurrentCells() {
    // Despawning needs the models' ids, so it runs before the lists are emptied.
    for (const auto& model : _currentCells)
        _globalPoolSystem->Despawn(model->Id());
    _currentCells.clear();
    _currentInRangeCells.clear();
    // Comes last, when IsShowingPerformanceOnCells is already false. The controller may be absent,
    // hence the check.
    if (const Ref<GridFeaturesController> features = _gridFeaturesController.Get())
        features->RefreshWidgets();
}

void CellsPerformanceService::Refresh() {
    for (const auto& model : _currentCells)
        model->Refresh();
}

// The position only picks which models to refresh. The models themselves ask the placeholder
// system where the source is.
void CellsPerformanceService::OnPlaceholderMoved(const std::string&, Vec2Int gridPosition) {
    RefreshCurrentInRangeCells(gridPosition);
}

std::vector<Vec2Int> CellsPerformanceService::WithCellsInRange(const std::vector<Vec2Int>& cells) const {
    std::vector<Vec2Int> all;
    std::unordered_set<Vec2Int> seen;
    for (const Vec2Int& cell : cells) {
        std::vector<Vec2Int> reach = _gridUseCases->GetAdjacentCellsInGrid(cell, _cachedRange);
        reach.push_back(cell);
        // insert(...).second is true only the first time an index turns up. If A and B are valid
        // and in reach of each other, A's pass adds both, and B's pass adds just what A didn't
        // reach. Without this a cell would get two models with the same id.
        std::ranges::copy_if(reach, std::back_inserter(all), [&](Vec2Int index) { return seen.insert(index).second; });
    }
    return all;
}

void CellsPerformanceService::MarkForZone(KelmZoneController& zone, const std::vector<Vec2Int>& cells) {
    for (const Vec2Int& index : cells)
        _currentCells.push_back(_container->Create<ZoneCellPerformanceModel>(*_gridSystem->GetCell(index), zone));
    // Needs the zone to have a current cell, also when it is about to be moved. The in-range list
    // starts from there and follows the placeholder from its first move on.
    InstantiateCellPerformanceViews(Ref(zone.CurrentCell())->Index());
}

void CellsPerformanceService::InstantiateCellPerformanceViews(Vec2Int center) {
    FindCellsInRange(center);
    const Ref<SceneObject> original = KelmGridSettings::Require().cellPerformancePreviewTemplate;
    for (const auto& model : _currentCells) {
        const Ref<SceneObject> marker = _globalPoolSystem->Spawn(original, model->Id());
        // The marker hangs under the cell's view, so each marked cell must have one.
        marker->SetParent(&model->Cell().View()->Owner(), Keep::LocalPose);
        model->BindView(*Ref(marker->GetComponent<CellPerformanceView>()));
        // After BindView, because the refresh at its end is what first draws the marker.
        model->Initialize();
    }
}

void CellsPerformanceService::FindCellsInRange(Vec2Int center) {
    _currentInRangeCells.clear();
    for (const auto& model : _currentCells)
        if (const Vec2Int index = model->Cell().Index();
            index == center || GridUtils::IsAdjacent(center, index, _cachedRange))
            _currentInRangeCells.push_back(model);
}

void CellsPerformanceService::RefreshCurrentInRangeCells(Vec2Int center) {
    // The cells of the old range go first, while the list still holds them; otherwise they would
    // keep their in-range look. If the list goes from A, B to B, C, then A is refreshed once as
    // left behind, B twice and C once.
    for (const auto& model : _currentInRangeCells)
        model->Refresh();
    FindCellsInRange(center);
    for (const auto& model : _currentInRangeCells)
        model->Refresh();
}

} // namespace Velkaro::Kelm
