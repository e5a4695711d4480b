#pragma once

#include "engine/core/enum.h"

namespace Velkaro::Drovane {

/// The name is the key of the type's record in the weapons table and the first part of an equipped weapon's pool id.
VELKARO_ENUM(eWeaponType, BOW = 0, P92 = 1, DESERT_EAGLE = 2, MP5 = 3, UMP5 = 4, M16A4 = 5, SCAR_L = 6, MG5 = 7,
             MELEE_ZOMBIE = 8, POISON_SPITTER = 9, TURRET = 10);

} // namespace Velkaro::Drovane
