#pragma once

namespace Velkaro::Drovane {

/// The money found in the level being played, paid out when the main menu is entered and lost on leaving a failed
/// level.
class IMoneyCacheSystem {
public:
    virtual ~IMoneyCacheSystem() = default;

    virtual int Cache() const = 0;
    virtual void AddToCache(int amount) = 0;
    virtual void ClearCache() = 0;
};

/// Gives money that flies in from the middle of the screen.
class IMoneyCacheResourcesService {
public:
    virtual ~IMoneyCacheResourcesService() = default;

    virtual void AddMoney(int amount) = 0;
};

} // namespace Velkaro::Drovane
