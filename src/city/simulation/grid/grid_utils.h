#pragma once

#include "engine/core/math.h"

#include <vector>

/// The arithmetic of cell indices: column x and row y of pointy-top hexagons, odd rows shifted half a cell towards +x.
namespace Velkaro::Kelm::GridUtils {

Vec3Int ConvertOffsetToCubeCoordinates(Vec2Int offset);
Vec2Int ConvertCubeToOffsetCoordinates(Vec3Int cube);

/// Those at a distance from 1 to `range`.
std::vector<Vec3Int> GetAdjacentCellsWithRange(Vec3Int center, int range);
/// The same, but a range of 0 or less gives the centre. Not clipped to the map.
std::vector<Vec2Int> GetAdjacentCellsWithRange(Vec2Int center, int range);
std::vector<Vec2Int> GetAdjacentCells(Vec2Int source, int range);
/// Whether `target` is among `GetAdjacentCells`.
bool IsAdjacent(Vec2Int source, Vec2Int target, int range);

Color GetColorByRegion(int region);

/// "(3, 4)": how save keys, pool ids and the log write an index.
std::string ToText(Vec2Int index);

} // namespace Velkaro::Kelm::GridUtils
