#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "modules/walk/unit_walk_controller.h"
#include "survival/characters/framework/character_ports.h"
#include "survival/world/components/components_system.h"

namespace Velkaro::Engine {
class Animator;
class FeedbackPlayer;
class PathFollower;
class PathGrid;
} // namespace Velkaro::Engine

namespace Velkaro::Drovane {

class ICharacterEffectsService;

/// The animator of a character, as its controller and brain drive it.
class AnimationsBehaviour : public Component, public ICharacterAnimations {
public:
    static constexpr std::string_view IDLE_STATE = "Idle";
    static constexpr std::string_view ANIMATION_SPEED = "Speed";
    static constexpr std::string_view IS_CARRYING = "IsCarrying";
    static constexpr std::string_view ATTACK_VARIANT_PARAMETER = "AttackVariant";
    static constexpr std::string_view CANCEL_ACTION_ANIM_PARAM = "CancelAction";

    static void Describe(Type<AnimationsBehaviour>& type);

    /// Takes the first animator below when none is set.
    void Initialize() override;
    void Dispose() override {}
    void ApplyOverride(const std::shared_ptr<AnimatorOverride>& overrides) override;
    void SetAnimatorState(const std::string& animatorStateId) override;
    /// Of layer 0.
    bool IsInAnimatorState(const std::string& searchStateId) const override;
    void SetIdle() override;
    void SetAnimatorSpeed(float speed) override;
    void SetAnimationsSpeed(float speed) override;
    void SetIsCarrying(bool isCarrying) override;
    void SetBool(const std::string& id, bool value) override;
    void SetTrigger(const std::string& id) override;
    void SetAttackAnimationSpeed(float speed) override;
    /// One of the variants, at random.
    void PlayAttackAnimation() override;
    void CancelAttackAnimation() override;
    void PlayActionAnimation(const std::string& action) override;
    void StopActionAnimation(const std::string& action) override;
    void CancelActionAnimation() override;
    void PlaySpawnAnimation() override;

    Animator* GetAnimator() const { return _animator.Get(); }

private:
    Ref<Animator> _animator;
    int _attackAnimationVariants = 1;
};

/// Drives a player's body by velocity from a stick direction; the visible body, its first child, turns to it.
class PlayerCharacterNavigator : public Component, public ICharacterNavigator {
public:
    static void Describe(Type<PlayerCharacterNavigator>& type);

    float MinSpeed() const override { return Speed; }
    void SetMinSpeed(float speed) override { Speed = speed; }
    float MaxSpeed() const override { return Speed; }
    void SetMaxSpeed(float speed) override { Speed = speed; }
    float CurrentSpeed() const override { return _currentSpeed; }
    float SpeedMultiplier() const override { return _speedMultiplier; }
    /// From the last direction given.
    bool IsMoving() const override;
    bool IsRunning() const override { return _isRunning; }
    void SetIsRunning(bool isRunning) override { _isRunning = isRunning; }
    Vec3 Forward() const override;
    Engine::Rigidbody* Rigidbody() const override { return _rigidbody.Get(); }

    /// It reports no walk events.
    void Initialize(ICharacterNavigatorEventsEmitter* listener) override;
    void Dispose() override {}
    void RandomizeSpeed() override {}
    void PlaceAt(Vec3 position, Quat rotation) override;
    /// A direction on the ground, 0 to 1 long.
    void MoveTo(Vec3 direction) override;
    void MoveTo(Vec3 direction, Quat) override { MoveTo(direction); }
    void FollowTarget(Engine::SceneObject*) override {}
    void Rotate(Quat targetRotation) override;
    /// Stops the body; the last direction stays.
    void CancelMove() override;
    void SetMaxSpeed() override {}
    void SetSpeedMultiplier(float multiplier) override { _speedMultiplier = multiplier; }
    void ResetSpeedMultiplier() override { _speedMultiplier = 1; }
    void Tick(float) override {}
    void FixedTick(float) override {}

    /// Units a second at full stick.
    float Speed = 2;
    /// Degrees a second.
    float RotationSpeed = 2;

protected:
    Transform* RotationChild() const;

    Vec3 _joystickDirectionVector{0};
    Vec3 _inputDirection{0};
    bool _isRunning = false;
    Ref<Transform> _rotationChild;
    Ref<Engine::Rigidbody> _rigidbody;
    float _currentSpeed = 0;
    float _speedMultiplier = 1;
};

/// Walks a character along the grid's paths with the engine's path follower.
class PathfindingCharacterNavigator : public Component,
                                      public ICharacterNavigator,
                                      public IComponentInitializable,
                                      public Prototype::INavigationUnit,
                                      public Prototype::INavigationEventsListener {
public:
    static void Describe(Type<PathfindingCharacterNavigator>& type);

    float MinSpeed() const override { return _minSpeed; }
    void SetMinSpeed(float speed) override { _minSpeed = speed; }
    float MaxSpeed() const override { return _maxSpeed; }
    void SetMaxSpeed(float speed) override { _maxSpeed = speed; }
    /// 0 unless it walks.
    float CurrentSpeed() const override;
    /// With the enemies' time factor of now.
    float SpeedMultiplier() const override;
    virtual void SetSpeedMultiplierValue(float multiplier);
    bool IsMoving() const override;
    bool IsRunning() const override { return _isRunning; }
    void SetIsRunning(bool isRunning) override { _isRunning = isRunning; }
    Vec3 Forward() const override;
    Engine::Rigidbody* Rigidbody() const override { return _rigidbody.Get(); }

    void Initialize(ICharacterNavigatorEventsEmitter* listener) override;
    /// Also clears a target that it follows while standing.
    void Dispose() override;
    void RandomizeSpeed() override;
    void PlaceAt(Vec3 position, Quat rotation) override;
    void MoveTo(Vec3 targetPosition) override;
    void MoveTo(Vec3 targetPosition, Quat targetRotation) override;
    /// None stands still.
    void FollowTarget(Engine::SceneObject* target) override;
    /// Nothing new while its last turn still heads there, or once it faces there, to within what the eye tells apart:
    /// a turn at its steady speed from where it stands follows the same arc as the one under way.
    void Rotate(Quat targetRotation) override;
    Tween RotateTween(Quat targetRotation);
    void CancelMove() override { Stop(); }
    void SetMaxSpeed() override;
    void SetSpeedMultiplier(float multiplier) override { SetSpeedMultiplierValue(multiplier); }
    void ResetSpeedMultiplier() override { SetSpeedMultiplierValue(1); }
    /// Keeps the path speed at the time factor of the moment.
    void Tick(float deltaTime) override;
    void FixedTick(float) override {}
    void InitializeComponent() override {}

    Vec3 Position() const override;
    void SetPosition(const Vec3& position) override;
    Quat Rotation() const override;
    void SetRotation(const Quat& rotation) override;
    float Speed() const override;
    void SetSpeed(float speed) override;
    float RotationSpeed() const override { return _rotationSpeed; }
    void SetIsMoving(bool) override {}
    Transform& UnitTransform() const override { return GetTransform(); }

    void OnNavigationCompleted() override;
    void OnNavigationSegmentCompleted(const Vec3& direction) override;
    void OnNavigationError(const std::string&) override {}

    /// The target that it follows, if any.
    Engine::SceneObject* FollowedTarget() const;
    /// The grid of the character's own scene, or else of the active one, where a level keeps its grid.
    static PathGrid* LevelGrid(const Engine::SceneObject& character);

private:
    void Stop();
    void ApplySpeed();
    float TimescaleFactor() const;

    Injected<ICharacterEffectsService> _effectsService;
    bool _hasRandomSpeed = false;
    float _minSpeed = 1;
    float _maxSpeed = 5;
    float _speed = 3;
    float _rotationSpeed = 90;
    Ref<Engine::Rigidbody> _rigidbody;
    Ref<PathFollower> _follower;
    ICharacterNavigatorEventsEmitter* _listener = nullptr;
    Quat _targetRotation{1, 0, 0, 0};
    /// The last turn that it started, and where to.
    Tween _turn;
    Quat _turnTarget{1, 0, 0, 0};
    bool _isRunning = false;
    float _baseSpeed = 0;
    /// Without the time factor, which is read whenever the speed is applied.
    float _speedMultiplier = 1;
};

/// The template's player brain: the stick moves the character until it dies.
class PlayerCharacterBrain : public Component, public ICharacterBrain {
public:
    static void Describe(Type<PlayerCharacterBrain>& type);

    bool IsDead() const override { return _isDead; }
    CharacterVision* Vision() const override { return _vision.Get(); }
    bool CanBePushedByProjectiles() const override { return false; }
    void Initialize(ICharacterController& character) override;
    void Dispose() override;
    void Tick(float deltaTime) override;
    void OnWalkCancelled() override {}
    void OnWalkCompleted() override {}
    void OnDamageReceived() override;
    void OnDie() override;
    /// Only "IsDead"; it never comes back to life.
    void SendEvent(const std::string& eventName) override;

private:
    ICharacterController* _character = nullptr;
    IInputBehaviour* _inputBehaviour = nullptr;
    Ref<FeedbackPlayer> _damageFeedback;
    Ref<FeedbackPlayer> _deathFeedback;
    bool _isDead = false;
    Ref<CharacterVision> _vision;
};

} // namespace Velkaro::Drovane
