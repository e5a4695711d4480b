/*
 * Pairs a kind of stat with its amount.
 */
#pragma once

#include "engine/core/enum.h"

namespace Velkaro::Kelm {

VELKARO_ENUM(eStat, HEALTH, ATTACK, DODGE, CRITIC);

struct StatModel {
    eStat type = eStat::HEALTH;
    float value = 0;
};

} // namespace Velkaro::Kelm
