#pragma once

#include "engine/core/enum.h"

namespace Velkaro::Kelm {

/// A cell's terrain. Data rows and texts use these names.
VELKARO_ENUM(eCellType, Plain, Desert, River);

} // namespace Velkaro::Kelm
