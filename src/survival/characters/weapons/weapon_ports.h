#pragma once

#include "engine/core/math.h"
#include "survival/characters/weapons/weapon_type.h"

#include <cstdint>
#include <string>

namespace Velkaro::Engine {
class SceneObject;
class Transform;
} // namespace Velkaro::Engine

namespace Velkaro::Drovane {

class IDrovaneCharacterController;
class WeaponController;

class IWeaponShootingController;

/// The weapon holder of a survival character: it equips, ticks and fires the weapon in hand.
class ICharacterWeapons {
public:
    virtual ~ICharacterWeapons() = default;

    /// None while no weapon is held.
    virtual WeaponController* CurrentWeapon() const = 0;
    /// The firing half of the weapon in hand; none while no weapon is held.
    virtual IWeaponShootingController* CurrentShooting() const = 0;
    /// The first object in the holder's sight that is active, alive and within `range` of it, or none.
    virtual Engine::SceneObject* FindBestTargetToAttack(float range) const = 0;
    /// Whether the weapon in hand has ammunition left; false with none in hand.
    virtual bool CurrentWeaponHasAmmo() const = 0;
    virtual bool IsAttacking() const = 0;
    virtual bool IsAttackingAllowed() const = 0;
    /// Turning it off during an attack cancels the attack.
    virtual void SetIsAttackingAllowed(bool isAttackingAllowed) = 0;
    virtual void Initialize(IDrovaneCharacterController& character, Engine::Transform* weaponLeftGripParent,
                            Engine::Transform* weaponRightGripParent) = 0;
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void UseWeapon(eWeaponType weaponType) = 0;
    virtual void Attack(Engine::SceneObject& target) = 0;
    virtual void FinishAttack() = 0;
    virtual void CancelAttack() = 0;
    virtual void ShowWeapon() = 0;
    virtual void HideWeapon() = 0;
};

/// What holds a weapon: a character's weapons or a turret.
class IWeaponHolder {
public:
    virtual ~IWeaponHolder() = default;

    /// -1 for a turret.
    virtual int HolderId() const = 0;
    /// Where the weapon finds its ammunition, and targeting starts from.
    virtual Engine::SceneObject& HolderObject() const = 0;
    virtual Vec3 Forward() const = 0;
};

/// What projectiles fly at.
class IProjectileTarget {
public:
    virtual ~IProjectileTarget() = default;

    /// Read again at every physics step, so that a projectile homes on a moving target.
    virtual Vec3 ImpactPoint() const = 0;
    /// What takes the damage and the knockback.
    virtual Engine::SceneObject& SceneObject() const = 0;
};

class IWeaponProjectile;

/// Told by a projectile where its flight ended.
class IWeaponProjectileEventsListener {
public:
    virtual ~IWeaponProjectileEventsListener() = default;

    virtual void OnProjectileImpactsTarget(IWeaponProjectile& projectile, IProjectileTarget& target) = 0;
    /// Told at every step once the flight has lasted too long, until the projectile is given back.
    virtual void OnProjectileTimeOut(IWeaponProjectile& projectile) = 0;
};

class IWeaponProjectile {
public:
    virtual ~IWeaponProjectile() = default;

    /// Its object's name, which is its pool id.
    virtual const std::string& UniqueID() const = 0;
    virtual Engine::Transform& Placement() const = 0;
    virtual void LaunchToTarget(IProjectileTarget& target, Vec3 origin, float speed, float knockbackForce,
                                IWeaponProjectileEventsListener* listener) = 0;
};

/// The firing half of a weapon: its shot timer, its range and what it launches.
class IWeaponShootingController {
public:
    virtual ~IWeaponShootingController() = default;

    /// Shots a second.
    virtual float FireRate() const = 0;
    /// So that one attack animation lasts one shot interval.
    virtual float ShootAnimationSpeed() const = 0;
    virtual float Range() const = 0;
    virtual void Initialize(WeaponController& weapon, IWeaponHolder& holder) = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual bool CanShootToTarget(Engine::SceneObject* target) const = 0;
    virtual bool CanShoot() const = 0;
    /// None when nothing was launched.
    virtual IWeaponProjectile* Shoot(Engine::SceneObject* target) = 0;
    virtual void PlayNoAmmoFeedback() = 0;
    virtual void Dispose() = 0;
};

/// The ammunition of a weapon, kept on its holder's object.
class IAmmoController {
public:
    virtual ~IAmmoController() = default;

    virtual std::uint32_t CurrentAmmo() const = 0;
    virtual std::uint32_t MaxAmmo() const = 0;
    virtual bool HasAmmo() const = 0;
    virtual void Initialize(IWeaponHolder& weaponHolder) = 0;
    virtual void Dispose() = 0;
    /// Never below 0.
    virtual void ConsumeAmmo() = 0;
    /// Cut at the capacity; nothing at all when already full.
    virtual void AddAmmo(std::uint32_t amount) = 0;
    virtual void PlayNoAmmoFeedback() = 0;
};

/// What the player's level and effects add to every weapon.
class IWeaponBonusesService {
public:
    virtual ~IWeaponBonusesService() = default;

    virtual bool HasInfiniteAmmo() const = 0;
    virtual float GetFireRateMultiplier() const = 0;
};

/// Told of changes of the player's ammunition.
class IPlayerAmmoEventsEmitter {
public:
    virtual ~IPlayerAmmoEventsEmitter() = default;

    virtual void OnAmmoDecreased(int characterID, IAmmoController& controller) = 0;
    virtual void OnAmmoIncreased(int characterID, IAmmoController& controller) = 0;
};

} // namespace Velkaro::Drovane
