#pragma once

#include "engine/core/math.h"
#include "engine/ui/fwd.h"
#include "survival/economy/consumables/consumable_type.h"

#include <memory>
#include <vector>

namespace Velkaro::Drovane {

/// What the rest of the game asks of the consumables: how many are held, whether they may be had yet, what one shows
/// and what using one does.
class IConsumablesUseCases {
public:
    virtual ~IConsumablesUseCases() = default;

    /// Whole units of its resource; 0 when the consumable or its resource is missing.
    virtual int GetConsumableAmount(eConsumable consumable) const = 0;
    /// At least one whole unit is held.
    virtual bool CanSpendConsumable(eConsumable consumable) const = 0;
    /// The level reached is at or above the consumable's unlock level.
    virtual bool IsUnlocked(eConsumable consumable) const = 0;
    /// 0 without static data.
    virtual int GetUnlockLevel(eConsumable consumable) const = 0;
    virtual int GetConsumableBuyCost(eConsumable consumable) const = 0;
    /// The icon of its presentation entry; none without one.
    virtual std::shared_ptr<Engine::Sprite> GetConsumableIcon(eConsumable consumable) const = 0;
    /// Queued for the next level to start, which spends one unit of each and applies it.
    virtual void AddToStartConsumables(eConsumable consumable) = 0;
    /// Applies one unit at once, spending nothing.
    virtual void UseConsumable(eConsumable consumable) = 0;
    /// Spends one unit and applies it; nothing when none is held.
    virtual void TrySpendConsumable(eConsumable consumable) = 0;
    /// Whether the player has the consumable's effect, and how much of it is left (from 1 down to 0) and in seconds.
    virtual bool IsConsumableActive(eConsumable consumable) const = 0;
    virtual float GetConsumableActiveProgress(eConsumable consumable) const = 0;
    virtual float GetRemainingActiveTime(eConsumable consumable) const = 0;
    /// Pickups launched from the point one after another, in the list's order.
    virtual void SpawnMultipleConsumables(const std::vector<eConsumable>& consumables, Vec3 spawnPosition) = 0;
};

} // namespace Velkaro::Drovane
