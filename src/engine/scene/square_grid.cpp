/*
 * Converts between cells and world points by way of the object's local space, where a ground
 * cell's y and z trade places.
 */
#include "engine/scene/square_grid.h"

#include "engine/reflect/type.h"
#include "engine/scene/transform.h"

namespace Velkaro::Engine {

void SquareGrid::Describe(Type<SquareGrid>& type) {
    type.Field<&SquareGrid::_cellSize>("cellSize");
    type.Field<&SquareGrid::_plane>("plane");
}

Vec3 SquareGrid::ToLocal(const Vec3& cellAxes) const {
    return _plane == GridPlane::Ground ? Vec3(cellAxes.x, cellAxes.z, cellAxes.y) : cellAxes;
}

Vec3 SquareGrid::CellToWorld(Vec3Int cell) const {
    return GetTransform().TransformPoint(ToLocal(Vec3(cell) * _cellSize));
}

Vec3Int SquareGrid::WorldToCell(const Vec3& position) const {
    // Swapping y and z is its own inverse.
    const Vec3 point = ToLocal(GetTransform().InverseTransformPoint(position));
    Vec3Int cell{0};
    // Floors rather than truncates: with a size of 2, a point at -0.5 gives -0.25 and so cell -1,
    // not 0.
    for (int axis = 0; axis < 3; ++axis)
        cell[axis] = _cellSize[axis] == 0 ? 0 : FloorToInt(point[axis] / _cellSize[axis]);
    return cell;
}

} // namespace Velkaro::Engine
