/*
 * Spits at the spot where a target stands and leaves a slowing puddle where the projectile lands.
 * A shot places a marker object and fires at that; the impact turns the marker's name into a
 * puddle id, spawns the puddle, returns the projectile and parks the marker for reuse. A routine
 * takes the puddle away after its time. In the puddle table the first `_puddlesOut` entries are in
 * use and the rest are spares whose texts keep their memory, an order that adding and removing
 * must both preserve.
 */
#include "survival/characters/weapons/poison_spitter.h"

#include "engine/core/log.h"
#include "engine/crypto/hashes.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/reflect/type.h"
#include "engine/scene/transform.h"
#include "kernel/pools/global_pool_system.h"
#include "modules/globals/globals.h"
#include "survival/characters/framework/character_ports.h"
#include "survival/economy/effects/effect_type.h"

#include <algorithm>

namespace Velkaro::Drovane {
namespace {

constexpr float GROUND_RAY_LENGTH = 100;
// A fresh UUID follows this prefix at each spit. The full name later serves as the puddle's pool
// id, so puddles that are out together stay apart.
constexpr std::string_view TARGET_NAME_PREFIX = "Spitter Target - ";

} // namespace

Vec3 PoisonSpitterTarget::ImpactPoint() const {
    return GetTransform().Position();
}

// The puddle.

void PoisonPuddle::Describe(Type<PoisonPuddle>& type) {
    type.InjectOptional<&PoisonPuddle::_effectsSystem>();
}

void PoisonPuddle::Initialize(const std::string& id, float slowDownMultiplier) {
    _id = id;
    _poisonEffect = nullptr;
    _slowDownMultiplier = slowDownMultiplier;
}

void PoisonPuddle::Dispose() {
    _poisonEffect = nullptr;
    _id.clear();
}

// The first character to enter gets a new effect. The puddle then holds on to it until
// `Initialize` or `Dispose`, so a later entry restarts that effect's time instead of stacking a
// second one.
void PoisonPuddle::OnTriggerEnter(Engine::Collider& other) {
    if (_poisonEffect) {
        Log::Message("POISON Player Enter with routine active {}", _id);
        _poisonEffect->ResetRemainingTime();
        return;
    }
    Log::Message("POISON Player Enter Create Effect {}", _id);
    const auto* resolver = other.Owner().GetComponent<ICharacterControllerResolver>();
    if (!resolver || !_effectsSystem)
        return;
    _poisonEffect = _effectsSystem->Create({.EntityId = resolver->Id(),
                                            .EffectType = eEffectType::SPEED_BOOST,
                                            .EffectValue = _slowDownMultiplier,
                                            .EffectTime = EFFECT_SECONDS});
    if (_poisonEffect)
        _poisonEffect->ApplyEffect();
}

// The spitter.

void PoisonSpitterWeaponShootingController::Describe(Type<PoisonSpitterWeaponShootingController>& type) {
    type.Base<WeaponShootingController>();
    type.InjectOptional<&PoisonSpitterWeaponShootingController::_globalsSystem>();
    type.Field<&PoisonSpitterWeaponShootingController::_puddleTemplate>("puddleTemplate");
    type.Field<&PoisonSpitterWeaponShootingController::_groundLayerMask>("groundLayerMask");
}

// Forgets puddles and markers without returning them, so `Dispose` has to have run before a
// spitter is initialized again.
void PoisonSpitterWeaponShootingController::Initialize(WeaponController& weapon, IWeaponHolder& holder) {
    WeaponShootingController::Initialize(weapon, holder);
    // No puddle is out; the entries keep the room of their ids.
    _puddlesOut = 0;
    _spawnedTargets.clear();
    // A spitter's first spits, which come when it first sees its target, find room for their marks and puddles.
    _targetName.reserve(ID_ROOM);
    _landingID.reserve(ID_ROOM);
    _spawnedTargets.reserve(2);
    _parkedTargets.reserve(2);
    if (_spawnedPuddles.size() < 2)
        _spawnedPuddles.resize(2);
    for (SpawnedPuddle& entry : _spawnedPuddles)
        entry.id.reserve(ID_ROOM);
}

IWeaponProjectile* PoisonSpitterWeaponShootingController::Shoot(Engine::SceneObject* target) {
    const auto* positions = target ? target->GetComponent<ICharacterGetPositions>() : nullptr;
    if (!positions)
        return nullptr;
    // The root position is taken once, at the shot. The marker does not follow the target, which
    // can therefore walk away from the landing point.
    PoisonSpitterTarget& marker = SpawnTarget(positions->GetPositionFor(ICharacterPositions::ROOT));
    return WeaponShootingController::Shoot(&marker.Owner());
}

PoisonSpitterTarget& PoisonSpitterWeaponShootingController::SpawnTarget(Vec3 position) {
    PoisonSpitterTarget* marker = nullptr;
    while (!marker && !_parkedTargets.empty()) {
        // A parked marker may have been destroyed meanwhile; its reference is then null and the
        // next one is tried.
        marker = _parkedTargets.back().Get();
        _parkedTargets.pop_back();
    }
    // A text that keeps its room; the name is copied over the old one, which has the same length.
    _targetName = TARGET_NAME_PREFIX;
    Engine::AppendNewUuid(_targetName);
    if (marker) {
        marker->Owner().SetName(_targetName);
        marker->Owner().SetActive(true);
    } else {
        marker = &Engine::SceneObject::Create(_targetName).AddComponent<PoisonSpitterTarget>();
    }
    marker->GetTransform().SetPosition(position);
    _spawnedTargets.emplace_back(marker);
    return *marker;
}

void PoisonSpitterWeaponShootingController::DespawnTarget(PoisonSpitterTarget& target) {
    std::erase_if(_spawnedTargets, [&](const Ref<PoisonSpitterTarget>& each) { return each.Get() == &target; });
    target.Owner().SetActive(false);
    _parkedTargets.emplace_back(&target);
}

void PoisonSpitterWeaponShootingController::OnDestroy() {
    // Markers are created as objects of their own, not under the spitter, so they are destroyed
    // explicitly. `Dispose` parks those still out, which brings them into this list.
    for (const Ref<PoisonSpitterTarget>& parked : std::exchange(_parkedTargets, {}))
        if (parked)
            Engine::Destroy(&parked->Owner());
}

void PoisonSpitterWeaponShootingController::OnProjectileImpactsTarget(IWeaponProjectile& projectile,
                                                                      IProjectileTarget& target) {
    const Vec3 impact = target.ImpactPoint();
    Log::Message("#Debug# Projectile has reached target {}, spawning a pool", target.SceneObject().Name());
    // Puts the puddle on the ground: from 2 units above it, the ray down hits at distance 2. The
    // ray up is for an impact point below the surface; if both miss, the impact point itself is
    // used.
    auto hit = Physics::Raycast({impact, -AxisUp}, GROUND_RAY_LENGTH, _groundLayerMask, QueryTriggers::Ignore);
    if (!hit)
        hit = Physics::Raycast({impact, AxisUp}, GROUND_RAY_LENGTH, _groundLayerMask, QueryTriggers::Ignore);
    _landingID = target.SceneObject().Name();
    SpawnPuddle(hit ? hit->point : impact, _landingID);
    // The despawn may hand the projectile out again at once, under another name.
    _landingID = projectile.UniqueID();
    DespawnProjectile(_landingID);
    // Comes after the puddle has its id, because a parked marker is renamed at the next spit.
    // Targets of other kinds are left alone.
    if (auto* marker = dynamic_cast<PoisonSpitterTarget*>(&target))
        DespawnTarget(*marker);
}

void PoisonSpitterWeaponShootingController::SpawnPuddle(Vec3 position, const std::string& id) {
    Core::GlobalPoolSystem* pools = _pools.Get();
    if (!pools || !_puddleTemplate)
        return;
    const Ref<SceneObject> object = pools->Spawn(_puddleTemplate, id, position);
    if (!object)
        return;
    object->SetName(id);
    auto* puddle = object->GetComponent<IPoisonPuddle>();
    if (!puddle)
        return;
    puddle->Initialize(id, _globalsSystem ? _globalsSystem->GetFloat(PUDDLE_SLOWDOWN_MULTIPLIER_KEY) : 1.f);
    // An id that is already out keeps its entry but gets a new serial, so the earlier routine no
    // longer finds it. Otherwise the first spare is taken: with 2 entries, both out, a third is
    // added, index 2 is used and the count becomes 3.
    SpawnedPuddle* entry = FindPuddle(id);
    if (!entry) {
        if (_puddlesOut == _spawnedPuddles.size())
            _spawnedPuddles.emplace_back();
        entry = &_spawnedPuddles[_puddlesOut++];
        entry->id = id;
    }
    entry->puddle = puddle;
    entry->serial = ++_lastPuddleSerial;
    StartRoutine(WaitForDespawnPuddle(entry->serial));
}

PoisonSpitterWeaponShootingController::SpawnedPuddle*
PoisonSpitterWeaponShootingController::FindPuddle(std::string_view id) {
    // The search stops at the entries in use, as spares still hold the ids of past puddles.
    const auto out = _spawnedPuddles.begin() + static_cast<std::ptrdiff_t>(_puddlesOut);
    const auto found =
        std::find_if(_spawnedPuddles.begin(), out, [id](const SpawnedPuddle& each) { return each.id == id; });
    return found == out ? nullptr : &*found;
}

// By the puddle's serial rather than its id, which would cost the routine a copy of the text.
Routine PoisonSpitterWeaponShootingController::WaitForDespawnPuddle(std::uint64_t serial) {
    co_await Seconds(_globalsSystem ? _globalsSystem->GetFloat(PUDDLE_DURATION_KEY) : 0.f);
    const auto out = _spawnedPuddles.begin() + static_cast<std::ptrdiff_t>(_puddlesOut);
    const auto found = std::find_if(_spawnedPuddles.begin(), out,
                                    [serial](const SpawnedPuddle& each) { return each.serial == serial; });
    // A puddle already taken away is not found, and the routine ends quietly. Serials go on
    // counting across `Initialize`, so an old routine cannot match a newer puddle.
    if (found != out)
        DespawnPuddle(found->id);
}

void PoisonSpitterWeaponShootingController::DespawnPuddle(const std::string& puddleId) {
    // The table's own text may be the one asked for, and it moves below.
    _landingID = puddleId;
    if (SpawnedPuddle* found = FindPuddle(_landingID)) {
        // Read before the rotation, after which `found` points at another entry or a spare. With
        // A, B and C out, removing A gives B, C, A and a count of 2, which makes A the first
        // spare.
        IPoisonPuddle* puddle = found->puddle;
        // The entries change places, so that each text keeps its room.
        std::rotate(found, found + 1, _spawnedPuddles.data() + _puddlesOut);
        --_puddlesOut;
        puddle->Dispose();
    }
    if (Core::GlobalPoolSystem* pools = _pools.Get())
        pools->Despawn(_landingID);
}

void PoisonSpitterWeaponShootingController::Dispose() {
    WeaponShootingController::Dispose();
    // Taken from the end, where there is nothing to rotate; each pass lowers the count by one,
    // which ends the loop.
    while (_puddlesOut > 0)
        DespawnPuddle(_spawnedPuddles[_puddlesOut - 1].id);
    while (!_spawnedTargets.empty()) {
        // The reference is copied and popped first, so the loop also moves past a marker that is
        // already gone.
        const Ref<PoisonSpitterTarget> marker = _spawnedTargets.back();
        _spawnedTargets.pop_back();
        if (marker)
            DespawnTarget(*marker);
    }
}

} // namespace Velkaro::Drovane
