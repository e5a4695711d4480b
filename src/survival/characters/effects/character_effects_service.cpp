/*
 * Multiplies the values of an entity's live effects of one type into a factor, once for time and
 * once for speed. The speed factor is worked out on each call. The time factor is kept with the
 * revisions of the characters and effects systems that it was computed from, and is worked out
 * again when either revision differs.
 */
#include "survival/characters/effects/character_effects_service.h"

#include "engine/core/known_cast.h"
#include "engine/reflect/type.h"
#include "survival/characters/framework/character_ports.h"
#include "survival/economy/effects/effect_type.h"

#include <cassert>

namespace Velkaro::Drovane {
namespace {

// An entity with boosts of 1.5 and 0.5 gets 0.75; without an effect of the type, or without an
// effects system, the product stays 1.
float ProductOf(const IEffectsSystem* effects, int entityId, eEffectType type) {
    float product = 1;
    if (!effects)
        return product;
    for (const auto& effect : effects->GetEntityEffects(entityId))
        if (effect && effect->Type() == type)
            product *= effect->Value();
    return product;
}

} // namespace

void CharacterEffectsService::Describe(Type<CharacterEffectsService>& type) {
    type.InjectOptional<&CharacterEffectsService::_effectsSystem>();
    type.Inject<&CharacterEffectsService::_charactersSystem>();
}

float CharacterEffectsService::GetTimescaleFactor() const {
    const IEffectsSystem* effects = _effectsSystem.Get();
    const std::optional<std::uint64_t> charactersRevision = _charactersSystem->Revision();
    const std::optional<std::uint64_t> effectsRevision = effects ? effects->Revision() : std::optional<std::uint64_t>();
    // Without a revision there is no telling whether a kept factor still holds, so it is worked
    // out afresh and not kept.
    if (!charactersRevision || (effects && !effectsRevision))
        return WorkOutTimescaleFactor();
    // A missing effects system counts as revision 0, so that the characters' revision alone
    // decides.
    const std::uint64_t effectsKey = effectsRevision.value_or(0);
    if (!_timescale || _timescale->characters != *charactersRevision || _timescale->effects != effectsKey)
        _timescale = Kept{*charactersRevision, effectsKey, WorkOutTimescaleFactor()};
    assert(_timescale->factor == WorkOutTimescaleFactor() &&
           "a character or an effect came or went without moving its revision on");
    return _timescale->factor;
}

float CharacterEffectsService::WorkOutTimescaleFactor() const {
    const auto player = _charactersSystem->GetPlayerCharacter();
    if (!player || !KnownCast<const IDrovanePlayerCharacterController>(player.get()))
        return 1;
    return ProductOf(_effectsSystem.Get(), player->Id(), eEffectType::BULLET_TIME);
}

float CharacterEffectsService::GetSpeedMultiplier(int entityId) const {
    return ProductOf(_effectsSystem.Get(), entityId, eEffectType::SPEED_BOOST);
}

} // namespace Velkaro::Drovane
