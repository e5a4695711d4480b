#pragma once

#include "engine/scene/installer.h"

#include <cstdint>
#include <optional>

namespace Velkaro::Drovane {

class ICharactersSystem;
class IEffectsSystem;

/// What the timed effects do to the characters' movement, as the live effects give it at the moment of the call.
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

    /// 1 without a player. The factor is kept until a character or an effect comes or goes, as every enemy asks
    /// twice a frame.
    float GetTimescaleFactor() const override;
    float GetSpeedMultiplier(int entityId) const override;

private:
    Injected<IEffectsSystem> _effectsSystem;
    Injected<ICharactersSystem> _charactersSystem;
    float WorkOutTimescaleFactor() const;

    struct Kept {
        std::uint64_t characters = 0;
        std::uint64_t effects = 0;
        float factor = 1;
    };
    mutable std::optional<Kept> _timescale;
};

} // namespace Velkaro::Drovane
