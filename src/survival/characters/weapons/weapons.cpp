/*
 * Resolves a weapon type to its balance record, template and icon, and drives a weapon's shots.
 * WeaponController::Initialize must succeed before a weapon can fire: it takes the record from the
 * repository, the ammunition controller from the holder and the shooting controller from the
 * weapon's own object. ShootTarget then lets the ammunition decide between a shot and the
 * no-ammunition feedback, while Tick advances the shooting controller. The bonuses service reads
 * the player's effects and level afresh on each call, and falls back to neutral answers when a
 * system or the player is missing.
 */
#include "survival/characters/weapons/weapons.h"

#include "engine/animation/animator_controller.h"
#include "engine/container/container.h"
#include "engine/core/known_cast.h"
#include "engine/reflect/type.h"
#include "engine/ui/sprite.h"
#include "survival/characters/controllers/character_static_models.h"
#include "survival/characters/controllers/drovane_character_ports.h"
#include "survival/characters/framework/character_ports.h"
#include "survival/characters/weapons/ammunition.h"
#include "survival/economy/effects/effect_type.h"
#include "survival/world/root/drovane_game_static_model.h"
#include "survival/world/shared/debug_data.h"

#include <fmt/format.h>

namespace Velkaro::Drovane {
namespace {

/// A template that cannot work: with the path of the object concerned.
[[noreturn]] void ThrowConfigurationError(Transform& where, const std::string& message) {
    // The debug data carries the transform, so the error leads to the object that is set up
    // wrongly, which may be the weapon or its holder.
    throw PellmoorBaseException("#Weapons# " + message, std::make_shared<DebugDataTransform>(where));
}

} // namespace

// The strings are the names the fields are registered under, and they differ from the member
// names, so renaming a member leaves them as they are.
void WeaponStaticModel::Describe(Type<WeaponStaticModel>& type) {
    type.Field<&WeaponStaticModel::id>("id");
    type.Field<&WeaponStaticModel::_staminaCost>("stamina_cost");
    type.Field<&WeaponStaticModel::_fireRate>("fire_rate");
    type.Field<&WeaponStaticModel::_fireAngle>("fire_angle");
    type.Field<&WeaponStaticModel::_spreadAngle>("spread_angle");
    type.Field<&WeaponStaticModel::_projectilesPerShot>("projectiles_per_shot");
    type.Field<&WeaponStaticModel::_delayBetweenProjectiles>("delay_between_projectiles");
    type.Field<&WeaponStaticModel::_projectileSpeed>("projectile_speed");
    type.Field<&WeaponStaticModel::_projectileKnockback>("projectile_knockback");
    type.Field<&WeaponStaticModel::_projectileDamage>("projectile_damage");
}

// The repository.

void WeaponsRepository::Describe(Type<WeaponsRepository>& type) {
    type.Inject<&WeaponsRepository::_gameStaticModel>();
}

// The lookup goes by the enumerator's spelling, so eWeaponType::MP5 needs a record keyed "MP5";
// renaming an enumerator breaks the match. The table keeps ownership, and the pointer holds only
// as long as the record stays in it.
const WeaponStaticModel* WeaponsRepository::GetStaticModel(eWeaponType type) const {
    const auto found = _gameStaticModel->weapons.find(std::string(EnumName(type)));
    return found == _gameStaticModel->weapons.end() ? nullptr : found->second.get();
}

// The settings.

void WeaponSetting::Describe(Type<WeaponSetting>& type) {
    type.Field<&WeaponSetting::type>("type");
    type.Field<&WeaponSetting::weaponTemplate>("weaponTemplate");
    type.Field<&WeaponSetting::weaponIcon>("weaponIcon");
}

void WeaponsSettings::Describe(Type<WeaponsSettings>& type) {
    type.Field<&WeaponsSettings::weapons>("weapons");
}

// A linear search, so with two entries of one type the earlier one wins. The result points into
// the vector and must not be kept across a change to it.
const WeaponSetting* WeaponsSettings::Find(eWeaponType type) const {
    const auto found = std::ranges::find(weapons, type, &WeaponSetting::type);
    return found == weapons.end() ? nullptr : &*found;
}

Ref<SceneObject> WeaponsSettings::GetWeaponTemplate(eWeaponType type) const {
    const WeaponSetting* setting = Find(type);
    return setting ? setting->weaponTemplate : nullptr;
}

std::shared_ptr<Engine::Sprite> WeaponsSettings::GetWeaponIcon(eWeaponType type) const {
    const WeaponSetting* setting = Find(type);
    return setting ? setting->weaponIcon : nullptr;
}

// The weapon.

void WeaponController::Describe(Type<WeaponController>& type) {
    type.Field<&WeaponController::_weaponType>("weaponType");
    type.Field<&WeaponController::_gripType>("gripType");
    type.Field<&WeaponController::_animatorOverrideForCharacter>("animatorOverrideForCharacter");
    type.Inject<&WeaponController::_weaponsRepository>();
    // Optional: without the service, ShootTarget goes straight to the ammunition check.
    type.InjectOptional<&WeaponController::_weaponBonusesService>();
}

void WeaponController::Initialize(IWeaponHolder& holder) {
    // The record comes first because the shooting controller is handed this weapon below and can
    // ask for StaticModel() during its own Initialize.
    _staticModel = _weaponsRepository->GetStaticModel(_weaponType);
    if (!_staticModel)
        ThrowConfigurationError(GetTransform(),
                                fmt::format("The weapons table has no record for {}", EnumName(_weaponType)));
    // Ammunition is looked up on the holder's object, not on the weapon's, so the weapons of one
    // holder that are initialized this way share the controller found there.
    _ammoController = holder.HolderObject().GetComponent<IAmmoController>();
    if (!_ammoController)
        ThrowConfigurationError(holder.HolderObject().GetTransform(),
                                fmt::format("The holder of {} carries no ammunition controller", Name()));
    _ammoController->Initialize(holder);
    _shootingController = GetComponent<IWeaponShootingController>();
    if (!_shootingController)
        ThrowConfigurationError(GetTransform(), fmt::format("The weapon {} carries no shooting controller", Name()));
    _shootingController->Initialize(*this, holder);
    // Initializing again puts the record's damage back, dropping a value given through SetDamage.
    // It is set after the shooting controller's Initialize, so Damage() does not hold the new
    // value during that call.
    _damage = _staticModel->ProjectileDamage();
    // The kind of ammunition controller decides whose weapon it is. Another controller class for
    // the player would have to derive from PlayerAmmoController to keep the infinite-ammunition
    // effect.
    _isPlayerWeapon = dynamic_cast<PlayerAmmoController*>(_ammoController) != nullptr;
}

// The checks allow disposing of a weapon that was never initialized, or whose Initialize threw
// before both controllers were found.
void WeaponController::Dispose() {
    if (_shootingController)
        _shootingController->Dispose();
    if (_ammoController)
        _ammoController->Dispose();
}

void WeaponController::ShootTarget(Engine::SceneObject* target) {
    if (!target || !_shootingController || !_ammoController)
        return;
    // The infinite-ammunition effect is the player's: while it holds, the player's weapon neither needs nor spends.
    if (_isPlayerWeapon && _weaponBonusesService && _weaponBonusesService->HasInfiniteAmmo()) {
        // Returns without asking HasAmmo, so a player with an empty magazine still shoots while
        // the effect lasts.
        _shootingController->Shoot(target);
        return;
    }
    if (_ammoController->HasAmmo()) {
        _shootingController->Shoot(target);
        _ammoController->ConsumeAmmo();
        return;
    }
    _shootingController->PlayNoAmmoFeedback();
    _ammoController->PlayNoAmmoFeedback();
}

// Ammunition is not checked here or in CanShoot; ShootTarget does that, so a true answer can still
// end in the no-ammunition feedback.
bool WeaponController::CanShootToTarget(Engine::SceneObject* target) const {
    return target && _shootingController && _shootingController->CanShootToTarget(target);
}

bool WeaponController::CanShoot() const {
    return _shootingController && _shootingController->CanShoot();
}

void WeaponController::Tick(float deltaTime) {
    if (_shootingController)
        _shootingController->Tick(deltaTime);
}

// The bonuses.

void WeaponBonusesService::Describe(Type<WeaponBonusesService>& type) {
    type.InjectOptional<&WeaponBonusesService::_effectsSystem>();
    type.InjectOptional<&WeaponBonusesService::_charactersSystem>();
}

// The effect is looked up under the player character's id, so effects on other characters do not
// count.
bool WeaponBonusesService::HasInfiniteAmmo() const {
    if (!_effectsSystem || !_charactersSystem)
        return false;
    const std::shared_ptr<ICharacterController> player = _charactersSystem->GetPlayerCharacter();
    return player && _effectsSystem->HasEffectOfType(player->Id(), eEffectType::INFINITE_AMMO);
}

float WeaponBonusesService::GetFireRateMultiplier() const {
    if (!_charactersSystem)
        return 1;
    const auto* player =
        KnownCast<const IDrovanePlayerCharacterController>(_charactersSystem->GetPlayerCharacter().get());
    // The player's model or leveling may be absent; the neutral factor 1 then leaves the fire rate
    // unscaled.
    if (!player || !player->PlayerStaticModel() || !player->Leveling())
        return 1;
    const IDrovanePlayerLevelStaticModel* level =
        player->PlayerStaticModel()->GetLevelStaticModel(player->Leveling()->Level());
    // The bonus is a fraction added to 1: 0.25 gives 1.25, a quarter faster.
    return level ? 1 + level->AttackSpeedBonus() : 1;
}

// The installer.

void WeaponsModuleInstaller::InstallBindings(Container& container) {
    // Bound under the interface because WeaponController injects IWeaponBonusesService; the
    // repository below is injected by its own class and needs no interface.
    container.Bind<WeaponBonusesService>().As<IWeaponBonusesService>();
    container.Bind<PlayerAmmoEventsEmitter>().As<IPlayerAmmoEventsEmitter>();
    container.Bind<WeaponsRepository>();
}

} // namespace Velkaro::Drovane
