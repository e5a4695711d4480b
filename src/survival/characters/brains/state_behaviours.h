#pragma once

#include "engine/container/injected.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "survival/characters/brains/brain_states.h"

#include <memory>

namespace Velkaro::Engine {
class Container;
class PathGrid;
class SceneObject;
} // namespace Velkaro::Engine

namespace Velkaro::Drovane {

class ICharactersEventsEmitter;
class ICharactersSystem;
class IDrovaneCharacterController;
class SpecialCharacterUseCases;

/// What every behaviour keeps: the character it was initialised with.
class StateBehaviour : public Object, public ISpecialCharacterStateBehaviour {
public:
    void Initialize(IDrovaneCharacterController& character) override { _character = &character; }
    void OnEntry() override {}
    void Tick(float) override {}
    void OnExit() override {}

protected:
    /// To the character's own brain.
    void SendEvent(const std::string& eventName) const;
    Vec3 Position() const;
    /// The grid that the character walks on, if any.
    Engine::PathGrid* Grid() const;

    IDrovaneCharacterController* _character = nullptr;
};

/// Walks to random points around where the character last started moving, pausing before each.
class PatrolMovementBehaviour final : public StateBehaviour {
public:
    /// Takes the patrol settings of a brain that has them.
    void Initialize(IDrovaneCharacterController& character) override;
    void OnEntry() override;
    void Tick(float deltaTime) override;
    /// Drops the destination; the walk goes on.
    void OnExit() override;
    void UpdatePatrolProcess(float deltaTime);
    /// False when no walkable point was found near the candidate.
    bool UpdatePatrolDestination();
    bool HasReachedPatrolDestination() const;

private:
    bool _hasPatrolDestination = false;
    Vec3 _patrolDestination{0};
    float _currentPatrolTime = 0;
    Vec3 _originPosition{0};
    float _delayBetweenPatrols = 2;
    float _distanceBetweenRandomPoints = 3;
    float _reachDestinationThreshold = 0.2f;
};

/// Detects the player the moment it starts moving.
class ChaseMovementBehaviour final : public StateBehaviour {
public:
    void OnEntry() override;
};

class IdleMovementBehaviour final : public StateBehaviour {};

/// Follows the player and reports it in range of the weapon in hand.
class FollowDetectionBehaviour final : public StateBehaviour {
public:
    static void Describe(Type<FollowDetectionBehaviour>& type);

    void OnEntry() override;
    void Tick(float deltaTime) override;

private:
    Injected<ICharactersSystem> _charactersSystem;
    Injected<SpecialCharacterUseCases> _specialCharacterUseCases;
    Engine::SceneObject* PlayerObject() const;
};

/// Stops, turns to the player and shouts once in a life, then runs after it at full speed.
class ShoutAndRunDetectionBehaviour final : public StateBehaviour {
public:
    static void Describe(Type<ShoutAndRunDetectionBehaviour>& type);

    void Initialize(IDrovaneCharacterController& character) override;
    void OnEntry() override;
    bool HasShouted() const { return _hasShouted; }

private:
    /// Not for a character that died or went meanwhile.
    void Run();

    Injected<SpecialCharacterUseCases> _specialCharacterUseCases;
    bool _hasShouted = false;
};

/// Turns to the player once.
class LookDetectionBehaviour final : public StateBehaviour {
public:
    static void Describe(Type<LookDetectionBehaviour>& type);

    void OnEntry() override;

private:
    Injected<SpecialCharacterUseCases> _specialCharacterUseCases;
};

/// Runs to a point away from a threat for a while, then reports the threat out of range.
class EscapeDetectionBehaviour final : public StateBehaviour {
public:
    void Initialize(IDrovaneCharacterController& character) override;
    void OnEntry() override;
    void Tick(float deltaTime) override;
    void OnExit() override;
    IDrovaneCharacterController* CharacterToEscapeFrom() const { return _characterToEscapeFrom; }
    void SetCharacterToEscapeFrom(IDrovaneCharacterController* character) { _characterToEscapeFrom = character; }
    void EscapeToRandomPoint();
    bool HasReachedEscapePoint() const;
    /// Straight away from it when walkable, else turned by growing angles either way, else straight anyway.
    Vec3 SelectPointToEscape(IDrovaneCharacterController* characterToEscapeFrom) const;
    Vec3 EscapePoint() const { return _escapePoint; }
    float EscapeDuration() const { return _escapeDuration; }

    float EscapeDistance = 5;
    float MinEscapeTime = 2;
    float MaxEscapeTime = 3;
    /// Degrees.
    float EscapeRouteMaxAngle = 360;
    float EscapeRouteAngleIncrements = 45;

private:
    Vec3 _escapePoint{0};
    float _reachDestinationThreshold = 0.5f;
    float _timeElapsedEscaping = 0;
    float _escapeDuration = 0;
    IDrovaneCharacterController* _characterToEscapeFrom = nullptr;
};

/// Faces the player and strikes once every 1 / fire rate seconds while a valid target is in range; without one it
/// reports the target out of range.
class NormalAttackBehaviour : public StateBehaviour {
public:
    static void Describe(Type<NormalAttackBehaviour>& type);

    /// The first strike comes at the first tick.
    void OnEntry() override;
    void Tick(float deltaTime) override;
    void OnExit() override;
    /// Infinite without a weapon.
    float TimeBetweenAttacks() const;
    Engine::SceneObject* FindBestTargetForAttack() const;

protected:
    Injected<ICharactersSystem> _charactersSystem;
    Injected<SpecialCharacterUseCases> _specialCharacterUseCases;
    float _attackTime = 0;
};

/// The normal attack, standing still.
class SpitAttackBehaviour final : public NormalAttackBehaviour {
public:
    static void Describe(Type<SpitAttackBehaviour>& type);

    void OnEntry() override;
};

/// The boomer's attack: it dies at once.
class InflateAttackBehaviour final : public StateBehaviour {
public:
    void OnEntry() override;
};

/// Stops, lies a while and is despawned.
class NormalDeathBehaviour final : public StateBehaviour {
public:
    static constexpr float DEATH_WAIT_TIME = 3;

    static void Describe(Type<NormalDeathBehaviour>& type);

    void OnEntry() override;

private:
    Injected<ICharactersSystem> _charactersSystem;
    Injected<ICharactersEventsEmitter> _eventsEmitter;
};

/// Counts the kill, inflates, explodes and is despawned.
class InflateDeathBehaviour final : public StateBehaviour {
public:
    static void Describe(Type<InflateDeathBehaviour>& type);

    void OnEntry() override;

private:
    Injected<ICharactersSystem> _charactersSystem;
    Injected<SpecialCharacterUseCases> _specialCharacterUseCases;
    Injected<ICharactersEventsEmitter> _eventsEmitter;
};

/// Stops; the body stays in the level.
class NoDespawnDeathBehaviour final : public StateBehaviour {
public:
    void OnEntry() override;
};

/// Each makes a new behaviour of a kind, injected by the container; the brain that asked owns it.
class MovementBehaviourFactory {
public:
    static void Describe(Type<MovementBehaviourFactory>& type);

    /// Throws `std::out_of_range` for a kind outside the enumeration.
    std::shared_ptr<ISpecialCharacterStateBehaviour> CreateMovementBehaviour(eMovementBehaviour type);

private:
    Injected<Engine::Container> _container;
};

class DetectionBehaviourFactory {
public:
    static void Describe(Type<DetectionBehaviourFactory>& type);

    std::shared_ptr<ISpecialCharacterStateBehaviour> CreateDetectionBehaviour(eDetectionBehaviour type);

private:
    Injected<Engine::Container> _container;
};

class AttackBehaviourFactory {
public:
    static void Describe(Type<AttackBehaviourFactory>& type);

    std::shared_ptr<ISpecialCharacterStateBehaviour> CreateAttackBehaviour(eAttackBehaviour type);

private:
    Injected<Engine::Container> _container;
};

class DeathBehaviourFactory {
public:
    static void Describe(Type<DeathBehaviourFactory>& type);

    std::shared_ptr<ISpecialCharacterStateBehaviour> CreateDeathBehaviour(eDeathBehaviour type);

private:
    Injected<Engine::Container> _container;
};

} // namespace Velkaro::Drovane
