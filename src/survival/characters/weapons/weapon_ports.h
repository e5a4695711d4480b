#pragma once

#include "survival/characters/weapons/weapon_type.h"

namespace Velkaro::Engine {
class SceneObject;
class Transform;
} // namespace Velkaro::Engine

namespace Velkaro::Drovane {

class IDrovaneCharacterController;
class WeaponController;

/// The firing half of a weapon.
class IWeaponShootingController {
public:
    virtual ~IWeaponShootingController() = default;

    /// Shots a second.
    virtual float FireRate() const = 0;
    virtual float ShootAnimationSpeed() const = 0;
    /// How far it aims.
    virtual float Range() const = 0;
};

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

} // namespace Velkaro::Drovane
