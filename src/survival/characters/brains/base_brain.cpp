/*
 * Turns named events into triggers of a state machine and carries out what follows from them:
 * feedbacks, shadow, interactions, alerts and recovery from pushes. Initialize must come first, as
 * it sets the character, then has the concrete brain build its behaviours and states. From then on
 * vision, damage, the level start and Tick all end in SendEvent, which filters by the current
 * state, fires, and calls the follow-up method only if nothing was refused. State actions may send
 * events themselves, so hasDetectedTarget, _isDead and the machine can change while an event is
 * still being handled.
 */
#include "survival/characters/brains/base_brain.h"

#include "engine/animation/feedback_player.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "survival/characters/brains/characters_events.h"
#include "survival/characters/brains/state_behaviours.h"
#include "survival/characters/controllers/drovane_character_ports.h"
#include "survival/characters/player/player_controls.h"
#include "survival/characters/vision/character_vision.h"
#include "survival/characters/weapons/weapon_ports.h"
#include "survival/world/events/events_service.h"

#include <algorithm>

namespace Velkaro::Drovane {
namespace {

using StateId = eSpecialCharacterState;
using Trigger = eSpecialCharacterTransitions;

constexpr std::string_view HIT_BLEND = "_HitBlend ";
/// Below this squared speed a pushed body counts as come to rest.
constexpr float PUSH_REST_SQUARED_SPEED = 0.2f;
constexpr float ALERT_MIN_DELAY = 0.2f;
constexpr float ALERT_MAX_DELAY = 0.5f;

void PlayIfSet(const Ref<FeedbackPlayer>& feedback) {
    if (feedback)
        feedback->Play();
}

} // namespace

void BaseBrain::Describe(Type<BaseBrain>& type) {
    type.Inject<&BaseBrain::_movementBehaviourFactory>();
    type.Inject<&BaseBrain::_detectionBehaviourFactory>();
    type.Inject<&BaseBrain::_attackBehaviourFactory>();
    type.Inject<&BaseBrain::_deathBehaviourFactory>();
    type.Inject<&BaseBrain::_events>();
    // The strings are separate from the member names, so renaming a member does not change the
    // name it is described under.
    type.Field<&BaseBrain::PatrolPointsSpread>("PatrolPointsSpread");
    type.Field<&BaseBrain::DelayBetweenPatrols>("DelayBetweenPatrols");
    type.Field<&BaseBrain::AlertOthersRange>("AlertOthersRange");
    type.Field<&BaseBrain::_canBePushedByProjectiles>("canBePushedByProjectiles");
    type.Field<&BaseBrain::_shadow>("shadow");
    type.Field<&BaseBrain::_timeToRecoverFromPush>("timeToRecoverFromPush");
    type.Field<&BaseBrain::_spawnFeedback>("spawnFeedback");
    type.Field<&BaseBrain::_damageFeedback>("damageFeedback");
    type.Field<&BaseBrain::_deathFeedback>("deathFeedback");
    type.Field<&BaseBrain::_alertFeedback>("alertFeedback");
    type.Field<&BaseBrain::_feedbacksTarget>("feedbacksTarget");
    type.Field<&BaseBrain::_defaultMaterial>("defaultMaterial");
}

void BaseBrain::Initialize(ICharacterController& character) {
    _character = dynamic_cast<IDrovaneCharacterController*>(&character);
    Engine::SceneObject* object = _character ? _character->SceneObject() : nullptr;
    _body = object ? object->GetComponent<Rigidbody>() : nullptr;
    _vision = GetComponent<CharacterVision>();
    hasDetectedTarget = _isDead = _isAlerted = false;
    _timeWithoutPush = 0;
    // Behaviours and states are created after the character and the flags are set, because the
    // concrete brain hands the character to its behaviours.
    CreateBehaviours();
    CreateStates();
    InitializeInternal();
    if (_vision) {
        // Clearing first keeps a second Initialize from adding the handler twice; it also drops
        // the listeners others have added.
        _vision->OnObjectEntersVision().Clear();
        _vision->OnObjectEntersVision().Add({this, &BaseBrain::OnObjectEnterVision});
    }
    ForceClearFeedbacks();
    _events->Subscribe(GameplayEvents::LEVEL_START, {this, &BaseBrain::OnLevelStarted});
}

void BaseBrain::Dispose() {
    // With the character gone first, interaction calls made during the rest of the disposal do
    // nothing.
    _character = nullptr;
    DisposeBehaviours();
    DisposeStates();
    DisposeInternal();
    _events->Unsubscribe(GameplayEvents::LEVEL_START, {this, &BaseBrain::OnLevelStarted});
}

BaseBrain::StateMachine& BaseBrain::MakeStateMachine() {
    _fsm = std::make_shared<StateMachine>(StateId::START);
    // The count is how Fire learns of a refusal, so the handler must keep raising it.
    _fsm->OnRefused({this, [this](StateId state, Trigger trigger) {
                         ++_refusals;
                         Log::Error("#Brain# {} refuses {} in {}", Owner().Name(), EnumName(trigger), EnumName(state));
                     }});
    return *_fsm;
}

// Compares the refusal count before and after, so a refusal by a trigger fired from an entry or
// exit action also gives false: 3 before and 4 after, for instance. A machine dropped or replaced
// meanwhile gives false too, which keeps SendEvent from running follow-ups for a character that
// has been disposed. Needs a machine; SendEvent checks for one.
bool BaseBrain::Fire(Trigger trigger) {
    const int refusals = _refusals;
    // Held, so that actions that despawn the character leave a machine to finish on.
    const std::shared_ptr<StateMachine> fsm = _fsm;
    fsm->Fire(trigger);
    return _refusals == refusals && _fsm == fsm;
}

std::string BaseBrain::FsmState() const {
    return _fsm ? std::string(EnumName(_fsm->State())) : "No state";
}

std::optional<eSpecialCharacterState> BaseBrain::State() const {
    if (!_fsm)
        return std::nullopt;
    return _fsm->State();
}

void BaseBrain::SendEvent(const std::string& eventName) {
    if (!_fsm || _isDead)
        return;
    // Read once, before firing: the tests below judge the state in which the event arrived.
    const StateId state = _fsm->State();
    if (eventName == CharactersEvents::STARTED_EVENT) {
        if (state == StateId::START && Fire(Trigger::STARTED))
            OnSpawned();
    } else if (eventName == CharactersEvents::IS_DEAD_EVENT) {
        if (state != StateId::DEAD && Fire(Trigger::IS_DEAD))
            OnDie();
    } else if (eventName == CharactersEvents::TARGET_DETECTED_EVENT ||
               eventName == CharactersEvents::ALERTED_BY_ATTACK_FROM_PLAYER) {
        // Only a patrolling brain reacts. The flag passed on decides whether the alert spreads to
        // the enemies around.
        if (state == StateId::MOVEMENT && Fire(Trigger::TARGET_DETECTED))
            OnTargetDetected(true);
    } else if (eventName == CharactersEvents::ALERTED_BY_NEARBY_ENEMY) {
        if (state == StateId::MOVEMENT && Fire(Trigger::TARGET_DETECTED))
            OnTargetDetected(false);
    } else if (eventName == CharactersEvents::PUSH_AWAY_EVENT) {
        // A push during a push fires nothing and only restarts the recovery time.
        if (state == StateId::PUSHING_AWAY || Fire(Trigger::PUSH_AWAY))
            _timeWithoutPush = 0;
    } else if (eventName == CharactersEvents::FINISH_PUSH_AWAY_EVENT) {
        Fire(Trigger::FINISH_PUSH_AWAY);
    } else if (eventName == CharactersEvents::TARGET_IN_RANGE_EVENT) {
        if (state != StateId::START && state != StateId::ATTACKING)
            Fire(Trigger::TARGET_IN_RANGE);
    } else if (eventName == CharactersEvents::TARGET_OUTSIDE_RANGE_EVENT) {
        if (state != StateId::START && state != StateId::PUSHING_AWAY) {
            // Cleared before firing, because the entry into MOVEMENT reads it and would send the
            // detection again. _isAlerted stays set, so a later detection plays no second alert.
            hasDetectedTarget = false;
            if (state == StateId::ATTACKING && _character && _character->Weapons())
                _character->Weapons()->CancelAttack();
            Fire(Trigger::TARGET_OUTSIDE_RANGE);
        }
    }
}

void BaseBrain::OnSpawned() {
    EnableInteractions();
    EnableShadow();
    PlayIfSet(_spawnFeedback);
}

void BaseBrain::OnLevelStarted(const std::any&) {
    SendEvent(CharactersEvents::STARTED_EVENT);
}

void BaseBrain::OnTargetDetected(bool shouldAlertOthers) {
    // Already true when OnMovementStarted sent the detection again, so such a repeat raises no new
    // alert.
    if (hasDetectedTarget)
        return;
    hasDetectedTarget = true;
    Alert(shouldAlertOthers);
}

void BaseBrain::Alert(bool shouldAlertOthers) {
    if (_isAlerted)
        return;
    // Set before the routine starts, so that the search for unalerted enemies skips this brain
    // itself.
    _isAlerted = true;
    PlayIfSet(_alertFeedback);
    if (shouldAlertOthers)
        StartRoutine(AlertNearbyEnemies());
}

// The sphere picks enemies by their colliders, but the order follows the positions of their
// transforms. The waits add up: the third enemy hears of it 0.6 to 1.5 seconds after the start.
Routine BaseBrain::AlertNearbyEnemies() {
    const Vec3 origin = GetTransform().Position();
    std::vector<Collider*> colliders;
    Physics::OverlapSphere(origin, AlertOthersRange, Layers::Mask({"Enemy"}), colliders);
    struct Candidate {
        Ref<BaseBrain> brain;
        float squaredDistance;
    };
    std::vector<Candidate> candidates;
    for (Collider* collider : colliders) {
        BaseBrain* brain = collider->Owner().GetComponent<BaseBrain>();
        if (!brain || brain->IsAlerted())
            continue;
        const Vec3 offset = brain->GetTransform().Position() - origin;
        candidates.push_back({brain, glm::dot(offset, offset)});
    }
    std::ranges::stable_sort(candidates, {}, &Candidate::squaredDistance);
    for (const Candidate& candidate : candidates) {
        co_await Seconds(Engine::Random().Range(ALERT_MIN_DELAY, ALERT_MAX_DELAY));
        // An enemy can be destroyed during the waits, which empties its Ref. One that has left
        // MOVEMENT by now ignores the event.
        if (candidate.brain)
            candidate.brain->SendEvent(CharactersEvents::TARGET_DETECTED_EVENT);
    }
}

void BaseBrain::OnObjectEnterVision(Engine::SceneObject& object) {
    if (!object.GetComponent<DrovaneCharacterPlayerBrain>())
        return;
    // The character may go with the detection's actions; the payload is taken first.
    auto* enemy = dynamic_cast<IDrovaneEnemyCharacterController*>(_character);
    SendEvent(CharactersEvents::TARGET_DETECTED_EVENT);
    // Null for a character that is not an enemy, which then publishes nothing.
    if (enemy)
        _events->Publish(GameplayEvents::PLAYER_DETECTED_BY_ENEMY, enemy);
}

void BaseBrain::OnDamageReceived() {
    PlayIfSet(_damageFeedback);
    SendEvent(CharactersEvents::ALERTED_BY_ATTACK_FROM_PLAYER);
}

void BaseBrain::OnDie() {
    if (_isDead)
        return;
    // From here on SendEvent drops every event, so this must follow the IS_DEAD transition, not
    // precede it.
    _isDead = true;
    PlayIfSet(_deathFeedback);
    DisableInteractions();
    DisableShadow();
}

void BaseBrain::TickInternal(float deltaTime) {
    if (!IsInState(StateId::PUSHING_AWAY) || !_body)
        return;
    const Vec3 velocity = _body->Velocity();
    if (glm::dot(velocity, velocity) >= PUSH_REST_SQUARED_SPEED)
        return;
    // Counts only ticks at rest. With the default 0.5 and ticks of 0.2 seconds, the third one
    // reaches 0.6 and ends the push.
    _timeWithoutPush += deltaTime;
    if (_timeWithoutPush > _timeToRecoverFromPush)
        SendEvent(CharactersEvents::FINISH_PUSH_AWAY_EVENT);
}

void BaseBrain::OnMovementStarted() {
    if (movementBehaviour)
        movementBehaviour->OnEntry();
    // Resumes the pursuit or flight of a target that was not lost on the way into this state.
    if (hasDetectedTarget)
        SendEvent(CharactersEvents::TARGET_DETECTED_EVENT);
}

void BaseBrain::OnMovementFinished() {
    if (movementBehaviour)
        movementBehaviour->OnExit();
}

void BaseBrain::OnPushingAwayStarted() {
    EnableInteractions();
}

void BaseBrain::OnPushingAwayFinished() {
    if (hasDetectedTarget)
        SendEvent(CharactersEvents::TARGET_DETECTED_EVENT);
}

void BaseBrain::ForceClearFeedbacks() {
    for (const Ref<FeedbackPlayer>* feedback : {&_spawnFeedback, &_damageFeedback, &_deathFeedback, &_alertFeedback})
        if (*feedback) {
            (*feedback)->Stop();
            (*feedback)->Reset();
        }
    if (!_feedbacksTarget)
        return;
    const std::shared_ptr<Material>& current = _feedbacksTarget->GetMaterial();
    // The blend is reset on the material in use before it is swapped out, as it may be shown again
    // later; the one in place afterwards is reset below.
    if (_defaultMaterial && current && current != _defaultMaterial)
        current->SetFloat(HIT_BLEND, 0);
    if (_defaultMaterial)
        _feedbacksTarget->SetMaterial(_defaultMaterial);
    if (const std::shared_ptr<Material>& material = _feedbacksTarget->GetMaterial())
        material->SetFloat(HIT_BLEND, 0);
}

void BaseBrain::EnableInteractions() {
    if (_character)
        _character->SetCharactersInteraction(true);
}

void BaseBrain::DisableInteractions() {
    if (_character)
        _character->SetCharactersInteraction(false);
}

void BaseBrain::EnableShadow() {
    if (_shadow)
        _shadow->SetActive(true);
}

void BaseBrain::DisableShadow() {
    if (_shadow)
        _shadow->SetActive(false);
}

} // namespace Velkaro::Drovane
