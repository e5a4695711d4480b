#pragma once

#include "engine/scene/installer.h"

namespace Velkaro::Drovane {

class ICharactersSystem;
class IEffectsSystem;

/// What the timed effects do to the characters' movement, read from the live effects at every call.
class ICharacterEffectsService {
public:
    virtual ~ICharacterEffectsService() = default;

    /// How much slower the enemies go: the product of the player's bullet-time values.
    virtual float GetTimescaleFactor() const = 0;
    /// The product of the entity's speed boosts, slow-downs included.
    virtual float GetSpeedMultiplier(int entityId) const = 0;
};

class CharacterEffectsService final : public ICharacterEffectsService {
public:
    static void Describe(Type<CharacterEffectsService>& type);

    /// 1 without a player.
    float GetTimescaleFactor() const override;
    float GetSpeedMultiplier(int entityId) const override;

private:
    Injected<IEffectsSystem> _effectsSystem;
    Injected<ICharactersSystem> _charactersSystem;
};

} // namespace Velkaro::Drovane
