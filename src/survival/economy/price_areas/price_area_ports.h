#pragma once

namespace Velkaro::Drovane {

/// The level's price areas, each paid off step by step.
class IPriceAreaSystem {
public:
    virtual ~IPriceAreaSystem() = default;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};

} // namespace Velkaro::Drovane
