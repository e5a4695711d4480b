#pragma once

#include "city/simulation/features/feature_controller.h"
#include "city/simulation/grid/cell_view.h"
#include "city/simulation/zones/zones_fwd.h"
#include "engine/container/injected.h"
#include "kernel/fwd.h"

namespace Velkaro::Kelm {

class RegionController;

class GridEventsEmitter;
class GridSystem;
class RegionsSystem;

/// One cell of the map: its terrain, its region, its feature and the zone on it. The grid owns it.
class CellController : public Object {
public:
    static void Describe(Type<CellController>& type);

    explicit CellController(Vec2Int index) : _index(index) {}

    Vec2Int Index() const { return _index; }
    const Ref<CellView>& View() const { return _view; }
    eCellType CellType() const { return _view ? _view->CellType() : _boundCellType; }
    Vec3 WorldPosition() const;
    bool IsUnlocked() const;
    bool IsAvailableToBuild() const { return !HasZone() && IsUnlocked(); }

    /// Null for an empty cell, and while its zone is being moved.
    KelmZoneController* ZoneInCell() const { return _zoneInCell.Get(); }
    bool HasZone() const { return bool(_zoneInCell); }
    /// Does nothing on a cell that has one.
    void AddZoneToCell(KelmZoneController& zone);
    void RemoveZoneFromCell();
    /// Sets the zone aside, so that the cell reads as empty while the player chooses where it goes.
    void ActivateMoveCache();
    void DeactivateMoveCache();

    /// Of type `None` where nothing grows; null only without a view.
    FeatureController* Feature() const { return _view ? _view->Feature() : nullptr; }
    eFeatureType FeatureType() const;
    /// A zone stands on the feature, or draws on it from nearby.
    bool IsCellFeatureBeingExploited() const;
    void ShowFeatureInfoWidget();
    void HideFeatureInfoWidget();

    void BindView(CellView& view);
    void UnbindView() { _view = nullptr; }
    /// Only unlocked cells show.
    void RefreshVisibility();
    /// Replaces a view that has been destroyed.
    void ShowCell();
    void HideCell();

private:
    void Seat(KelmZoneController& zone);

    Vec2Int _index;
    Ref<CellView> _view;
    /// Outlasts the view.
    eCellType _boundCellType = eCellType::Plain;
    Ref<KelmZoneController> _zoneInCell;
    Ref<KelmZoneController> _zoneInCellMoveCache;
    Ref<RegionController> _region;
    Injected<GridSystem> _gridSystem;
    Injected<GridEventsEmitter> _gridEventsEmitter;
    Injected<RegionsSystem> _regionsSystem;
    Injected<Core::GlobalPoolSystem> _globalPoolSystem;
};

} // namespace Velkaro::Kelm
