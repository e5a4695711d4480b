#pragma once

#include "engine/container/injected.h"
#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "engine/scene/installer.h"
#include "kernel/settings/project_wide_settings.h"
#include "survival/characters/weapons/weapon_ports.h"

#include <memory>
#include <string>
#include <vector>

namespace Velkaro::Engine {
class AnimatorOverride;
class Sprite;
} // namespace Velkaro::Engine

namespace Velkaro::Drovane {

class DrovaneGameStaticModel;
class ICharactersSystem;
class IEffectsSystem;

/// One record of the weapons table: the balance of a weapon type. Never changed at run time.
class WeaponStaticModel {
public:
    static void Describe(Type<WeaponStaticModel>& type);

    float StaminaCost() const { return _staminaCost; }
    float FireRate() const { return _fireRate; }
    float FireAngle() const { return _fireAngle; }
    float SpreadAngle() const { return _spreadAngle; }
    int ProjectilesPerShot() const { return _projectilesPerShot; }
    float DelayBetweenProjectiles() const { return _delayBetweenProjectiles; }
    /// Units a second.
    float ProjectileSpeed() const { return _projectileSpeed; }
    float ProjectileKnockback() const { return _projectileKnockback; }
    float ProjectileDamage() const { return _projectileDamage; }

    std::string id;
    float _staminaCost = 10;
    float _fireRate = 0;
    // The angle, spread, count and delay are kept with the record; every shot launches one projectile straight.
    float _fireAngle = 0;
    float _spreadAngle = 0;
    int _projectilesPerShot = 0;
    float _delayBetweenProjectiles = 0;
    float _projectileSpeed = 0;
    float _projectileKnockback = 10;
    float _projectileDamage = 0;
};

/// Looks balance records up by weapon type.
class WeaponsRepository final : public Object {
public:
    static void Describe(Type<WeaponsRepository>& type);

    /// Under the type's name; none when the table lacks it.
    const WeaponStaticModel* GetStaticModel(eWeaponType type) const;

private:
    Injected<DrovaneGameStaticModel> _gameStaticModel;
};

struct WeaponSetting {
    static void Describe(Type<WeaponSetting>& type);

    eWeaponType type = eWeaponType::BOW;
    /// Carries a `WeaponController`.
    Ref<SceneObject> weaponTemplate;
    std::shared_ptr<Engine::Sprite> weaponIcon;
};

/// The template and the icon of each weapon type.
class WeaponsSettings final : public Core::ProjectWideSettings<WeaponsSettings> {
public:
    static void Describe(Type<WeaponsSettings>& type);

    void SetupFirstTime() override { weapons.clear(); }
    /// The first entry of the type; none without one.
    Ref<SceneObject> GetWeaponTemplate(eWeaponType type) const;
    std::shared_ptr<Engine::Sprite> GetWeaponIcon(eWeaponType type) const;

    std::vector<WeaponSetting> weapons;

private:
    const WeaponSetting* Find(eWeaponType type) const;
};

/// A weapon: its balance record, the holder's ammunition and the shooting controller on its own object. It fires only
/// when the ammunition allows it.
class WeaponController : public Component {
public:
    VELKARO_ENUM(eGripType, LeftHand = 0, RightHand = 1);

    static void Describe(Type<WeaponController>& type);

    /// Throws when the record, the holder's ammunition or the own shooting controller is missing.
    void Initialize(IWeaponHolder& holder);
    void Dispose();
    /// None does nothing. With ammunition, it shoots and spends one unit even when nothing was launched; without,
    /// both no-ammunition feedbacks play.
    void ShootTarget(Engine::SceneObject* target);
    bool CanShootToTarget(Engine::SceneObject* target) const;
    bool CanShoot() const;
    void Tick(float deltaTime);

    const WeaponStaticModel* StaticModel() const { return _staticModel; }
    void SetStaticModel(const WeaponStaticModel* model) { _staticModel = model; }
    float Damage() const { return _damage; }
    void SetDamage(float damage) { _damage = damage; }
    IAmmoController* Ammo() const { return _ammoController; }
    IWeaponShootingController* Shooting() const { return _shootingController; }
    eGripType GripType() const { return _gripType; }
    eWeaponType WeaponType() const { return _weaponType; }
    const std::shared_ptr<Engine::AnimatorOverride>& AnimatorOverrideForCharacter() const {
        return _animatorOverrideForCharacter;
    }

private:
    eWeaponType _weaponType = eWeaponType::BOW;
    eGripType _gripType = eGripType::RightHand;
    std::shared_ptr<Engine::AnimatorOverride> _animatorOverrideForCharacter;
    Injected<WeaponsRepository> _weaponsRepository;
    Injected<IWeaponBonusesService> _weaponBonusesService;
    IWeaponShootingController* _shootingController = nullptr;
    IAmmoController* _ammoController = nullptr;
    const WeaponStaticModel* _staticModel = nullptr;
    float _damage = 0;
    bool _isPlayerWeapon = false;
};

/// The fire-rate bonus of the player's level, and whether the player shoots without ammunition.
class WeaponBonusesService final : public Object, public IWeaponBonusesService {
public:
    static void Describe(Type<WeaponBonusesService>& type);

    bool HasInfiniteAmmo() const override;
    /// 1 + the attack-speed bonus of the player's level; 1 without a player or a level record.
    float GetFireRateMultiplier() const override;

private:
    Injected<IEffectsSystem> _effectsSystem;
    Injected<ICharactersSystem> _charactersSystem;
};

class WeaponsModuleInstaller final : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Drovane
