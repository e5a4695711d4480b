/*
 * Implements what a character does in its moving, detecting, attacking and dying states, plus the
 * factories that create a behaviour for a configured kind. A behaviour is first initialised with
 * its character, then entered, ticked and exited; it reaches the world through that character's
 * navigator, weapons and animations. It doesn't switch states itself but sends events to the
 * character's own brain. Timed steps run as tween sequences tied to the behaviour, so they fall
 * silent once it is destroyed, and the boomer's explosion is handed to the shared use cases
 * because it has to go on after that.
 */
#include "survival/characters/brains/state_behaviours.h"

#include "engine/container/container.h"
#include "engine/core/known_cast.h"
#include "engine/core/random.h"
#include "engine/navigation/path_grid.h"
#include "engine/reflect/type.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "survival/characters/brains/base_brain.h"
#include "survival/characters/brains/characters_events.h"
#include "survival/characters/brains/special_character_use_cases.h"
#include "survival/characters/controllers/drovane_character_ports.h"
#include "survival/characters/framework/character_components.h"
#include "survival/characters/weapons/weapon_ports.h"

#include <fmt/format.h>
#include <limits>
#include <stdexcept>

namespace Velkaro::Drovane {
namespace {

/// A rotation about the vertical axis.
Vec3 TurnedAboutUp(Vec3 direction, float degrees) {
    return AngleAxis(degrees, AxisUp) * direction;
}

/// Zero when too short to point anywhere.
Vec3 NormalizedOrZero(Vec3 vector) {
    // The zero result lets a character that stands on its threat get a destination at its own
    // position instead of NaN.
    const float length = glm::length(vector);
    return length < 0.00001f ? Vec3(0) : vector / length;
}

// Being noreturn, it lets the factories end after their switch without a return value. It is
// reached by a number cast to the enumeration that matches none of its kinds.
template <class Kind>
[[noreturn]] void ThrowOutOfRange(Kind type) {
    throw std::out_of_range(fmt::format("type: {} is out of range", static_cast<int>(type)));
}

} // namespace

// What all behaviours share.

void StateBehaviour::SendEvent(const std::string& eventName) const {
    // The event is dropped when there is no character or brain; otherwise the brain gets it before
    // this call returns, even from within OnEntry().
    if (_character && _character->Brain())
        _character->Brain()->SendEvent(eventName);
}

// Needs Initialize() to have run: unlike SendEvent() and Grid(), it doesn't check for a missing
// character.
Vec3 StateBehaviour::Position() const {
    return _character->GetPosition(ICharacterPositions::ROOT);
}

Engine::PathGrid* StateBehaviour::Grid() const {
    Engine::SceneObject* object = _character ? _character->SceneObject() : nullptr;
    return object ? PathfindingCharacterNavigator::LevelGrid(*object) : nullptr;
}

// Movement.

void PatrolMovementBehaviour::Initialize(IDrovaneCharacterController& character) {
    StateBehaviour::Initialize(character);
    // The cast gives null for a missing brain as well as for one of another type; the defaults of
    // 2 s and 3 units then stay.
    if (const auto* brain = dynamic_cast<const BaseBrain*>(character.Brain())) {
        _delayBetweenPatrols = brain->DelayBetweenPatrols;
        _distanceBetweenRandomPoints = brain->PatrolPointsSpread;
    }
    _reachDestinationThreshold = 0.2f;
}

void PatrolMovementBehaviour::OnEntry() {
    // The centre of the patrol is taken anew on each entry, so a character that was drawn away
    // patrols around the place where it resumes, not where it spawned.
    _originPosition = Position();
    _hasPatrolDestination = false;
    _patrolDestination = Vec3(0);
    _currentPatrolTime = 0;
}

void PatrolMovementBehaviour::Tick(float deltaTime) {
    UpdatePatrolProcess(deltaTime);
}

void PatrolMovementBehaviour::UpdatePatrolProcess(float deltaTime) {
    // The timer is reset only on entry and on arrival, so once the pause is over each tick goes on
    // to the checks below. With a delay of 2 and ticks of 0.5 s, the fourth tick picks a point. If
    // none is found the timer stays past the delay and the next tick tries again.
    _currentPatrolTime += deltaTime;
    if (_currentPatrolTime < _delayBetweenPatrols)
        return;
    if (_hasPatrolDestination) {
        if (HasReachedPatrolDestination()) {
            _hasPatrolDestination = false;
            _currentPatrolTime = 0;
        }
    } else if (UpdatePatrolDestination()) {
        _hasPatrolDestination = true;
    }
}

bool PatrolMovementBehaviour::UpdatePatrolDestination() {
    PathGrid* grid = Grid();
    if (!grid)
        return false;
    // The random offset has a height too, so the candidate may float above or lie below the
    // ground; the nearest node brings it back onto the grid. The node may therefore lie slightly
    // further from the origin than the spread.
    const Vec3 candidate = _originPosition + Engine::Random().InsideUnitSphere() * _distanceBetweenRandomPoints;
    const std::optional<PathNode> node = grid->NearestNode(candidate);
    if (!node)
        return false;
    _patrolDestination = node->Position();
    if (ICharacterNavigator* navigator = _character->Navigator())
        navigator->MoveTo(_patrolDestination);
    return true;
}

// A character that has stopped counts as arrived wherever it is, so a route that ends early leads
// to a new point instead of a patrol that waits forever. A character without a navigator also
// counts as arrived.
bool PatrolMovementBehaviour::HasReachedPatrolDestination() const {
    const ICharacterNavigator* navigator = _character->Navigator();
    return glm::distance(Position(), _patrolDestination) < _reachDestinationThreshold ||
           !(navigator && navigator->IsMoving());
}

void PatrolMovementBehaviour::OnExit() {
    _hasPatrolDestination = false;
    _patrolDestination = Vec3(0);
}

void ChaseMovementBehaviour::OnEntry() {
    SendEvent(CharactersEvents::TARGET_DETECTED_EVENT);
}

// Detection.

void FollowDetectionBehaviour::Describe(Type<FollowDetectionBehaviour>& type) {
    type.Inject<&FollowDetectionBehaviour::_charactersSystem>();
    type.Inject<&FollowDetectionBehaviour::_specialCharacterUseCases>();
}

Engine::SceneObject* FollowDetectionBehaviour::PlayerObject() const {
    auto* player = KnownCast<IDrovanePlayerCharacterController>(_charactersSystem->GetPlayerCharacter().get());
    return player ? player->SceneObject() : nullptr;
}

// Following is requested once here, and Tick() only measures the distance. With no player the
// navigator is explicitly given a null target.
void FollowDetectionBehaviour::OnEntry() {
    auto* player = KnownCast<IDrovanePlayerCharacterController>(_charactersSystem->GetPlayerCharacter().get());
    if (player)
        _specialCharacterUseCases->Follow(*_character, *player);
    else if (ICharacterNavigator* navigator = _character->Navigator())
        navigator->FollowTarget(nullptr);
}

void FollowDetectionBehaviour::Tick(float) {
    ICharacterWeapons* weapons = _character->Weapons();
    IWeaponShootingController* shooting = weapons ? weapons->CurrentShooting() : nullptr;
    Engine::SceneObject* self = _character->SceneObject();
    Engine::SceneObject* player = PlayerObject();
    if (!shooting || !self || !player)
        return;
    const Vec3 offset = player->GetTransform().Position() - self->GetTransform().Position();
    // Squared lengths are compared to avoid a square root: with a range of 2, an offset of (1, 0,
    // 1) gives 2 < 4 and is in range. A distance equal to the range is not. The event is repeated
    // at each tick until the brain leaves this state.
    if (glm::dot(offset, offset) < shooting->Range() * shooting->Range())
        SendEvent(CharactersEvents::TARGET_IN_RANGE_EVENT);
}

void ShoutAndRunDetectionBehaviour::Describe(Type<ShoutAndRunDetectionBehaviour>& type) {
    type.Inject<&ShoutAndRunDetectionBehaviour::_specialCharacterUseCases>();
}

void ShoutAndRunDetectionBehaviour::Initialize(IDrovaneCharacterController& character) {
    StateBehaviour::Initialize(character);
    // The shout is counted per initialisation, so initialising the behaviour again lets the
    // character shout again.
    _hasShouted = false;
}

void ShoutAndRunDetectionBehaviour::OnEntry() {
    if (_hasShouted) {
        Tweens::NewSequence().AppendCallback({this, [this] { Run(); }});
        return;
    }
    // Stopping comes first so that the character stands while it turns and shouts, and the 2 s
    // give the shout time before the run. The flag is set in the callback, so only a shout that
    // really began counts. Leaving the state doesn't cancel the sequence, which is why Run()
    // checks the character again.
    Tweens::NewSequence()
        .AppendCallback({this,
                         [this] {
                             if (ICharacterNavigator* navigator = _character->Navigator())
                                 navigator->CancelMove();
                             _specialCharacterUseCases->LookAtPlayer(*_character);
                             if (ICharacterAnimations* animations = _character->Animations())
                                 animations->SetTrigger("AggressiveShout");
                             _hasShouted = true;
                         }})
        .AppendInterval(2)
        .AppendCallback({this, [this] { Run(); }});
}

void ShoutAndRunDetectionBehaviour::Run() {
    // A runner that died during its shout stays where it fell; one despawned meanwhile has dropped this behaviour,
    // which silences the sequence.
    if (!_character || !_character->Brain() || _character->Brain()->IsDead())
        return;
    if (ICharacterNavigator* navigator = _character->Navigator())
        navigator->SetMaxSpeed();
    _specialCharacterUseCases->FollowPlayer(*_character);
}

void LookDetectionBehaviour::Describe(Type<LookDetectionBehaviour>& type) {
    type.Inject<&LookDetectionBehaviour::_specialCharacterUseCases>();
}

void LookDetectionBehaviour::OnEntry() {
    _specialCharacterUseCases->LookAtPlayer(*_character);
}

void EscapeDetectionBehaviour::Initialize(IDrovaneCharacterController& character) {
    StateBehaviour::Initialize(character);
    _reachDestinationThreshold = 0.5f;
    _timeElapsedEscaping = 0;
}

void EscapeDetectionBehaviour::OnEntry() {
    _timeElapsedEscaping = 0;
    _escapePoint = Vec3(0);
    // Drawn anew on each entry, by default between 2 and 3 s, so escapes differ in length. It has
    // to be set before the first Tick(), which compares the elapsed time with it.
    _escapeDuration = Engine::Random().Range(MinEscapeTime, MaxEscapeTime);
    EscapeToRandomPoint();
}

void EscapeDetectionBehaviour::EscapeToRandomPoint() {
    _escapePoint = SelectPointToEscape(_characterToEscapeFrom);
    if (ICharacterNavigator* navigator = _character->Navigator())
        navigator->MoveTo(_escapePoint);
}

// Without a threat the character's own position is used, so the direction is zero and the result
// is where it already stands; the next tick then reports the escape as over.
Vec3 EscapeDetectionBehaviour::SelectPointToEscape(IDrovaneCharacterController* characterToEscapeFrom) const {
    const Vec3 position = Position();
    const Vec3 threat =
        characterToEscapeFrom ? characterToEscapeFrom->GetPosition(ICharacterPositions::ROOT) : position;
    Vec3 away = NormalizedOrZero(position - threat);
    away.y = 0;
    // Dropping the height shortens the vector, so it is normalised again to keep the full escape
    // distance. An offset of (3, 4, 0) becomes (0.6, 0.8, 0), then (0.6, 0, 0), then (1, 0, 0),
    // and the point lies 5 units away.
    away = NormalizedOrZero(away);
    const Vec3 straight = position + away * EscapeDistance;
    PathGrid* grid = Grid();
    // Without a grid nothing can be tested, so the straight point is taken as it is.
    if (!grid || grid->IsWalkable(straight))
        return straight;
    // Smaller turns are tried first, so the route stays as close to straight away as the grid
    // allows. With increments of 45, if straight ahead and 45 are blocked but -45 is free, the
    // point at -45 is returned.
    for (float angle = 0; angle <= EscapeRouteMaxAngle; angle += EscapeRouteAngleIncrements) {
        for (const float turn : {angle, -angle}) {
            const Vec3 candidate = position + TurnedAboutUp(away, turn) * EscapeDistance;
            if (grid->IsWalkable(candidate))
                return candidate;
        }
        // An increment of zero or less would never reach the maximum angle, so the loop stops
        // after its first pair.
        if (EscapeRouteAngleIncrements <= 0)
            break;
    }
    return straight;
}

// Standing still counts as reached, so a character whose route ended early doesn't wait for the
// whole duration.
bool EscapeDetectionBehaviour::HasReachedEscapePoint() const {
    const ICharacterNavigator* navigator = _character->Navigator();
    return glm::distance(Position(), _escapePoint) < _reachDestinationThreshold ||
           !(navigator && navigator->IsMoving());
}

void EscapeDetectionBehaviour::Tick(float deltaTime) {
    // Whichever comes first ends the escape, the point or the time. The event is sent again at
    // each tick until the brain leaves this state.
    if (HasReachedEscapePoint() || _timeElapsedEscaping >= _escapeDuration)
        SendEvent(CharactersEvents::TARGET_OUTSIDE_RANGE_EVENT);
    else
        _timeElapsedEscaping += deltaTime;
}

void EscapeDetectionBehaviour::OnExit() {
    _timeElapsedEscaping = 0;
    _escapePoint = Vec3(0);
}

// Attack.

void NormalAttackBehaviour::Describe(Type<NormalAttackBehaviour>& type) {
    type.Inject<&NormalAttackBehaviour::_charactersSystem>();
    type.Inject<&NormalAttackBehaviour::_specialCharacterUseCases>();
}

// A fire rate of 2 gives 0.5 s. Infinity also covers a rate of zero or less and avoids dividing by
// it; after a strike has set the timer to 0, no finite time can reach it.
float NormalAttackBehaviour::TimeBetweenAttacks() const {
    const ICharacterWeapons* weapons = _character->Weapons();
    const IWeaponShootingController* shooting = weapons ? weapons->CurrentShooting() : nullptr;
    const float fireRate = shooting ? shooting->FireRate() : 0.f;
    if (fireRate <= 0)
        return std::numeric_limits<float>::infinity();
    return 1 / fireRate;
}

Engine::SceneObject* NormalAttackBehaviour::FindBestTargetForAttack() const {
    const ICharacterWeapons* weapons = _character->Weapons();
    const IWeaponShootingController* shooting = weapons ? weapons->CurrentShooting() : nullptr;
    return shooting ? weapons->FindBestTargetToAttack(shooting->Range()) : nullptr;
}

void NormalAttackBehaviour::OnEntry() {
    // Starting with a full interval makes the first tick strike at once. With no weapon the timer
    // is infinite and passes the check as well, but no target is found, so the first tick reports
    // the target out of range.
    _attackTime = TimeBetweenAttacks();
    if (ICharacterWeapons* weapons = _character->Weapons())
        weapons->SetIsAttackingAllowed(true);
}

void NormalAttackBehaviour::Tick(float deltaTime) {
    // The permission is kept by the weapons, not here, so clearing it elsewhere pauses the attack
    // too. The timer doesn't advance meanwhile.
    ICharacterWeapons* weapons = _character->Weapons();
    if (!weapons || !weapons->IsAttackingAllowed())
        return;
    _specialCharacterUseCases->LookAtPlayer(*_character);
    _attackTime += deltaTime;
    if (_attackTime < TimeBetweenAttacks())
        return;
    if (Engine::SceneObject* target = FindBestTargetForAttack()) {
        weapons->Attack(*target);
        // Reset only after a strike. When no target is found the interval stays full, so the
        // character strikes as soon as one turns up while it is still in this state.
        _attackTime = 0;
    } else {
        SendEvent(CharactersEvents::TARGET_OUTSIDE_RANGE_EVENT);
    }
}

void NormalAttackBehaviour::OnExit() {
    if (ICharacterWeapons* weapons = _character->Weapons())
        weapons->SetIsAttackingAllowed(false);
}

// Adds no injections of its own: the two services it uses are registered by the base's Describe().
void SpitAttackBehaviour::Describe(Type<SpitAttackBehaviour>& type) {
    type.Base<NormalAttackBehaviour>();
}

// The base entry has to run as well, since it fills the timer and allows attacking.
void SpitAttackBehaviour::OnEntry() {
    NormalAttackBehaviour::OnEntry();
    if (ICharacterNavigator* navigator = _character->Navigator())
        navigator->CancelMove();
}

// Does no damage itself. The blast comes from InflateDeathBehaviour, so a character needs that
// kind of death for this attack to hurt anyone.
void InflateAttackBehaviour::OnEntry() {
    SendEvent(CharactersEvents::IS_DEAD_EVENT);
}

// Death.

void NormalDeathBehaviour::Describe(Type<NormalDeathBehaviour>& type) {
    type.Inject<&NormalDeathBehaviour::_charactersSystem>();
    type.Inject<&NormalDeathBehaviour::_eventsEmitter>();
}

void NormalDeathBehaviour::OnEntry() {
    // Read while the character surely exists, as the despawn comes only after DEATH_WAIT_TIME. The
    // callbacks belong to this behaviour, so if it is destroyed earlier the despawn is not called
    // a second time from here.
    const int id = _character->Id();
    Tweens::NewSequence()
        .AppendCallback({this,
                         [this] {
                             if (ICharacterNavigator* navigator = _character->Navigator())
                                 navigator->CancelMove();
                         }})
        .AppendInterval(DEATH_WAIT_TIME)
        .AppendCallback({this, [this, id] { _charactersSystem->Despawn(id); }});
}

void InflateDeathBehaviour::Describe(Type<InflateDeathBehaviour>& type) {
    type.Inject<&InflateDeathBehaviour::_charactersSystem>();
    type.Inject<&InflateDeathBehaviour::_specialCharacterUseCases>();
    type.Inject<&InflateDeathBehaviour::_eventsEmitter>();
}

void InflateDeathBehaviour::OnEntry() {
    // Reported before the inflation starts, so listeners get a character that is still in the
    // level.
    _eventsEmitter->OnCharacterDie(*_character);
    const int id = _character->Id();
    // The explosion outlives this behaviour, which goes with the despawn.
    ICharactersSystem* characters = &*_charactersSystem;
    // The callback captures only the system and the id, nothing of this behaviour. It runs right
    // after the damage, 1.5 s from now, so the body goes with the blast and not at the end of the
    // explosion's full duration.
    _specialCharacterUseCases->InflateAndExplode(*_character, [characters, id] { characters->Despawn(id); });
}

void NoDespawnDeathBehaviour::OnEntry() {
    Tweens::NewSequence().AppendCallback({this, [this] {
                                              if (ICharacterNavigator* navigator = _character->Navigator())
                                                  navigator->CancelMove();
                                          }});
}

// Factories.

void MovementBehaviourFactory::Describe(Type<MovementBehaviourFactory>& type) {
    type.Inject<&MovementBehaviourFactory::_container>();
}

std::shared_ptr<ISpecialCharacterStateBehaviour>
MovementBehaviourFactory::CreateMovementBehaviour(eMovementBehaviour type) {
    // The switch has no default, so compilers that warn about unhandled enumerators can point out
    // a new kind that was not added here. The same holds for the other factories.
    switch (type) {
    case eMovementBehaviour::PATROL: return _container->Create<PatrolMovementBehaviour>();
    case eMovementBehaviour::CHASER: return _container->Create<ChaseMovementBehaviour>();
    case eMovementBehaviour::IDLE: return _container->Create<IdleMovementBehaviour>();
    }
    ThrowOutOfRange(type);
}

void DetectionBehaviourFactory::Describe(Type<DetectionBehaviourFactory>& type) {
    type.Inject<&DetectionBehaviourFactory::_container>();
}

std::shared_ptr<ISpecialCharacterStateBehaviour>
DetectionBehaviourFactory::CreateDetectionBehaviour(eDetectionBehaviour type) {
    switch (type) {
    case eDetectionBehaviour::FOLLOW: return _container->Create<FollowDetectionBehaviour>();
    case eDetectionBehaviour::SHOUT_AND_RUN: return _container->Create<ShoutAndRunDetectionBehaviour>();
    case eDetectionBehaviour::LOOK: return _container->Create<LookDetectionBehaviour>();
    // The new behaviour has no threat yet; SetCharacterToEscapeFrom() has to be called before it
    // is entered, or the character stays where it is.
    case eDetectionBehaviour::ESCAPE: return _container->Create<EscapeDetectionBehaviour>();
    }
    ThrowOutOfRange(type);
}

void AttackBehaviourFactory::Describe(Type<AttackBehaviourFactory>& type) {
    type.Inject<&AttackBehaviourFactory::_container>();
}

std::shared_ptr<ISpecialCharacterStateBehaviour> AttackBehaviourFactory::CreateAttackBehaviour(eAttackBehaviour type) {
    switch (type) {
    case eAttackBehaviour::NORMAL: return _container->Create<NormalAttackBehaviour>();
    case eAttackBehaviour::INFLATE: return _container->Create<InflateAttackBehaviour>();
    case eAttackBehaviour::SPIT: return _container->Create<SpitAttackBehaviour>();
    }
    ThrowOutOfRange(type);
}

void DeathBehaviourFactory::Describe(Type<DeathBehaviourFactory>& type) {
    type.Inject<&DeathBehaviourFactory::_container>();
}

// The kinds differ in what becomes of the body: NORMAL removes it after 3 s, INFLATE at the blast,
// and NO_DESPAWN leaves it lying.
std::shared_ptr<ISpecialCharacterStateBehaviour> DeathBehaviourFactory::CreateDeathBehaviour(eDeathBehaviour type) {
    switch (type) {
    case eDeathBehaviour::NORMAL: return _container->Create<NormalDeathBehaviour>();
    case eDeathBehaviour::INFLATE: return _container->Create<InflateDeathBehaviour>();
    case eDeathBehaviour::NO_DESPAWN: return _container->Create<NoDespawnDeathBehaviour>();
    }
    ThrowOutOfRange(type);
}

} // namespace Velkaro::Drovane
