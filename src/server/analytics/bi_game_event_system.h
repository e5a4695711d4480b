#pragma once

#include "engine/core/ordered_map.h"

#include <string>
#include <vector>

namespace Velkaro::Core {

/// Where the player stands, in a game's own terms. Server calls carry it along.
class IBiGameEventModelProvider {
public:
    virtual ~IBiGameEventModelProvider() = default;

    virtual std::string GetCurrentGoal() const = 0;
    virtual std::vector<std::string> GetCurrentSubGoals() const = 0;
    virtual bool GetNoAds() const = 0;
    virtual int GetAdsViewed() const = 0;
    virtual int GetVariant() const = 0;
    virtual OrderedMap<std::string, double> GetCurrentResources() const = 0;
};

/// The queue of business-intelligence events, which travel in batches on whichever server call comes next.
class IBiGameEventSystem {
public:
    virtual ~IBiGameEventSystem() = default;

    virtual bool SystemActive() const = 0;
    /// The waiting events as JSON; empty when there are none.
    virtual std::string SerializedEvents() const = 0;
    /// Null until the game has set one.
    virtual IBiGameEventModelProvider* DataProvider() const = 0;

    /// Whether a batch is on its way.
    virtual bool SendingEvents() const = 0;
    virtual void SetSendingFlag(bool sending) = 0;
    virtual void MarkEventsAsSending() = 0;
    /// Drops the batch, which has arrived.
    virtual void CleanEvents() = 0;
};

} // namespace Velkaro::Core
