#pragma once

#include "engine/animation/animation_curve.h"
#include "engine/container/injected.h"
#include "engine/scene/component.h"
#include "survival/characters/weapons/weapon_ports.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Velkaro::Engine {
class AnimationClip;
class Collider;
class FeedbackPlayer;
class Rigidbody;
} // namespace Velkaro::Engine

namespace Velkaro::Core {
class GlobalPoolSystem;
} // namespace Velkaro::Core

namespace Velkaro::Drovane {

class CharacterAttributesUseCases;

/// The shot timer and range of a weapon: it launches pooled projectiles from its fire point and, where one hits,
/// hurts the character hit.
class WeaponShootingController : public Component,
                                 public IWeaponShootingController,
                                 public IWeaponProjectileEventsListener {
public:
    static constexpr float UNLIMITED_RANGE = 1000;

    static void Describe(Type<WeaponShootingController>& type);

    float FireRate() const override { return GetFireRate(); }
    float ShootAnimationSpeed() const override;
    float Range() const override { return _hasLimitedRange ? _range : UNLIMITED_RANGE; }
    void Initialize(WeaponController& weapon, IWeaponHolder& holder) override;
    void Tick(float deltaTime) override { _timeSinceLastShoot += deltaTime; }
    bool CanShootToTarget(Engine::SceneObject* target) const override;
    /// A fire rate of 0 never shoots.
    bool CanShoot() const override { return _timeSinceLastShoot >= TimeBetweenAttacks(); }
    IWeaponProjectile* Shoot(Engine::SceneObject* target) override;
    void PlayNoAmmoFeedback() override;
    /// Gives every projectile still in flight back to the pool.
    void Dispose() override;
    void OnProjectileImpactsTarget(IWeaponProjectile& projectile, IProjectileTarget& target) override;
    void OnProjectileTimeOut(IWeaponProjectile& projectile) override;

    /// The record's rate times the player's bonus, whatever the holder.
    float GetFireRate() const;
    float TimeBetweenAttacks() const { return 1 / GetFireRate(); }
    Vec3 Forward() const;
    /// The distance is measured from the holder's object over all three axes; the limit itself is in range.
    virtual bool IsTargetInRange(const Engine::SceneObject& target) const;
    IWeaponHolder* Holder() const { return _holder; }
    WeaponController* Weapon() const { return _weapon; }
    std::span<const std::string> SpawnedProjectileIDs() const {
        return std::span(_spawnedProjectileIDs).first(_spawnedProjectiles);
    }

protected:
    /// Enough for the id of a round, or of a spitter's mark.
    static constexpr std::size_t ID_ROOM = 64;

    /// The character hit, if it is one, takes the weapon's damage.
    virtual void TryDoDamage(Engine::SceneObject& target);
    IWeaponProjectile* ShootProjectile(Engine::SceneObject& target);
    static std::string GenerateProjectileUniqueID();
    /// The same into a text of the caller's, which keeps its room.
    static void GenerateProjectileUniqueID(std::string& id);
    void PlayShootFeedback();
    void DespawnProjectile(std::string_view projectileId);

    Injected<CharacterAttributesUseCases> _characterAttributesUseCases;
    Injected<IWeaponBonusesService> _weaponBonusesService;
    Injected<Core::GlobalPoolSystem> _pools;
    bool _hasLimitedRange = false;
    float _range = 1;
    std::shared_ptr<Engine::AnimationClip> _shootAnimation;
    Ref<Engine::FeedbackPlayer> _shootFeedback;
    Ref<Engine::FeedbackPlayer> _noAmmoFeedback;
    Ref<Transform> _firePoint;
    Ref<SceneObject> _projectileTemplate;
    float _timeSinceLastShoot = 0;
    /// The first `_spawnedProjectiles` are in flight; the texts after them keep their room for the next ones.
    std::vector<std::string> _spawnedProjectileIDs;
    std::size_t _spawnedProjectiles = 0;
    std::string _nextProjectileID;
    std::string _impactID;
    IWeaponHolder* _holder = nullptr;
    WeaponController* _weapon = nullptr;
};

/// Close combat: the melee animation's event hurts the nearest valid target at once.
class MeleeWeaponShootingController : public WeaponShootingController {
public:
    static void Describe(Type<MeleeWeaponShootingController>& type);

    void DealDamageToClosestTarget();
};

/// A pooled projectile: it homes on its target's impact point at every physics step, optionally lobbed along a
/// curve, and reports the hit or the time-out to whoever launched it.
class WeaponProjectile : public Component, public IWeaponProjectile {
public:
    static constexpr float TIME_LIMIT = 5;

    static void Describe(Type<WeaponProjectile>& type);

    const std::string& UniqueID() const override { return Name(); }
    Engine::Transform& Placement() const override { return GetTransform(); }
    void LaunchToTarget(IProjectileTarget& target, Vec3 origin, float speed, float knockbackForce,
                        IWeaponProjectileEventsListener* listener) override;

    IProjectileTarget* Target() const { return _target; }
    bool HasReachedTarget() const { return _hasReachedTarget; }
    /// One physics step of flight.
    void Fly(float deltaTime);

protected:
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnDisable() override;

private:
    bool IsTarget(const Engine::Collider& collider) const;
    void Collide();
    void ApplyKnockback();
    void MoveTo(Vec3 position);

    Ref<Engine::Rigidbody> _rb;
    float _reachThreshold = 0.05f;
    bool _isVolley = false;
    float _volleyForce = 10;
    float _volleyDuration = 2;
    Engine::AnimationCurve _volleyCurve;
    float _projectileSpeed = 0;
    float _knockbackForce = 0;
    IWeaponProjectileEventsListener* _eventsListener = nullptr;
    IProjectileTarget* _target = nullptr;
    // The target is a component of a scene object that may go while the projectile flies.
    Ref<SceneObject> _targetObject;
    /// The colliders below the target's object, as they were at the launch: a character gains none as it fights.
    std::vector<Ref<Engine::Collider>> _targetColliders;
    bool _hasReachedTarget = false;
    bool _isFlying = false;
    float _elapsedTime = 0;
    Vec3 _velocity{0};
    Vec3 _directionToTarget{0};
    Vec3 _impactPoint{0};
    Vec3 _lastPosition{0};
};

} // namespace Velkaro::Drovane
