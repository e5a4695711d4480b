/*
 * Translates between pickup kinds and the resources they count as, and tells the level's resources
 * from the rest by number.
 */
#include "survival/economy/consumables/consumable_type.h"

namespace Velkaro::Drovane {

eResource ConsumableTypes::ToResource(eConsumable consumable) {
    switch (consumable) {
    case eConsumable::ADDITIONAL_TIME: return eResource::chronometer;
    case eConsumable::INFINITE_AMMO: return eResource::infinite_ammo;
    case eConsumable::BULLET_TIME: return eResource::sand_clock;
    case eConsumable::OBJECTIVES_REVEALER: return eResource::compass;
    case eConsumable::SPEED_UP: return eResource::energy_drink;
    case eConsumable::XP_REWARD: return eResource::military_medal;
    // Several pickups share one resource, so the size of a money pickup cannot be read back from
    // the result.
    case eConsumable::MONEY_SMALL:
    case eConsumable::MONEY_MEDIUM:
    case eConsumable::MONEY_BIG: return eResource::money;
    case eConsumable::XP_COLLECTABLE: return eResource::xp;
    case eConsumable::RANDOM_WEAPON: return eResource::random_weapon;
    case eConsumable::WOOD: return eResource::wood;
    case eConsumable::SCRAPS: return eResource::scraps;
    case eConsumable::ELECTRONICS: return eResource::electronics;
    case eConsumable::BERRIES:
    case eConsumable::MEAT: return eResource::food;
    default: return eResource::none;
    }
}

// Not the inverse of ToResource: MEAT becomes food there, and food becomes WOOD here.
eConsumable ConsumableTypes::ToConsumable(eResource resource) {
    switch (resource) {
    case eResource::electronics: return eConsumable::ELECTRONICS;
    case eResource::scraps: return eConsumable::SCRAPS;
    default: return eConsumable::WOOD;
    }
}

bool ConsumableTypes::IsLevelResourceConsumable(eConsumable consumable) {
    const int value = static_cast<int>(consumable);
    // The range is tied to the enum's numbers, WOOD at 100 to MEAT at 104. A level resource added
    // as 105 would be left out until the upper bound moves.
    return value >= 100 && value <= 104;
}

} // namespace Velkaro::Drovane
