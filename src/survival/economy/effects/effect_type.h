#pragma once

#include "engine/core/enum.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Velkaro::Drovane {

/// The names double as the effect texts of the consumables' data.
VELKARO_ENUM(eEffectType, NONE = 0, ADD_LEVEL_TIME_LIMIT = 1, LEVEL_GOALS_COMPASS = 2, INFINITE_AMMO = 3,
             ADD_PLAYER_XP = 4, BULLET_TIME = 5, SPEED_BOOST = 6, INFINITE_STAMINA = 7);

/// A request for an effect on an entity. A time of 0 or less never runs out.
struct EffectParams {
    int EntityId = 0;
    eEffectType EffectType = eEffectType::NONE;
    float EffectValue = 0;
    /// Seconds.
    float EffectTime = 0;
};

/// One effect on one entity, running on scaled time.
class IEffectController {
public:
    virtual ~IEffectController() = default;

    virtual eEffectType Type() const = 0;
    virtual int EntityId() const = 0;
    virtual float Value() const = 0;
    virtual float RemainingTime() const = 0;
    virtual float TotalTime() const = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void ApplyEffect() = 0;
    virtual void RemoveEffect() = 0;
    virtual void ResetRemainingTime() = 0;
};

/// The timed effects on the entities of a level; an entity is a character's id.
class IEffectsSystem {
public:
    virtual ~IEffectsSystem() = default;

    virtual void Initialize() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void Dispose() = 0;
    virtual std::shared_ptr<IEffectController> Create(EffectParams effectParams) = 0;
    virtual void RemoveEffect(int entityId, const std::shared_ptr<IEffectController>& effect) = 0;
    virtual bool HasEffectOfType(int entityId, eEffectType effectType) const = 0;
    virtual const std::vector<std::shared_ptr<IEffectController>>& GetEntityEffects(int entityId) const = 0;
    /// Moves on whenever an effect joins or leaves an entity's list, so that what is worked out from the lists may be
    /// kept until then; none where the lists' changes are not followed, and nothing may be kept.
    virtual std::optional<std::uint64_t> Revision() const { return std::nullopt; }
};

} // namespace Velkaro::Drovane
