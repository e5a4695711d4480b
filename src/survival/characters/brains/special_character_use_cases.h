#pragma once

#include "engine/container/injected.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "survival/characters/controllers/drovane_character_ports.h"

#include <functional>
#include <string_view>

namespace Velkaro::Prototype {
class IGlobalsSystem;
}

namespace Velkaro::Drovane {

class CharacterAttributesUseCases;
class ICharacterController;
class ICharactersSystem;

/// What enemies and animals do to and about the player: turn to it, follow it, flee from it, get pushed away from
/// it when it is revived, and the boomer's explosion. Its tuning comes from the globals, read at each call.
class SpecialCharacterUseCases : public Object, public ISpecialCharacterUseCases {
public:
    static constexpr std::string_view ENEMY_PUSH_AWAY_MAX_DISTANCE_KEY = "ENEMY_PUSH_AWAY_MAX_DISTANCE";
    static constexpr std::string_view ENEMY_EXPLOSION_DURATION_KEY = "ENEMY_EXPLOSION_DURATION";
    static constexpr std::string_view ENEMY_EXPLOSION_RADIUS_KEY = "ENEMY_EXPLOSION_RADIUS";
    static constexpr std::string_view ENEMY_EXPLOSION_DAMAGE_KEY = "ENEMY_EXPLOSION_DAMAGE";
    static constexpr std::string_view ANIMAL_ESCAPE_DISTANCE_KEY = "ANIMAL_ESCAPE_DISTANCE";
    static constexpr std::string_view ANIMAL_ESCAPE_ANGLE_KEY = "ANIMAL_ESCAPE_ANGLE";
    static constexpr std::string_view ANIMAL_ESCAPE_ANGLE_STEP_KEY = "ANIMAL_ESCAPE_ANGLE_STEP";
    /// Seconds from the inflation to the explosion.
    static constexpr float INFLATE_TIME = 1.5f;
    /// Seconds from a push to its end.
    static constexpr float PUSH_TIME = 2;
    static constexpr float PUSH_FORCE = 500;

    static void Describe(Type<SpecialCharacterUseCases>& type);

    /// Every other character near the player, dead bodies and animals too.
    void PushCharactersAwayFromPlayer() override;
    Sequence AddForceToCharacter(ICharacterController& character, Vec3 direction);
    Sequence RestoreCharacterBehaviour(ICharacterController& character);
    void LookAtPlayer(IDrovaneCharacterController& character);
    void FollowPlayer(IDrovaneCharacterController& character);
    void Follow(IDrovaneCharacterController& character, IDrovaneCharacterController& target);
    /// Walks away from the player on the globals' terms; false when it found nowhere to go.
    bool TryEscapeFromPlayer(IDrovaneCharacterController& character, Vec3& targetPos);
    /// Damages every living character within the explosion radius 1.5 s later, then calls `onExploded`.
    void InflateAndExplode(IDrovaneCharacterController& character, std::function<void()> onExploded = {});

private:
    IDrovaneCharacterController* Player() const;

    Injected<CharacterAttributesUseCases> _characterAttributesUseCases;
    Injected<ICharactersSystem> _charactersSystem;
    Injected<Prototype::IGlobalsSystem> _globalsSystem;
};

} // namespace Velkaro::Drovane
