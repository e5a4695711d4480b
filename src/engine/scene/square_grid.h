#pragma once

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Velkaro::Engine {

/// Which of its object's axes a cell's y runs along: z for cells on the ground, y for cells on an upright wall. The
/// cell's z runs along the remaining one.
VELKARO_ENUM(GridPlane, Ground, Upright);

/// Lays square cells out on its object. A cell's x runs along the object's x, and cell (0, 0, 0) has its lower corner
/// at the object's origin.
class SquareGrid : public Component {
public:
    static void Describe(Type<SquareGrid>& type);

    /// Along the cell's x, y and z.
    const Vec3& CellSize() const { return _cellSize; }
    void SetCellSize(const Vec3& size) { _cellSize = size; }
    GridPlane Plane() const { return _plane; }

    /// The cell's lower corner.
    Vec3 CellToWorld(Vec3Int cell) const;
    Vec3 CellToWorld(Vec2Int cell) const { return CellToWorld(Vec3Int(cell, 0)); }
    /// The cell that holds the point; points below or left of the origin are in negative cells. An axis of size 0
    /// gives 0.
    Vec3Int WorldToCell(const Vec3& position) const;

private:
    /// From the cell's axes to the object's, and back: the two differ only in the order of y and z.
    Vec3 ToLocal(const Vec3& cellAxes) const;

    Vec3 _cellSize{1};
    GridPlane _plane = GridPlane::Ground;
};

} // namespace Velkaro::Engine
