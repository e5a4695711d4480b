/*
 * Tells whether a price area is hidden, owed or paid.
 */
#pragma once

#include "engine/core/enum.h"

namespace Velkaro::Drovane {

VELKARO_ENUM(EPriceAreaStatus, HIDDEN = 0, UNCOMPLETED = 1, COMPLETED = 2);

} // namespace Velkaro::Drovane
