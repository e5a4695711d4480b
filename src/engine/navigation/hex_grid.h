#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Velkaro::Engine {

/// Lays pointy-top hexagons out on its object's x and z. Cell (0, 0) is at the origin, and odd rows are shifted half a
/// cell towards +x.
class HexGrid : public Component {
public:
    static void Describe(Type<HexGrid>& type);

    /// From one flat side to the other.
    float CellWidth() const { return _cellWidth; }
    Vec3 CellToWorld(Vec2Int cell) const;
    /// The cell whose hexagon holds the point, at any height.
    Vec2Int WorldToCell(const Vec3& position) const;

private:
    Vec3 CenterOf(Vec2Int cell) const;
    float RowDistance() const;

    float _cellWidth = 1.7320508f;
};

} // namespace Velkaro::Engine
