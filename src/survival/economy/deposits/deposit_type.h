#pragma once

#include "engine/core/enum.h"

namespace Velkaro::Drovane {

/// The name is the mode under which a deposit is made and the id under which its controller is bound.
VELKARO_ENUM(EDepositType, MULTIPLE_PRODUCT, VARIABLE_ON_EMPTY);

} // namespace Velkaro::Drovane
