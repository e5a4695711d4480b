#pragma once

#include "engine/container/injected.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "survival/characters/weapons/weapon_ports.h"

#include <memory>
#include <string_view>

namespace Velkaro::Engine {
class Animator;
}

namespace Velkaro::Drovane {

class CharacterVision;
class IComponentsSystem;
class ICharacterController;
class ICharactersSystem;
class IDrovaneEnemyCharacterController;
class TurretAnimations;

/// A stationary gun: it aims at the nearest living enemy that its own sight reports, never an animal, and fires its
/// weapon through a shoot animation whose event launches the projectile.
class TurretBehaviour : public Component, public IWeaponHolder {
public:
    static void Describe(Type<TurretBehaviour>& type);

    int HolderId() const override { return -1; }
    Engine::SceneObject& HolderObject() const override { return Owner(); }
    /// The fire point's.
    Vec3 Forward() const override;

    void Initialize();
    void Dispose();
    void OnCharacterEnterVision(Engine::SceneObject& obj);
    void OnCharacterExitVision(Engine::SceneObject& obj);
    void ShootProjectileFromWeapon();
    void CleanDeadEnemies();
    IDrovaneEnemyCharacterController* GetNearestEnemy() const;
    void Attack();
    /// The frame step, also for a caller that drives it by hand.
    void Step(float deltaTime);

    bool IsInitialized() const { return _isInitialized; }
    bool IsAttacking() const { return _isAttacking; }
    IDrovaneEnemyCharacterController* NearestEnemy() const;
    std::size_t EnemiesInVision() const { return _enemiesInVision.size(); }
    CharacterVision* Vision() const { return _vision.Get(); }
    WeaponController* Weapon() const { return _weaponController.Get(); }

protected:
    void OnUpdate() override;

private:
    /// Kept weakly: a despawned enemy's controller may go before its sight reports it gone.
    struct HeldEnemy {
        std::weak_ptr<ICharacterController> character;
        IDrovaneEnemyCharacterController* enemy = nullptr;

        IDrovaneEnemyCharacterController* Get() const { return character.expired() ? nullptr : enemy; }
    };

    static bool IsDead(const IDrovaneEnemyCharacterController& enemy);

    Injected<ICharactersSystem> _charactersSystem;
    Ref<Transform> _muzzleParent;
    Ref<Transform> _firePoint;
    Ref<WeaponController> _weaponController;
    bool _isInitialized = false;
    bool _isAttacking = false;
    Ref<TurretAnimations> _animations;
    OrderedMap<int, HeldEnemy> _enemiesInVision;
    bool _hasEnemiesInVision = false;
    HeldEnemy _nearestEnemy;
    Ref<CharacterVision> _vision;
};

/// The turret model's animator.
class TurretAnimations : public Component {
public:
    static constexpr std::string_view SHOOT_PARAM = "Shoot";

    static void Describe(Type<TurretAnimations>& type);

    void PlayShootAnimation();

protected:
    void OnCreate() override;

private:
    Ref<Engine::Animator> _animator;
};

/// What the turret's shoot clip calls.
class TurretAnimationEvents : public Component {
public:
    static void Describe(Type<TurretAnimationEvents>& type);

    void ShootProjectile();

private:
    Ref<TurretBehaviour> _turret;
};

/// A developer cheat: a turret three steps in front of the player.
class TurretsHacks : public Component {
public:
    static void Describe(Type<TurretsHacks>& type);

    void SpawnTurret();

private:
    Injected<IComponentsSystem> _componentsSystem;
    Injected<ICharactersSystem> _charactersSystem;
    Ref<TurretBehaviour> _turretTemplate;
};

} // namespace Velkaro::Drovane
