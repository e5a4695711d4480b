/*
 * Joins a grid cell to its view, its region and the zone that stands on it. `BindView` takes the
 * view and looks up the region, whose lock then decides whether the cell is shown. `AddZoneToCell`
 * seats a zone under the view and binds both sides, while the move cache sets the zone aside
 * during a move and can seat it again.
 */
#include "city/simulation/grid/cell_controller.h"

#include "city/simulation/grid/grid_events_emitter.h"
#include "city/simulation/grid/grid_settings.h"
#include "city/simulation/grid/grid_system.h"
#include "city/simulation/grid/grid_utils.h"
#include "city/simulation/regions/regions_system.h"
#include "city/simulation/zones/kelm_zone_controller.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/scene/pose.h"
#include "kernel/pools/global_pool_system.h"

namespace Velkaro::Kelm {

void CellController::Describe(Type<CellController>& type) {
    type.Inject<&CellController::_gridSystem>();
    type.Inject<&CellController::_gridEventsEmitter>();
    type.Inject<&CellController::_regionsSystem>();
    type.Inject<&CellController::_globalPoolSystem>();
}

Vec3 CellController::WorldPosition() const {
    return _gridSystem->FromCellIndexToWorldPosition(_index);
}

bool CellController::IsUnlocked() const {
    // A cell without a region counts as locked.
    return _region && _region->IsUnlocked();
}

void CellController::AddZoneToCell(KelmZoneController& zone) {
    // An occupied cell ignores the newcomer and sends no event.
    if (HasZone())
        return;
    Seat(zone);
    zone.BindCell(*this);
    // Sent last, so that listeners find the zone seated and bound.
    _gridEventsEmitter->OnZoneAddedToCell(zone, *this);
}

void CellController::RemoveZoneFromCell() {
    if (!HasZone())
        return;
    _zoneInCell->UnbindCell();
    _zoneInCell = nullptr;
    // Cleared too, or a later `DeactivateMoveCache` would bring the removed zone back.
    _zoneInCellMoveCache = nullptr;
}

void CellController::ActivateMoveCache() {
    // The zone is set aside but not unbound, which is why putting it back needs only `Seat`. In an
    // empty cell the cache becomes null, and `DeactivateMoveCache` then does nothing.
    _zoneInCellMoveCache = std::exchange(_zoneInCell, nullptr);
}

void CellController::DeactivateMoveCache() {
    if (!_zoneInCellMoveCache)
        return;
    Seat(*_zoneInCellMoveCache);
    // The ghost has uncovered it on leaving.
    if (FeatureController* feature = Feature())
        feature->HideVisual();
}

void CellController::Seat(KelmZoneController& zone) {
    _zoneInCell = &zone;
    // Needs a bound view. The zone keeps its local turn and scale, and only its position is reset
    // to the parent's origin.
    zone.Owner().SetParent(&_view->ContentParent(), Keep::LocalPose);
    SetLocalPositionOf(zone.GetTransform(), Vec3(0));
}

eFeatureType CellController::FeatureType() const {
    const FeatureController* feature = Feature();
    return feature ? feature->Type() : eFeatureType::None;
}

bool CellController::IsCellFeatureBeingExploited() const {
    // The zone may stand on this cell or be bound to the feature from elsewhere. The type check
    // comes first because it also rules out a null feature.
    return FeatureType() != eFeatureType::None && (HasZone() || Feature()->BindedZone());
}

void CellController::ShowFeatureInfoWidget() {
    if (FeatureType() != eFeatureType::None && IsUnlocked())
        Feature()->ShowInfoWidget();
}

void CellController::HideFeatureInfoWidget() {
    // Unlike showing, hiding does not ask for an unlocked cell, so a widget can still be taken
    // down once the cell is locked.
    if (FeatureType() != eFeatureType::None)
        Feature()->HideInfoWidget();
}

void CellController::BindView(CellView& view) {
    _view = &view;
    _boundCellType = view.CellType();
    view.Scan();
    // Must come before `RefreshVisibility`, which reads the region's lock.
    _region = _regionsSystem->Find(view.Region());
    RefreshVisibility();
    if (FeatureController* feature = Feature())
        feature->BindCell(*this);
}

void CellController::RefreshVisibility() {
    if (IsUnlocked())
        ShowCell();
    else
        HideCell();
}

void CellController::ShowCell() {
    // Without a view, terrain of the remembered cell type is spawned on the first showing. If that
    // type has no template, the cell stays without a view.
    if (!_view) {
        const std::string typeName = EnumName(_boundCellType);
        const Ref<SceneObject> terrain = KelmGridSettings::Require().GetTemplate(_boundCellType);
        if (!terrain) {
            Log::Error("#Grid# The cell type {} has no terrain template.", typeName);
            return;
        }
        const Ref<SceneObject> object =
            _globalPoolSystem->Spawn(terrain, typeName + "_" + GridUtils::ToText(_index), WorldPosition());
        _view = object->GetComponent<CellView>();
        _view->SetIndex(_index);
    }
    _view->Show();
}

void CellController::HideCell() {
    // Nothing is spawned just to be hidden.
    if (_view)
        _view->Hide();
}

} // namespace Velkaro::Kelm
