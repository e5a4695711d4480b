/*
 * Acts on characters in relation to the player, either at once through their navigators or over
 * time through tween sequences. The direct calls look the player up afresh, work out a direction
 * or a target and hand it to the navigator. The delayed ones keep character ids instead of
 * pointers, because a character may be gone before a callback runs, and look each id up again at
 * that moment. A brain learns of a push through two events, one at its start and one at its end,
 * sent in that order.
 */
#include "survival/characters/brains/special_character_use_cases.h"

#include "engine/core/known_cast.h"
#include "engine/navigation/path_grid.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/type.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "modules/globals/globals.h"
#include "survival/characters/attributes/character_attributes.h"
#include "survival/characters/brains/characters_events.h"
#include "survival/characters/controllers/drovane_character_ports.h"
#include "survival/characters/framework/character_components.h"

namespace Velkaro::Drovane {
namespace {

// A vector too short to have a direction gives zero instead of a division by almost nothing, so
// callers can multiply the result by a force or a distance and get no movement rather than NaN.
Vec3 NormalizedOrZero(Vec3 vector) {
    const float length = glm::length(vector);
    return length < 0.00001f ? Vec3(0) : vector / length;
}

Vec3 Root(const ICharacterController& character) {
    return character.GetPosition(ICharacterPositions::ROOT);
}

void SendTo(ICharacterController& character, const std::string& eventName) {
    if (ICharacterBrain* brain = character.Brain())
        brain->SendEvent(eventName);
}

} // namespace

void SpecialCharacterUseCases::Describe(Type<SpecialCharacterUseCases>& type) {
    type.Inject<&SpecialCharacterUseCases::_characterAttributesUseCases>();
    type.Inject<&SpecialCharacterUseCases::_charactersSystem>();
    type.Inject<&SpecialCharacterUseCases::_globalsSystem>();
}

// The pointer is borrowed: the shared pointer it comes from ends with this statement, so callers
// use it within their own call and don't store it.
IDrovaneCharacterController* SpecialCharacterUseCases::Player() const {
    return KnownCast<IDrovaneCharacterController>(_charactersSystem->GetPlayerCharacter().get());
}

void SpecialCharacterUseCases::PushCharactersAwayFromPlayer() {
    const std::shared_ptr<ICharacterController> player = _charactersSystem->GetPlayerCharacter();
    if (!player)
        return;
    const auto others =
        _charactersSystem->Find([&](const ICharacterController& character) { return &character != player.get(); });
    const Vec3 playerPosition = Root(*player);
    const float maxDistance = _globalsSystem->GetFloat(ENEMY_PUSH_AWAY_MAX_DISTANCE_KEY);
    for (const std::shared_ptr<ICharacterController>& character : others) {
        const Vec3 position = Root(*character);
        if (glm::distance(position, playerPosition) > maxDistance)
            continue;
        // A character standing exactly on the player gets a zero direction: it is still sent both
        // events, but the force on it is zero.
        const Vec3 direction = NormalizedOrZero(position - playerPosition);
        // Each character gets a sequence of its own: the push, PUSH_TIME seconds of waiting, then
        // the finish event.
        Tweens::NewSequence()
            .Append(AddForceToCharacter(*character, direction))
            .AppendInterval(PUSH_TIME)
            .Append(RestoreCharacterBehaviour(*character));
    }
}

Sequence SpecialCharacterUseCases::AddForceToCharacter(ICharacterController& character, Vec3 direction) {
    // The callback captures the id and not the reference, which could dangle if the character is
    // despawned before the sequence gets there.
    const int id = character.Id();
    return Tweens::NewSequence().AppendCallback({this, [this, id, direction] {
                                                     const auto found = _charactersSystem->Find(id);
                                                     if (!found)
                                                         return;
                                                     SendTo(*found, CharactersEvents::PUSH_AWAY_EVENT);
                                                     ICharacterNavigator* navigator = found->Navigator();
                                                     if (!navigator)
                                                         return;
                                                     navigator->CancelMove();
                                                     // The push doesn't fade with distance: a direction
                                                     // of length 1 gives a force of 500 to near and far
                                                     // characters alike.
                                                     if (Engine::Rigidbody* body = navigator->Rigidbody())
                                                         body->AddForce(direction * PUSH_FORCE, ForceMode::Force);
                                                 }});
}

// Sent whether or not there was a navigator or body to push, so a brain that was told of the start
// is also told of the end while its character can still be found.
Sequence SpecialCharacterUseCases::RestoreCharacterBehaviour(ICharacterController& character) {
    const int id = character.Id();
    return Tweens::NewSequence().AppendCallback({this, [this, id] {
                                                     if (const auto found = _charactersSystem->Find(id))
                                                         SendTo(*found, CharactersEvents::FINISH_PUSH_AWAY_EVENT);
                                                 }});
}

void SpecialCharacterUseCases::LookAtPlayer(IDrovaneCharacterController& character) {
    const IDrovaneCharacterController* player = Player();
    ICharacterNavigator* navigator = character.Navigator();
    if (!player || !navigator)
        return;
    Vec3 direction = Root(*player) - Root(character);
    // Without the height the character turns about the vertical axis only and doesn't tilt towards
    // a player above or below it.
    direction.y = 0;
    // The dot product is a squared length, so the threshold is squared too. A player straight
    // overhead leaves no direction to normalise, and the character keeps its facing.
    if (glm::dot(direction, direction) < 0.00001f * 0.00001f)
        return;
    navigator->Rotate(LookRotation(glm::normalize(direction)));
}

void SpecialCharacterUseCases::FollowPlayer(IDrovaneCharacterController& character) {
    if (IDrovaneCharacterController* player = Player())
        Follow(character, *player);
}

void SpecialCharacterUseCases::Follow(IDrovaneCharacterController& character, IDrovaneCharacterController& target) {
    if (ICharacterNavigator* navigator = character.Navigator())
        navigator->FollowTarget(target.SceneObject());
}

bool SpecialCharacterUseCases::TryEscapeFromPlayer(IDrovaneCharacterController& character, Vec3& targetPos) {
    // Zero stands for "no point yet": it keeps the search loop going and, at the end, decides the
    // result.
    targetPos = Vec3(0);
    const IDrovaneCharacterController* player = Player();
    if (!player)
        return false;
    const Vec3 position = Root(character);
    Vec3 away = NormalizedOrZero(position - Root(*player));
    away.y = 0;
    const float distance = _globalsSystem->GetFloat(ANIMAL_ESCAPE_DISTANCE_KEY);
    Engine::SceneObject* object = character.SceneObject();
    PathGrid* grid = object ? PathfindingCharacterNavigator::LevelGrid(*object) : nullptr;
    // Without a grid no point counts as walkable, so the escape fails.
    const auto walkable = [&](Vec3 point) { return grid && grid->IsWalkable(point); };
    const Vec3 straight = position + away * distance;
    if (walkable(straight)) {
        targetPos = straight;
    } else {
        const float maxAngle = _globalsSystem->GetFloat(ANIMAL_ESCAPE_ANGLE_KEY);
        const float step = _globalsSystem->GetFloat(ANIMAL_ESCAPE_ANGLE_STEP_KEY);
        // Starts at one step because straight ahead was already tried. With a step of 45 and a
        // maximum of 90 it tries 45, -45, 90 and -90 degrees. A step of 0 would never reach the
        // maximum, hence the check; the inner break leaves only the pair, and the test on the
        // target ends the outer loop.
        for (float angle = step; step > 0 && angle <= maxAngle && targetPos == Vec3(0); angle += step)
            for (const float turn : {angle, -angle}) {
                const Vec3 candidate = position + (AngleAxis(turn, AxisUp) * away) * distance;
                if (walkable(candidate)) {
                    targetPos = candidate;
                    break;
                }
            }
    }
    if (targetPos == Vec3(0))
        return false;
    if (ICharacterNavigator* navigator = character.Navigator())
        navigator->MoveTo(targetPos);
    return true;
}

void SpecialCharacterUseCases::InflateAndExplode(IDrovaneCharacterController& character,
                                                 std::function<void()> onExploded) {
    // The victims are chosen when the inflation starts: one that spawns later is spared, and one
    // without a brain counts as living.
    std::vector<int> living;
    for (const auto& each : _charactersSystem->Find(
             [](const ICharacterController& other) { return !(other.Brain() && other.Brain()->IsDead()); }))
        living.push_back(each->Id());
    const int boomer = character.Id();
    // The centre of the blast is fixed here, while the victims' positions are read when it goes
    // off, so they can still run out of it.
    const Vec3 origin = Root(character);
    // Only the pause after the blast depends on this: a duration of 2 leaves 0.5 s, and a duration
    // of 1 leaves none, with the blast still at 1.5 s.
    const float duration = _globalsSystem->GetFloat(ENEMY_EXPLOSION_DURATION_KEY);
    Tweens::NewSequence()
        .AppendInterval(INFLATE_TIME)
        .AppendCallback({this,
                         [this, living = std::move(living), boomer, origin, onExploded = std::move(onExploded)] {
                             const float radius = _globalsSystem->GetFloat(ENEMY_EXPLOSION_RADIUS_KEY);
                             const float damage = _globalsSystem->GetFloat(ENEMY_EXPLOSION_DAMAGE_KEY);
                             for (const int id : living) {
                                 const auto other = id == boomer ? nullptr : _charactersSystem->Find(id);
                                 if (other && glm::distance(Root(*other), origin) < radius)
                                     _characterAttributesUseCases->DoDamageToCharacter(id, damage);
                             }
                             // Called after all the damage is dealt, so it may despawn the
                             // exploding character. An empty function has to be skipped, as
                             // calling it would throw.
                             if (onExploded)
                                 onExploded();
                         }})
        .AppendInterval(std::max(0.f, duration - INFLATE_TIME));
}

} // namespace Velkaro::Drovane
