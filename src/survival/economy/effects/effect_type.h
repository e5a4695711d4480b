#pragma once

#include "engine/core/enum.h"

namespace Velkaro::Drovane {

/// The names double as the effect texts of the consumables' data.
VELKARO_ENUM(eEffectType, NONE = 0, ADD_LEVEL_TIME_LIMIT = 1, LEVEL_GOALS_COMPASS = 2, INFINITE_AMMO = 3,
             ADD_PLAYER_XP = 4, BULLET_TIME = 5, SPEED_BOOST = 6, INFINITE_STAMINA = 7);

/// A request for an effect on an entity. A time of 0 or less never runs out.
struct EffectParams {
    int EntityId = 0;
    eEffectType EffectType = eEffectType::NONE;
    float EffectValue = 0;
    /// Seconds.
    float EffectTime = 0;
};

} // namespace Velkaro::Drovane
