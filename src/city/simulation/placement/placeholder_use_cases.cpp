/*
 * Runs a placement from the screen's request to its end, joining the ghost, the grid highlights,
 * the camera, the menu and the zone itself. A start puts the ghost on a cell if none is out, hands
 * the zone to PlaceholderSystem, then opens the menu and marks the cells. Accepting or cancelling
 * ends in EndOperation. During a move the zone's old cell is held in a cache and its view is
 * hidden; both are undone through the unique id in PlaceholderSystem, so that has to happen before
 * the id is emptied.
 */
#include "city/simulation/placement/placeholder_use_cases.h"

#include "city/screens/kit/ui_system.h"
#include "city/screens/placement/placeholder_menu.h"
#include "city/simulation/grid/grid_system.h"
#include "city/simulation/grid/grid_use_cases.h"
#include "city/simulation/placement/placeholder_system.h"
#include "city/simulation/selection/select_system.h"
#include "city/simulation/zones/kelm_zones_system.h"
#include "city/simulation/zones/kelm_zones_use_cases.h"
#include "city/simulation/zones/zone_view.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/scene/pose.h"
#include "modules/camera/camera_service.h"
#include "modules/globals/globals.h"
#include "presentation/tutorials/tutorials_system.h"

namespace Velkaro::Kelm {

namespace {

// As an index to avoid it rules out just (0, 0), which as a result could not be told from none.
constexpr Vec2Int NoCell{0, 0};
constexpr float CenteringSeconds = 0.5f;

/// Of equal distances the first stays.
struct NearestCell {
    Vec2Int index = NoCell;
    float distance = std::numeric_limits<float>::max();
};

void ShowPlacementMenu(UISystem& ui) {
    ui.ShowMenu(*ui.placeholderMenu);
}

} // namespace

void PlaceholderUseCases::Describe(Type<PlaceholderUseCases>& type) {
    type.Inject<&PlaceholderUseCases::_tutorialsSystem>();
    type.Inject<&PlaceholderUseCases::_globalsSystem>();
    type.Inject<&PlaceholderUseCases::_zonesSystem>();
    type.Inject<&PlaceholderUseCases::_zonesUseCases>();
    type.Inject<&PlaceholderUseCases::_placeholderSystem>();
    type.Inject<&PlaceholderUseCases::_gridUseCases>();
    type.Inject<&PlaceholderUseCases::_gridSystem>();
    type.Inject<&PlaceholderUseCases::_cameraService>();
    type.Inject<&PlaceholderUseCases::_uiSystem>();
}

void PlaceholderUseCases::StartAddOperation(const std::string& zoneTemplateId) {
    PlaceholderSystem& placeholder = *_placeholderSystem;
    // Comes before the system's own start, which empties the unique id: if a move was under way,
    // its zone is found by that id and shown again.
    ClearMoveOperationCache();
    // A ghost that is already out keeps its cell, so changing to another zone moves neither it nor
    // the camera.
    if (!placeholder.IsActive())
        PlaceholderNearValidCell(zoneTemplateId, NoCell);
    placeholder.StartAddOperation(zoneTemplateId);
    ShowPlacementMenu(*_uiSystem);
    _gridUseCases->SetCellsForNewZone(zoneTemplateId, NoCell);
}

void PlaceholderUseCases::StartMoveOperation(const std::string& zoneTemplateId, const std::string& zoneUniqueId) {
    KelmZoneController& zone = *Ref(_zonesSystem->Find<KelmZoneController>(zoneUniqueId));
    PlaceholderSystem& placeholder = *_placeholderSystem;
    // Releases the earlier move while the system still holds that zone's id; the new cache would
    // otherwise replace the old cell with its move cache still active.
    ClearMoveOperationCache();
    CreateMoveOperationCache(zone);
    const Vec2Int from = _moveOperationCellCache->Index();
    if (!placeholder.IsActive())
        PlaceholderInCell(from);
    placeholder.StartMoveOperation(zoneTemplateId, zoneUniqueId);
    // MovedZone looks up the id that StartMoveOperation has just stored, so the view cannot be
    // hidden any earlier.
    HideCurrentZoneView();
    ShowPlacementMenu(*_uiSystem);
    _gridUseCases->SetCellsForMovingZone(zone, from);
}

void PlaceholderUseCases::AcceptOperation() {
    const PlaceholderSystem& placeholder = *_placeholderSystem;
    if (placeholder.IsMoveOperation()) {
        ClearMoveOperationCache();
        // The ids are references to the system's own strings, which FinishOperation empties.
        // EndOperation therefore has to wait until the zone has been moved.
        _zonesUseCases->MoveZoneToCell(placeholder.CurrentIndex(), placeholder.CurrentZoneUniqueId(),
                                       placeholder.CurrentZoneTemplateId());
    } else if (placeholder.IsActive()) {
        _zonesUseCases->AddZoneToCell(placeholder.CurrentIndex(), placeholder.CurrentZoneTemplateId());
    }
    EndOperation();
}

void PlaceholderUseCases::CancelOperation() {
    ClearMoveOperationCache();
    EndOperation();
}

void PlaceholderUseCases::EndOperation() {
    _gridUseCases->HideCellsHighlights();
    _placeholderSystem->FinishOperation();
    // Works after the finish because the index is kept. If a zone now stands on the cell, its
    // feature stays hidden.
    _placeholderSystem->RestoreCurrentFeature();
}

Vec2Int PlaceholderUseCases::GetClosestAvailableCell(const Vec3& point, const std::string& zoneTemplateId,
                                                     Vec2Int indexToAvoid) const {
    const bool prefersAllowed = _globalsSystem->GetBool("PLACEHOLDER_PRO") && !_tutorialsSystem->IsAnyTutorialRunning();
    NearestCell any, allowed;
    for (const auto& [index, cell] : _gridSystem->Cells()) {
        if (!cell->IsUnlocked() || index == indexToAvoid)
            continue;
        const float distance = glm::distance(cell->WorldPosition(), point);
        // The distance is tested first, so the grid is not asked about cells that could not win.
        // With an unlocked cell 3 away and an allowed one 8 away, the allowed one is returned;
        // without any allowed cell, the one 3 away.
        if (prefersAllowed && distance < allowed.distance && _gridUseCases->IsZoneAllowed(index, zoneTemplateId))
            allowed = {index, distance};
        if (distance < any.distance)
            any = {index, distance};
    }
    return allowed.index != NoCell ? allowed.index : any.index;
}

void PlaceholderUseCases::PlaceholderNearValidCell(const std::string& zoneTemplateId, Vec2Int indexToAvoid) {
    const Transform& camera = Ref(Camera::Main())->GetTransform();
    // If the ray from the camera misses the ground, no ghost is shown and the camera stays where
    // it is.
    if (const auto point = HitGround({PositionOf(camera), ForwardOf(camera)}))
        PlaceholderInCell(GetClosestAvailableCell(*point, zoneTemplateId, indexToAvoid));
}

void PlaceholderUseCases::PlaceholderInCell(Vec2Int index) {
    _placeholderSystem->ShowPlaceholder(index);
    _cameraService->CenterOn(_gridSystem->FromCellIndexToWorldPosition(index), CenteringSeconds);
}

void PlaceholderUseCases::CreateMoveOperationCache(const KelmZoneController& zone) {
    _moveOperationCellCache = zone.CurrentCell();
    _moveOperationCellCache->ActivateMoveCache();
}

void PlaceholderUseCases::ClearMoveOperationCache() {
    // The member is emptied before the calls, so clearing twice does nothing the second time.
    if (const Ref<CellController> cell = std::exchange(_moveOperationCellCache, nullptr)) {
        cell->DeactivateMoveCache();
        ShowCurrentZoneView();
    }
}

void PlaceholderUseCases::HideCurrentZoneView() {
    if (KelmZoneController* zone = MovedZone())
        zone->View().Hide();
}

void PlaceholderUseCases::ShowCurrentZoneView() {
    if (KelmZoneController* zone = MovedZone())
        zone->View().Show();
}

KelmZoneController* PlaceholderUseCases::MovedZone() const {
    return _zonesSystem->Find<KelmZoneController>(_placeholderSystem->CurrentZoneUniqueId());
}

} // namespace Velkaro::Kelm
