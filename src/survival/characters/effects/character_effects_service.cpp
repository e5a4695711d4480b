#include "survival/characters/effects/character_effects_service.h"

#include "engine/core/known_cast.h"
#include "engine/reflect/type.h"
#include "survival/characters/framework/character_ports.h"
#include "survival/economy/effects/effect_type.h"

#include <cassert>

namespace Velkaro::Drovane {
namespace {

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
    const auto player = _charactersSystem->GetPlayerCharacter();
    if (!player || !KnownCast<const IDrovanePlayerCharacterController>(player.get()))
        return 1;
    const IEffectsSystem* effects = _effectsSystem.Get();
    if (!effects)
        return 1;
    const int id = player->Id();
    const std::optional<std::uint64_t> revision = effects->Revision();
    if (!revision)
        return ProductOf(effects, id, eEffectType::BULLET_TIME);
    if (!_timescale || _timescale->entityId != id || _timescale->revision != *revision)
        _timescale = Kept{id, *revision, ProductOf(effects, id, eEffectType::BULLET_TIME)};
    assert(_timescale->product == ProductOf(effects, id, eEffectType::BULLET_TIME) &&
           "an effect joined or left a list without moving the revision on");
    return _timescale->product;
}

float CharacterEffectsService::GetSpeedMultiplier(int entityId) const {
    return ProductOf(_effectsSystem.Get(), entityId, eEffectType::SPEED_BOOST);
}

} // namespace Velkaro::Drovane
