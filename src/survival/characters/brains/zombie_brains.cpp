/*
 * Builds four kinds of zombie brain from interchangeable behaviours and a state machine that
 * decides which of them runs. CreateBehaviours asks the factories for the behaviours, CreateStates
 * ties their entry and exit steps to states, and TickInternal advances the one that belongs to the
 * current state. The behaviours must exist before the states are built, since an action captures
 * the object held at that moment and not the member. The members own the behaviours and the state
 * machine refers to them weakly, so its actions do nothing once the behaviours are gone.
 */
#include "survival/characters/brains/zombie_brains.h"

#include "engine/reflect/type.h"
#include "survival/characters/brains/state_behaviours.h"
#include "survival/characters/controllers/drovane_character_ports.h"

namespace Velkaro::Drovane {
namespace {

using State = eSpecialCharacterState;
using Trigger = eSpecialCharacterTransitions;
using Behaviour = std::shared_ptr<ISpecialCharacterStateBehaviour>;

// A null behaviour passes straight through, so a factory that yields nothing leaves its state
// without a behaviour instead of failing here. Without a character the behaviour comes back
// uninitialised.
Behaviour Initialized(Behaviour behaviour, IDrovaneCharacterController* character) {
    if (behaviour && character)
        behaviour->Initialize(*character);
    return behaviour;
}

/// The state's behaviour, when there is one, as an action of the state machine.
template <void (ISpecialCharacterStateBehaviour::*Step)()>
Action<> Run(Object& owner, const Behaviour& behaviour) {
    // The weak pointer is taken from the behaviour as it is now: replacing the brain's member
    // later does not redirect the action. An empty pointer gives an action that does nothing,
    // while the state is still entered or left.
    return {&owner, [behaviour = std::weak_ptr(behaviour)] {
                // The lock keeps the behaviour alive for the length of the step, even if the step
                // makes the brain release it.
                if (const Behaviour held = behaviour.lock())
                    (held.get()->*Step)();
            }};
}

/// Held by value: a tick that ends the character's life also drops the brain's behaviours.
void TickIf(bool inState, Behaviour behaviour, float deltaTime) {
    // The caller tests the state just before each call, so a transition made during one tick is
    // seen by the next check. If the movement tick switches to FOLLOWING_TARGET at once, the
    // detection behaviour also ticks in that frame with the same deltaTime; a switch back to
    // MOVEMENT waits for the next frame.
    if (inState && behaviour)
        behaviour->Tick(deltaTime);
}

} // namespace

// The normal zombie.

void ZombieNormalBrain::Describe(Type<ZombieNormalBrain>& type) {
    type.Base<BaseBrain>();
}

void ZombieNormalBrain::CreateBehaviours() {
    // The factories are dereferenced unchecked and must be set before this runs. The results go
    // into members inherited from BaseBrain, while the other brains here fill fields declared in
    // this module's own classes.
    movementBehaviour =
        Initialized(_movementBehaviourFactory->CreateMovementBehaviour(eMovementBehaviour::PATROL), _character);
    detectionBehaviour =
        Initialized(_detectionBehaviourFactory->CreateDetectionBehaviour(eDetectionBehaviour::FOLLOW), _character);
    attackBehaviour = Initialized(_attackBehaviourFactory->CreateAttackBehaviour(eAttackBehaviour::NORMAL), _character);
    deathBehaviour = Initialized(_deathBehaviourFactory->CreateDeathBehaviour(eDeathBehaviour::NORMAL), _character);
}

void ZombieNormalBrain::CreateStates() {
    // The usual round is START, MOVEMENT, FOLLOWING_TARGET, ATTACKING, and a target that gets out
    // of range leads from the attack back to the pursuit. A push can interrupt the last three and
    // ends in MOVEMENT, so a zombie pushed out of an attack has to detect its target again before
    // it strikes.
    StateMachine& fsm = MakeStateMachine();
    // Interactions are enabled on leaving START, whichever trigger does it. A zombie killed before
    // STARTED has them enabled by this exit and disabled again by the entry into DEAD.
    fsm.Configure(State::START)
        .OnExit({this, &ZombieNormalBrain::EnableInteractions})
        .Permit(Trigger::STARTED, State::MOVEMENT)
        .Permit(Trigger::IS_DEAD, State::DEAD);
    // Entry and exit go through the brain's own hooks, not straight to the behaviour. A
    // FINISH_PUSH_AWAY that arrives after the push is over is ignored.
    fsm.Configure(State::MOVEMENT)
        .OnEntry({this, &ZombieNormalBrain::OnMovementStarted})
        .OnExit({this, &ZombieNormalBrain::OnMovementFinished})
        .Permit(Trigger::TARGET_DETECTED, State::FOLLOWING_TARGET)
        .Permit(Trigger::PUSH_AWAY, State::PUSHING_AWAY)
        .Permit(Trigger::IS_DEAD, State::DEAD)
        .Ignore(Trigger::FINISH_PUSH_AWAY);
    fsm.Configure(State::FOLLOWING_TARGET)
        .OnEntry(Run<&ISpecialCharacterStateBehaviour::OnEntry>(*this, detectionBehaviour))
        .OnExit(Run<&ISpecialCharacterStateBehaviour::OnExit>(*this, detectionBehaviour))
        .Permit(Trigger::TARGET_IN_RANGE, State::ATTACKING)
        .Permit(Trigger::PUSH_AWAY, State::PUSHING_AWAY)
        .Permit(Trigger::IS_DEAD, State::DEAD);
    fsm.Configure(State::ATTACKING)
        .OnEntry(Run<&ISpecialCharacterStateBehaviour::OnEntry>(*this, attackBehaviour))
        .OnExit(Run<&ISpecialCharacterStateBehaviour::OnExit>(*this, attackBehaviour))
        .Permit(Trigger::TARGET_OUTSIDE_RANGE, State::FOLLOWING_TARGET)
        .Permit(Trigger::PUSH_AWAY, State::PUSHING_AWAY)
        .Permit(Trigger::IS_DEAD, State::DEAD)
        .Ignore(Trigger::FINISH_PUSH_AWAY);
    // No behaviour is bound to this state, so during a push TickInternal runs only the base part.
    fsm.Configure(State::PUSHING_AWAY)
        .OnEntry({this, &ZombieNormalBrain::OnPushingAwayStarted})
        .OnExit({this, &ZombieNormalBrain::OnPushingAwayFinished})
        .Permit(Trigger::FINISH_PUSH_AWAY, State::MOVEMENT)
        .Permit(Trigger::IS_DEAD, State::DEAD);
    // Disabling the interactions is registered ahead of the death behaviour's entry step. DEAD
    // permits no trigger, so none leads out of it.
    fsm.Configure(State::DEAD)
        .OnEntry({this, &ZombieNormalBrain::DisableInteractions})
        .OnEntry(Run<&ISpecialCharacterStateBehaviour::OnEntry>(*this, deathBehaviour))
        .OnExit(Run<&ISpecialCharacterStateBehaviour::OnExit>(*this, deathBehaviour));
}

void ZombieNormalBrain::DisposeBehaviours() {
    // A behaviour that is ticking at this moment survives until its tick returns, through the copy
    // TickIf holds.
    movementBehaviour = detectionBehaviour = attackBehaviour = deathBehaviour = nullptr;
}

void ZombieNormalBrain::DisposeStates() {
    DropStateMachine();
}

void ZombieNormalBrain::TickInternal(float deltaTime) {
    // The base goes first, so a transition it makes already counts for the state checks below.
    // START and PUSHING_AWAY match none of them.
    BaseBrain::TickInternal(deltaTime);
    TickIf(IsInState(State::MOVEMENT), movementBehaviour, deltaTime);
    TickIf(IsInState(State::FOLLOWING_TARGET), detectionBehaviour, deltaTime);
    TickIf(IsInState(State::ATTACKING), attackBehaviour, deltaTime);
    TickIf(IsInState(State::DEAD), deathBehaviour, deltaTime);
}

// The runner and the boomer.

void ZombieChasingBrain::CreateStates() {
    // CreateBehaviours is left to the subclasses, which must have filled the four fields by now.
    // The transitions equal those of the normal zombie; only the actions on MOVEMENT and
    // PUSHING_AWAY differ.
    StateMachine& fsm = MakeStateMachine();
    fsm.Configure(State::START)
        .OnExit({this, &ZombieChasingBrain::EnableInteractions})
        .Permit(Trigger::STARTED, State::MOVEMENT)
        .Permit(Trigger::IS_DEAD, State::DEAD);
    fsm.Configure(State::MOVEMENT)
        .OnEntry(Run<&ISpecialCharacterStateBehaviour::OnEntry>(*this, _movementBehaviour))
        .OnExit(Run<&ISpecialCharacterStateBehaviour::OnExit>(*this, _movementBehaviour))
        .Permit(Trigger::TARGET_DETECTED, State::FOLLOWING_TARGET)
        .Permit(Trigger::PUSH_AWAY, State::PUSHING_AWAY)
        .Permit(Trigger::IS_DEAD, State::DEAD)
        .Ignore(Trigger::FINISH_PUSH_AWAY);
    fsm.Configure(State::FOLLOWING_TARGET)
        .OnEntry(Run<&ISpecialCharacterStateBehaviour::OnEntry>(*this, _detectionBehaviour))
        .OnExit(Run<&ISpecialCharacterStateBehaviour::OnExit>(*this, _detectionBehaviour))
        .Permit(Trigger::TARGET_IN_RANGE, State::ATTACKING)
        .Permit(Trigger::PUSH_AWAY, State::PUSHING_AWAY)
        .Permit(Trigger::IS_DEAD, State::DEAD);
    fsm.Configure(State::ATTACKING)
        .OnEntry(Run<&ISpecialCharacterStateBehaviour::OnEntry>(*this, _attackBehaviour))
        .OnExit(Run<&ISpecialCharacterStateBehaviour::OnExit>(*this, _attackBehaviour))
        .Permit(Trigger::TARGET_OUTSIDE_RANGE, State::FOLLOWING_TARGET)
        .Permit(Trigger::PUSH_AWAY, State::PUSHING_AWAY)
        .Permit(Trigger::IS_DEAD, State::DEAD)
        .Ignore(Trigger::FINISH_PUSH_AWAY);
    fsm.Configure(State::PUSHING_AWAY)
        .OnEntry({this, &ZombieChasingBrain::EnableInteractions})
        .Permit(Trigger::FINISH_PUSH_AWAY, State::MOVEMENT)
        .Permit(Trigger::IS_DEAD, State::DEAD);
    fsm.Configure(State::DEAD)
        .OnEntry({this, &ZombieChasingBrain::DisableInteractions})
        .OnEntry(Run<&ISpecialCharacterStateBehaviour::OnEntry>(*this, _deathBehaviour))
        .OnExit(Run<&ISpecialCharacterStateBehaviour::OnExit>(*this, _deathBehaviour));
}

void ZombieChasingBrain::DisposeBehaviours() {
    _movementBehaviour = _detectionBehaviour = _attackBehaviour = _deathBehaviour = nullptr;
}

void ZombieChasingBrain::DisposeStates() {
    DropStateMachine();
}

void ZombieChasingBrain::TickInternal(float deltaTime) {
    BaseBrain::TickInternal(deltaTime);
    TickIf(IsInState(State::MOVEMENT), _movementBehaviour, deltaTime);
    TickIf(IsInState(State::FOLLOWING_TARGET), _detectionBehaviour, deltaTime);
    TickIf(IsInState(State::ATTACKING), _attackBehaviour, deltaTime);
    TickIf(IsInState(State::DEAD), _deathBehaviour, deltaTime);
}

void ZombieRunnerBrain::Describe(Type<ZombieRunnerBrain>& type) {
    // The registered base is BaseBrain and not ZombieChasingBrain, which declares no Describe.
    type.Base<BaseBrain>();
}

void ZombieRunnerBrain::CreateBehaviours() {
    // Differs from the normal zombie's set in the detection behaviour alone.
    _movementBehaviour =
        Initialized(_movementBehaviourFactory->CreateMovementBehaviour(eMovementBehaviour::PATROL), _character);
    _detectionBehaviour = Initialized(
        _detectionBehaviourFactory->CreateDetectionBehaviour(eDetectionBehaviour::SHOUT_AND_RUN), _character);
    _attackBehaviour =
        Initialized(_attackBehaviourFactory->CreateAttackBehaviour(eAttackBehaviour::NORMAL), _character);
    _deathBehaviour = Initialized(_deathBehaviourFactory->CreateDeathBehaviour(eDeathBehaviour::NORMAL), _character);
}

void ZombieBoomerBrain::Describe(Type<ZombieBoomerBrain>& type) {
    type.Base<BaseBrain>();
}

void ZombieBoomerBrain::CreateBehaviours() {
    // Takes CHASER where the runner patrols, and INFLATE for both the attack and the death, so a
    // boomer killed before it attacks still gets an INFLATE behaviour on entering DEAD.
    _movementBehaviour =
        Initialized(_movementBehaviourFactory->CreateMovementBehaviour(eMovementBehaviour::CHASER), _character);
    _detectionBehaviour =
        Initialized(_detectionBehaviourFactory->CreateDetectionBehaviour(eDetectionBehaviour::FOLLOW), _character);
    _attackBehaviour =
        Initialized(_attackBehaviourFactory->CreateAttackBehaviour(eAttackBehaviour::INFLATE), _character);
    _deathBehaviour = Initialized(_deathBehaviourFactory->CreateDeathBehaviour(eDeathBehaviour::INFLATE), _character);
}

// The spitter.

void ZombieSpitterBrain::Describe(Type<ZombieSpitterBrain>& type) {
    type.Base<BaseBrain>();
}

void ZombieSpitterBrain::CreateBehaviours() {
    // No detection behaviour is created, as CreateStates configures no FOLLOWING_TARGET state that
    // would use one.
    _movementBehaviour =
        Initialized(_movementBehaviourFactory->CreateMovementBehaviour(eMovementBehaviour::PATROL), _character);
    _attackBehaviour = Initialized(_attackBehaviourFactory->CreateAttackBehaviour(eAttackBehaviour::SPIT), _character);
    _deathBehaviour = Initialized(_deathBehaviourFactory->CreateDeathBehaviour(eDeathBehaviour::NORMAL), _character);
}

void ZombieSpitterBrain::CreateStates() {
    // MOVEMENT and ATTACKING alternate directly on the range triggers. TARGET_DETECTED leaves the
    // zombie in MOVEMENT, TARGET_IN_RANGE starts the attack, a second TARGET_IN_RANGE changes
    // nothing, and TARGET_OUTSIDE_RANGE returns it to MOVEMENT.
    StateMachine& fsm = MakeStateMachine();
    fsm.Configure(State::START)
        .OnExit({this, &ZombieSpitterBrain::EnableInteractions})
        .Permit(Trigger::STARTED, State::MOVEMENT)
        .Permit(Trigger::IS_DEAD, State::DEAD);
    fsm.Configure(State::MOVEMENT)
        .OnEntry(Run<&ISpecialCharacterStateBehaviour::OnEntry>(*this, _movementBehaviour))
        .OnExit(Run<&ISpecialCharacterStateBehaviour::OnExit>(*this, _movementBehaviour))
        .Permit(Trigger::TARGET_IN_RANGE, State::ATTACKING)
        .Permit(Trigger::PUSH_AWAY, State::PUSHING_AWAY)
        .Permit(Trigger::IS_DEAD, State::DEAD)
        .Ignore(Trigger::TARGET_DETECTED)
        .Ignore(Trigger::TARGET_OUTSIDE_RANGE)
        .Ignore(Trigger::FINISH_PUSH_AWAY);
    // Ignoring a repeated TARGET_IN_RANGE keeps the entry step from running again in the middle of
    // an attack.
    fsm.Configure(State::ATTACKING)
        .OnEntry(Run<&ISpecialCharacterStateBehaviour::OnEntry>(*this, _attackBehaviour))
        .OnExit(Run<&ISpecialCharacterStateBehaviour::OnExit>(*this, _attackBehaviour))
        .Permit(Trigger::TARGET_OUTSIDE_RANGE, State::MOVEMENT)
        .Permit(Trigger::PUSH_AWAY, State::PUSHING_AWAY)
        .Permit(Trigger::IS_DEAD, State::DEAD)
        .Ignore(Trigger::TARGET_DETECTED)
        .Ignore(Trigger::TARGET_IN_RANGE)
        .Ignore(Trigger::FINISH_PUSH_AWAY);
    fsm.Configure(State::PUSHING_AWAY)
        .OnEntry({this, &ZombieSpitterBrain::EnableInteractions})
        .Permit(Trigger::FINISH_PUSH_AWAY, State::MOVEMENT)
        .Permit(Trigger::IS_DEAD, State::DEAD);
    fsm.Configure(State::DEAD)
        .OnEntry({this, &ZombieSpitterBrain::DisableInteractions})
        .OnEntry(Run<&ISpecialCharacterStateBehaviour::OnEntry>(*this, _deathBehaviour))
        .OnExit(Run<&ISpecialCharacterStateBehaviour::OnExit>(*this, _deathBehaviour));
}

void ZombieSpitterBrain::DisposeBehaviours() {
    _movementBehaviour = _attackBehaviour = _deathBehaviour = nullptr;
}

void ZombieSpitterBrain::DisposeStates() {
    DropStateMachine();
}

void ZombieSpitterBrain::TickInternal(float deltaTime) {
    BaseBrain::TickInternal(deltaTime);
    // Three checks are enough: this brain has no pursuit, and START and a push have no behaviour
    // to tick.
    TickIf(IsInState(State::MOVEMENT), _movementBehaviour, deltaTime);
    TickIf(IsInState(State::ATTACKING), _attackBehaviour, deltaTime);
    TickIf(IsInState(State::DEAD), _deathBehaviour, deltaTime);
}

} // namespace Velkaro::Drovane
