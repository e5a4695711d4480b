#pragma once

#include "engine/core/enum.h"

namespace Velkaro::Drovane {

/// A cell without terrain data reads as `None`.
VELKARO_ENUM(eTerrainType, None = 0, Grassland = 1, Desert = 2, Water = 3, Darkness = 4, Building = 5, DesertWater = 6);

/// The shape of a terrain tile; `C` is the full tile and each terrain type's default.
VELKARO_ENUM(eTileType, B = 0, BL = 1, BLi = 2, BR = 3, BRi = 4, L = 5, R = 6, S = 7, T = 8, TL = 9, TLi = 10, TR = 11,
             TRi = 12, C = 13, Door = 14);

} // namespace Velkaro::Drovane
