/*
 * Holds the components that animate a character, move it and, for a player, steer it. The player's
 * brain reads the stick on each tick and hands a direction to its navigator, which turns it into a
 * velocity of the body. The path navigator instead gives the path follower a destination or a
 * target, and the follower calls back at the end of a segment and of the walk, which starts the
 * turns and reports the arrival. Its speed is a base times a multiplier times the time factor,
 * written to the follower again on each tick.
 */
#include "survival/characters/framework/character_components.h"

#include "engine/animation/animator.h"
#include "engine/animation/feedback_player.h"
#include "engine/navigation/path_follower.h"
#include "engine/navigation/path_grid.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "survival/characters/effects/character_effects_service.h"
#include "survival/characters/vision/character_vision.h"

namespace Velkaro::Drovane {
namespace {

/// Seconds to turn from one rotation to another at that many degrees a second.
float TurnSeconds(const Quat& from, const Quat& to, float degreesPerSecond) {
    // The rotation that leads from one to the other, normalised so that rounding in the inputs
    // does not skew its angle.
    const float angle = glm::degrees(glm::angle(glm::normalize(glm::inverse(from) * to)));
    // A quaternion and its negative are the same rotation, so the angle can come out the long way
    // round: 270 degrees becomes 90, which takes 1 second at 90 degrees a second. A speed of 0 or
    // less gives 0 seconds instead of a division by zero.
    const float wrapped = angle > 180 ? 360 - angle : angle;
    return degreesPerSecond > 0 ? wrapped / degreesPerSecond : 0;
}

/// Degrees between two facings that no eye tells apart on a character.
constexpr float SameFacing = 0.5f;

} // namespace

// Animations.

void AnimationsBehaviour::Describe(Type<AnimationsBehaviour>& type) {
    type.Field<&AnimationsBehaviour::_animator>("animator");
    type.Field<&AnimationsBehaviour::_attackAnimationVariants>("attackAnimationVariants");
}

void AnimationsBehaviour::Initialize() {
    // An animator set beforehand wins. Inactive children are searched too, so a body that is still
    // switched off is found.
    if (!_animator)
        _animator = Owner().GetComponentInChildren<Animator>(Search::IncludeInactive);
}

void AnimationsBehaviour::ApplyOverride(const std::shared_ptr<AnimatorOverride>& overrides) {
    if (_animator)
        _animator->ApplyOverride(overrides);
}

void AnimationsBehaviour::SetAnimatorState(const std::string& animatorStateId) {
    if (_animator)
        _animator->Play(animatorStateId);
}

bool AnimationsBehaviour::IsInAnimatorState(const std::string& searchStateId) const {
    return _animator && _animator->StateName() == searchStateId;
}

void AnimationsBehaviour::SetIdle() {
    SetAnimatorState(std::string(IDLE_STATE));
}

void AnimationsBehaviour::SetAnimatorSpeed(float speed) {
    if (_animator)
        _animator->SetSpeed(speed);
}

void AnimationsBehaviour::SetAnimationsSpeed(float speed) {
    if (_animator)
        _animator->SetFloat(ANIMATION_SPEED, speed);
}

void AnimationsBehaviour::SetIsCarrying(bool isCarrying) {
    if (_animator)
        _animator->SetBool(IS_CARRYING, isCarrying);
}

void AnimationsBehaviour::SetBool(const std::string& id, bool value) {
    if (_animator)
        _animator->SetBool(id, value);
}

void AnimationsBehaviour::SetTrigger(const std::string& id) {
    if (_animator)
        _animator->SetTrigger(id);
}

void AnimationsBehaviour::SetAttackAnimationSpeed(float speed) {
    if (_animator)
        _animator->SetFloat("AttackSpeed", speed);
}

void AnimationsBehaviour::PlayAttackAnimation() {
    if (!_animator)
        return;
    // The variant is set before the trigger, so that it is already in place when the attack
    // starts.
    _animator->SetFloat(ATTACK_VARIANT_PARAMETER, static_cast<float>(Random().Range(0, _attackAnimationVariants)));
    // A cancel that no transition has used up yet would otherwise cut the new attack short.
    _animator->ResetTrigger("CancelAttack");
    _animator->SetTrigger("Attack");
}

void AnimationsBehaviour::CancelAttackAnimation() {
    if (!_animator)
        return;
    // The reverse of the attack: one still waiting to start is dropped, or it could begin after
    // the cancel.
    _animator->ResetTrigger("Attack");
    _animator->SetTrigger("CancelAttack");
}

void AnimationsBehaviour::PlayActionAnimation(const std::string& action) {
    if (!_animator)
        return;
    // An action is a bool, not a trigger, so it holds until StopActionAnimation is called with the
    // same name.
    _animator->SetBool(action, true);
    _animator->ResetTrigger(CANCEL_ACTION_ANIM_PARAM);
}

void AnimationsBehaviour::StopActionAnimation(const std::string& action) {
    if (_animator)
        _animator->SetBool(action, false);
}

void AnimationsBehaviour::CancelActionAnimation() {
    // Only raises the trigger; the action's own bool stays true until StopActionAnimation clears
    // it.
    if (_animator)
        _animator->SetTrigger(CANCEL_ACTION_ANIM_PARAM);
}

void AnimationsBehaviour::PlaySpawnAnimation() {
    SetAnimatorState("Spawn");
}

// The player's physics navigator.

void PlayerCharacterNavigator::Describe(Type<PlayerCharacterNavigator>& type) {
    type.Field<&PlayerCharacterNavigator::Speed>("Speed");
    type.Field<&PlayerCharacterNavigator::RotationSpeed>("RotationSpeed");
}

Transform* PlayerCharacterNavigator::RotationChild() const {
    // Falls back to the character's own transform, so callers can use the result without a null
    // check.
    return _rotationChild ? _rotationChild.Get() : &GetTransform();
}

bool PlayerCharacterNavigator::IsMoving() const {
    return glm::dot(_inputDirection, _inputDirection) > 0;
}

Vec3 PlayerCharacterNavigator::Forward() const {
    return RotationChild()->Forward();
}

void PlayerCharacterNavigator::Initialize(ICharacterNavigatorEventsEmitter*) {
    const auto& children = Owner().Children();
    // Looked up afresh on each call, and cleared when there are no children, so that no earlier
    // child is kept.
    _rotationChild = children.empty() ? nullptr : &children.front()->GetTransform();
    _rigidbody = GetComponent<Engine::Rigidbody>();
    ResetSpeedMultiplier();
}

void PlayerCharacterNavigator::PlaceAt(Vec3 position, Quat rotation) {
    // The position goes to the root, by way of the rigidbody if there is one, while the rotation
    // goes to the visible child alone.
    if (_rigidbody)
        _rigidbody->MovePosition(position);
    else
        GetTransform().SetPosition(position);
    RotationChild()->SetRotation(rotation);
}

void PlayerCharacterNavigator::MoveTo(Vec3 direction) {
    _inputDirection = direction;
    const float speed = Speed * SpeedMultiplier();
    _currentSpeed = speed;
    // The stick's length scales the speed: with Speed 2, a multiplier of 1.5 and a direction 0.5
    // long, the body moves at 1.5 units a second.
    _joystickDirectionVector = direction * speed;
    if (_rigidbody)
        _rigidbody->SetVelocity(_joystickDirectionVector);
    // A zero direction has no heading, so the body keeps the facing it had. The turn takes half a
    // second, whatever the time scale.
    if (glm::length(direction) > 0) {
        Transform& child = *RotationChild();
        Tweens::LookAt(child, child.Position() + _joystickDirectionVector, 0.5f).SetUnscaled();
    }
}

void PlayerCharacterNavigator::Rotate(Quat targetRotation) {
    const float seconds = TurnSeconds(GetTransform().Rotation(), targetRotation, RotationSpeed);
    Tweens::Rotate(*RotationChild(), targetRotation, seconds).SetEase(Ease::Linear);
}

void PlayerCharacterNavigator::CancelMove() {
    _joystickDirectionVector = Vec3(0);
    if (_rigidbody)
        _rigidbody->SetVelocity(Vec3(0));
}

// The path navigator.

void PathfindingCharacterNavigator::Describe(Type<PathfindingCharacterNavigator>& type) {
    type.Inject<&PathfindingCharacterNavigator::_effectsService>();
    type.Field<&PathfindingCharacterNavigator::_hasRandomSpeed>("hasRandomSpeed");
    type.Field<&PathfindingCharacterNavigator::_minSpeed>("minSpeed");
    type.Field<&PathfindingCharacterNavigator::_maxSpeed>("maxSpeed");
    type.Field<&PathfindingCharacterNavigator::_speed>("speed");
    type.Field<&PathfindingCharacterNavigator::_rotationSpeed>("rotationSpeed");
}

float PathfindingCharacterNavigator::TimescaleFactor() const {
    return _effectsService ? _effectsService->GetTimescaleFactor() : 1.f;
}

float PathfindingCharacterNavigator::CurrentSpeed() const {
    // IsMoving does not look at canMove, so it is tested here as well. The result is the
    // follower's measured velocity, whereas Speed() gives the speed that is set.
    if (!IsMoving() || !_follower || !_follower->canMove)
        return 0;
    return glm::length(_follower->Velocity());
}

float PathfindingCharacterNavigator::SpeedMultiplier() const {
    return _speedMultiplier * TimescaleFactor();
}

void PathfindingCharacterNavigator::SetSpeedMultiplierValue(float multiplier) {
    _speedMultiplier = multiplier;
    ApplySpeed();
}

bool PathfindingCharacterNavigator::IsMoving() const {
    if (!_follower || !_follower->Destination())
        return false;
    // Until the path of a new destination comes, the end reached is the last walk's.
    if (_follower->ReachedDestination() || (_follower->ReachedEndOfPath() && !_follower->AwaitsPath()))
        return false;
    return !_follower->isStopped;
}

Vec3 PathfindingCharacterNavigator::Forward() const {
    return GetTransform().Forward();
}

void PathfindingCharacterNavigator::Initialize(ICharacterNavigatorEventsEmitter* listener) {
    _rigidbody = GetComponent<Engine::Rigidbody>();
    PathFollower* follower = GetComponent<PathFollower>();
    // Initialize can run again on the same object. The handlers are added only when the follower
    // changes, as adding them twice would handle each arrival twice.
    if (_follower.Get() != follower) {
        if (_follower) {
            // A follower that was replaced would otherwise go on calling into this navigator.
            _follower->navigationCompleted.RemoveAllOf(*this);
            _follower->segmentCompleted.RemoveAllOf(*this);
        }
        _follower = follower;
        if (follower) {
            follower->navigationCompleted.Add({this, &PathfindingCharacterNavigator::OnNavigationCompleted});
            follower->segmentCompleted.Add({this, [this](Vec3 direction) { OnNavigationSegmentCompleted(direction); }});
        }
    }
    // Characters live in the pools of the game's scene, and the level's grid in the level's own.
    if (_follower)
        _follower->SetGrid(LevelGrid(Owner()));
    _listener = listener;
    // This applies the new base speed with whatever multiplier was left over; the reset that
    // follows applies it again with 1.
    RandomizeSpeed();
    ResetSpeedMultiplier();
}

PathGrid* PathfindingCharacterNavigator::LevelGrid(const Engine::SceneObject& character) {
    if (PathGrid* own = PathGrid::Of(character.GetScene().GetContainer()))
        return own;
    return PathGrid::Of(Scenes::Active().GetContainer());
}

void PathfindingCharacterNavigator::Dispose() {
    Stop();
    // A target followed while standing would otherwise lead the pooled object after the player.
    FollowTarget(nullptr);
    // Stop returns early for a standing character, so a turn on the spot, such as the one at the
    // end of a walk, may still be running here.
    Tweens::Kill(GetTransform());
    _listener = nullptr;
}

void PathfindingCharacterNavigator::RandomizeSpeed() {
    // The base holds until the next draw, SetMaxSpeed() or SetSpeed; multiplier and time factor
    // are applied on top and never stored in it.
    _baseSpeed = _hasRandomSpeed ? Random().Range(_minSpeed, _maxSpeed) : _speed;
    ApplySpeed();
}

// The overload with a parameter only changes the limit; this one makes the character go at it.
void PathfindingCharacterNavigator::SetMaxSpeed() {
    _baseSpeed = _maxSpeed;
    ApplySpeed();
}

void PathfindingCharacterNavigator::ApplySpeed() {
    // A base of 3 with a multiplier of 1.5 and a time factor of 0.5 gives 2.25.
    if (_follower)
        _follower->maxSpeed = _baseSpeed * SpeedMultiplier();
}

void PathfindingCharacterNavigator::Tick(float) {
    ApplySpeed();
}

void PathfindingCharacterNavigator::PlaceAt(Vec3 position, Quat rotation) {
    // With the turn forgotten, Rotate compares its next request with the real facing and not with
    // the old turn's target.
    _turn = {};
    if (!_follower) {
        GetTransform().SetPosition(position);
        GetTransform().SetRotation(rotation);
        return;
    }
    GetTransform().SetRotation(rotation);
    _follower->Teleport(position);
    // The spot itself becomes the destination, so that an earlier one does not draw the character
    // away again.
    _follower->SetDestination(position);
}

void PathfindingCharacterNavigator::MoveTo(Vec3 targetPosition) {
    // The facing at the time of the call becomes the final one, so after the walk the character
    // turns back to how it stood when it set out.
    MoveTo(targetPosition, GetTransform().Rotation());
}

void PathfindingCharacterNavigator::MoveTo(Vec3 targetPosition, Quat targetRotation) {
    // Drops the followed target and the running turn of the walk under way, which would compete
    // with the new destination.
    if (IsMoving())
        Stop();
    _targetRotation = targetRotation;
    if (_follower) {
        // Stop and FollowTarget(nullptr) both switch this off, so each new walk has to switch it
        // on again.
        _follower->canMove = true;
        _follower->SetDestination(targetPosition);
    }
    if (_listener)
        _listener->OnStart();
}

void PathfindingCharacterNavigator::FollowTarget(Engine::SceneObject* target) {
    if (!_follower)
        return;
    if (!target) {
        _follower->SetFollowTarget(nullptr);
        _follower->canMove = false;
        return;
    }
    _follower->canMove = true;
    _follower->SetFollowTarget(&target->GetTransform());
}

Engine::SceneObject* PathfindingCharacterNavigator::FollowedTarget() const {
    if (!_follower || !_follower->FollowTarget())
        return nullptr;
    return &_follower->FollowTarget()->Owner();
}

void PathfindingCharacterNavigator::Rotate(Quat targetRotation) {
    // At 1 degree a second the seconds equal the degrees, so this compares an angle with
    // SameFacing. While a turn to 90 degrees runs, a request for 90.3 is ignored and one for 92
    // starts a new turn. A caller can therefore ask on each frame without restarting the turn.
    if (TurnSeconds(_turn.IsActive() ? _turnTarget : Rotation(), targetRotation, 1) < SameFacing)
        return;
    RotateTween(targetRotation);
}

Tween PathfindingCharacterNavigator::RotateTween(Quat targetRotation) {
    // Timed from the present facing, so that the pace stays the same for any angle: 180 degrees at
    // 90 a second take 2 seconds. The linear ease keeps that pace even along the way.
    const float seconds = TurnSeconds(Rotation(), targetRotation, _rotationSpeed);
    _turnTarget = targetRotation;
    return _turn = Tweens::Rotate(GetTransform(), targetRotation, seconds).SetEase(Ease::Linear);
}

void PathfindingCharacterNavigator::Stop() {
    // A standing character is left as it is, with its turn and its followed target; Dispose clears
    // those itself.
    if (!IsMoving())
        return;
    FollowTarget(nullptr);
    Tweens::Kill(GetTransform());
    if (_follower) {
        _follower->canMove = false;
        // At once, so that a knock or a push given right after is not taken back at the follower's next step.
        _follower->Halt();
    }
}

Vec3 PathfindingCharacterNavigator::Position() const {
    return _follower ? _follower->Position() : GetTransform().Position();
}

void PathfindingCharacterNavigator::SetPosition(const Vec3& position) {
    // Goes through the follower, whose position Position() reports. Unlike PlaceAt, it sets no new
    // destination.
    if (_follower)
        _follower->Teleport(position);
    else
        GetTransform().SetPosition(position);
}

Quat PathfindingCharacterNavigator::Rotation() const {
    return GetTransform().Rotation();
}

void PathfindingCharacterNavigator::SetRotation(const Quat& rotation) {
    // A turn under way would take it back onto its arc, which a fresh one does not.
    _turn = {};
    GetTransform().SetRotation(rotation);
}

float PathfindingCharacterNavigator::Speed() const {
    return _baseSpeed * SpeedMultiplier();
}

void PathfindingCharacterNavigator::SetSpeed(float speed) {
    // Sets the base, so Speed() need not return the same number: after SetSpeed(4) with a
    // multiplier of 0.5 and no time effect it gives 2.
    _baseSpeed = speed;
    ApplySpeed();
}

void PathfindingCharacterNavigator::OnNavigationCompleted() {
    // The arrival is reported once the last turn is done: 45 degrees off at 90 a second, that is
    // half a second after the follower finishes. The listener is tested at that moment, as it may
    // have been cleared in the meantime.
    RotateTween(_targetRotation).OnComplete({this, [this] {
                                                 Stop();
                                                 if (_listener)
                                                     _listener->OnArrived();
                                             }});
}

void PathfindingCharacterNavigator::OnNavigationSegmentCompleted(const Vec3& direction) {
    Tweens::Kill(GetTransform());
    // Height is left out, so that the character stays upright when a segment climbs or drops.
    const Vec3 flat(direction.x, 0, direction.z);
    if (glm::dot(direction, direction) < 9.99999944e-11f)
        return;
    const Vec3 ahead = GetTransform().Position() + flat;
    if (glm::dot(ahead, ahead) > 0.1f)
        RotateTween(LookRotation(flat));
}

// The template's player brain.

void PlayerCharacterBrain::Describe(Type<PlayerCharacterBrain>& type) {
    type.Field<&PlayerCharacterBrain::_damageFeedback>("damageFeedback");
    type.Field<&PlayerCharacterBrain::_deathFeedback>("deathFeedback");
}

void PlayerCharacterBrain::Initialize(ICharacterController& character) {
    _character = &character;
    _inputBehaviour = GetComponent<IInputBehaviour>();
    if (_inputBehaviour)
        _inputBehaviour->Initialize();
    _vision = GetComponent<CharacterVision>();
    // Nothing else clears the flag, so a dead brain ignores the stick until it is initialized
    // again.
    _isDead = false;
}

void PlayerCharacterBrain::Dispose() {
    if (_inputBehaviour)
        _inputBehaviour->Dispose();
}

void PlayerCharacterBrain::Tick(float) {
    if (_isDead || !_inputBehaviour || !_character || !_character->Navigator())
        return;
    const Vec2 input = _inputBehaviour->GetInputMovement();
    ICharacterNavigator& navigator = *_character->Navigator();
    navigator.SetIsRunning(_inputBehaviour->IsRunning());
    // The stick's y becomes z on the ground: (0, 1) gives (0, 0, 1). A centred stick is passed on
    // too, as that zero direction is what brings the player's body to a halt.
    navigator.MoveTo(Vec3(input.x, 0, input.y));
}

void PlayerCharacterBrain::OnDamageReceived() {
    if (_damageFeedback)
        _damageFeedback->Play();
}

void PlayerCharacterBrain::OnDie() {
    // Set first, so that the brain already counts as dead while the action is cancelled.
    _isDead = true;
    // The cast gives null for another kind of controller, and also before Initialize has set one,
    // and the cancel is then skipped.
    if (auto* player = dynamic_cast<IDrovanePlayerCharacterController*>(_character))
        player->CancelAction();
    if (_deathFeedback)
        _deathFeedback->Play();
}

void PlayerCharacterBrain::SendEvent(const std::string& eventName) {
    if (eventName == "IsDead")
        OnDie();
}

} // namespace Velkaro::Drovane
