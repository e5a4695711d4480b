#pragma once

#include "engine/core/math.h"

namespace Velkaro::Drovane {

/// The player's experience as the level gives it.
class IXpResourcesUseCases {
public:
    virtual ~IXpResourcesUseCases() = default;

    /// Flies from that point of the world to the heads-up counter, and is credited on the way.
    virtual void AddXPFromWorld(float amount, Vec3 worldPosition) = 0;
    /// Raises the player's level when the experience now reaches the next one.
    virtual void CheckLevelUp() = 0;
};

} // namespace Velkaro::Drovane
