#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/state/state_machine.h"
#include "survival/characters/brains/brain_states.h"
#include "survival/characters/framework/character_ports.h"

#include <any>
#include <memory>

namespace Velkaro::Engine {
class FeedbackPlayer;
class Material;
class MeshRenderer;
class Rigidbody;
} // namespace Velkaro::Engine

namespace Velkaro::Drovane {

class AttackBehaviourFactory;
class DeathBehaviourFactory;
class DetectionBehaviourFactory;
class EventsService;
class MovementBehaviourFactory;

/// The brain of every character of a level but the player: a state machine fed by the brain's events, over four
/// state behaviours that a concrete brain picks. It watches its sight for the player, alerts itself and the enemies
/// around it when it detects the player or is hurt, and recovers from being pushed.
class BaseBrain : public Component, public ICharacterBrain {
public:
    using StateMachine = Engine::StateMachine<eSpecialCharacterState, eSpecialCharacterTransitions>;

    static void Describe(Type<BaseBrain>& type);

    bool IsDead() const override { return _isDead; }
    CharacterVision* Vision() const override { return _vision.Get(); }
    bool CanBePushedByProjectiles() const override { return _canBePushedByProjectiles; }
    void Initialize(ICharacterController& character) override;
    void Dispose() override;
    void Tick(float deltaTime) override { TickInternal(deltaTime); }
    void OnWalkCancelled() override {}
    void OnWalkCompleted() override {}
    /// Any damage alerts a patrolling brain.
    void OnDamageReceived() override;
    void OnDie() override;
    /// Nothing without a state machine or once dead.
    void SendEvent(const std::string& eventName) override;
    /// Interactions, shadow and the spawn feedback on.
    virtual void OnSpawned();
    /// Only the first detection since the target was last lost counts.
    virtual void OnTargetDetected(bool shouldAlertOthers);

    /// "No state" without a state machine.
    std::string FsmState() const;
    /// None without a state machine.
    std::optional<eSpecialCharacterState> State() const;
    IDrovaneCharacterController* Character() const { return _character; }
    bool IsAlerted() const { return _isAlerted; }
    bool HasDetectedTarget() const { return hasDetectedTarget; }
    void ForceClearFeedbacks();
    void EnableInteractions();
    void DisableInteractions();
    void EnableShadow();
    void DisableShadow();
    /// Once in a life: the alert feedback, and the cascade to the enemies around when asked.
    void Alert(bool shouldAlertOthers);
    /// Sends the unalerted enemies within `AlertOthersRange` the detection, nearest first, a moment apart.
    Routine AlertNearbyEnemies();
    void OnLevelStarted(const std::any& payload);
    void OnObjectEnterVision(Engine::SceneObject& object);

    /// Around the patrol's origin.
    float PatrolPointsSpread = 3;
    /// Seconds.
    float DelayBetweenPatrols = 2;
    float AlertOthersRange = 3;

protected:
    virtual void InitializeInternal() {}
    virtual void DisposeInternal() {}
    virtual void CreateBehaviours() = 0;
    virtual void CreateStates() = 0;
    virtual void DisposeBehaviours() = 0;
    virtual void DisposeStates() = 0;
    /// The recovery from a push; concrete brains then tick the behaviour of the state.
    virtual void TickInternal(float deltaTime);
    virtual void OnMovementStarted();
    virtual void OnMovementFinished();
    virtual void OnPushingAwayStarted();
    virtual void OnPushingAwayFinished();

    /// In `START`; a trigger that a state neither permits nor ignores is logged and changes nothing.
    StateMachine& MakeStateMachine();
    void DropStateMachine() { _fsm.reset(); }
    bool IsInState(eSpecialCharacterState state) const { return _fsm && _fsm->IsInState(state); }
    /// False when the trigger, or one that it queued, was refused.
    bool Fire(eSpecialCharacterTransitions trigger);

    Injected<MovementBehaviourFactory> _movementBehaviourFactory;
    Injected<DetectionBehaviourFactory> _detectionBehaviourFactory;
    Injected<AttackBehaviourFactory> _attackBehaviourFactory;
    Injected<DeathBehaviourFactory> _deathBehaviourFactory;
    Injected<EventsService> _events;

    bool _canBePushedByProjectiles = true;
    Ref<Engine::SceneObject> _shadow;
    float _timeToRecoverFromPush = 0.5f;
    Ref<Engine::FeedbackPlayer> _spawnFeedback;
    Ref<Engine::FeedbackPlayer> _damageFeedback;
    Ref<Engine::FeedbackPlayer> _deathFeedback;
    Ref<Engine::FeedbackPlayer> _alertFeedback;
    Ref<Engine::MeshRenderer> _feedbacksTarget;
    std::shared_ptr<Engine::Material> _defaultMaterial;

    std::shared_ptr<ISpecialCharacterStateBehaviour> movementBehaviour;
    std::shared_ptr<ISpecialCharacterStateBehaviour> detectionBehaviour;
    std::shared_ptr<ISpecialCharacterStateBehaviour> attackBehaviour;
    std::shared_ptr<ISpecialCharacterStateBehaviour> deathBehaviour;
    IDrovaneCharacterController* _character = nullptr;
    /// Shared, so that an event whose actions despawn the character finishes on a living machine.
    std::shared_ptr<StateMachine> _fsm;
    Ref<Engine::Rigidbody> _body;
    float _timeWithoutPush = 0;
    bool hasDetectedTarget = false;

private:
    bool _isDead = false;
    bool _isAlerted = false;
    Ref<CharacterVision> _vision;
    int _refusals = 0;
};

} // namespace Velkaro::Drovane
