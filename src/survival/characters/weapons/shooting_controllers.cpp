/*
 * Carries a ranged shot from firing to landing, along with the melee hit that needs no projectile.
 * The controller takes a projectile from the pool, notes its id and launches it with itself as
 * listener; the projectile then steers at every physics step and reports back a hit or a time-out,
 * on which the controller gives it back. That id ties the two halves together: it is the pool key,
 * the object's name and the entry in the table of rounds in flight. Initialize has to come before
 * shooting, since damage, speed and fire rate are read from the weapon it stores.
 */
#include "survival/characters/weapons/shooting_controllers.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/feedback_player.h"
#include "engine/core/log.h"
#include "engine/crypto/hashes.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type.h"
#include "engine/render/particle_system.h"
#include "engine/runtime/time.h"
#include "engine/scene/transform.h"
#include "kernel/pools/global_pool_system.h"
#include "survival/characters/attributes/character_attributes.h"
#include "survival/characters/controllers/drovane_characters.h"
#include "survival/characters/weapons/character_weapons.h"
#include "survival/characters/weapons/weapons.h"

#include <algorithm>

namespace Velkaro::Drovane {
namespace {

// Lengths up to this count as zero, so that no direction is made by dividing by a vanishing
// distance.
constexpr float TINY = 0.00001f;

/// The projectile target on the collider's object or above it.
IProjectileTarget* TargetOf(const Engine::Collider& collider) {
    return collider.Owner().GetComponentInParent<IProjectileTarget>();
}

} // namespace

// The shooting controller.

void WeaponShootingController::Describe(Type<WeaponShootingController>& type) {
    // These three may be absent, so each use tests for them: without bonuses the multiplier is 1,
    // without the attribute use cases a hit does no damage, and without pools nothing is launched.
    type.InjectOptional<&WeaponShootingController::_characterAttributesUseCases>();
    type.InjectOptional<&WeaponShootingController::_weaponBonusesService>();
    type.InjectOptional<&WeaponShootingController::_pools>();
    type.Field<&WeaponShootingController::_hasLimitedRange>("hasLimitedRange");
    type.Field<&WeaponShootingController::_range>("range");
    type.Field<&WeaponShootingController::_shootAnimation>("shootAnimation");
    type.Field<&WeaponShootingController::_shootFeedback>("shootFeedback");
    type.Field<&WeaponShootingController::_noAmmoFeedback>("noAmmoFeedback");
    type.Field<&WeaponShootingController::_firePoint>("firePoint");
    type.Field<&WeaponShootingController::_projectileTemplate>("projectileTemplate");
}

float WeaponShootingController::GetFireRate() const {
    const float multiplier = _weaponBonusesService ? _weaponBonusesService->GetFireRateMultiplier() : 1.f;
    const WeaponStaticModel* record = _weapon ? _weapon->StaticModel() : nullptr;
    // With no weapon or record the rate is 0, which makes the interval between attacks infinite,
    // so CanShoot stays false.
    return multiplier * (record ? record->FireRate() : 0.f);
}

float WeaponShootingController::ShootAnimationSpeed() const {
    if (!_shootAnimation)
        return 0;
    // A clip of 1 s at 2 shots a second has an interval of 0.5 s and plays at speed 2; a rate of 0
    // gives speed 0.
    return _shootAnimation->Length() / TimeBetweenAttacks();
}

void WeaponShootingController::Initialize(WeaponController& weapon, IWeaponHolder& holder) {
    _weapon = &weapon;
    _holder = &holder;
    // Only the count is reset and nothing goes back to the pool here, so Dispose must run first if
    // rounds are still in flight.
    _spawnedProjectiles = 0;
    // A weapon's first shots, which may come well into a level, find room for the ids of their rounds.
    if (_projectileTemplate) {
        _nextProjectileID.reserve(ID_ROOM);
        _impactID.reserve(ID_ROOM);
        if (_spawnedProjectileIDs.size() < 2)
            _spawnedProjectileIDs.resize(2);
        for (std::string& id : _spawnedProjectileIDs)
            id.reserve(ID_ROOM);
    }
}

Vec3 WeaponShootingController::Forward() const {
    return _holder ? _holder->Forward() : GetTransform().Forward();
}

bool WeaponShootingController::CanShootToTarget(Engine::SceneObject* target) const {
    return target && CanShoot() && IsTargetInRange(*target);
}

bool WeaponShootingController::IsTargetInRange(const Engine::SceneObject& target) const {
    if (!_hasLimitedRange)
        return true;
    const Vec3 from = _holder ? _holder->HolderObject().GetTransform().Position() : GetTransform().Position();
    return glm::distance(from, target.GetTransform().Position()) <= _range;
}

IWeaponProjectile* WeaponShootingController::Shoot(Engine::SceneObject* target) {
    return target ? ShootProjectile(*target) : nullptr;
}

IWeaponProjectile* WeaponShootingController::ShootProjectile(Engine::SceneObject& target) {
    // Looks on the target object itself, not on its parents, so callers must pass the object that
    // carries the component.
    IProjectileTarget* projectileTarget = target.GetComponent<IProjectileTarget>();
    if (!projectileTarget) {
        Log::Error("Unable to shoot to {}, it's not an IProjectileTarget. ({})", target.Name(), target.Path());
        return nullptr;
    }
    Core::GlobalPoolSystem* pools = _pools.Get();
    if (!pools || !_projectileTemplate)
        return nullptr;
    GenerateProjectileUniqueID(_nextProjectileID);
    const std::string& id = _nextProjectileID;
    const Transform& firePoint = _firePoint ? *_firePoint : GetTransform();
    const Ref<SceneObject> object = pools->Spawn(_projectileTemplate, id, firePoint.Position(), firePoint.Rotation());
    if (!object)
        return nullptr;
    // The projectile reports its object's name as its id, so the name must equal the pool key or
    // the later despawn would miss it.
    object->SetName(id);
    auto* projectile = object->GetComponent<IWeaponProjectile>();
    // The object is already out of the pool at this point and not yet in the table, so it is
    // handed back here, where its id is still known.
    if (!projectile) {
        pools->Despawn(id);
        Log::Error("#Weapons# The projectile template {} carries no projectile", _projectileTemplate->Name());
        return nullptr;
    }
    // With 2 rounds in flight and 3 texts in the table, the third text is overwritten; with 3 in
    // flight the table grows by one.
    if (_spawnedProjectiles == _spawnedProjectileIDs.size())
        _spawnedProjectileIDs.emplace_back(id);
    else
        _spawnedProjectileIDs[_spawnedProjectiles] = id;
    ++_spawnedProjectiles;
    const WeaponStaticModel* record = _weapon ? _weapon->StaticModel() : nullptr;
    // The id is in the table before the launch makes this controller the listener, so a report
    // from the projectile can find its entry.
    projectile->LaunchToTarget(*projectileTarget, firePoint.Position(), record ? record->ProjectileSpeed() : 0.f,
                               record ? record->ProjectileKnockback() : 0.f, this);
    // Reached only after a launch, so a failed shot does not cost the weapon its interval.
    _timeSinceLastShoot = 0;
    PlayShootFeedback();
    return projectile;
}

std::string WeaponShootingController::GenerateProjectileUniqueID() {
    std::string id;
    GenerateProjectileUniqueID(id);
    return id;
}

void WeaponShootingController::GenerateProjectileUniqueID(std::string& id) {
    id = "Projectile_";
    Engine::AppendNewUuid(id);
}

void WeaponShootingController::PlayShootFeedback() {
    if (_shootFeedback)
        _shootFeedback->Play();
}

void WeaponShootingController::PlayNoAmmoFeedback() {
    if (_noAmmoFeedback)
        _noAmmoFeedback->Play();
}

void WeaponShootingController::OnProjectileImpactsTarget(IWeaponProjectile& projectile, IProjectileTarget& target) {
    // The id first: the despawn may reuse the projectile at once. It is kept in a text that keeps its room.
    std::string id = std::move(_impactID);
    id = projectile.UniqueID();
    TryDoDamage(target.SceneObject());
    DespawnProjectile(id);
    _impactID = std::move(id);
}

void WeaponShootingController::OnProjectileTimeOut(IWeaponProjectile& projectile) {
    DespawnProjectile(projectile.UniqueID());
}

void WeaponShootingController::DespawnProjectile(std::string_view projectileId) {
    if (Core::GlobalPoolSystem* pools = _pools.Get())
        pools->Despawn(projectileId);
    // The texts change places, so that each keeps its room.
    const auto spawned = _spawnedProjectileIDs.begin() + static_cast<std::ptrdiff_t>(_spawnedProjectiles);
    // Searches only the entries in flight, as the spare texts behind them may still hold old ids.
    // An id that is not found leaves the count as it is.
    const auto found = std::find(_spawnedProjectileIDs.begin(), spawned, projectileId);
    if (found == spawned)
        return;
    // With A, B and C in flight, removing B turns the table into A, C, B and the count into 2: the
    // rest keep their order and B's text becomes the first spare.
    std::rotate(found, found + 1, spawned);
    --_spawnedProjectiles;
}

void WeaponShootingController::TryDoDamage(Engine::SceneObject& target) {
    // A target without a resolver, such as a mark on the ground, simply takes no damage.
    const auto* resolver = target.GetComponent<ICharacterControllerResolver>();
    if (resolver && _characterAttributesUseCases && _weapon)
        _characterAttributesUseCases->DoDamageToCharacter(resolver->Id(), _weapon->Damage());
}

void WeaponShootingController::Dispose() {
    // Goes straight to the pool rather than through DespawnProjectile, which would reorder the
    // table while this loop walks it.
    if (Core::GlobalPoolSystem* pools = _pools.Get())
        for (const std::string& id : SpawnedProjectileIDs())
            pools->Despawn(id);
    _spawnedProjectiles = 0;
}

// Melee.

void MeleeWeaponShootingController::Describe(Type<MeleeWeaponShootingController>& type) {
    type.Base<WeaponShootingController>();
}

void MeleeWeaponShootingController::DealDamageToClosestTarget() {
    if (!_holder)
        return;
    // Neither reads nor restarts the shot timer; the caller decides when the blow falls. Without a
    // limited range the search reaches UNLIMITED_RANGE.
    if (Engine::SceneObject* target = CharacterWeapons::FindBestTargetToAttack(_holder->HolderObject(), Range()))
        TryDoDamage(*target);
}

// The projectile.

void WeaponProjectile::Describe(Type<WeaponProjectile>& type) {
    type.Field<&WeaponProjectile::_rb>("rb");
    type.Field<&WeaponProjectile::_reachThreshold>("reachThreshold");
    type.Field<&WeaponProjectile::_isVolley>("isVolley");
    type.Field<&WeaponProjectile::_volleyForce>("volleyForce");
    type.Field<&WeaponProjectile::_volleyDuration>("volleyDuration");
    type.Field<&WeaponProjectile::_volleyCurve>("volleyCurve");
}

void WeaponProjectile::OnCreate() {
    // A body set in the template wins over the one found on the object. With neither, the
    // projectile is moved through its transform.
    if (!_rb)
        _rb = GetComponent<Engine::Rigidbody>();
    if (_rb) {
        // Fly works out the whole velocity itself, the lob included, so gravity would pull the
        // projectile off that path.
        _rb->SetUseGravity(false);
        _rb->SetContinuous(true);
        _rb->SetInterpolate(true);
    }
}

void WeaponProjectile::LaunchToTarget(IProjectileTarget& target, Vec3 origin, float speed, float knockbackForce,
                                      IWeaponProjectileEventsListener* listener) {
    _target = &target;
    _targetObject = &target.SceneObject();
    // The object is reused, so the colliders of its previous target must go first. Inactive ones
    // are gathered too, since they may be turned on during the flight.
    _targetColliders.clear();
    _targetObject->ForEachComponentInChildren<Engine::Collider>(
        Search::IncludeInactive, [this](Engine::Collider& collider) { _targetColliders.emplace_back(&collider); });
    if (_rb)
        _rb->MovePosition(origin);
    GetTransform().SetPosition(origin);
    _eventsListener = listener;
    _projectileSpeed = speed;
    _knockbackForce = knockbackForce;
    // Clears what the last flight left behind; a flag still set from an earlier hit would keep Fly
    // from moving at all.
    _hasReachedTarget = false;
    _isFlying = true;
    _elapsedTime = 0;
    _lastPosition = origin;
    // The trails of the engine's particles start afresh with each launch.
    Owner().ForEachComponentInChildren<Engine::ParticleSystem>(Search::IncludeInactive,
                                                               [](Engine::ParticleSystem& trail) { trail.Clear(); });
    // Comes last, when target, listener and timer are all set; a disable after this point would
    // wipe the target and listener again.
    Owner().SetActive(true);
}

void WeaponProjectile::OnDisable() {
    // Cuts a returned projectile off from its last shot, so that a late step or trigger can
    // neither move it nor reach the former listener.
    _isFlying = false;
    _target = nullptr;
    _targetObject = nullptr;
    _eventsListener = nullptr;
}

void WeaponProjectile::OnFixedUpdate() {
    Fly(Time::FixedDelta);
}

void WeaponProjectile::Fly(float deltaTime) {
    if (!_isFlying || _hasReachedTarget)
        return;
    _elapsedTime += deltaTime;
    // A target whose object has gone is not followed further; the flight then only runs out.
    if (!_targetObject)
        _target = nullptr;
    // Once the target is gone the last impact point stays in use: the projectile still heads
    // there, but can no longer hit and ends by time-out.
    if (_target)
        _impactPoint = _target->ImpactPoint();
    const Vec3 position = _rb ? _rb->Position() : GetTransform().Position();
    const Vec3 towards = _impactPoint - position;
    const float distance = glm::length(towards);
    _directionToTarget = distance <= TINY ? Vec3(0) : towards / distance;
    _velocity = _directionToTarget * _projectileSpeed;
    if (_isVolley) {
        // With a duration of 2 s, 0.5 s of flight gives t = 0.25. Past the duration t stays at 1,
        // and a duration of 0 starts there.
        const float t = std::clamp(_volleyDuration > 0 ? _elapsedTime / _volleyDuration : 1.f, 0.f, 1.f);
        // Adds rise on top of the homing velocity: a curve value of 0.5 with a force of 10 gives 5
        // units a second upwards. The direction kept for the knockback leaves this out.
        _velocity += AxisUp * _volleyCurve.Evaluate(t) * _volleyForce;
    }
    const Vec3 next = position + _velocity * deltaTime;
    const float step = glm::length(next - position);
    // A step can be longer than the reach threshold: at speed 20 and 0.02 s it covers 0.4 against
    // a default of 0.05. The path is therefore swept by a ray, or the projectile could jump over
    // its target.
    if (_target && step > TINY) {
        const Ray ray{position, (next - position) / step};
        // The ray of every layer can stop at the target only where a collider of the target's lies within the step,
        // and each of those alone is far quicker to ask: the ray of every layer is asked only then. The world is
        // brought up to date at the same moment either way, as what the steps of physics find depends on it.
        Physics::SyncTransforms();
        const auto meets = [&](const Ref<Engine::Collider>& collider) {
            return collider && Physics::Raycast(ray, step, *collider);
        };
        // The second ray finds what is struck first. If that is something other than the target,
        // this is no hit and the step goes on as usual.
        if (std::ranges::any_of(_targetColliders, meets))
            if (const auto hit = Physics::Raycast(ray, step, LayerMask::Everything(), QueryTriggers::Ignore);
                hit && hit->collider && TargetOf(*hit->collider) == _target) {
                // Moved to the contact point before the report, so the listener finds the
                // projectile where it landed. The return matters as well, since the listener may
                // have given it back to the pool by then.
                MoveTo(hit->point);
                Collide();
                return;
            }
    }
    MoveTo(next);
    // A zero velocity has no direction to look along, so the last rotation is kept.
    if (glm::length(_velocity) >= TINY)
        GetTransform().SetRotation(LookRotation(_velocity));
    _lastPosition = position;
    // The distance was measured before this step's move, so an arrival within the threshold is
    // noticed one step later. This also serves targets without colliders. A hit takes precedence
    // over a time-out in the same step.
    if (_target && distance < _reachThreshold)
        Collide();
    else if (_elapsedTime >= TIME_LIMIT && _eventsListener)
        _eventsListener->OnProjectileTimeOut(*this);
}

void WeaponProjectile::MoveTo(Vec3 position) {
    // Writes to the same place Fly reads the position from: the body if there is one, otherwise
    // the transform.
    if (_rb)
        _rb->MovePosition(position);
    else
        GetTransform().SetPosition(position);
}

bool WeaponProjectile::IsTarget(const Engine::Collider& collider) const {
    // Compares the target component itself, so brushing past another character does not count as a
    // hit.
    return _target && !_hasReachedTarget && TargetOf(collider) == _target;
}

void WeaponProjectile::OnTriggerEnter(Engine::Collider& other) {
    // Catches contact with the target's trigger colliders, which the sweep in Fly ignores.
    if (IsTarget(other))
        Collide();
}

void WeaponProjectile::Collide() {
    if (_hasReachedTarget || !_target)
        return;
    // Set before anyone is told, because the sweep, the threshold and the trigger can all lead
    // here; one launch reports at most one hit.
    _hasReachedTarget = true;
    // Must precede the report: a listener that despawns the projectile disables it, which clears
    // the target the knockback needs.
    ApplyKnockback();
    if (_eventsListener)
        _eventsListener->OnProjectileImpactsTarget(*this, *_target);
}

void WeaponProjectile::ApplyKnockback() {
    // Without a positive force nothing happens to the target here: its walk goes on and no event
    // is sent.
    if (_knockbackForce <= 0 || !_target)
        return;
    Engine::SceneObject& target = _target->SceneObject();
    // The walk stops first: a walk stopped after the blow would take the blow's speed away with its own.
    auto* character = target.GetComponent<DrovaneCharacterControllerBehaviour>();
    ICharacterBrain* brain = character ? character->Brain() : nullptr;
    if (brain && brain->CanBePushedByProjectiles()) {
        if (ICharacterController* bound = character->BoundCharacter())
            bound->CancelWalk();
        brain->SendEvent("PushAway");
    }
    // Needs only a body, not a character or a brain. The push follows the straight line to the
    // impact point from the latest step: direction (1, 0, 0) with a force of 3 gives an impulse of
    // (3, 0, 0).
    if (auto* body = target.GetComponent<Engine::Rigidbody>())
        body->AddForce(_directionToTarget * _knockbackForce, Engine::ForceMode::Impulse);
}

} // namespace Velkaro::Drovane
