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

namespace Velkaro::Drovane {
namespace {

constexpr float GROUND_RAY_LENGTH = 100;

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

void PoisonSpitterWeaponShootingController::Initialize(WeaponController& weapon, IWeaponHolder& holder) {
    WeaponShootingController::Initialize(weapon, holder);
    _spawnedPuddles.clear();
    _spawnedTargets.clear();
}

IWeaponProjectile* PoisonSpitterWeaponShootingController::Shoot(Engine::SceneObject* target) {
    const auto* positions = target ? target->GetComponent<ICharacterGetPositions>() : nullptr;
    if (!positions)
        return nullptr;
    PoisonSpitterTarget& marker = SpawnTarget(positions->GetPositionFor(ICharacterPositions::ROOT));
    return WeaponShootingController::Shoot(&marker.Owner());
}

PoisonSpitterTarget& PoisonSpitterWeaponShootingController::SpawnTarget(Vec3 position) {
    // The name is written in one go, with room for its id.
    std::string name = "Spitter Target - ";
    name.reserve(name.size() + 36);
    Engine::AppendNewUuid(name);
    Engine::SceneObject& object = Engine::SceneObject::Create(std::move(name));
    auto& marker = object.AddComponent<PoisonSpitterTarget>();
    object.GetTransform().SetPosition(position);
    _spawnedTargets.emplace_back(&marker);
    return marker;
}

void PoisonSpitterWeaponShootingController::DespawnTarget(PoisonSpitterTarget& target) {
    std::erase_if(_spawnedTargets, [&](const Ref<PoisonSpitterTarget>& each) { return each.Get() == &target; });
    Engine::Destroy(&target.Owner());
}

void PoisonSpitterWeaponShootingController::OnProjectileImpactsTarget(IWeaponProjectile& projectile,
                                                                      IProjectileTarget& target) {
    const Vec3 impact = target.ImpactPoint();
    Log::Message("#Debug# Projectile has reached target {}, spawning a pool", target.SceneObject().Name());
    auto hit = Physics::Raycast({impact, -AxisUp}, GROUND_RAY_LENGTH, _groundLayerMask, QueryTriggers::Ignore);
    if (!hit)
        hit = Physics::Raycast({impact, AxisUp}, GROUND_RAY_LENGTH, _groundLayerMask, QueryTriggers::Ignore);
    const std::string id = target.SceneObject().Name();
    SpawnPuddle(hit ? hit->point : impact, id);
    DespawnProjectile(std::string(projectile.UniqueID()));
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
    _spawnedPuddles[id] = puddle;
    StartRoutine(WaitForDespawnPuddle(id));
}

Routine PoisonSpitterWeaponShootingController::WaitForDespawnPuddle(std::string puddleId) {
    co_await Seconds(_globalsSystem ? _globalsSystem->GetFloat(PUDDLE_DURATION_KEY) : 0.f);
    DespawnPuddle(puddleId);
}

void PoisonSpitterWeaponShootingController::DespawnPuddle(const std::string& puddleId) {
    if (const auto found = _spawnedPuddles.find(puddleId); found != _spawnedPuddles.end()) {
        found->second->Dispose();
        _spawnedPuddles.erase(found);
    }
    if (Core::GlobalPoolSystem* pools = _pools.Get())
        pools->Despawn(puddleId);
}

void PoisonSpitterWeaponShootingController::Dispose() {
    WeaponShootingController::Dispose();
    std::vector<std::string> ids;
    for (const auto& [id, puddle] : _spawnedPuddles)
        ids.push_back(id);
    for (const std::string& id : ids)
        DespawnPuddle(id);
    _spawnedPuddles.clear();
    while (!_spawnedTargets.empty()) {
        const Ref<PoisonSpitterTarget> marker = _spawnedTargets.back();
        _spawnedTargets.pop_back();
        if (marker)
            DespawnTarget(*marker);
    }
}

} // namespace Velkaro::Drovane
