/*
 * Runs a pickup from launch to use, together with the collector that takes it in and the spawner
 * that places the level's pickups. A fixed-step update adds falling gravity until the pickup lands
 * or its delay runs out; landing makes it collectable and may search for a player nearby. Collect,
 * called by that search or by the collector's trigger, pushes the pickup away, and after a pause
 * Attract pulls it in until the collector uses and despawns it. One timer serves both phases, so
 * Collect restarts it.
 */
#include "survival/economy/consumables/consumable_pickups.h"

#include "engine/animation/feedback_player.h"
#include "engine/core/random.h"
#include "engine/core/scratch_list.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "survival/characters/player/player_controls.h"
#include "survival/economy/consumables/consumables_use_cases.h"
#include "survival/world/regions/region_elements.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Velkaro::Drovane {
namespace {

constexpr float STANDARD_GRAVITY = 9.81f;
constexpr std::string_view GROUND_LAYER = "Ground";
constexpr std::string_view HIT_BLEND = "_HitBlend ";

} // namespace

using Self = Consumable3D;

void Consumable3D::Describe(Type<Consumable3D>& type) {
    type.Base<Engine::Component>();
    type.Field<&Self::_consumableType>("_consumableType");
    type.Field<&Self::_renderer>("_renderer");
    type.Field<&Self::_collectableDelay>("_collectableDelay");
    type.Field<&Self::_autoCollectOnTouchGround>("_autoCollectOnTouchGround");
    type.Field<&Self::_autoCollectRange>("_autoCollectRange");
    type.Field<&Self::_spawnFeedback>("_spawnFeedback");
    type.Field<&Self::_touchGroundFeedback>("_touchGroundFeedback");
    type.Field<&Self::_spawnMaxHeight>("_spawnMaxHeight");
    type.Field<&Self::_spawnMaxHorizontalSpread>("_spawnMaxHorizontalSpread");
    type.Field<&Self::_gravityMultiplierRemapZero>("_gravityMultiplierRemapZero");
    type.Field<&Self::_gravityMultiplierRemapOne>("_gravityMultiplierRemapOne");
    type.Field<&Self::_timeForMaxGravityMultiplier>("_timeForMaxGravityMultiplier");
    type.Field<&Self::_gravityMultiplierCurve>("_gravityMultiplierCurve");
    type.Field<&Self::_collectStartedFeedback>("_collectStartedFeedback");
    type.Field<&Self::_collectorMask>("_collectorMask");
    type.Field<&Self::_initialImpulse>("_initialImpulse");
    type.Field<&Self::_attractionForce>("_attractionForce");
    type.Field<&Self::_timeToAttract>("_timeToAttract");
}

void Consumable3D::Set(const std::string& id) {
    UniqueID = id;
    Owner().SetName(id);
}

void Consumable3D::OnEnable() {
    Collector = nullptr;
    _elapsedTime = 0;
    CanBeCollected = false;
    IsBeingCollected = false;
    // Fetched before Dispose, which needs the body to clear the velocities left from an earlier
    // use.
    _body = GetComponent<Engine::Rigidbody>();
    Dispose();
}

// Only rewinds the feedback; playing it is left to the step it belongs to.
void Consumable3D::Replay(const Ref<Engine::FeedbackPlayer>& feedback) {
    if (feedback) {
        feedback->Stop();
        feedback->Reset();
    }
}

void Consumable3D::Dispose() {
    Replay(_spawnFeedback);
    Replay(_touchGroundFeedback);
    Replay(_collectStartedFeedback);
    if (_body) {
        _body->SetVelocity(Vec3(0));
        _body->SetAngularVelocity(Vec3(0));
    }
    if (_renderer)
        if (const auto& material = _renderer->GetMaterial())
            material->SetFloat(HIT_BLEND, 0);
}

void Consumable3D::PlaySpawnFeedback() {
    if (_spawnFeedback)
        _spawnFeedback->Play();
}

void Consumable3D::PlaySpawnAnimation() {
    PlaySpawnFeedback();
    const float gravity = std::abs(Physics::Gravity().y);
    // The launch speed that just reaches the wanted height under world gravity, v = sqrt(2gh).
    // With g = 9.81 and the default height 10 it is about 14 units a second, and the flight up and
    // down takes about 2.86 seconds. The extra pull added in OnFixedUpdate is not part of this
    // sum.
    const float vertical = std::sqrt(2 * gravity * _spawnMaxHeight);
    const float flightTime = gravity > 0 ? 2 * vertical / gravity : 0;
    const Vec3 side = Normalized(Vec3(Random().RangeInclusive(-1, 1), 0, Random().RangeInclusive(-1, 1)));
    // Spreads the sideways distance over the whole flight: 2 units in 2.86 seconds is about 0.7 a
    // second. Without gravity the flight time is 0, and the check avoids dividing by it.
    const float horizontal = flightTime > 0 ? _spawnMaxHorizontalSpread / flightTime : 0;
    if (_body)
        _body->SetVelocity(side * horizontal + Vec3(0, vertical, 0));
    // Without this reset, a pooled pickup that landed in an earlier life would get no growing
    // gravity on its new flight.
    _hasTouchedGround = false;
}

void Consumable3D::OnFixedUpdate() {
    const float deltaTime = Time::Delta();
    _elapsedTime += deltaTime;
    if (!CanBeCollected) {
        if (!_hasTouchedGround && _body) {
            // A time of zero or less gives the full multiplier at once instead of dividing by it.
            const float t = _timeForMaxGravityMultiplier > 0
                                ? std::clamp(_elapsedTime / _timeForMaxGravityMultiplier, 0.f, 1.f)
                                : 1.f;
            const float curve = std::clamp(_gravityMultiplierCurve.Evaluate(t), 0.f, 1.f);
            // Maps the curve's 0 to 1 onto the two remap values. With the defaults, half a second
            // into the fall t and the curve are 0.5, the multiplier is 1.5 and the added
            // acceleration about 14.7 downwards.
            const float multiplier =
                _gravityMultiplierRemapZero + (_gravityMultiplierRemapOne - _gravityMultiplierRemapZero) * curve;
            _body->AddForce(Vec3(0, -multiplier * STANDARD_GRAVITY, 0), Engine::ForceMode::Acceleration);
        }
        // A fallback for a pickup that never meets the ground layer. OnTouchGround sets
        // CanBeCollected, so this block is skipped from the next step on.
        if (_elapsedTime > _collectableDelay)
            OnTouchGround();
    }
    if (IsBeingCollected)
        Attract(_elapsedTime);
}

void Consumable3D::OnCollisionEnter(const Engine::Collision& collision) {
    if (collision.collider && collision.collider->Owner().LayerBit() == Engine::Layers::Bit(GROUND_LAYER))
        OnTouchGround();
}

void Consumable3D::OnTouchGround() {
    _hasTouchedGround = true;
    // A pickup that hits the ground after the push away must not play the landing feedback or
    // search for a collector again.
    if (IsBeingCollected)
        return;
    CanBeCollected = true;
    if (_touchGroundFeedback)
        _touchGroundFeedback->Play();
    if (_autoCollectOnTouchGround)
        FindCollector();
}

// The brain must sit on the same object as the collider, while the collector may be on a child of
// it. The search stops at the first match, so a player with several colliders starts one
// collection.
void Consumable3D::FindCollector() {
    Engine::ScratchList<Engine::Collider*> found;
    Physics::OverlapSphere(GetTransform().Position(), _autoCollectRange, _collectorMask, *found);
    for (Engine::Collider* collider : *found) {
        auto* brain = collider->Owner().GetComponent<DrovaneCharacterPlayerBrain>();
        if (!brain)
            continue;
        if (auto* collector = brain->Owner().GetComponentInChildren<ConsumableCollector>()) {
            Collect(*collector);
            return;
        }
    }
}

void Consumable3D::Collect(ConsumableCollector& collector) {
    if (!CanBeCollected || IsBeingCollected)
        return;
    Collector = &collector;
    // From here the timer counts towards _timeToAttract instead of the fall.
    _elapsedTime = 0;
    IsBeingCollected = true;
    if (_body)
        _body->AddForce(Normalized(GetTransform().Position() - collector.GetTransform().Position()) * _initialImpulse,
                        Engine::ForceMode::Impulse);
    _hasTouchedGround = false;
    if (_collectStartedFeedback)
        _collectStartedFeedback->Play();
}

void Consumable3D::Attract(float elapsedTime) {
    if (elapsedTime < _timeToAttract || !Collector || !_body)
        return;
    ConsumableCollector& collector = *Collector;
    const Vec3 towards = collector.GetTransform().Position() - _body->Position();
    const float distance = glm::length(towards);
    // Direction times distance makes the pull grow with distance, like a spring: 2 units away with
    // the default 3 gives a force of 6, and 4 units away gives 12.
    _body->AddForce(Normalized(towards) * distance * _attractionForce, Engine::ForceMode::Force);
    if (distance >= collector.ReachDistance)
        return;
    // Stopped and rewound before the collector takes over, because OnConsumableCollected may
    // despawn the pickup.
    Dispose();
    collector.OnConsumableCollected(*this);
    IsBeingCollected = false;
    Collector = nullptr;
}

void ConsumableCollector::Describe(Type<ConsumableCollector>& type) {
    type.Base<Engine::Component>();
    type.Field<&ConsumableCollector::ReachDistance>("ReachDistance");
    type.Field<&ConsumableCollector::OnCollectStarted>("OnCollectStarted");
    type.Field<&ConsumableCollector::OnCollectFinished>("OnCollectFinished");
    type.InjectOptional<&ConsumableCollector::_consumablesUseCases>();
}

void ConsumableCollector::OnTriggerEnter(Engine::Collider& other) {
    OnObjectDetected(other.Owner());
}

void ConsumableCollector::OnObjectDetected(SceneObject& sceneObject) {
    if (Consumable3D* consumable = sceneObject.GetComponent<Consumable3D>())
        OnConsumableDetected(*consumable);
}

void ConsumableCollector::OnConsumableDetected(Consumable3D& consumable) {
    // A pickup already on its way, perhaps through its own search on landing, does not raise
    // OnCollectStarted a second time.
    if (consumable.IsBeingCollected)
        return;
    consumable.Collect(*this);
    OnCollectStarted.Emit();
}

void ConsumableCollector::OnConsumableCollected(Consumable3D& consumable) {
    // Emitted before the use cases are checked, so listeners hear of the pickup even when nothing
    // is there to use it.
    OnCollectFinished.Emit();
    if (!_consumablesUseCases)
        return;
    _consumablesUseCases->UseConsumable(consumable.ConsumableType());
    _consumablesUseCases->DespawnConsumable(consumable);
}

void ConsumablesSpawner::Describe(Type<ConsumablesSpawner>& type) {
    type.Base<Engine::Component>();
    type.InjectOptional<&ConsumablesSpawner::_consumablesUseCases>();
}

// The flag is set after the first call even if the use cases were missing, so later calls do not
// retry. Calling SpawnLevelConsumables directly bypasses the flag and places the pickups again.
void ConsumablesSpawner::Spawn() {
    if (_hasSpawnedStartConsumables)
        return;
    SpawnLevelConsumables();
    _hasSpawnedStartConsumables = true;
}

void ConsumablesSpawner::SpawnLevelConsumables() {
    if (!_consumablesUseCases)
        return;
    for (const ConsumableSpawnRegionWorldElement* region :
         Scenes::FindComponents<ConsumableSpawnRegionWorldElement>(Search::IncludeInactive))
        _consumablesUseCases->SpawnRegionConsumable(region->consumableType, *region);
}

} // namespace Velkaro::Drovane
