#pragma once

#include "city/simulation/grid/cell_controller.h"
#include "engine/core/ordered_map.h"
#include "engine/navigation/fwd.h"
#include "kernel/singletons/singleton_behaviour.h"

namespace Velkaro::Kelm {

class CellsPerformanceService;
class GridEventsEmitter;
class GridUseCases;
class SelectSystem;

/// The map's cells by index. It lives in the map's scene, and turns taps on the ground into clicks on cells.
class GridSystem : public Core::SingletonBehaviour<GridSystem> {
public:
    using CellMap = OrderedMap<Vec2Int, std::shared_ptr<CellController>>;

    static void Describe(Type<GridSystem>& type);

    // A cell's measures for a radius of 1.
    static constexpr float WidthFactor = 1.7320508f;
    static constexpr float HeightFactor = 2;

    /// Corner 0 lies at -30 degrees from +x, and the others follow towards +z.
    static Vec3 CalculateCornerWorldPosition(const Vec3& center, float size, int cornerIndex);

    /// Also initialises `GridUseCases` and `CellsPerformanceService`.
    void Initialize() override;
    void Dispose() override;

    /// Null outside the map.
    CellController* GetCell(Vec2Int index) const;
    CellView* GetCellView(Vec2Int index) const;
    /// Column by column.
    const CellMap& Cells() const { return _cells; }
    int CellsCount() const { return static_cast<int>(_cellViews.size()); }
    /// Columns and rows.
    Vec2Int Size() const { return _gridSize; }
    bool IsWithinBoundaries(int x, int y) const { return x >= 0 && x < _gridSize.x && y >= 0 && y < _gridSize.y; }
    bool IsWithinBoundaries(Vec2Int index) const { return IsWithinBoundaries(index.x, index.y); }
    bool IsWithinBoundaries(Vec3Int index) const { return IsWithinBoundaries(index.x, index.y); }

    HexGrid& Grid() const;
    Vec2Int FromWorldToCellIndex(const Vec3& position) const;
    Vec3 FromCellIndexToWorldPosition(Vec2Int index) const;
    float CellRadius() const;
    float CellWidth() const { return CellRadius() * WidthFactor; }
    float CellHeight() const { return CellRadius() * HeightFactor; }

    void ShowCells();
    void HideCells();

    /// For making a map, before `Initialize`: a copy of the cell template in its place. The grid grows to hold it.
    CellView& AddCellView(Vec2Int index);

private:
    void InitializeCells();
    void OnFloorClickDetected(Vec3 position);

    Vec2Int _gridSize{0};
    Ref<CellView> _cellTemplate;
    mutable Ref<HexGrid> _grid;
    CellMap _cells;
    OrderedMap<Vec2Int, Ref<CellView>> _cellViews;
    Injected<SelectSystem> _selectSystem;
    Injected<GridUseCases> _gridUseCases;
    Injected<CellsPerformanceService> _cellsPerformanceService;
    Injected<GridEventsEmitter> _gridEventsEmitter;
    Injected<Container> _container;
};

} // namespace Velkaro::Kelm
