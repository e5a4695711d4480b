#pragma once

#include "engine/animation/animation_curve.h"
#include "engine/container/injected.h"
#include "engine/core/ref.h"
#include "engine/physics/layers.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_event.h"
#include "survival/economy/consumables/consumable_type.h"

#include <string>

namespace Velkaro::Engine {
class FeedbackPlayer;
class MeshRenderer;
class Rigidbody;
} // namespace Velkaro::Engine

namespace Velkaro::Drovane {

class ConsumableCollector;
class ConsumablesUseCases;

/// A consumable lying in a level: launched or dropped, it falls with a gravity that grows over its first moments,
/// becomes collectable once it lands, and is then drawn to the player's collector, which uses it.
class Consumable3D final : public Component {
public:
    static void Describe(Type<Consumable3D>& type);

    eConsumable ConsumableType() const { return _consumableType; }
    /// Its id in the global pool, which its object is named after too.
    void Set(const std::string& id);
    /// Stops and resets its feedbacks, and stops it.
    void Dispose();
    /// Up to its highest point and down, a little to a random side.
    void PlaySpawnAnimation();
    void PlaySpawnFeedback();
    /// Pushed away from the collector first, then pulled; nothing before it has landed or while it is pulled already.
    void Collect(ConsumableCollector& collector);
    bool HasTouchedGround() const { return _hasTouchedGround; }

    std::string UniqueID;
    Ref<ConsumableCollector> Collector;
    bool CanBeCollected = false;
    bool IsBeingCollected = false;

protected:
    void OnEnable() override;
    void OnFixedUpdate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;

private:
    void OnTouchGround();
    void FindCollector();
    void Attract(float elapsedTime);
    static void Replay(const Ref<Engine::FeedbackPlayer>& feedback);

    eConsumable _consumableType{};
    Ref<Engine::MeshRenderer> _renderer;
    /// Seconds after which it counts as landed even in the air.
    float _collectableDelay = 1;
    bool _autoCollectOnTouchGround = true;
    float _autoCollectRange = 2.5f;
    Ref<Engine::FeedbackPlayer> _spawnFeedback;
    Ref<Engine::FeedbackPlayer> _touchGroundFeedback;
    float _spawnMaxHeight = 10;
    float _spawnMaxHorizontalSpread = 2;
    float _gravityMultiplierRemapZero = 1;
    float _gravityMultiplierRemapOne = 2;
    /// Seconds over which the curve is read from 0 to 1.
    float _timeForMaxGravityMultiplier = 1;
    Engine::AnimationCurve _gravityMultiplierCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Ref<Engine::FeedbackPlayer> _collectStartedFeedback;
    Engine::LayerMask _collectorMask = Engine::LayerMask::Everything();
    float _initialImpulse = 10;
    /// Per unit of distance.
    float _attractionForce = 3;
    /// Seconds between the push away and the pull.
    float _timeToAttract = 1;
    Ref<Engine::Rigidbody> _body;
    float _elapsedTime = 0;
    // Kept across pooling: a pickup placed again without a launch falls with normal gravity only.
    bool _hasTouchedGround = false;
};

/// Where the player takes pickups in: its detection volume starts their collection, and a pickup that reaches it is
/// used and put away.
class ConsumableCollector final : public Component {
public:
    static void Describe(Type<ConsumableCollector>& type);

    void OnObjectDetected(SceneObject& sceneObject);
    /// Tells `OnCollectStarted` even when the pickup has not landed yet.
    void OnConsumableDetected(Consumable3D& consumable);
    void OnConsumableCollected(Consumable3D& consumable);

    /// Units.
    float ReachDistance = 0.5f;
    SceneEvent<> OnCollectStarted;
    SceneEvent<> OnCollectFinished;

protected:
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Injected<ConsumablesUseCases> _consumablesUseCases;
};

/// Places the pickups of the level's consumable regions, once.
class ConsumablesSpawner final : public Component {
public:
    static void Describe(Type<ConsumablesSpawner>& type);

    void Spawn();
    /// Inactive regions too.
    void SpawnLevelConsumables();
    void SpawnAirdropConsumables() {}
    bool HasSpawnedStartConsumables() const { return _hasSpawnedStartConsumables; }

private:
    Injected<ConsumablesUseCases> _consumablesUseCases;
    bool _hasSpawnedStartConsumables = false;
};

} // namespace Velkaro::Drovane
