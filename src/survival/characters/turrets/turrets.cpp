/*
 * Runs a turret from sight to shot. Vision events fill a map of enemies by id; every step prunes
 * the dead, picks the nearest, turns the muzzle and, when the weapon allows, starts the shoot
 * animation. The projectile leaves later, when the clip's event comes back through
 * TurretAnimationEvents to ShootProjectileFromWeapon. Until Initialize has run, steps do nothing,
 * and Dispose stops them again. The attacking flag joins the two halves: set when the animation
 * starts, it holds back further attacks until the shot event clears it.
 */
#include "survival/characters/turrets/turrets.h"

#include "engine/animation/animator.h"
#include "engine/crypto/hashes.h"
#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "engine/scene/transform.h"
#include "survival/characters/enemies/enemy_type.h"
#include "survival/characters/framework/character_ports.h"
#include "survival/characters/vision/character_vision.h"
#include "survival/characters/weapons/weapons.h"
#include "survival/world/components/components_system.h"

namespace Velkaro::Drovane {

void TurretBehaviour::Describe(Type<TurretBehaviour>& type) {
    type.InjectOptional<&TurretBehaviour::_charactersSystem>();
    type.Field<&TurretBehaviour::_muzzleParent>("muzzleParent");
    type.Field<&TurretBehaviour::_firePoint>("firePoint");
    type.Field<&TurretBehaviour::_weaponController>("weaponController");
    type.Operation<&TurretBehaviour::OnCharacterEnterVision>("OnCharacterEnterVision");
    type.Operation<&TurretBehaviour::OnCharacterExitVision>("OnCharacterExitVision");
}

Vec3 TurretBehaviour::Forward() const {
    // Without a fire point the turret's own transform gives the direction.
    return (_firePoint ? *_firePoint : GetTransform()).Forward();
}

void TurretBehaviour::Initialize() {
    if (_weaponController)
        _weaponController->Initialize(*this);
    _animations = GetComponent<TurretAnimations>();
    _enemiesInVision.clear();
    // Works as an on switch, not as a count: it is true from here until Dispose, even while the
    // map is empty, and both the enter handler and Step refuse to work without it.
    _hasEnemiesInVision = true;
    _isAttacking = false;
    _vision = GetComponent<CharacterVision>();
    if (_vision) {
        // Cleared before subscribing, so that a second Initialize does not make each handler run
        // twice. This also removes whatever else was subscribed to these events.
        _vision->OnObjectEntersVision().Clear();
        _vision->OnObjectLeavesVision().Clear();
        _vision->OnObjectEntersVision().Add({this, &TurretBehaviour::OnCharacterEnterVision});
        _vision->OnObjectLeavesVision().Add({this, &TurretBehaviour::OnCharacterExitVision});
    }
    _isInitialized = true;
}

void TurretBehaviour::Dispose() {
    if (_weaponController)
        _weaponController->Dispose();
    _animations = nullptr;
    _enemiesInVision.clear();
    _hasEnemiesInVision = false;
    _nearestEnemy = {};
    if (_vision) {
        _vision->OnObjectEntersVision().Clear();
        _vision->OnObjectLeavesVision().Clear();
    }
    _vision = nullptr;
    _isInitialized = false;
}

bool TurretBehaviour::IsDead(const IDrovaneEnemyCharacterController& enemy) {
    const ICharacterBrain* brain = enemy.Brain();
    // An enemy without a brain counts as alive.
    return brain && brain->IsDead();
}

void TurretBehaviour::OnCharacterEnterVision(Engine::SceneObject& obj) {
    const auto* detectable = obj.GetComponent<ICharacterSensorDetectable>();
    const auto* resolver = obj.GetComponent<ICharacterControllerResolver>();
    if (!detectable || !resolver || !_hasEnemiesInVision)
        return;
    const std::shared_ptr<ICharacterController> character =
        _charactersSystem ? _charactersSystem->Find(resolver->Id()) : nullptr;
    // The cast looks at the same object the shared pointer owns. A missing character gives null
    // here too, so one test below covers unknown ids and characters that are not enemies.
    auto* enemy = dynamic_cast<IDrovaneEnemyCharacterController*>(character.get());
    if (!enemy || EnemyUtils::IsAnimal(enemy->EnemyType()))
        return;
    // The map keeps a weak pointer beside the raw one; the raw one may be used only through Get,
    // which returns null once the character is gone.
    _enemiesInVision.emplace(enemy->Id(), HeldEnemy{character, enemy});
}

void TurretBehaviour::OnCharacterExitVision(Engine::SceneObject& obj) {
    const auto* detectable = obj.GetComponent<ICharacterSensorDetectable>();
    const auto* resolver = obj.GetComponent<ICharacterControllerResolver>();
    // Erased by the resolver's id alone, without asking the characters system, so an enemy that
    // the system no longer knows can still be taken out.
    if (detectable && resolver)
        _enemiesInVision.erase(resolver->Id());
}

void TurretBehaviour::CleanDeadEnemies() {
    // Ids are gathered first and erased afterwards, so the map does not change while it is being
    // walked.
    std::vector<int> gone;
    for (const auto& [id, held] : _enemiesInVision) {
        const IDrovaneEnemyCharacterController* enemy = held.Get();
        if (!enemy || IsDead(*enemy))
            gone.push_back(id);
    }
    for (int id : gone)
        _enemiesInVision.erase(id);
}

IDrovaneEnemyCharacterController* TurretBehaviour::GetNearestEnemy() const {
    IDrovaneEnemyCharacterController* nearest = nullptr;
    float nearestDistance = 0;
    const Vec3 position = GetTransform().Position();
    for (const auto& [id, held] : _enemiesInVision) {
        IDrovaneEnemyCharacterController* enemy = held.Get();
        if (!enemy || IsDead(*enemy))
            continue;
        const Vec3 offset = enemy->GetPosition(ICharacterPositions::CENTER) - position;
        // Squared distances order the same way as real ones and save the root: an offset of (3, 0,
        // 4) compares as 25.
        const float distance = glm::dot(offset, offset);
        // The strict comparison keeps the first of two equally near enemies, so the choice does
        // not flip within one walk of the map.
        if (!nearest || distance < nearestDistance) {
            nearest = enemy;
            nearestDistance = distance;
        }
    }
    return nearest;
}

IDrovaneEnemyCharacterController* TurretBehaviour::NearestEnemy() const {
    return _nearestEnemy.Get();
}

void TurretBehaviour::OnUpdate() {
    Step(Time::Delta());
}

void TurretBehaviour::Step(float deltaTime) {
    if (!_isInitialized || !_hasEnemiesInVision)
        return;
    CleanDeadEnemies();
    IDrovaneEnemyCharacterController* nearest = GetNearestEnemy();
    // Reset before the early return, so that a step without a target leaves no stale one for
    // NearestEnemy or a late shot event.
    _nearestEnemy = {};
    if (!nearest)
        return;
    // Copies the weak entry rather than the raw pointer, because the shot event reads it in a
    // later call, when the enemy may be gone. The lookup finds its key as the entry was stored
    // under the same id.
    _nearestEnemy = _enemiesInVision.at(nearest->Id());
    if (_muzzleParent)
        _muzzleParent->LookAt(nearest->GetPosition(ICharacterPositions::CENTER));
    WeaponController* weapon = _weaponController.Get();
    if (!weapon)
        return;
    // The weapon is ticked only in steps that have a target, and before it is asked whether it can
    // shoot, so the answer takes this step's time into account.
    weapon->Tick(deltaTime);
    if (weapon->CanShoot() && weapon->CanShootToTarget(nearest->SceneObject()))
        Attack();
}

void TurretBehaviour::Attack() {
    // Step calls this again in each frame in which the weapon could shoot; while an attack is
    // under way those calls must not restart the animation.
    if (_isAttacking)
        return;
    _isAttacking = true;
    if (_animations)
        _animations->PlayShootAnimation();
}

void TurretBehaviour::ShootProjectileFromWeapon() {
    // Every shot event ends the attack, also one that finds no living target: a turret whose target died in the
    // middle of the animation would otherwise never shoot again.
    _isAttacking = false;
    IDrovaneEnemyCharacterController* nearest = _nearestEnemy.Get();
    // The target is the one chosen by the latest step, not the one that started the animation. It
    // is checked again as it may have died or gone since.
    if (!nearest || IsDead(*nearest) || !_weaponController)
        return;
    _weaponController->ShootTarget(nearest->SceneObject());
}

// Animations.

void TurretAnimations::Describe(Type<TurretAnimations>& type) {
    type.Field<&TurretAnimations::_animator>("animator");
}

void TurretAnimations::OnCreate() {
    if (!_animator)
        _animator = Owner().GetComponentInChildren<Engine::Animator>(Search::IncludeInactive);
}

void TurretAnimations::PlayShootAnimation() {
    // Searched again if creation found no animator, for a model that was attached later.
    if (!_animator)
        _animator = Owner().GetComponentInChildren<Engine::Animator>(Search::IncludeInactive);
    if (_animator)
        _animator->Play(SHOOT_PARAM);
}

void TurretAnimationEvents::Describe(Type<TurretAnimationEvents>& type) {
    type.Operation<&TurretAnimationEvents::ShootProjectile>("ShootProjectile");
}

void TurretAnimationEvents::ShootProjectile() {
    // Looked up at the first event and kept; the clip's object sits on the turret or below it.
    if (!_turret)
        _turret = Owner().GetComponentInParent<TurretBehaviour>();
    if (_turret)
        _turret->ShootProjectileFromWeapon();
}

// The cheat.

void TurretsHacks::Describe(Type<TurretsHacks>& type) {
    type.InjectOptional<&TurretsHacks::_componentsSystem>();
    type.InjectOptional<&TurretsHacks::_charactersSystem>();
    type.Field<&TurretsHacks::_turretTemplate>("turretTemplate");
    type.Operation<&TurretsHacks::SpawnTurret>("SpawnTurret");
}

void TurretsHacks::SpawnTurret() {
    if (!_componentsSystem || !_charactersSystem || !_turretTemplate)
        return;
    const std::shared_ptr<ICharacterController> player = _charactersSystem->GetPlayerCharacter();
    if (!player || !player->Navigator())
        return;
    // With the player's root at (2, 0, 5) and a forward of (0, 0, 1), the turret stands at (2, 0,
    // 8).
    const Vec3 position = player->GetPosition(ICharacterPositions::ROOT) + 3.f * player->Navigator()->Forward();
    const Ref<SceneObject> object =
        _componentsSystem->InstantiateTemplateWithPool(_turretTemplate->Owner(), Engine::NewUuid());
    if (!object)
        return;
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetRotation(Quat(1, 0, 0, 0));
    // Needed because steps are ignored before it; it also empties the enemy map and clears the
    // attacking flag that a pooled turret may bring along.
    if (auto* turret = object->GetComponent<TurretBehaviour>())
        turret->Initialize();
}

} // namespace Velkaro::Drovane
