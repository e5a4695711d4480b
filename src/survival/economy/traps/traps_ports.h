#pragma once

namespace Velkaro::Drovane {

/// The traps of the level in play, which run on game time.
class ITrapsSystem {
public:
    virtual ~ITrapsSystem() = default;

    virtual void Initialize() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual void Dispose() = 0;
};

} // namespace Velkaro::Drovane
