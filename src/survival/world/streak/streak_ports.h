#pragma once

#include "engine/fwd.h"

#include "survival/economy/consumables/consumable_type.h"

#include <vector>

namespace Velkaro::Drovane {

/// One reward tier of the win streak: from `threshold` wins in a row, these consumables at the start of a level.
struct StreakTierData {
    static void Describe(Type<StreakTierData>& type);

    int threshold = 0;
    std::vector<eConsumable> rewardsIds;
    /// Beside `rewardsIds`, one for each.
    std::vector<int> rewardsAmounts;
};

/// The saved win streak.
struct StreakPersistentModel {
    static void Describe(Type<StreakPersistentModel>& type);

    int streakCount = 0;
};

/// Levels won in a row, counted once the player has reached the level that unlocks it, and the tier it earns.
class IStreakSystem {
public:
    virtual ~IStreakSystem() = default;

    virtual int StreakCount() const = 0;
    virtual bool IsUnlocked() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Reset() = 0;
    /// Only while unlocked.
    virtual void Increase() = 0;
    /// -1 while locked or below every threshold.
    virtual int GetCurrentTier() const = 0;
    /// Whether locked or not; without rewards when no tier applies.
    virtual StreakTierData GetCurrentRewards() const = 0;
    virtual StreakPersistentModel GeneratePersistentModel() const = 0;
    /// None gives 0.
    virtual void LoadPersistentModel(const StreakPersistentModel* model) = 0;
};

} // namespace Velkaro::Drovane
