#pragma once

#include "engine/container/injected.h"
#include "engine/scene/component.h"
#include "survival/characters/weapons/weapon_ports.h"

#include <memory>
#include <string>

namespace Velkaro::Core {
class GlobalPoolSystem;
}

namespace Velkaro::Drovane {

class DrovaneCharacterControllerBehaviour;
class ICharacterBrain;
class PlayerCharacter;
class WeaponsSettings;

/// The weapon holder of every survival character: it equips a weapon by type into a hand grip and, while attacking
/// is allowed, starts an attack animation at the first valid target in sight that the weapon can shoot at. The
/// animation's events fire the shot.
class CharacterWeapons : public Component, public ICharacterWeapons, public IWeaponHolder {
public:
    static void Describe(Type<CharacterWeapons>& type);

    WeaponController* CurrentWeapon() const override { return _currentWeapon.Get(); }
    IWeaponShootingController* CurrentShooting() const override;
    /// From this character's object.
    Engine::SceneObject* FindBestTargetToAttack(float range) const override;
    bool CurrentWeaponHasAmmo() const override;
    bool IsAttacking() const override { return _isAttacking; }
    void SetIsAttacking(bool isAttacking) { _isAttacking = isAttacking; }
    bool IsAttackingAllowed() const override { return _isAttackingAllowed; }
    void SetIsAttackingAllowed(bool isAttackingAllowed) override;
    void Initialize(IDrovaneCharacterController& character, Engine::Transform* weaponLeftGripParent,
                    Engine::Transform* weaponRightGripParent) override;
    void Dispose() override { DespawnCurrentWeapon(); }
    void Tick(float deltaTime) override;
    /// A type without a template in the weapons settings leaves the character without a weapon.
    void UseWeapon(eWeaponType weaponType) override;
    void Attack(Engine::SceneObject& target) override;
    void FinishAttack() override { _isAttacking = false; }
    void CancelAttack() override;
    void ShowWeapon() override;
    void HideWeapon() override;

    int HolderId() const override;
    Engine::SceneObject& HolderObject() const override { return Owner(); }
    Vec3 Forward() const override;

    /// The type's name followed by the character's id.
    std::string WeaponPoolSpawnId() const;
    Engine::SceneObject* CurrentTarget() const { return _currentTarget.Get(); }
    void SetCurrentTarget(Engine::SceneObject* target) { _currentTarget = target; }
    eWeaponType InitialWeapon() const { return _initialWeapon; }
    void SetInitialWeapon(eWeaponType type) { _initialWeapon = type; }

    /// The first object of the attacker's vision, nearest first, that is a valid target; none while its weapons do
    /// not allow attacking.
    static Engine::SceneObject* FindBestTargetToAttack(const Engine::SceneObject& attackerObject, float range);
    /// Active, a living character's, and within range over all three axes.
    static bool IsValidTarget(const Engine::SceneObject& attackerObject, const Engine::SceneObject& target,
                              float range);
    /// The player also needs strictly more stamina than a shot costs.
    bool CanShootWeapon() const;
    void DespawnCurrentWeapon();
    /// The target is chosen again at the moment of the shot.
    void ShootProjectileFromWeapon();
    void DealMeleeDamage();

private:
    const WeaponsSettings* Settings() const;
    /// `FindBestTargetToAttack(Owner(), range)`, with the lookups of this object and of the target it checked last
    /// remembered, as every character asks at every frame that it could attack.
    Engine::SceneObject* FindOwnBestTarget(float range);
    ICharacterBrain* BrainOfTarget(const Engine::SceneObject& target);

    eWeaponType _initialWeapon = eWeaponType::P92;
    Injected<Core::GlobalPoolSystem> _pools;
    /// A scene may bind its own; otherwise the project's file is read.
    Injected<WeaponsSettings> _boundSettings;
    mutable std::shared_ptr<WeaponsSettings> _loadedSettings;
    IDrovaneCharacterController* _character = nullptr;
    PlayerCharacter* _player = nullptr;
    Ref<Transform> _weaponLeftGripParent;
    Ref<Transform> _weaponRightGripParent;
    eWeaponType _currentWeaponType = eWeaponType::P92;
    bool _isAttackingAllowed = true;
    Ref<WeaponController> _currentWeapon;
    bool _isAttacking = false;
    Ref<SceneObject> _currentTarget;
    // What `GetComponent` found; looked for again once it is gone, or while there was none.
    Ref<ICharacterWeapons> _ownWeapons;
    Ref<ICharacterBrain> _ownBrain;
    Ref<const SceneObject> _checkedTarget;
    Ref<ICharacterBrain> _checkedTargetBrain;
};

/// The operations that a character's animation clips call by name.
class CharacterAnimationEvents : public Component {
public:
    static void Describe(Type<CharacterAnimationEvents>& type);

    void ShootProjectile();
    void DealMeleeDamage();
    void FinishAttack();
    void PlayWeaponFX(const std::string& fxName);
    void PlayWeaponFeedback(const std::string& feedbackName);
    void SpawnFinished();
    void HitTreeWithAxe();

    CharacterWeapons* Weapons();
    DrovaneCharacterControllerBehaviour* Character();

private:
    Ref<CharacterWeapons> _weapons;
    Ref<DrovaneCharacterControllerBehaviour> _character;
};

} // namespace Velkaro::Drovane
