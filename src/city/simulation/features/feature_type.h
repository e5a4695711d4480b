#pragma once

#include "engine/core/enum.h"

namespace Velkaro::Kelm {

/// A natural resource on a cell. Data rows, statistics, sprites and texts use these names.
VELKARO_ENUM(eFeatureType, None, Deer, Berries, Cows, Horses, Sheeps, Rice, Wheat, Stone, Copper, Diamonds, Gold, Iron,
             Salt, Silver, Bananas, Coffee, Olives, Wine, Forest, Jungle);

/// What the `group` of a feature row, and with it a build restriction, may name.
VELKARO_ENUM(eFeatureGroup, None, Wild, Cattle, Crops, Minerals, Plantation, Trees);

} // namespace Velkaro::Kelm
