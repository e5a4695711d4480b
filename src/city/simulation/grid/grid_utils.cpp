/*
 * Does hexagon arithmetic by turning offset indices into cube coordinates, where x + y + z is 0
 * and distances are simple, and back again. Nothing here knows the size of the map, so callers
 * must drop indices outside it.
 */
#include "city/simulation/grid/grid_utils.h"

#include "kernel/utils/colors.h"

#include <array>
#include <fmt/format.h>

namespace Velkaro::Kelm::GridUtils {

// The shifts round towards minus infinity, which negative rows need.

Vec3Int ConvertOffsetToCubeCoordinates(Vec2Int offset) {
    // Column 3, row -1 becomes (4, -1, -3), as -1 >> 1 is -1; the conversion back gives 4 - 1 = 3.
    const int x = offset.x - (offset.y >> 1);
    return {x, offset.y, -x - offset.y};
}

Vec2Int ConvertCubeToOffsetCoordinates(Vec3Int cube) {
    return {cube.x + (cube.y >> 1), cube.y};
}

std::vector<Vec3Int> GetAdjacentCellsWithRange(Vec3Int center, int range) {
    std::vector<Vec3Int> cells;
    // The bounds on dy keep the third coordinate within the range too. Range 1 gives 6 cells,
    // range 2 gives 18.
    for (int dx = -range; dx <= range; ++dx)
        for (int dy = std::max(-range, -dx - range); dy <= std::min(range, -dx + range); ++dy)
            if (dx != 0 || dy != 0)
                cells.emplace_back(center.x + dx, center.y + dy, center.z - dx - dy);
    return cells;
}

std::vector<Vec2Int> GetAdjacentCellsWithRange(Vec2Int center, int range) {
    if (range <= 0)
        return {center};
    std::vector<Vec2Int> cells;
    for (const Vec3Int& cube : GetAdjacentCellsWithRange(ConvertOffsetToCubeCoordinates(center), range))
        cells.push_back(ConvertCubeToOffsetCoordinates(cube));
    return cells;
}

std::vector<Vec2Int> GetAdjacentCells(Vec2Int source, int range) {
    return GetAdjacentCellsWithRange(source, range);
}

bool IsAdjacent(Vec2Int source, Vec2Int target, int range) {
    if (source == target)
        return range <= 0;
    const Vec3Int apart = ConvertOffsetToCubeCoordinates(target) - ConvertOffsetToCubeCoordinates(source);
    // The largest of the three differences is the number of steps between the cells.
    return std::max({std::abs(apart.x), std::abs(apart.y), std::abs(apart.z)}) <= range;
}

Color GetColorByRegion(int region) {
    static constexpr std::array colorsByRegion{"#2A8FBD", "#800F25", "#420943", "#FF0066", "#FCFBE3",
                                               "#FE4365", "#FF9900", "#D31996", "#77CCA4", "#025D8C"};
    // Regions count from 1 and the ten colours repeat, so region 11 looks like region 1.
    return Core::ColorExtensions::ToColor(region < 1 ? "556270" : colorsByRegion[(region - 1) % colorsByRegion.size()]);
}

std::string ToText(Vec2Int index) {
    return fmt::format("({}, {})", index.x, index.y);
}

} // namespace Velkaro::Kelm::GridUtils
