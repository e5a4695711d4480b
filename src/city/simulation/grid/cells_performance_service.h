/*
 * Holds the set of marked cells for one source zone at a time and listens to zone and placeholder
 * events to keep it up to date. The three draw methods differ in where the cells come from and
 * which kind of model they create. They all start with ClearCurrentCells, so callers needn't clear
 * in between, only when the markers should go away.
 */
#pragma once

#include "city/simulation/placement/placeholder_events_emitter.h"
#include "city/simulation/zones/zones_events.h"
#include "engine/container/injected.h"
#include "kernel/fwd.h"

namespace Velkaro::Kelm {

class CellPerformanceModel;

class GridFeaturesController;
class GridSystem;
class GridUseCases;
class PlaceholderEventsEmitter;
class PlaceholderSystem;

/// Marks the cells that matter to one zone while it is placed, moved or looked at. Each draw replaces the last.
class CellsPerformanceService : public Core::Singleton<CellsPerformanceService>,
                                public IZonesObserver,
                                public IPlaceholderObserver {
public:
    using Models = std::vector<std::shared_ptr<CellPerformanceModel>>;

    static void Describe(Type<CellsPerformanceService>& type);

    // validCells are where the zone may stand; the cells in range of each are marked as well.
    // Every index must exist in the grid, as the cell is used unchecked.
    void DrawCellPerformanceCellsForBuldingZone(const std::string& templateId, const std::vector<Vec2Int>& validCells);
    void DrawCellPerformanceCellsForMovingZone(KelmZoneController& zone, const std::vector<Vec2Int>& validCells);
    void DrawCellPerformanceCellsForPlacedZone(KelmZoneController& zone);
    void ClearCurrentCells();
    // Recomputes states and plates of the marked cells. It neither adds cells nor recalculates
    // their gains; that takes a new draw.
    void Refresh();

    // Also false after a draw that found no cells to mark.
    bool IsShowingPerformanceOnCells() const { return !_currentCells.empty(); }
    const Models& CurrentCells() const { return _currentCells; }

    void OnZoneStartBuilding(ZoneController&) override {}
    // Refreshes every marker, whichever zone has finished.
    void OnZoneEndBuilding(ZoneController&) override { Refresh(); }
    void OnPlaceholderMoved(const std::string& currentZoneId, Vec2Int gridPosition) override;

private:
    void InitializeInternal() override;
    void DisposeInternal() override;

    std::vector<Vec2Int> WithCellsInRange(const std::vector<Vec2Int>& cells) const;
    void MarkForZone(KelmZoneController& zone, const std::vector<Vec2Int>& cells);
    void InstantiateCellPerformanceViews(Vec2Int center);
    void FindCellsInRange(Vec2Int center);
    void RefreshCurrentInRangeCells(Vec2Int center);

    Injected<KelmZonesUseCases> _zonesUseCases;
    Injected<IKelmZonesSystem> _zonesSystem;
    Models _currentCells;
    // The part of _currentCells around the last known centre, so that a move needn't refresh the
    // whole map.
    Models _currentInRangeCells;
    // Range of the zone drawn last, shared by gathering the cells and by the in-range test.
    int _cachedRange = 0;
    Injected<PlaceholderEventsEmitter> _placeholderEventsEmitter;
    Injected<GridSystem> _gridSystem;
    Injected<GridUseCases> _gridUseCases;
    Injected<PlaceholderSystem> _placeholderSystem;
    Injected<Core::GlobalPoolSystem> _globalPoolSystem;
    Injected<GridFeaturesController> _gridFeaturesController;
    Injected<Container> _container;
};

} // namespace Velkaro::Kelm
