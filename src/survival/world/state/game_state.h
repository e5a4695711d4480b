#pragma once

#include "engine/core/enum.h"

namespace Velkaro::Drovane {

/// `INITIALIZATION` until the save has been handed to the systems, then `RUNTIME` for good.
VELKARO_ENUM(EGameState, INITIALIZATION = 0, RUNTIME = 1);

/// Where the game stands in its start: scene components are set up only once it is `RUNTIME`.
class IGameStateSystem {
public:
    virtual ~IGameStateSystem() = default;

    /// Back to `INITIALIZATION`.
    virtual void Initialize() = 0;
    /// `RUNTIME` stays `RUNTIME`. Answers the state that holds afterwards.
    virtual EGameState SetGameState(EGameState state) = 0;
    virtual EGameState GetGameState() const = 0;
    virtual void Dispose() = 0;
};

} // namespace Velkaro::Drovane
