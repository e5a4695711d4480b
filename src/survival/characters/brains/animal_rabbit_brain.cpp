/*
 * Drives a fleeing animal through START, MOVEMENT, ESCAPING and DEAD with three behaviours built
 * here rather than by the injected factories. BaseBrain::SendEvent turns events into triggers, the
 * table in CreateStates runs the entry and exit actions, and TickInternal advances the behaviour
 * of the current state. The flag hasDetectedTarget ties escaping to patrolling: it is written on
 * leaving ESCAPING and read on entering MOVEMENT, so the animal flees again while the player is
 * still in sight.
 */
#include "survival/characters/brains/animal_rabbit_brain.h"

#include "engine/container/container.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene_object.h"
#include "survival/characters/brains/state_behaviours.h"
#include "survival/characters/controllers/drovane_character_ports.h"
#include "survival/characters/framework/character_components.h"
#include "survival/characters/vision/character_vision.h"

namespace Velkaro::Drovane {
namespace {

using State = eSpecialCharacterState;
using Trigger = eSpecialCharacterTransitions;

} // namespace

void AnimalRabbitBrain::Describe(Type<AnimalRabbitBrain>& type) {
    type.Base<BaseBrain>();
    type.Inject<&AnimalRabbitBrain::_charactersSystem>();
}

// One object sits behind two pointers: the typed one gives access to its settings and
// SetCharacterToEscapeFrom, the other fills the detection slot of the base.
void AnimalRabbitBrain::CreateBehaviours() {
    _escapeBehaviour = std::make_shared<EscapeDetectionBehaviour>();
    _escapeBehaviour->EscapeRouteAngleIncrements = 45;
    _escapeBehaviour->EscapeDistance = 5;
    _escapeBehaviour->MinEscapeTime = 2;
    _escapeBehaviour->MaxEscapeTime = 3;
    _escapeBehaviour->EscapeRouteMaxAngle = 360;
    detectionBehaviour = _escapeBehaviour;
    movementBehaviour = std::make_shared<PatrolMovementBehaviour>();
    deathBehaviour = std::make_shared<NoDespawnDeathBehaviour>();
    if (_character) {
        movementBehaviour->Initialize(*_character);
        deathBehaviour->Initialize(*_character);
        _escapeBehaviour->Initialize(*_character);
    }
}

void AnimalRabbitBrain::CreateStates() {
    StateMachine& fsm = MakeStateMachine();
    // Leaving START turns interactions on even when IS_DEAD is the trigger; the entry into DEAD
    // then turns them off.
    fsm.Configure(State::START)
        .OnExit({this, &AnimalRabbitBrain::EnableInteractions})
        .Permit(Trigger::STARTED, State::MOVEMENT)
        .Permit(Trigger::IS_DEAD, State::DEAD);
    // This machine has no PUSHING_AWAY state, so a push is ignored rather than logged as a
    // refusal.
    fsm.Configure(State::MOVEMENT)
        .OnEntry({this, &AnimalRabbitBrain::OnMovementStarted})
        .OnExit({this, &AnimalRabbitBrain::OnMovementFinished})
        .Permit(Trigger::TARGET_DETECTED, State::ESCAPING)
        .Permit(Trigger::IS_DEAD, State::DEAD)
        .Ignore(Trigger::PUSH_AWAY)
        .Ignore(Trigger::STARTED);
    // SendEvent lets TARGET_IN_RANGE through in this state, so without the Ignore it would be
    // logged as an error.
    fsm.Configure(State::ESCAPING)
        .OnEntry({this, &AnimalRabbitBrain::OnStartEscapingPlayer})
        .OnExit({this, &AnimalRabbitBrain::OnFinishEscapingPlayer})
        .Permit(Trigger::TARGET_OUTSIDE_RANGE, State::MOVEMENT)
        .Permit(Trigger::IS_DEAD, State::DEAD)
        .Ignore(Trigger::TARGET_IN_RANGE)
        .Ignore(Trigger::PUSH_AWAY)
        .Ignore(Trigger::STARTED);
    fsm.Configure(State::DEAD)
        .OnEntry({this, &AnimalRabbitBrain::DisableInteractions})
        .OnEntry({this,
                  [this] {
                      if (deathBehaviour)
                          deathBehaviour->OnEntry();
                  }})
        .OnExit({this,
                 [this] {
                     if (deathBehaviour)
                         deathBehaviour->OnExit();
                 }})
        .Ignore(Trigger::PUSH_AWAY)
        .Ignore(Trigger::STARTED);
}

void AnimalRabbitBrain::DisposeBehaviours() {
    // Both pointers to the escape behaviour must be cleared, or the object would live on.
    movementBehaviour = detectionBehaviour = deathBehaviour = nullptr;
    _escapeBehaviour = nullptr;
}

void AnimalRabbitBrain::DisposeStates() {
    DropStateMachine();
}

void AnimalRabbitBrain::TickInternal(float deltaTime) {
    BaseBrain::TickInternal(deltaTime);
    // These are separate tests, not a chain of else: a tick that moves the machine from MOVEMENT
    // to ESCAPING is followed by an escape tick in the same frame.
    if (IsInState(State::MOVEMENT) && movementBehaviour)
        movementBehaviour->Tick(deltaTime);
    if (IsInState(State::ESCAPING) && _escapeBehaviour)
        _escapeBehaviour->Tick(deltaTime);
    if (IsInState(State::DEAD) && deathBehaviour)
        deathBehaviour->Tick(deltaTime);
}

void AnimalRabbitBrain::OnStartEscapingPlayer() {
    if (!_escapeBehaviour)
        return;
    auto* player = dynamic_cast<IDrovanePlayerCharacterController*>(_charactersSystem->GetPlayerCharacter().get());
    _escapeBehaviour->SetCharacterToEscapeFrom(player);
    _escapeBehaviour->OnEntry();
}

void AnimalRabbitBrain::OnFinishEscapingPlayer() {
    // Replaces the false that SendEvent stored before firing TARGET_OUTSIDE_RANGE. The exit comes
    // before the entry into MOVEMENT, which sends the detection again if this is true.
    hasDetectedTarget = IsPlayerOnVision();
    if (_escapeBehaviour)
        _escapeBehaviour->OnExit();
}

bool AnimalRabbitBrain::IsPlayerOnVision() const {
    if (!Vision())
        return false;
    for (const Ref<Engine::SceneObject>& object : Vision()->ObjectsInVision())
        if (object && object->GetComponent<PlayerCharacterBrain>())
            return true;
    return false;
}

} // namespace Velkaro::Drovane
