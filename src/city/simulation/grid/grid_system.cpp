/*
 * Keeps the map's cells and translates between world positions and cell indices. Views come first:
 * AddCellView places them and grows the size, then Initialize makes one controller for each view
 * and starts the services that work on the cells. A ground hit reported by the select system
 * becomes an index and goes on to GridEventsEmitter. World conversions go through the HexGrid
 * component.
 */
#include "city/simulation/grid/grid_system.h"

#include "city/simulation/grid/cells_performance_service.h"
#include "city/simulation/grid/grid_events_emitter.h"
#include "city/simulation/grid/grid_use_cases.h"
#include "city/simulation/grid/grid_utils.h"
#include "city/simulation/selection/select_system.h"
#include "engine/container/container.h"
#include "engine/core/log.h"
#include "engine/navigation/hex_grid.h"
#include "engine/reflect/type.h"
#include "engine/scene/pose.h"

namespace Velkaro::Kelm {

void GridSystem::Describe(Type<GridSystem>& type) {
    type.Field<&GridSystem::_cellTemplate>("cellTemplate");
    type.Field<&GridSystem::_grid>("grid");
    type.Inject<&GridSystem::_selectSystem>();
    type.Inject<&GridSystem::_gridUseCases>();
    type.Inject<&GridSystem::_cellsPerformanceService>();
    type.Inject<&GridSystem::_gridEventsEmitter>();
    type.Inject<&GridSystem::_container>();
}

Vec3 GridSystem::CalculateCornerWorldPosition(const Vec3& center, float size, int cornerIndex) {
    // Corner 2 of a cell of size 2 lies at 60 * 2 - 30 = 90 degrees, which is 2 units from the
    // centre along +z.
    const float angle = glm::radians(60.0f * cornerIndex - 30);
    return center + size * Vec3(std::cos(angle), 0, std::sin(angle));
}

void GridSystem::Initialize() {
    _selectSystem->onCollisionDetected.AddOnce({this, &GridSystem::OnFloorClickDetected});
    // The cells are made before the two services below are initialised.
    InitializeCells();
    _gridUseCases->Initialize();
    _cellsPerformanceService->Initialize();
}

void GridSystem::Dispose() {
    SingletonBehaviour::Dispose();
    // The select system is tested here, so disposal also works when it is already gone.
    if (const Ref<SelectSystem> select = _selectSystem.Get())
        select->onCollisionDetected.Remove({this, &GridSystem::OnFloorClickDetected});
    _gridUseCases->Dispose();
    _cellsPerformanceService->Dispose();
}

void GridSystem::InitializeCells() {
    _cells.clear();
    for (int x = 0; x < _gridSize.x; ++x) {
        for (int y = 0; y < _gridSize.y; ++y) {
            const Vec2Int index(x, y);
            // The controller is in the map before BindView runs. An index without a view gets no
            // controller, so GetCell gives null there even within the bounds: views at (0, 0) and
            // (2, 1) alone make a 3 by 2 grid with four such gaps.
            if (CellView* view = GetCellView(index))
                (_cells[index] = _container->Create<CellController>(index))->BindView(*view);
            else
                Log::Error("CellView not found for index {}.", GridUtils::ToText(index));
        }
    }
}

CellController* GridSystem::GetCell(Vec2Int index) const {
    const auto found = _cells.find(index);
    return found == _cells.end() ? nullptr : found->second.get();
}

CellView* GridSystem::GetCellView(Vec2Int index) const {
    return ValueOr(_cellViews, index).Get();
}

CellView& GridSystem::AddCellView(Vec2Int index) {
    CellView& view = Instantiate(*_cellTemplate, &Owner());
    view.SetIndex(index);
    SetPositionOf(view.GetTransform(), FromCellIndexToWorldPosition(index));
    _cellViews[index] = &view;
    // Indices start at 0, so the size is one more than the largest index: (4, 2) needs at least 5
    // by 3.
    _gridSize = glm::max(_gridSize, index + 1);
    return view;
}

HexGrid& GridSystem::Grid() const {
    // Looked up on first use if the field is not already set; the field is mutable so that const
    // callers can fill it.
    if (!_grid)
        _grid = GetComponent<HexGrid>();
    return *_grid;
}

Vec2Int GridSystem::FromWorldToCellIndex(const Vec3& position) const {
    return Grid().WorldToCell(position);
}

Vec3 GridSystem::FromCellIndexToWorldPosition(Vec2Int index) const {
    return Grid().CellToWorld(index);
}

float GridSystem::CellRadius() const {
    return Grid().CellWidth() / WidthFactor;
}

void GridSystem::ShowCells() {
    for (const auto& [index, cell] : _cells)
        cell->ShowCell();
}

void GridSystem::HideCells() {
    for (const auto& [index, cell] : _cells)
        cell->HideCell();
}

void GridSystem::OnFloorClickDetected(Vec3 position) {
    // The index may lie outside the map; OnCellClicked ignores it then, but the click is still
    // logged, with the cell's centre and not the tapped point.
    const Vec2Int index = FromWorldToCellIndex(position);
    const Vec3 center = FromCellIndexToWorldPosition(index);
    _gridEventsEmitter->OnCellClicked(index);
    Log::Message("Cell clicked: {} at world ({:.2f}, {:.2f}, {:.2f}), Is Inside grid? {}", GridUtils::ToText(index),
                 center.x, center.y, center.z, IsWithinBoundaries(index) ? "True" : "False");
}

} // namespace Velkaro::Kelm
