#pragma once

#include "engine/core/enum.h"
#include "survival/economy/resources/resource_type.h"

namespace Velkaro::Drovane {

/// The names are the keys of the static data and appear in pickup ids. From 100 on they are the level's resources.
VELKARO_ENUM(eConsumable, ADDITIONAL_TIME = 0, INFINITE_AMMO = 1, BULLET_TIME = 2, OBJECTIVES_REVEALER = 3,
             SPEED_UP = 4, XP_REWARD = 5, MONEY_SMALL = 6, MONEY_MEDIUM = 7, MONEY_BIG = 8, XP_COLLECTABLE = 9,
             P92 = 10, DESERT_EAGLE = 11, MP5 = 12, UMP5 = 13, M16A4 = 14, SCAR_L = 15, MG5 = 16, RANDOM_WEAPON = 17,
             WOOD = 100, SCRAPS = 101, ELECTRONICS = 102, BERRIES = 103, MEAT = 104);

namespace ConsumableTypes {

/// The resource whose count the consumable is; `none` for the weapons.
eResource ToResource(eConsumable consumable);
/// The pickup that a resource region drops: `electronics` and `scraps` their own, any other resource `WOOD`.
eConsumable ToConsumable(eResource resource);
bool IsLevelResourceConsumable(eConsumable consumable);

} // namespace ConsumableTypes

} // namespace Velkaro::Drovane
