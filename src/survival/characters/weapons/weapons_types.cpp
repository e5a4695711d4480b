/*
 * Hands the weapon module's component, settings and installer types to the type registry in one
 * call. Services that WeaponsModuleInstaller binds in the container, such as WeaponsRepository,
 * are not part of this list; a type left out here is not registered by this function.
 */
#include "engine/reflect/type_registry.h"
#include "survival/characters/weapons/ammunition.h"
#include "survival/characters/weapons/character_weapons.h"
#include "survival/characters/weapons/poison_spitter.h"
#include "survival/characters/weapons/shooting_controllers.h"
#include "survival/characters/weapons/weapons.h"
#include "survival/types.h"

namespace Velkaro::Drovane {

void RegisterWeaponsTypes(TypeRegistry& types) {
    types.Add<WeaponsSettings, WeaponController, WeaponsModuleInstaller>();
    types.Add<WeaponShootingController, MeleeWeaponShootingController, WeaponProjectile>();
    types.Add<PoisonSpitterWeaponShootingController, PoisonSpitterTarget, PoisonPuddle>();
    types.Add<PlayerAmmoController, WeaponAmmoController, EnemyAmmoController, TurretAmmoController>();
    types.Add<AmmoReloadBehaviour, AmmoReloadToPlayerSensorAdapter>();
    types.Add<CharacterWeapons, CharacterAnimationEvents>();
}

} // namespace Velkaro::Drovane
