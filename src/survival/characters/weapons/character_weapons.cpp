/*
 * Equips a character with a pooled weapon and runs its attacks as a loop between frames and
 * animation. While no attack is under way, a tick looks for a target in sight and starts the
 * attack animation; the clip's events then come back through the second component to fire the shot
 * and end the attack. `_isAttacking` links the two halves: it is set as the animation starts and
 * holds off further searches until it is cleared. Initialization has to come first, because the
 * pool id, the grips and the stamina checks rest on the character given there.
 */
#include "survival/characters/weapons/character_weapons.h"

#include "engine/animation/feedback_player.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/render/particle_system.h"
#include "engine/scene/transform.h"
#include "kernel/pools/global_pool_system.h"
#include "survival/characters/controllers/drovane_characters.h"
#include "survival/characters/vision/character_vision.h"
#include "survival/characters/weapons/shooting_controllers.h"
#include "survival/characters/weapons/weapon_ports.h"
#include "survival/characters/weapons/weapons.h"

namespace Velkaro::Drovane {
namespace {

/// The brain of the character on this object, if it is one.
ICharacterBrain* BrainOf(const Engine::SceneObject& object) {
    return object.GetComponent<ICharacterBrain>();
}

/// `object.GetComponent<T>()`, kept: the first component of a class stays the first until it goes.
template <class T>
T* Remembered(Ref<T>& kept, const Engine::SceneObject& object) {
    // An empty result does not count as found: an object without the component is asked again at
    // the next call, so one added later is still noticed.
    if (T* found = kept.Get())
        return found;
    T* found = object.GetComponent<T>();
    kept = found;
    return found;
}

// The bound is inclusive and height counts: an offset of (3, 4, 0) is a distance of 5, which
// passes at range 5 and fails at 4.9.
bool InRange(const Engine::SceneObject& attackerObject, const Engine::SceneObject& target, float range) {
    return glm::distance(attackerObject.GetTransform().Position(), target.GetTransform().Position()) <= range;
}

} // namespace

void CharacterWeapons::Describe(Type<CharacterWeapons>& type) {
    type.Field<&CharacterWeapons::_initialWeapon>("initialWeapon");
    type.Inject<&CharacterWeapons::_pools>();
    type.InjectOptional<&CharacterWeapons::_boundSettings>();
}

// Bound settings win at every call. Loaded ones are kept; a load that gave nothing is tried again
// at the next call.
const WeaponsSettings* CharacterWeapons::Settings() const {
    if (const WeaponsSettings* bound = _boundSettings.Get())
        return bound;
    if (!_loadedSettings)
        _loadedSettings = WeaponsSettings::GetSettings();
    return _loadedSettings.get();
}

void CharacterWeapons::Initialize(IDrovaneCharacterController& character, Engine::Transform* weaponLeftGripParent,
                                  Engine::Transform* weaponRightGripParent) {
    _character = &character;
    _player = dynamic_cast<PlayerCharacter*>(&character);
    _weaponLeftGripParent = weaponLeftGripParent;
    _weaponRightGripParent = weaponRightGripParent;
    _isAttacking = false;
    _isAttackingAllowed = true;
    // Comes last because equipping already reads the character and the grips. A weapon from an
    // earlier use has to be disposed of before a character with another id is given, since its
    // pool id is rebuilt from the character at hand.
    UseWeapon(_initialWeapon);
}

IWeaponShootingController* CharacterWeapons::CurrentShooting() const {
    return _currentWeapon ? _currentWeapon->Shooting() : nullptr;
}

Engine::SceneObject* CharacterWeapons::FindBestTargetToAttack(float range) const {
    return FindBestTargetToAttack(Owner(), range);
}

bool CharacterWeapons::CurrentWeaponHasAmmo() const {
    const IAmmoController* ammo = _currentWeapon ? _currentWeapon->Ammo() : nullptr;
    return ammo && ammo->HasAmmo();
}

// Keeps characters with the same weapon type apart in the pool: a P92 held by character 7 gets
// "P927". The text is rebuilt at each call, so spawn and despawn agree only while type and
// character stay the same between them.
std::string CharacterWeapons::WeaponPoolSpawnId() const {
    return EnumName(_currentWeaponType) + std::to_string(_character ? _character->Id() : 0);
}

int CharacterWeapons::HolderId() const {
    return _character ? _character->Id() : -1;
}

Vec3 CharacterWeapons::Forward() const {
    if (_character && _character->Navigator())
        return _character->Navigator()->Forward();
    return _currentWeapon ? _currentWeapon->GetTransform().Forward() : GetTransform().Forward();
}

void CharacterWeapons::UseWeapon(eWeaponType weaponType) {
    // Has to run before `_currentWeaponType` changes, as the old weapon's pool id is derived from
    // that type. The failures below then leave the hands empty.
    DespawnCurrentWeapon();
    const WeaponsSettings* settings = Settings();
    const Ref<SceneObject> weaponTemplate = settings ? settings->GetWeaponTemplate(weaponType) : nullptr;
    if (!weaponTemplate) {
        Log::Error("#Weapons# No weapon template found for {}, add it to the weapons settings", EnumName(weaponType));
        return;
    }
    _currentWeaponType = weaponType;
    const Ref<SceneObject> object = _pools->Spawn(weaponTemplate, WeaponPoolSpawnId());
    WeaponController* weapon = object ? object->GetComponent<WeaponController>() : nullptr;
    if (!weapon) {
        // A copy without a weapon is handed back here, because `_currentWeapon` is still null and
        // `DespawnCurrentWeapon` would skip it later.
        if (object)
            _pools->Despawn(WeaponPoolSpawnId());
        Log::Error("#Weapons# The weapon template of {} carries no weapon", EnumName(weaponType));
        return;
    }
    _currentWeapon = weapon;
    Transform* grip = weapon->GripType() == WeaponController::eGripType::RightHand ? _weaponRightGripParent.Get()
                                                                                   : _weaponLeftGripParent.Get();
    object->SetParent(grip ? &grip->Owner() : &Owner(), Keep::LocalPose);
    // A pooled copy may still have the pose of an earlier use; zero offset and the identity
    // rotation (w first) put it exactly on the grip.
    object->GetTransform().SetLocalPosition(Vec3(0));
    object->GetTransform().SetLocalRotation(Quat(1, 0, 0, 0));
    weapon->Initialize(*this);
    ICharacterAnimations* animations = _character ? _character->Animations() : nullptr;
    if (animations && weapon->AnimatorOverrideForCharacter())
        animations->ApplyOverride(weapon->AnimatorOverrideForCharacter());
    if (animations && weapon->Shooting())
        animations->SetAttackAnimationSpeed(weapon->Shooting()->ShootAnimationSpeed());
}

void CharacterWeapons::DespawnCurrentWeapon() {
    WeaponController* weapon = _currentWeapon.Get();
    if (!weapon)
        return;
    // Disposed while it is still this character's; once despawned, the copy may be given out
    // again.
    weapon->Dispose();
    // The pool hands back only the copy in use under this id, never one that is already on its way back.
    if (Core::GlobalPoolSystem* pools = _pools.Get())
        pools->Despawn(WeaponPoolSpawnId());
    _currentWeapon = nullptr;
}

void CharacterWeapons::Tick(float deltaTime) {
    WeaponController* weapon = _currentWeapon.Get();
    if (!weapon)
        return;
    weapon->Tick(deltaTime);
    if (!CanShootWeapon())
        return;
    // Sight is refreshed just ahead of the search, and not here on frames that cannot attack. The
    // search at the shot uses the list as it stands then.
    if (ICharacterBrain* brain = Remembered(_ownBrain, Owner()); brain && brain->Vision())
        brain->Vision()->Refresh();
    const float range = weapon->Shooting() ? weapon->Shooting()->Range() : 0.f;
    Engine::SceneObject* target = FindOwnBestTarget(range);
    if (target && weapon->CanShootToTarget(target))
        Attack(*target);
}

bool CharacterWeapons::CanShootWeapon() const {
    WeaponController* weapon = _currentWeapon.Get();
    if (!weapon || _isAttacking || !_isAttackingAllowed)
        return false;
    if (_player && weapon->StaticModel() && _player->Stamina()) {
        // A cost of 10 is refused at 10 stamina and allowed at 10.5; a cost of 0 passes even at 0.
        // Ammunition is not asked about here.
        const float cost = weapon->StaticModel()->StaminaCost();
        if (cost > 0 && cost >= _player->Stamina()->CurrentStamina())
            return false;
    }
    return true;
}

void CharacterWeapons::Attack(Engine::SceneObject& target) {
    if (!_currentWeapon || _isAttacking || !_isAttackingAllowed)
        return;
    _currentTarget = &target;
    // Set before the animation starts, so that a finish event raised during that call clears it
    // and is not overwritten afterwards.
    _isAttacking = true;
    if (ICharacterAnimations* animations = _character ? _character->Animations() : nullptr)
        animations->PlayAttackAnimation();
}

void CharacterWeapons::CancelAttack() {
    _isAttacking = false;
    if (ICharacterAnimations* animations = _character ? _character->Animations() : nullptr)
        animations->CancelAttackAnimation();
}

// Forbidding stops an attack under way. Allowing starts none by itself; that is left to the next
// tick that finds a target.
void CharacterWeapons::SetIsAttackingAllowed(bool isAttackingAllowed) {
    if (_isAttackingAllowed == isAttackingAllowed)
        return;
    _isAttackingAllowed = isAttackingAllowed;
    if (!isAttackingAllowed && _isAttacking)
        CancelAttack();
}

void CharacterWeapons::ShowWeapon() {
    if (_currentWeapon)
        _currentWeapon->Owner().SetActive(true);
}

void CharacterWeapons::HideWeapon() {
    if (_currentWeapon)
        _currentWeapon->Owner().SetActive(false);
}

// Takes any object, so its lookups are made afresh at each call. An object without weapons may
// still search; one without a brain or vision finds nothing.
Engine::SceneObject* CharacterWeapons::FindBestTargetToAttack(const Engine::SceneObject& attackerObject, float range) {
    const auto* weapons = attackerObject.GetComponent<ICharacterWeapons>();
    if (weapons && !weapons->IsAttackingAllowed())
        return nullptr;
    ICharacterBrain* brain = BrainOf(attackerObject);
    CharacterVision* vision = brain ? brain->Vision() : nullptr;
    if (!vision)
        return nullptr;
    for (const Ref<Engine::SceneObject>& object : vision->ObjectsInVision())
        if (object && IsValidTarget(attackerObject, *object, range))
            return object.Get();
    return nullptr;
}

bool CharacterWeapons::IsValidTarget(const Engine::SceneObject& attackerObject, const Engine::SceneObject& target,
                                     float range) {
    if (!target.IsActiveInHierarchy())
        return false;
    const ICharacterBrain* brain = BrainOf(target);
    if (!brain || brain->IsDead())
        return false;
    return InRange(attackerObject, target, range);
}

// Its answers have to match those of the static search, so a change to what makes a target valid
// belongs in both places.
Engine::SceneObject* CharacterWeapons::FindOwnBestTarget(float range) {
    const Engine::SceneObject& attackerObject = Owner();
    const ICharacterWeapons* weapons = Remembered(_ownWeapons, attackerObject);
    if (weapons && !weapons->IsAttackingAllowed())
        return nullptr;
    ICharacterBrain* brain = Remembered(_ownBrain, attackerObject);
    CharacterVision* vision = brain ? brain->Vision() : nullptr;
    if (!vision)
        return nullptr;
    for (const Ref<Engine::SceneObject>& object : vision->ObjectsInVision()) {
        if (!object || !object->IsActiveInHierarchy())
            continue;
        const ICharacterBrain* targetBrain = BrainOfTarget(*object);
        if (targetBrain && !targetBrain->IsDead() && InRange(attackerObject, *object, range))
            return object.Get();
    }
    return nullptr;
}

ICharacterBrain* CharacterWeapons::BrainOfTarget(const Engine::SceneObject& target) {
    // The brain has to be dropped together with the old target, or `Remembered` would return it
    // for the new one. With a single slot, a search that stops at the same first target finds it
    // again, while one that checks A and then B looks both up anew next time.
    if (_checkedTarget.Get() != &target) {
        _checkedTarget = &target;
        _checkedTargetBrain = nullptr;
    }
    return Remembered(_checkedTargetBrain, target);
}

void CharacterWeapons::ShootProjectileFromWeapon() {
    WeaponController* weapon = _currentWeapon.Get();
    if (!weapon)
        return;
    const float range = weapon->Shooting() ? weapon->Shooting()->Range() : 0.f;
    // A target that died or left the range since the animation began is passed over; if no other
    // is valid, neither shot nor stamina is spent.
    Engine::SceneObject* target = FindOwnBestTarget(range);
    if (!target)
        return;
    weapon->ShootTarget(target);
    // The stamina is paid for the shot even when the weapon was empty.
    if (_player && _player->Stamina() && weapon->StaticModel() && weapon->StaticModel()->StaminaCost() > 0)
        _player->Stamina()->ConsumeStamina(weapon->StaticModel()->StaminaCost());
}

void CharacterWeapons::DealMeleeDamage() {
    WeaponController* weapon = _currentWeapon.Get();
    if (auto* melee = weapon ? dynamic_cast<MeleeWeaponShootingController*>(weapon->Shooting()) : nullptr)
        melee->DealDamageToClosestTarget();
}

// Animation events.

void CharacterAnimationEvents::Describe(Type<CharacterAnimationEvents>& type) {
    // The texts are what the clips call, so changing one cuts off the clips that use it without
    // any compile error.
    type.Operation<&CharacterAnimationEvents::ShootProjectile>("ShootProjectile");
    type.Operation<&CharacterAnimationEvents::DealMeleeDamage>("DealMeleeDamage");
    type.Operation<&CharacterAnimationEvents::FinishAttack>("FinishAttack");
    type.Operation<&CharacterAnimationEvents::PlayWeaponFX>("PlayWeaponFX");
    type.Operation<&CharacterAnimationEvents::PlayWeaponFeedback>("PlayWeaponFeedback");
    type.Operation<&CharacterAnimationEvents::SpawnFinished>("SpawnFinished");
    type.Operation<&CharacterAnimationEvents::HitTreeWithAxe>("HitTreeWithAxe");
}

CharacterWeapons* CharacterAnimationEvents::Weapons() {
    // Looked for up the hierarchy and then kept; while nothing is found, the search repeats at the
    // next event.
    if (!_weapons)
        _weapons = Owner().GetComponentInParent<CharacterWeapons>();
    return _weapons.Get();
}

DrovaneCharacterControllerBehaviour* CharacterAnimationEvents::Character() {
    if (!_character)
        _character = Owner().GetComponentInParent<DrovaneCharacterControllerBehaviour>();
    return _character.Get();
}

void CharacterAnimationEvents::ShootProjectile() {
    if (CharacterWeapons* weapons = Weapons())
        weapons->ShootProjectileFromWeapon();
}

void CharacterAnimationEvents::DealMeleeDamage() {
    if (CharacterWeapons* weapons = Weapons())
        weapons->DealMeleeDamage();
}

// Frees the next tick to attack. `CanShootWeapon` stays false until the flag is cleared, so an
// attack clip that runs to its end needs this event.
void CharacterAnimationEvents::FinishAttack() {
    if (CharacterWeapons* weapons = Weapons())
        weapons->FinishAttack();
}

void CharacterAnimationEvents::PlayWeaponFX(const std::string& fxName) {
    CharacterWeapons* weapons = Weapons();
    WeaponController* weapon = weapons ? weapons->CurrentWeapon() : nullptr;
    if (!weapon)
        return;
    // Inactive children are included because the effect is started by switching its object on. The
    // first match ends the search; an unknown name does nothing.
    for (Engine::ParticleSystem* fx :
         weapon->Owner().GetComponentsInChildren<Engine::ParticleSystem>(Search::IncludeInactive))
        if (fx->Name() == fxName) {
            fx->Owner().SetActive(true);
            return;
        }
}

void CharacterAnimationEvents::PlayWeaponFeedback(const std::string& feedbackName) {
    CharacterWeapons* weapons = Weapons();
    WeaponController* weapon = weapons ? weapons->CurrentWeapon() : nullptr;
    if (!weapon)
        return;
    for (Engine::FeedbackPlayer* feedback :
         weapon->Owner().GetComponentsInChildren<Engine::FeedbackPlayer>(Search::IncludeInactive))
        if (feedback->Name() == feedbackName) {
            feedback->Play();
            return;
        }
}

void CharacterAnimationEvents::SpawnFinished() {
    DrovaneCharacterControllerBehaviour* character = Character();
    if (ICharacterBrain* brain = character ? character->Brain() : nullptr)
        brain->SendEvent("Starter");
}

// Goes to the brain alone: the weapon takes no part, and no damage is dealt from here.
void CharacterAnimationEvents::HitTreeWithAxe() {
    DrovaneCharacterControllerBehaviour* character = Character();
    if (ICharacterBrain* brain = character ? character->Brain() : nullptr)
        brain->SendEvent("HitTreeWithAxe");
}

} // namespace Velkaro::Drovane
