/*
 * Converts between cells and world positions by way of the object's local space, so the grid
 * moves, turns and scales with its object. CenterOf defines the layout, and WorldToCell inverts it
 * by comparing candidate centres.
 */
#include "engine/navigation/hex_grid.h"

#include "engine/reflect/type.h"
#include "engine/scene/transform.h"

#include <numbers>

namespace Velkaro::Engine {

void HexGrid::Describe(Type<HexGrid>& type) {
    type.Field<&HexGrid::_cellWidth>("cellWidth");
}

Vec3 HexGrid::CellToWorld(Vec2Int cell) const {
    return GetTransform().TransformPoint(CenterOf(cell));
}

Vec2Int HexGrid::WorldToCell(const Vec3& position) const {
    const Vec3 point = GetTransform().InverseTransformPoint(position);
    // The point's height adds equally to both distances, so it does not affect the choice.
    const auto nearestIn = [&](int row) { return Vec2Int(RoundToInt(point.x / _cellWidth - (row & 1) * 0.5f), row); };
    // A hexagon is all that lies nearer to its centre than to any other.
    const Vec2Int before = nearestIn(FloorToInt(point.z / RowDistance()));
    const Vec2Int after = nearestIn(CeilToInt(point.z / RowDistance()));
    return glm::distance(point, CenterOf(before)) <= glm::distance(point, CenterOf(after)) ? before : after;
}

Vec3 HexGrid::CenterOf(Vec2Int cell) const {
    // With a width of 2, cell (1, 1) lies at x = 3, z = 1.73. The bit test also shifts negative
    // odd rows.
    return {(cell.x + (cell.y & 1) * 0.5f) * _cellWidth, 0, cell.y * RowDistance()};
}

float HexGrid::RowDistance() const {
    return _cellWidth * std::numbers::sqrt3_v<float> / 2;
}

} // namespace Velkaro::Engine
